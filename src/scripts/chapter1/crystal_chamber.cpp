// The tower's crystal chamber: on the first arrival (598) the antagonist
// steps out from behind the crystal, sets a creature on the party, leaves it
// a crystal shard that grants two jobs and vanishes; straight after (599) the
// crystal speaks and the southern kingdom's dragoons seize it; outside the
// tower (601) the party finds the sea calm and sets its next goal. Once the
// shard is won the stairs lead to the empty chamber (600).
//
// On (21, 21) of map 598 the creature (kTowerCreatureShown) and the shard (kTowerShardShown) are
// stacked over an invisible walker; the antagonist's walker carries a cover
// that hides him while flag kTowerAntagonistGone is set.

#include <string>
#include <utility>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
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

// The antagonist and the forest where he waits, as the lines name them.
std::string Antagonist() { return names::kAntagonist; }
std::string Forest() { return names::Place(32); }

// Several messages in one window, each going on to the next command.
void Say(ScriptWriter& w, int16_t window, std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) w.Add(MessageIn(window, line));
}

// The party finds the crystal and the antagonist steps out from behind it.
void SceneArrival(ScriptWriter& w) {
  w.Add(LockInput());
  w.Speech(1, OpMessageBottom, {"あれが◆クリスタル……！"});
  w.Speech(2, OpMessageBottom, {"よかった。◆ぶじみたいね。"});
  w.Add(Message("ああ　ぶじだとも。"));
  w.Speech(1, OpMessageBottom, {"だれ！？"});
  w.Chain(Wait(30));
  w.Chain(Music(38));
  for (const int32_t direction : {StepDown, StepDown, StepLeft, StepDown}) w.Add(WalkerStep(3, direction, 2));
  w.Add(MessageBottom(Antagonist() + "！"));
  w.Add(WalkerStep(3, StepDown, 2));
  w.Add(MessageBottom("また　会ったな。"));
  w.Speech(3, OpMessageBottom, {"どうして◆ここに！"});
  Say(w, OpMessageBottom,
      {"この塔には　ずっと◆入りたいと　思っていた。", "だが　入口は　ふうじられて◆いたのだ。",
       "おまえたちが　扉を　ひらいて◆くれたおかげで　入れたよ。"});
  w.Speech(2, OpMessageBottom, {"わたしたちが……？"});
  w.Add(MessageBottom("クリスタルに　えらばれし◆者たちよ。"));
  w.Speech(1, OpMessageBottom, {"クリスタルが◆ねらいなの！？"});
  w.Add(MessageBottom("クリスタル……か。"));
}

// He turns to the crystal, then to the party, and calls his creature.
void SceneSummons(ScriptWriter& w) {
  w.Chain(Wait(10));
  w.Add(Face(3, FaceLeftAlt));
  w.Add(MessageBottom("うつくしい　ものだ。"));
  w.Chain(Wait(10));
  w.Add(Face(3, FaceDownAlt));
  w.Add(MessageBottom("だが　今日は◆おまえたちに　会いに　来た。"));
  w.Speech(4, OpMessageBottom, {"いやな　かんじ……"});
  w.Add(MessageBottom("さて　本題だ。"));
  w.Add(WalkerStep(3, StepDown, 2));
  w.Add(WalkerStep(3, StepDown, 2));
  w.Add(Face(3, FaceLeftAlt));
  w.Add(MessageBottom("出でよ　" + std::string(names::kSummonedBeast) + "！"));
  w.Add(Face(4, FaceDownAlt));
  w.Add(Sound(171));
  w.Chain(Wait(20));
  w.Add(SetFlag(flags::kTowerCreatureShown));
  w.Add(Face(3, FaceDownAlt));
  w.Add(Face(4, FaceDownAlt));
  w.Speech(1, OpMessageBottom, {"魔物！？"});
  w.Speech(3, OpMessageBottom, {"来るぞ！"});
  w.Add(Battle(57));
}

// Beaten, the creature leaves a shard; the antagonist explains and vanishes.
void SceneShard(ScriptWriter& w) {
  w.Add(MemberAsLeader(1));
  Say(w, OpMessageBottom, {"ほう……　やるな。", "のこった　ものは◆おまえたちへの　プレゼントだ。"});
  Blink(w, flags::kTowerShardShown, 4,
        {.wait = 5, .first = 1, .wait_first = true, .chained = true, .closing_write = true});
  Say(w, OpMessageBottom,
      {"これは　クリスタルの　かけら！", "魔物の　中に　あったの……？", "そのとおり。",
       "かけらを　うめこんで◆わたしが　つくった　魔物だ。", "クリスタルの　力を　やどした◆あたらしい　いのち。",
       std::string("わたしは　") + names::kCrystalBeasts + "と　よんでいる。",
       std::string(names::kCrystalBeasts) + "……！", "わたしは　つぎの　じっけんに◆行かねば　ならぬ。",
       "また　会おう。◆" + Forest() + "でな。", "まって！", "テレポ！"});
  w.Add(Sound(808));
  Blink(w, flags::kTowerAntagonistGone, 3,
        {.wait = 5, .first = 1, .wait_first = true, .chained = true, .closing_write = true});
  w.Chain(Music(184));
  w.Add(MessageBottom("あいつ……　何者なの？"));
  w.Speech(4, OpMessageBottom, {"かけらは　もらって◆おきましょう。"});
  w.Add(ClearFlag(flags::kTowerCreatureShown));
  w.Add(ClearFlag(flags::kTowerShardShown));
  w.Add(SetFlag(flags::kSeaCalm));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessageBottom, "かけらから　あたらしい◆ジョブを　さずかった！",
            {GrantJobToAll(11), GrantJobToAll(21)});
  w.Speech(1, OpMessage, {"クリスタル……。"});
  w.Add(MemberAsLeader(0));
  // The chamber again at once; the command after the warp is never written.
  w.Add(Warp(599, 21, 22, FaceUpAlt, WarpAtOnce));
}

void TheCrystalScene(ScriptWriter& w) {
  w.Cover(7, 4).At(21, 22);
  w.Step(6).At(21, 22);
  SceneArrival(w);
  w.ExpectNext(31);
  SceneSummons(w);
  w.ExpectNext(55);
  SceneShard(w);
  w.ExpectNext(134);
  w.Event(10).At(23, 15).Sprite(LookAntagonist).Trigger(WalkerTrigger(9, 3));
  w.Cover(11, 3).At(23, 15);
  w.Event(20).At(21, 21).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 4));
  w.Event(21).At(21, 21, 1).Sprite(LookBeast).Trigger(4).Condition(1);
  w.Event(22).At(21, 21, 2).Sprite(LookShard).Trigger(4).Condition(2);
  w.Condition(1, IfFlagSet(flags::kTowerCreatureShown));
  w.Condition(2, IfFlagSet(flags::kTowerShardShown));
  w.Condition(3, IfFlagSet(flags::kTowerAntagonistGone));
  w.Condition(4, IfFlagSet(flags::kSeaCalm));
  w.Cover(9, 4).At(21, 30);
}

// The crystal begins to speak, the room shakes and the commander walks in.
void SceneVoice(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(MessageBottom("よくぞ　ここまで◆来てくれました……。"));
  w.Speech(1, OpMessageBottom,
           {"クリスタルの◆かけらって◆いったい　なんなの？", "どうして　そんなものが◆あるの？"});
  w.Add(MessageBottom("それは……。"));
  for (const int strength : {10, 5, 3, 10}) {
    w.Chain(Sound(128));
    w.Add(Shake(strength, strength));
    w.Add(Wait(strength));
  }
  w.Chain(Music(44));
  w.Add(MessageBottom("こんどは　なに！？"));
  for (const int32_t facing : {FaceLeftAlt, FaceRightAlt, FaceDownAlt, FaceUpAlt}) {
    w.Chain(Wait(5));
    w.Add(Face(0, facing));
  }
  w.Add(MessageBottom("おまえたちの　役目は◆ここまでだ。◆クリスタルから　はなれろ。"));
  w.Add(Wait(3));
  w.Add(Face(0, FaceDownAlt));
  for (int k = 0; k < 6; ++k) w.Add(WalkerStep(3, StepUp, 2));
  w.Add(Face(0, FaceDownAlt));
  w.Speech(4, OpMessage, {"あなたは　だれ？"});
  w.Speech(3, OpMessage, {"その◆よろい……！"});
  w.Add(Face(3, FaceDownAlt));
  Say(w, OpMessage,
      {std::string(names::kDragoonKingdom) + "竜騎士団長◆" + names::kDragoonCommander + "。",
       std::string(names::kDragoonKingdom) + "……　南の◆軍事国家か！"});
  w.Add(Face(3, FaceUpAlt));
  w.Add(WalkerStep(3, StepUp, 2));
  w.Add(WalkerStep(3, StepUp, 2));
}

// He claims the crystal, shows his soldiers, and the party leaves.
void SceneSeizure(ScriptWriter& w) {
  w.Add(Message("ついに　見つけたぞ。"));
  w.Speech(2, OpMessage, {"なにを　する◆つもり？"});
  w.Add(Message("クリスタルは◆わが国が　いただく。"));
  w.Speech(3, OpMessage, {"そんな◆かってな！"});
  Say(w, OpMessage,
      {"クリスタルの　ありかを　しらせ◆ふういんを　といたのは◆おまえたちだ。",
       "いま　立ちさるなら◆部下には　手を　出させぬ。"});
  w.Speech(1, OpMessage, {"ことわったら？"});
  w.Add(Message("まわりを　見るがいい。"));
  w.Add(Face(0, FaceLeftAlt));
  w.Add(PanView(64, 64, 2, 2));
  w.Add(Wait(32));
  w.Add(PanView(-64, 0, -2, 0));
  w.Add(Wait(32));
  w.Add(Face(0, FaceRightAlt));
  w.Add(PanView(-64, 0, -2, 0));
  w.Add(Wait(32));
  w.Add(PanView(64, -64, 2, -2));
  w.Add(Wait(32));
  w.Add(Face(0, FaceDownAlt));
  Say(w, OpMessage, {"しずかに　出ていって◆もらおう。", "この　人数じゃ……。", "……行こう。"});
  w.Add(MemberAsLeader(0));
  w.Add(Wait(30));
  // One step down, not counted for encounters, written straight into its row.
  w.ExpectNext(78);
  w.Put(w.Here(), LeaderStep(StepDown, 4, {.no_count = true, .through = false}), w.Here() + 1);
  w.JumpTo(w.Here() + 1);
  w.Last(Warp(601, 10, 80, FaceDownAlt));
}

void TheSeizure(ScriptWriter& w) {
  w.Step(6).At(21, 22);
  SceneVoice(w);
  w.ExpectNext(51);
  SceneSeizure(w);
  w.Event(10).At(21, 30).Sprite(LookCommander).Trigger(WalkerTrigger(9, 3));
  w.Event(20).Area(11, 12, 13, 21).Sprite(LookSoldier).Trigger(FaceRightAlt);
  w.Event(21).Area(29, 12, 31, 21).Sprite(LookSoldier).Trigger(FaceLeftAlt);
}

void TheChamber(ScriptWriter& w) {
  w.Step(1).At(21, 30);
  w.Add(Warp(597, 34, 34, FaceKeep));
  w.Last(Music(50));
  if (w.MapId() == 600) return;
  w.Event(3).At(21, 18).Sprite(1031).Trigger(TriggerExamine);
  w.Event(4).At(21, 19).Sprite(1056).Trigger(TriggerExamine);
  w.Event(5).At(21, 20).Sprite(1081).Trigger(TriggerExamine);
  w.ExpectNext(3);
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
  w.Add(LockInput());
  w.Add(Face(3, FaceLeftAlt));
  w.Add(Wait(16));
  w.Add(Sound(813));
  w.Add(Wait(32));
  for (const auto& [direction, count] :
       {std::pair{StepLeft, 3}, std::pair{StepDown, 4}, std::pair{StepLeft, 4}, std::pair{StepDown, 2},
        std::pair{StepRight, 3}, std::pair{StepDown, 3}}) {
    w.Steps(3, direction, 4, count);
  }
  w.Speech(1, OpMessage, {"行って◆しまった……。"});
  w.Speech(3, OpMessage, {"見て！◆うずしおが　きえてる！"});
  w.Speech(1, OpMessage,
           {"海が　あれていたのは◆クリスタルが　ふうじられて◆いたせいだと　思ってた。", "でも　ちがったんだ。",
            Antagonist() + "が　いたから◆だったのね。", "あいつが　いなくなって◆うずしおも　きえた。"});
  w.Speech(2, OpMessage, {"クリスタルを◆ふうじたのも◆" + Antagonist() + "だったのね。"});
  w.Speech(3, OpMessage, {"あいつを◆おいかけよう。"});
  w.Speech(4, OpMessage, {"うずしおが　きえて◆よかったわ。"});
  w.Speech(1, OpMessage, {"めざすは　" + Forest() + "！"});
  w.Speech(3, OpMessageBottom, {Forest() + "は◆" + names::kForestKingdom + "の◆領地に　ある。"});
  w.Add(PlaceKnown(32));
  w.Speech(2, OpMessageBottom,
           {std::string(names::kForestKingdom) + "へ◆行きましょう。",
            "うずしおが◆なくなったから◆外海へ　出られるわ。", "ずっと　東の◆ほうよ。"});
  w.Add(MemberAsLeader(0));
  w.Add(UnlockInput());
  w.Last(Warp(108, 10, 80, FaceDownAlt, WarpAtOnce));
  w.Event(10).At(10, 79).Sprite(LookCaptain).Trigger(WalkerTrigger(9, 3));
}

constexpr MapBlock kBlocks[] = {{598, TheChamber}, {599, TheChamber}, {600, TheChamber}, {601, Map601}};

}  // namespace

std::span<const MapBlock> CrystalChamberBlocks() { return kBlocks; }

}  // namespace qrzt
