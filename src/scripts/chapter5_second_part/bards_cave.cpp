// The bard's cave (980..987): its first floor is the travelling bard's
// home, where he sings the party an old song like a prophecy and teaches it
// a song of its own, and a recipe lies on a shelf (980); below lies a
// labyrinth with fifteen chests (981..986), one of the eight dragons (982)
// and, on the deepest floor, a knight's spirit who asks to be freed by a
// battle and leaves a crystal shard with a job (987). 988..999 stay empty.
#include <string>

#include "frame/story_flags.h"
#include "scripts/chapter5_second_part/dragon_battle.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

// Sprite look ids for this file's events; LookShard has the same value, 1012, as the shard look in
// the resort town's deepest chamber.
constexpr int16_t LookBard = 81;
constexpr int16_t LookDragon = 73;
constexpr int16_t LookShard = 1012;
// The spirit speaks under this name only after its battle; its plea before the battle uses
// kUnnamed.
const Speaker kKnightsSpirit{"騎士の霊"};

// The bard's first talk: the old song, and a song of the party's own. A
// party that met him at the summoners' gate is recognised.
void BardsSong(ScriptWriter& w, bool met_before) {
  // Input stays locked until the closing UnlockInput. The heard flag is set at the very start, so
  // Map980's condition 1 is met and the bard's event 11 page follows even if the scene is cut
  // short.
  w.Add(LockInput());
  w.Add(SetFlag(flags::kBardsSongHeard));
  // met_before is read once when Map980 is built, so each build writes only one of the two
  // greetings; the recognising greeting has one line more.
  if (met_before) {
    Talk(w, OpMessage, kUnnamed,
         {"やあ　いらっしゃい。◆ぼくは　" + std::string(names::kBard) + "。",
          "きみたちは　あの　村の◆門の　まえで　会ったね！", "また　会えたのも◆うんめいだね。"});
  } else {
    Talk(
        w, OpMessage, kUnnamed,
        {"やあ　いらっしゃい。◆ぼくは　" + std::string(names::kBard) + "。", "ここで　会えたのも◆うんめいだね。"});
  }
  w.Add(Message("　ひとつ　うたを　うたおう。"));
  // The prophecy's five lines play under Music(35); Music(57) starts the bard's comments on the
  // song that follow.
  w.Chain(Music(35));
  Talk(w, OpMessage, kUnnamed,
       {"ひかりの　かけら◆ちに　おちて", "よっつの　いのち◆めを　さます",
        "やみは　ふたたび　よみがえり◆せかいは　ふたつに　わかたれる", "されど　きぼうは　ほろびずに",
        "ちからは　ひとつに◆かえるだろう"});
  w.Chain(Music(57));
  Talk(w, OpMessage, kBard,
       {"……どうだい？", "これは　とおい　むかしから◆つたわる　うたなんだ。◆ぼくにも　いみは　わからない。",
        "でも　きぼうと　わざわいの◆ことを　うたって　いるんだ。", "なんだか　きみたちの◆ことの　ようだね。",
        "そうだ　きみたちにも◆うたを　ひとつ　おしえよう。",
        "たたかいの　なかで◆うたえば　きっと◆ちからに　なるはずさ。", "よく　きいてね。◆いくよ……",
        "……さあ　これで◆きみたちも　うたえる。◆たいせつに　してね。"});
  // Sound 806, the spin fanfare and the message announce the new song. ResumeMusic follows before
  // LearnTechnique0, so the technique is granted after the announcement.
  w.Add(Sound(806));
  w.FanfareSpin();
  w.Add(Message("あたらしい　うたを◆おぼえた！"));
  w.Chain(ResumeMusic());
  w.Add(LearnTechnique0());
  Talk(w, OpMessage, kBard,
       {"ぼくが　すむのは◆この　ちかい　かいだけ。",
        "したの　かいは　まだ◆めいきゅうの　ままなんだ。◆なにか　あるかも　しれないよ。"});
  // UnlockInput closes the script with Last and matches the LockInput at its start.
  w.Last(UnlockInput());
}

void Map980(ScriptWriter& w) {
  // Only a flag value of exactly 1 counts as a meeting at the gate; any other value takes the
  // first-meeting greeting.
  const bool met_before = w.Flag(flags::kBardMet) == 1;
  w.Exit(1, Warp(144, 58, 68, FaceDownAlt)).At(9, 28);
  // Step 2 on the stairs leads down to 981 (19, 2). Map981's step at (19, 1) leads back to (16,
  // 13), one tile above this trigger.
  w.Step(2).At(16, 14);
  w.Add(Warp(981, 19, 2, FaceKeep));
  w.Last(Music(83));
  // The second and third ExpectNext values differ by one between the met_before branches, matching
  // the extra greeting line BardsSong writes when met_before is true.
  w.ExpectNext(4);
  // Event 10 page 0 runs the full song scene. Page 1 (event 11) on the same tile takes over under
  // condition 1, which is the flag BardsSong sets.
  w.Event(10).At(8, 10).Sprite(LookBard).Trigger(TriggerExamine).Commands();
  BardsSong(w, met_before);
  w.ExpectNext(met_before ? 48 : 47);
  w.Event(11).At(8, 10, 1).Sprite(LookBard).Trigger(TriggerExamine).Condition(1).Commands();
  Talk(w, OpMessage, kBard,
       {"うたを　つくるなら◆こころを　こめる　ことさ。",
        "たびの　なかで◆みた　もの　かんじた　ものを◆ことばに　するんだ。"});
  w.Last(Message("　そうすれば◆きっと　いい　うたに　なるよ。"));
  // Event 20 covers two pots and has no commands. Event 21 holds the recipe.
  w.Event(20).At(5, 8).At(6, 8).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(21).At(13, 8).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  // Recipe 16 is gifted under flag 403. Once 403 is set, condition 12 brings in event 22's page 1
  // on the same pot.
  w.Gift(LearnRecipe(16), 403, w.RecipeLearned(16));
  w.ExpectNext(met_before ? 55 : 54);
  w.Event(22).At(13, 8, 1).Sprite(LookPot).Trigger(TriggerStep).Condition(12);
  // The conditions are bound to their flags after the events that cite them by number.
  w.Condition(1, IfFlagSet(flags::kBardsSongHeard));
  w.Condition(12, IfFlagSet(403));
}

void Map981(ScriptWriter& w) {
  w.Step(1).At(19, 1);
  w.Add(Warp(980, 16, 13, FaceKeep));
  w.Last(Music(57));
  w.Exit(2, Warp(982, 5, 3, FaceKeep)).At(30, 9);
  // The fifth argument runs from 776 to 790 across the cave's fifteen Treasure calls, one value
  // per chest, from map 981 to map 987.
  w.Treasure(10, 5, 5, 7, 776, 21);
  w.Treasure(12, 6, 5, 36, 777, 22);
  w.ExpectNext(12);
}

void Map982(ScriptWriter& w) {
  w.Exit(1, Warp(981, 30, 8, FaceKeep)).At(5, 2);
  w.Exit(2, Warp(984, 9, 11, FaceKeep)).At(34, 4);
  w.Exit(3, Warp(983, 5, 3, FaceKeep)).At(5, 38);
  w.ExpectNext(4);
  // DragonBattle checks the other seven dragon flags while the map is built. Whether the shard and
  // job follow is therefore fixed when the party enters, not when the battle ends.
  w.Event(43).At(18, 36).Sprite(LookDragon).Trigger(WalkerTrigger(1, 1)).Commands();
  DragonBattle(w, 347, flags::kBardsCaveDragon);
  // Once kBardsCaveDragon is set, condition 7 brings in this invisible page 1 on the dragon's
  // tile.
  w.Event(44).At(18, 36, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(7);
  w.Condition(7, IfFlagSet(flags::kBardsCaveDragon));
  w.Treasure(10, 20, 11, 3, 778, 21);
  w.Treasure(12, 35, 18, 67, 779, 22);
  w.Treasure(14, 22, 34, 83, 780, 23);
}

void Map983(ScriptWriter& w) {
  w.Exit(1, Warp(982, 5, 37, FaceKeep)).At(5, 2);
  w.Exit(2, Warp(985, 9, 11, FaceKeep)).At(34, 4);
  // Exit 3 leads to 986 (24, 2). Map986's exit 1 at (24, 1) returns to (5, 37), one tile above
  // this exit.
  w.Exit(3, Warp(986, 24, 2, FaceKeep)).At(5, 38);
  // This is the cave's only hidden chest.
  w.Treasure(10, 28, 28, 213, 781, 21, TreasureHidden);
  w.Treasure(12, 20, 11, 23, 782, 22);
  w.Treasure(14, 33, 32, 16, 783, 23);
  w.Treasure(16, 21, 36, 181, 784, 24);
  w.ExpectNext(20);
}

void Map984(ScriptWriter& w) {
  w.Exit(1, Warp(982, 34, 5, FaceKeep)).At(9, 12);
  w.Treasure(10, 9, 7, 37, 785, 21);
  w.Treasure(12, 12, 10, 8, 786, 22);
}

void Map985(ScriptWriter& w) {
  w.Exit(1, Warp(983, 34, 5, FaceKeep)).At(9, 12);
  w.Treasure(10, 9, 7, 1, 787, 21);
  w.SavePoint(12).At(9, 9);
  w.ExpectNext(7);
}

void Map986(ScriptWriter& w) {
  w.Exit(1, Warp(983, 5, 37, FaceKeep)).At(24, 1);
  w.Exit(2, Warp(987, 9, 13, FaceKeep)).At(5, 1);
  w.Treasure(12, 11, 13, 113, 788, 22);
  w.Treasure(14, 12, 13, 284, 789, 23);
}

// The knight's spirit asks for a battle and leaves its crystal shard.
void KnightsSpirit(ScriptWriter& w) {
  w.Add(LockInput());
  Talk(w, OpMessage, kUnnamed,
       {"……きこえるか……", "わたしの　こえが……", "わたしは　かつて◆神殿に　つかえた　騎士……",
        "この　ちで　いのちを◆おとした　もの……", "こころのこりが　ある。", "わたしと　たたかって　くれ。",
        "そなたたちの　ちからで◆わたしを　ときはなって◆くれ……", "いくぞ！"});
  // Battle 257 separates the spirit's plea, spoken under kUnnamed, from its thanks.
  w.Add(Battle(257));
  Talk(w, OpMessage, kKnightsSpirit,
       {"……ありがとう。", "これで　やっと◆ねむれる……", "わたしの　ちからを◆そなたたちに……"});
  // Both flags are set in this one script, so conditions 5 and 6 in Map987 become true together,
  // and the invisible page 2 follows the shard page 1.
  w.Add(SetFlag(flags::kKnightSpiritFreed));
  w.Add(Message("「あっ！」"));
  w.Add(Message("クリスタルの　かけらが◆のこった。"));
  w.Add(SetFlag(flags::kKnightSpiritShardTaken));
  // Member 0 is made leader again before the fanfare, and job 30 is then granted to every member.
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(30) + "」の◆ジョブを　さずかった！◆騎士の　ちからが　やどる！",
            {GrantJobToAll(30)});
  w.Last(UnlockInput());
}

void Map987(ScriptWriter& w) {
  w.Exit(1, Warp(986, 5, 2, FaceKeep)).At(9, 14);
  // The spirit's event uses the blocker look and raw trigger 5; it runs KnightsSpirit.
  w.Event(30).At(9, 7).Sprite(LookBlocker).Trigger(5).Commands();
  KnightsSpirit(w);
  w.ExpectNext(40);
  w.Event(31).At(9, 7, 1).Sprite(LookShard).Trigger(3).Condition(5);
  w.Event(32).At(9, 7, 2).Sprite(LookInvisible).Trigger(3).Condition(6);
  w.Condition(5, IfFlagSet(flags::kKnightSpiritFreed));
  w.Condition(6, IfFlagSet(flags::kKnightSpiritShardTaken));
  w.Treasure(12, 9, 5, 1113, 790, 22);
}

// Entries 980 to 987 have builders; 988 to 999 are listed with nullptr, so the span covers all
// twenty map numbers.
constexpr MapBlock kBlocks[] = {{980, Map980},  {981, Map981},  {982, Map982},  {983, Map983},  {984, Map984},
                                {985, Map985},  {986, Map986},  {987, Map987},  {988, nullptr}, {989, nullptr},
                                {990, nullptr}, {991, nullptr}, {992, nullptr}, {993, nullptr}, {994, nullptr},
                                {995, nullptr}, {996, nullptr}, {997, nullptr}, {998, nullptr}, {999, nullptr}};

}  // namespace

// The span is returned over the whole constant array, twenty entries.
std::span<const MapBlock> BardsCaveBlocks() { return kBlocks; }

}  // namespace qrzt
