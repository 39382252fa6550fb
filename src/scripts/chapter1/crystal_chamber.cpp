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
#include <utility>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookAntagonist = 5;
constexpr int16_t LookBeast = 42;
constexpr int16_t LookShard = 1012;
constexpr int16_t LookCommander = 15;
constexpr int16_t LookSoldier = 7;
constexpr int16_t LookCaptain = 57;
constexpr int16_t FacingRight = 5;
constexpr int16_t FacingLeft = 3;

// The antagonist and the forest where he waits, as the lines name them.
std::string Antagonist() { return names::kAntagonist; }
std::string Forest() { return names::Place(32); }

// Several messages in one window, each going on to the next command.
void Say(ScriptWriter& w, int16_t window, std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) w.Add(window, line);
}

// The flag flickered on and off, one value every five frames, starting on.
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
  w.Add(OpMessageBottom, Antagonist() + "！");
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
       std::string("わたしは　") + names::kCrystalBeasts + "と　よんでいる。",
       std::string(names::kCrystalBeasts) + "……！", "わたしは　つぎの　じっけんに◆行かねば　ならぬ。",
       "また　会おう。◆" + Forest() + "でな。", "まって！", "テレポ！"});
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

// The crystal begins to speak, the room shakes and the commander walks in.
void SceneVoice(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpMessageBottom, "よくぞ　ここまで◆来てくれました……。");
  w.Speech(1, OpMessageBottom,
           {"クリスタルの　かけらって◆いったい　なんなの？", "どうして　そんなものが◆あるの？"});
  w.Add(OpMessageBottom, "それは……。");
  for (const auto& [shake, wait] : {std::pair{"010 010", "00010"}, std::pair{"005 005", "00005"},
                                    std::pair{"003 003", "00003"}, std::pair{"010 010", "00010"}}) {
    w.Chain(OpSound, "0128");
    w.Add(OpShake, shake);
    w.Add(OpWait, wait);
  }
  w.Chain(OpMusic, "044");
  w.Add(OpMessageBottom, "こんどは　なに！？");
  for (const char* facing : {"00 3", "00 5", "00 1", "00 7"}) {
    w.Chain(OpWait, "00005");
    w.Add(OpFace, facing);
  }
  w.Add(OpMessageBottom, "おまえたちの　役目は◆ここまでだ。◆クリスタルから　はなれろ。");
  w.Add(OpWait, "00003");
  w.Add(OpFace, "00 1");
  for (int k = 0; k < 6; ++k) w.Add(OpWalkerStep, "4 01 0 0 03 02 1");
  w.Add(OpFace, "00 1");
  w.Speech(4, OpMessage, {"あなたは　だれ？"});
  w.Speech(3, OpMessage, {"その　よろい……！"});
  w.Add(OpFace, "03 1");
  Say(w, OpMessage,
      {std::string(names::kDragoonKingdom) + "竜騎士団長◆" + names::kDragoonCommander + "。",
       std::string(names::kDragoonKingdom) + "……　南の◆軍事国家か！"});
  w.Add(OpFace, "03 7");
  w.Add(OpWalkerStep, "4 01 0 0 03 02 1");
  w.Add(OpWalkerStep, "4 01 0 0 03 02 1");
}

// He claims the crystal, shows his soldiers, and the party leaves.
void SceneSeizure(ScriptWriter& w) {
  w.Add(OpMessage, "ついに　見つけたぞ。");
  w.Speech(2, OpMessage, {"なにを　する　つもり？"});
  w.Add(OpMessage, "クリスタルは◆わが国が　いただく。");
  w.Speech(3, OpMessage, {"そんな　かってな！"});
  Say(w, OpMessage,
      {"クリスタルの　ありかを　しらせ◆ふういんを　といたのは◆おまえたちだ。",
       "いま　立ちさるなら◆部下には　手を　出させぬ。"});
  w.Speech(1, OpMessage, {"ことわったら？"});
  w.Add(OpMessage, "まわりを　見るがいい。");
  w.Add(OpFace, "00 3");
  w.Add(OpPanView, "0064 0064 002 002");
  w.Add(OpWait, "00032");
  w.Add(OpPanView, "-064 0000 -02 000");
  w.Add(OpWait, "00032");
  w.Add(OpFace, "00 5");
  w.Add(OpPanView, "-064 0000 -02 000");
  w.Add(OpWait, "00032");
  w.Add(OpPanView, "0064 -064 002 -02");
  w.Add(OpWait, "00032");
  w.Add(OpFace, "00 1");
  Say(w, OpMessage, {"しずかに　出ていって◆もらおう。", "この　人数じゃ……。", "……行こう。"});
  w.Add(OpLeaderOverride, "00");
  w.Add(OpWait, "00030");
  // One step down, not counted for encounters, written straight into its row.
  w.Put(w.Here(), OpLeaderStep, "1 00 1 0 00 04 0", w.Here() + 1);
  w.JumpTo(w.Here() + 1);
  w.Last(OpWarp, "0601 010 080 1 1");
}

void TheSeizure(ScriptWriter& w) {
  w.Step(6).At(21, 22);
  SceneVoice(w);
  SceneSeizure(w);
  w.Event(10).At(21, 30).Sprite(LookCommander).Trigger(WalkerTrigger(9, 3));
  w.Event(20).Area(11, 12, 13, 21).Sprite(LookSoldier).Trigger(FacingRight);
  w.Event(21).Area(29, 12, 31, 21).Sprite(LookSoldier).Trigger(FacingLeft);
}

void TheChamber(ScriptWriter& w) {
  w.Step(1).At(21, 30);
  w.Add(OpWarp, "0597 034 034 0 1");
  w.Last(OpMusic, "050");
  if (w.MapId() == 600) return;
  w.Event(3).At(21, 18).Sprite(1031).Trigger(TriggerExamine);
  w.Event(4).At(21, 19).Sprite(1056).Trigger(TriggerExamine);
  w.Event(5).At(21, 20).Sprite(1081).Trigger(TriggerExamine);
  if (w.MapId() == 598) {
    TheCrystalScene(w);
  } else {
    TheSeizure(w);
  }
}

// Outside the tower: the dragoons' captain marches off, the whirlpool is
// gone, and the party turns to the forest in the east.
void Map601(ScriptWriter& w) {
  w.Step(1).At(10, 80);
  w.Add(OpLockInput, "1");
  w.Add(OpFace, "03 3");
  w.Add(OpWait, "00016");
  w.Add(OpSound, "0813");
  w.Add(OpWait, "00032");
  for (const auto& [step, count] :
       {std::pair{"2 01 0 0 03 04 1", 3}, std::pair{"1 01 0 0 03 04 1", 4}, std::pair{"2 01 0 0 03 04 1", 4},
        std::pair{"1 01 0 0 03 04 1", 2}, std::pair{"3 01 0 0 03 04 1", 3}, std::pair{"1 01 0 0 03 04 1", 3}}) {
    for (int k = 0; k < count; ++k) w.Add(OpWalkerStep, step);
  }
  w.Speech(1, OpMessage, {"行って　しまった……。"});
  w.Speech(3, OpMessage, {"見て！◆うずしおが　きえてる！"});
  w.Speech(1, OpMessage,
           {"海が　あれていたのは◆クリスタルが　ふうじられて◆いたせいだと　思ってた。", "でも　ちがったんだ。",
            Antagonist() + "が　いたから◆だったのね。", "あいつが　いなくなって◆うずしおも　きえた。"});
  w.Speech(2, OpMessage, {"クリスタルを　ふうじたのも◆" + Antagonist() + "だったのね。"});
  w.Speech(3, OpMessage, {"あいつを　おいかけよう。"});
  w.Speech(4, OpMessage, {"うずしおが　きえて◆よかったわ。"});
  w.Speech(1, OpMessage, {"めざすは　" + Forest() + "！"});
  w.Speech(3, OpMessageBottom, {Forest() + "は◆" + names::kForestKingdom + "の　領地に　ある。"});
  w.Add(OpPlaceKnown, "032");
  w.Speech(2, OpMessageBottom,
           {std::string(names::kForestKingdom) + "へ　行きましょう。",
            "うずしおが　なくなったから◆外海へ　出られるわ。", "ずっと　東の　ほうよ。"});
  w.Add(OpLeaderOverride, "00");
  w.Add(OpLockInput, "0");
  w.Last(OpWarp, "0108 010 080 1 0");
  w.Event(10).At(10, 79).Sprite(LookCaptain).Trigger(WalkerTrigger(9, 3));
}

constexpr MapBlock kBlocks[] = {{598, TheChamber}, {599, TheChamber}, {600, TheChamber}, {601, Map601}};

}  // namespace

void BuildCrystalChamber(Game& g, int16_t map_id) { BuildMapBlock(g, map_id, kBlocks); }

}  // namespace qrzt
