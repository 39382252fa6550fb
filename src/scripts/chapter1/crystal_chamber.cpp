// The tower's crystal chamber: on the first arrival (598) the antagonist
// steps out from behind the crystal, sets a creature on the party, leaves it
// a crystal shard that grants two jobs and vanishes; straight after (599) the
// crystal speaks and the southern kingdom's dragoons seize it; outside the
// tower (601) the party finds the sea calm and sets its next goal. Once the
// shard is won the stairs lead to the empty chamber (600).
//
// On (21, 21) of map 598 the creature (flag 75) and the shard (flag 76) are
// stacked over an invisible walker; the antagonist's walker carries a cover
// that hides him while flag 77 is set.
#include "scripts/chapter1/crystal_chamber.h"

#include <string>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookAntagonist = 5;
constexpr int16_t LookBeast = 42;
constexpr int16_t LookShard = 1012;

const std::string kAntagonist = names::kAntagonist;
const std::string kForest = names::Place(32);

// Several messages in one window, each going on to the next command.
void Say(ScriptWriter& w, int16_t window, std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) w.Add(window, line);
}

// Flag f flickered on and off, one value every five frames.
void Flicker(ScriptWriter& w, const char* flag, int values) {
  for (int k = 0; k < values; ++k) {
    w.Chain(OpWait, "00005");
    w.Add(OpSetFlag, std::string(flag) + (k % 2 == 0 ? " 1" : " 0"));
  }
}

// The party finds the crystal and the antagonist steps out from behind it.
void SceneArrival(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Speech(1, OpMessageBottom, {"あれが　クリスタル……！"});
  w.Speech(2, OpMessageBottom, {"よかった。◆ぶじみたいね。"});
  w.Add(OpMessage, "ああ　ぶじだとも。");
  w.Speech(1, OpMessageBottom, {"だれ！？"});
  w.Chain(OpWait, "00030");
  w.Chain(OpMusic, "038");
  for (const char* step : {"1 01 0 0 03 02 1", "1 01 0 0 03 02 1", "2 01 0 0 03 02 1", "1 01 0 0 03 02 1"}) {
    w.Add(OpWalkerStep, step);
  }
  w.Add(OpMessageBottom, kAntagonist + "！");
  w.Add(OpWalkerStep, "1 01 0 0 03 02 1");
  w.Add(OpMessageBottom, "また　会ったな。");
  w.Speech(3, OpMessageBottom, {"どうして　ここに！"});
  Say(w, OpMessageBottom,
      {"この塔には　ずっと◆入りたいと　思っていた。", "だが　入口は　ふうじられて◆いたのだ。",
       "おまえたちが　扉を　ひらいて◆くれたおかげで　入れたよ。"});
  w.Speech(2, OpMessageBottom, {"わたしたちが……？"});
  w.Add(OpMessageBottom, "クリスタルに　えらばれし◆者たちよ。");
  w.Speech(1, OpMessageBottom, {"クリスタルが　ねらいなの！？"});
  w.Add(OpMessageBottom, "クリスタル……か。");
}

// He turns to the crystal, then to the party, and calls his creature.
void SceneSummons(ScriptWriter& w) {
  w.Chain(OpWait, "00010");
  w.Add(OpFace, "03 3");
  w.Add(OpMessageBottom, "うつくしい　ものだ。");
  w.Chain(OpWait, "00010");
  w.Add(OpFace, "03 1");
  w.Add(OpMessageBottom, "だが　今日は◆おまえたちに　会いに　来た。");
  w.Speech(4, OpMessageBottom, {"いやな　かんじ……。"});
  w.Add(OpMessageBottom, "さて　本題だ。");
  w.Add(OpWalkerStep, "1 01 0 0 03 02 1");
  w.Add(OpWalkerStep, "1 01 0 0 03 02 1");
  w.Add(OpFace, "03 3");
  w.Add(OpMessageBottom, "出でよ　" + std::string(names::kSummonedBeast) + "！");
  w.Add(OpFace, "04 1");
  w.Add(OpSound, "0171");
  w.Chain(OpWait, "00020");
  w.Add(OpSetFlag, "0075 1");
  w.Add(OpFace, "03 1");
  w.Add(OpFace, "04 1");
  w.Speech(1, OpMessageBottom, {"魔物！？"});
  w.Speech(3, OpMessageBottom, {"来るぞ！"});
  w.Add(OpBattle, "00057");
}

// Beaten, the creature leaves a shard; the antagonist explains and vanishes.
void SceneShard(ScriptWriter& w) {
  w.Add(OpLeaderOverride, "01");
  Say(w, OpMessageBottom, {"ほう……　やるな。", "のこった　ものは◆おまえたちへの　プレゼントだ。"});
  Flicker(w, "0076", 9);
  Say(w, OpMessageBottom,
      {"これは　クリスタルの　かけら！", "魔物の　中に　あったの……？", "そのとおり。",
       "かけらを　うめこんで◆わたしが　つくった　魔物だ。", "クリスタルの　力を　やどした◆あたらしい　いのち。",
       std::string("わたしは　") + names::kCrystalBeasts + "と　よんでいる。", std::string(names::kCrystalBeasts) + "……！",
       "わたしは　つぎの　じっけんに◆行かねば　ならぬ。", "また　会おう。◆" + kForest + "でな。", "まって！",
       "テレポ！"});
  w.Add(OpSound, "0808");
  Flicker(w, "0077", 7);
  w.Chain(OpMusic, "184");
  w.Add(OpMessageBottom, "あいつ……　何者なの？");
  w.Speech(4, OpMessageBottom, {"かけらは　もらって◆おきましょう。"});
  w.Add(OpSetFlag, "0075 0");
  w.Add(OpSetFlag, "0076 0");
  w.Add(OpSetFlag, "0078 1");
  w.Add(OpLeaderOverride, "00");
  w.Fanfare(OpMessageBottom, "かけらから　あたらしい◆ジョブを　さずかった！",
            {{OpGrantJob, "99 011"}, {OpGrantJob, "99 021"}});
  w.Speech(1, OpMessage, {"クリスタル……。"});
  w.Add(OpLeaderOverride, "00");
  // The chamber again at once; the command after the warp is never written.
  w.Add(OpWarp, "0599 021 022 7 0");
}

void TheCrystalScene(ScriptWriter& w) {
  w.Cover(7, 4).At(21, 22);
  w.Step(6).At(21, 22);
  SceneArrival(w);
  SceneSummons(w);
  SceneShard(w);
  w.Event(10).At(23, 15).Sprite(LookAntagonist).Trigger(WalkerTrigger(9, 3));
  w.Cover(11, 3).At(23, 15);
  w.Event(20).At(21, 21).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 4));
  w.Event(21).At(21, 21, 1).Sprite(LookBeast).Trigger(4).Condition(1);
  w.Event(22).At(21, 21, 2).Sprite(LookShard).Trigger(4).Condition(2);
  w.Condition(1, CondFlagSet, "075");
  w.Condition(2, CondFlagSet, "076");
  w.Condition(3, CondFlagSet, "077");
  w.Condition(4, CondFlagSet, "078");
  w.Cover(9, 4).At(21, 30);
}

void TheChamber(ScriptWriter& w) {
  w.Step(1).At(21, 30);
  w.Add(OpWarp, "0597 034 034 0 1");
  w.Last(OpMusic, "050");
  if (w.MapId() == 600) return;
  w.Event(3).At(21, 18).Sprite(1031).Trigger(TriggerExamine);
  w.Event(4).At(21, 19).Sprite(1056).Trigger(TriggerExamine);
  w.Event(5).At(21, 20).Sprite(1081).Trigger(TriggerExamine);
  if (w.MapId() == 598) TheCrystalScene(w);
}

constexpr MapBlock kBlocks[] = {{598, TheChamber}, {599, TheChamber}, {600, TheChamber}};

}  // namespace

void BuildCrystalChamber(Game& g, int16_t map_id) { BuildMapBlock(g, map_id, kBlocks); }

}  // namespace qrzt
