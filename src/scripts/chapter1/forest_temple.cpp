// The forest with the hidden temple: the forest strip between two tiles of
// the world map (549), whose eyes light up one in each world, the clearing
// where the temple rises (551) and the same clearing with the temple
// standing (550). The scholar waits in the clearing until he has gone into
// the temple (flag 2006).
#include <string>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/story_flags.h"

namespace qrzt {

namespace {

constexpr int16_t LookScholar = 55;
constexpr int16_t kScholarWalker = WalkerTrigger(0, 2);
constexpr const char* kEyeSound = "0134";

// The scholar's one step to the left, through whatever stands there.
constexpr const char* kScholarStepLeft = "2 01 0 0 02 01 1";

// The first world: the east edge loops back to the west entrance until the
// way is known (flag 39); the first eye lights up on the entrance tile.
void FirstWorldForest(ScriptWriter& w) {
  w.Step(2).Area(21, 15, 21, 25);
  w.Add(OpWarp, "0549 008 019 0 0");
  w.Speech(1, OpMessage, {"……あれ？　さっきも◆ここを　とおらなかったか？"});
  w.Last(OpLeaderOverride, "00");
  w.Exit(3, "0113 032 078 6 1").Layer(1).Area(21, 15, 21, 25).Condition(1);
  w.Step(4).At(8, 19, 1).Condition(1);
  w.Add(OpLockInput, "1");
  w.Add(OpWait, "00020");
  w.Add(OpMessageBottom, "木の幹に　きざまれた◆ひとつめの　目が◆あかく　光った！");
  w.Add(OpSound, kEyeSound);
  w.Add(OpFlash, "020");
  w.Add(OpSetFlag, "0040 1");
  w.Add(OpWait, "00030");
  w.Last(OpLockInput, "0");
  w.Condition(1, CondFlagSet, "039");
  w.Condition(2, CondFlagSet, "040");
  w.Inert(5).At(8, 19);
  w.Inert(6).At(8, 19, 2).Condition(2);
}

// The second world: crossing column 9 lights the second eye; the east edge
// leads to the clearing, or past it once the temple stands.
void SecondWorldForest(ScriptWriter& w) {
  w.Exit(3, "0551 010 026 0 1").Area(21, 15, 21, 25);
  w.Exit(4, "0550 008 026 0 1").Layer(1).Area(21, 15, 21, 25).Condition(4);
  w.Step(5).Area(9, 16, 9, 25);
  w.Add(OpLockInput, "1");
  w.Add(OpWait, "00020");
  w.Add(OpMessageBottom, "ふたつめの　目が◆あおく　光った！");
  w.Add(OpSound, kEyeSound);
  w.Add(OpFlash, "020");
  w.Add(OpSetFlag, "0263 1");
  w.Add(OpWait, "00030");
  w.Add(OpLeaderOverride, "01");
  w.Add(OpFace, "00 1");
  w.Add(OpMessage, "ふたつめの　目……◆こんどは　なにが　おきるんだ？");
  w.Speech(3, OpMessage, {"ふたつの　目は◆ふたつで　ひとつ。", "魔女が　いっていたのは◆このことだったのね。"});
  w.Add(OpLeaderOverride, "00");
  w.Add(OpFace, "00 5");
  w.Last(OpLockInput, "0");
  w.Condition(3, CondFlagSet, "263");
  w.Condition(4, CondFlagSet, "2006");
  w.Event(6).Layer(1).Area(9, 16, 9, 25).Sprite(LookInvisible).Trigger(3).Condition(3);
}

void Map549(ScriptWriter& w) {
  w.Exit(1, "0113 028 078 4 1").Area(7, 16, 7, 25);
  if (w.Flag(flags::kSecondWorld) == 0) {
    FirstWorldForest(w);
  } else {
    SecondWorldForest(w);
  }
}

// The chest of the temple clearing, built by hand as the chest builder does.
void ClearingChest(ScriptWriter& w) {
  w.Chest(6, 26, 10, 11);
  w.ItemGet(8, 734, 11);
}

void Map550(ScriptWriter& w) {
  w.Exit(1, "0549 020 021 0 1").Area(7, 21, 7, 31);
  w.DoorWarp(2, names::kForestTemple, "", "0797 016 027 0 1").At(20, 10).At(9, 16).At(10, 16);
  // The chest is built twice; the second build, at the end, gives it the
  // commands it runs, and these first ones are never started.
  ClearingChest(w);
  w.Event(9).At(13, 26).Sprite(LookScholar).Trigger(kScholarWalker);
  w.Event(10).At(13, 26, 1).Sprite(LookInvisible).Trigger(kScholarWalker).Condition(1);
  w.Step(11).At(10, 26);
  w.Add(OpMessage, "うわっ！");
  w.Add(OpWait, "00005");
  w.Add(OpHideLeader, "1");
  w.Add(OpWalkerStep, kScholarStepLeft);
  w.Add(OpMessage, "*1！　見るのじゃ！◆神殿が　すがたを　あらわしたぞ！");
  w.Add(OpWait, "00020");
  for (int k = 0; k < 4; ++k) {
    w.Add(OpWalkerStep, "3 01 0 0 02 04 1");
    w.Add(OpWalkerStep, "2 01 0 0 02 04 1");
  }
  w.Add(OpLockInput, "0");
  w.Last(OpWarp, "0797 004 012 2 1");
  w.Condition(1, CondFlagSet, "2006");
  ClearingChest(w);
}

// Arriving on the clearing: the scholar, the second eye, and the quake that
// raises the temple, carrying the party to the same tile of map 550.
void Map551(ScriptWriter& w) {
  w.Step(10).At(10, 26);
  w.Add(OpLockInput, "1");
  w.Add(OpWait, "00015");
  w.Add(OpLeaderOverride, "01");
  w.Add(OpMessage, "学者さん！");
  w.Add(OpWalkerStep, kScholarStepLeft);
  w.Add(OpMessageBottom, "おお　*1！◆よく　もどって　きてくれた。");
  w.Add(OpMessage, "どうして　こんな◆森の　中に？");
  w.Add(OpMessageBottom, "書物に　あったのじゃ。◆この森には　神殿が◆かくされて　おるとな。");
  w.Add(OpWalkerStep, kScholarStepLeft);
  w.Add(OpWalkerStep, kScholarStepLeft);
  w.Add(OpSound, kEyeSound);
  w.Add(OpFlash, "020");
  w.Add(OpWait, "00030");
  w.Add(OpLeaderOverride, "01");
  w.Add(OpFace, "00 1");
  w.Add(OpMessage, "また　ふたつめの　目が……！");
  w.Speech(2, OpMessage, {"こんどは　なにが◆おきるの？"});
  w.Add(OpLeaderOverride, "00");
  w.Add(OpWait, "00030");
  w.Add(OpSound, "0803");
  w.Add(OpShake, "999 999");
  w.Add(OpWait, "00020");
  w.Add(OpSound, "0128");
  w.Add(OpShake, "000 000");
  w.Last(OpWarp, "-001 000 000 0 0");
  w.Event(9).At(16, 26).Sprite(LookScholar).Trigger(kScholarWalker);
}

constexpr MapBlock kBlocks[] = {{549, Map549}, {550, Map550}, {551, Map551}};

}  // namespace

void AreaScript549To551(Game& g, int16_t map_id) { BuildMapBlock(g, map_id, kBlocks); }

}  // namespace qrzt
