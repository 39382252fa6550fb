// The forest with the hidden temple: the forest strip between two tiles of
// the world map (549), whose eyes light up one in each world, the clearing
// where the temple rises (551) and the same clearing with the temple
// standing (550). The scholar waits in the clearing until he has gone into
// the temple (flag 2006).
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookScholar = 55;
constexpr int16_t kScholarWalker = WalkerTrigger(0, 2);
constexpr int kEyeSound = 134;

// The scholar's one step to the left, through whatever stands there.
const ScriptCommand kScholarStepLeft = WalkerStep(2, StepLeft, 1);

// The first world: the east edge loops back to the west entrance until the
// way is known (flag 39); the first eye lights up on the entrance tile.
void FirstWorldForest(ScriptWriter& w) {
  w.ExpectNext(2);
  w.Step(2).Area(21, 15, 21, 25);
  w.Add(Warp(549, 8, 19, FaceKeep, WarpAtOnce));
  w.Speech(1, OpMessage, {"……あれ？　さっきも◆ここを　とおらなかったか？"});
  w.Last(MemberAsLeader(0));
  w.Exit(3, Warp(113, 32, 78, FaceRight)).Layer(1).Area(21, 15, 21, 25).Condition(1);
  w.ExpectNext(7);
  w.Step(4).At(8, 19, 1).Condition(1);
  w.Add(LockInput());
  w.Add(Wait(20));
  w.Add(MessageBottom("木の幹に　きざまれた◆ひとつめの　目が◆あかく　光った！"));
  w.Add(Sound(kEyeSound));
  w.Add(Flash(20));
  w.Add(SetFlag(flags::kFirstEyeLit));
  w.Add(Wait(30));
  w.Last(UnlockInput());
  w.Condition(1, IfFlagSet(flags::kForestWayKnown));
  w.Condition(2, IfFlagSet(flags::kFirstEyeLit));
  w.Inert(5).At(8, 19);
  w.Inert(6).At(8, 19, 2).Condition(2);
}

// The second world: crossing column 9 lights the second eye; the east edge
// leads to the clearing, or past it once the temple stands.
void SecondWorldForest(ScriptWriter& w) {
  w.Exit(3, Warp(551, 10, 26, FaceKeep)).Area(21, 15, 21, 25);
  w.Exit(4, Warp(550, 8, 26, FaceKeep)).Layer(1).Area(21, 15, 21, 25).Condition(4);
  w.ExpectNext(4);
  w.Step(5).Area(9, 16, 9, 25);
  w.Add(LockInput());
  w.Add(Wait(20));
  w.Add(MessageBottom("ふたつめの　目が◆あおく　光った！"));
  w.Add(Sound(kEyeSound));
  w.Add(Flash(20));
  w.Add(SetFlag(flags::kSecondEyeLit));
  w.Add(Wait(30));
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Message("ふたつめの　目……◆こんどは　なにが　おきるんだ？"));
  w.Speech(3, OpMessage, {"ふたつの　目は◆ふたつで　ひとつ。", "魔女の　話は◆このことだったのか。"});
  w.Add(MemberAsLeader(0));
  w.Add(Face(0, FaceRightAlt));
  w.Last(UnlockInput());
  w.Condition(3, IfFlagSet(flags::kSecondEyeLit));
  w.Condition(4, IfFlagSet(flags::kForestTempleStands));
  w.Event(6).Layer(1).Area(9, 16, 9, 25).Sprite(LookInvisible).Trigger(3).Condition(3);
}

void Map549(ScriptWriter& w) {
  w.Exit(1, Warp(113, 28, 78, FaceLeft)).Area(7, 16, 7, 25);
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
  w.Exit(1, Warp(549, 20, 21, FaceKeep)).Area(7, 21, 7, 31);
  w.ExpectNext(2);
  w.DoorWarp(2, names::kForestTemple, std::nullopt, Warp(797, 16, 27, FaceKeep)).At(20, 10).At(9, 16).At(10, 16);
  // The chest is built twice; the second build, at the end, gives it the
  // commands it runs, and these first ones are never started.
  w.ExpectNext(4);
  ClearingChest(w);
  w.Event(9).At(13, 26).Sprite(LookScholar).Trigger(kScholarWalker);
  w.Event(10).At(13, 26, 1).Sprite(LookInvisible).Trigger(kScholarWalker).Condition(1);
  w.ExpectNext(8);
  w.Step(11).At(10, 26);
  w.Add(Message("うわっ！"));
  w.Add(Wait(5));
  w.Add(HideLeaderSprite(true));
  w.Add(kScholarStepLeft);
  w.Add(Message("*1！　見るのじゃ！◆神殿が　すがたを◆あらわしたぞ！"));
  w.Add(Wait(20));
  for (int k = 0; k < 4; ++k) {
    w.Add(WalkerStep(2, StepRight, 4));
    w.Add(WalkerStep(2, StepLeft, 4));
  }
  w.Add(UnlockInput());
  w.Last(Warp(797, 4, 12, FaceDown));
  w.Condition(1, IfFlagSet(flags::kForestTempleStands));
  w.ExpectNext(24);
  ClearingChest(w);
}

// Arriving on the clearing: the scholar, the second eye, and the quake that
// raises the temple, carrying the party to the same tile of map 550.
void Map551(ScriptWriter& w) {
  w.Step(10).At(10, 26);
  w.Add(LockInput());
  w.Add(Wait(15));
  w.Add(MemberAsLeader(1));
  w.Add(Message("学者さん！"));
  w.Add(kScholarStepLeft);
  w.Add(MessageBottom("おお　*1！◆よく　もどって　きてくれた。"));
  w.Add(Message("どうして　こんな◆森の　中に？"));
  w.Add(MessageBottom("書物に　あったのじゃ。◆この森には　神殿が◆かくされて　おるとな。"));
  w.Add(kScholarStepLeft);
  w.Add(kScholarStepLeft);
  w.Add(Sound(kEyeSound));
  w.Add(Flash(20));
  w.Add(Wait(30));
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Message("また　ふたつめの　目が……！"));
  w.Speech(2, OpMessage, {"こんどは　なにが◆おきるの？"});
  w.Add(MemberAsLeader(0));
  w.Add(Wait(30));
  w.Add(Sound(803));
  w.Add(Shake(999, 999));
  w.Add(Wait(20));
  w.Add(Sound(128));
  w.Add(Shake(0, 0));
  w.Last(WarpBy(-1, 0, 0, FaceKeep, WarpAtOnce));
  w.Event(9).At(16, 26).Sprite(LookScholar).Trigger(kScholarWalker);
}

constexpr MapBlock kBlocks[] = {{549, Map549}, {550, Map550}, {551, Map551}};

}  // namespace

std::span<const MapBlock> ForestTempleBlocks() { return kBlocks; }

}  // namespace qrzt
