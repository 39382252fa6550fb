// The dim region where the darkness set the party down (765..772): the
// arrival room with a save point and a talking chest that heals for gold,
// corridors with chests, and three rooms in which the party watches visions
// of other people's pasts that nobody in them can see: the knights' squad
// on the eve of their last mission (767), the researcher at the deathbed of
// the woman he loved (769), and four crystal shards that fall in a forest,
// turn into babies and are found by four village elders (772).
//
// Each corridor's way on leads to its vision room until the vision's flag
// is set (2017, 216, 217), afterwards past it. Each vision ends with the
// same flicker: the party warped nine times back and forth between its
// scene tile and the far cell (50, 50) of the same map.
#include <initializer_list>
#include <optional>
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

// Turns a name constant into a std::string so it can be joined to literals with +. For example,
// Name(names::kLeadersChief) + "……！" gives one line of text.
std::string Name(const char* name) { return name; }

// A walker of the look standing still in the slot.
void Standing(ScriptWriter& w, int e, int x, int y, int16_t look, int16_t trigger) {
  // Builds the whole event in one chained call, with the look as its sprite and the given trigger.
  // Map767 gives walkers 1–4 the triggers WalkerTrigger(9, 1..4), and SquadVision turns and moves
  // walkers 1–4.
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger);
}

// The vision fades: nine rounds of the party on its scene tile and away on
// (50, 50), two frames each.
void VisionFades(ScriptWriter& w, int x, int y) {
  // The map id comes from the writer, so both warps stay on whatever map is being built. On 767,
  // for example, the party flips between (9, 15) and (50, 50).
  const int map = w.MapId();
  // Both warps use WarpAtOnce and FaceKeep, so the party keeps its facing through every flip.
  Blink(w, Warp(map, x, y, FaceKeep, WarpAtOnce), Warp(map, 50, 50, FaceKeep, WarpAtOnce), 9, {.wait = 2});
}

// Lines of a member whose sprite the scene has already put on the leader.
void Member1To4(ScriptWriter& w, int member, std::initializer_list<std::string_view> lines) {
  // This does not call MemberAsLeader itself. A caller that changes the speaker must add
  // MemberAsLeader(member) first, as the vision scenes do before each change of voice.
  Talk(w, OpMessage, Member(member), lines);
}

// The party wakes where the darkness left it.
void Awakening(ScriptWriter& w) {
  // Starts the wake-up: the party faces up and member 1 is drawn as the leader, so the first line
  // comes from the member who is shown.
  w.Add(SetMapDrawMode(0));
  w.Add(Face(0, FaceUpAlt));
  w.Add(MemberAsLeader(1));
  w.Add(HideLeaderSprite(false));
  w.Chain(Music(140));
  w.Add(Wait(50));
  // The leader looks left, right, then down, pausing 20 after each turn, before anyone speaks.
  for (const int facing : {FaceLeftAlt, FaceRightAlt, FaceDownAlt}) {
    w.Add(Face(0, facing));
    w.Add(Wait(20));
  }
  Member1To4(w, 1, {"ここは……？◆闇に　のみこまれて……◆それから……。"});
  w.Speech(2, OpMessage, {"とにかく　進むしか◆ないみたいね。"});
  // The leader is drawn as member 0 again before the flag is set and input returns.
  w.Add(MemberAsLeader(0));
  // Map765 builds its condition 1 from this flag.
  w.Add(SetFlag(flags::kFirstMemberOnStage));
  w.Last(UnlockInput());
}

// The talking chest: the first meeting, later meetings, and a party without
// the gold. Every talk opens it until the party comes back from the
// corridor.
void TalkingChest(ScriptWriter& w) {
  // This string is shown text only. The amount actually removed is the separate TakeGold(1000), so
  // a change of price must change both.
  const std::string price = "1000Ｇ";
  w.ExpectNext(21);
  // Four events share cell (0, 9) and differ in the third At argument. Event 15 has no condition,
  // while events 16, 17 and 18 need conditions 2 (paid), 3 (gold at most 999) and 4 (chest open).
  w.Event(15).At(0, 9, 0).Sprite(LookChestClosed).Trigger(TriggerExamine).Commands();
  w.Add(RecoverParty());
  w.Add(Sound(806));
  // Once set, this meets condition 4 for event 18, the opened chest. Only Map766's step clears it
  // again.
  w.Add(SetFlag(flags::kTalkingChestOpen));
  Talk(w, OpMessage, kTalkingChest, {"やあ◆いらっしゃい！"});
  Talk(w, OpMessageBottom, Member(1), {"たからばこが◆しゃべった！？"});
  Talk(w, OpMessage, kTalkingChest, {"きょうは　きげんが◆いいんだ。　つかれを◆いやして　あげよう。"});
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Add(Wait(10));
  w.Add(TakeGold(1000));
  // The paid flag meets condition 2, which is what lets event 16, the later-meeting talk, come
  // into play.
  w.Add(SetFlag(flags::kTalkingChestPaid));
  Talk(w, OpMessageBottom, Member(1), {"あ……　ありがとう。"});
  // Last closes the command list with the chest naming its price, built from the price string
  // above.
  w.Last(Says(kTalkingChest, "おだいは　" + price + "◆いただいたよ。", OpMessageBottom));

  w.ExpectNext(34);
  w.Event(16).At(0, 9, 1).Sprite(LookChestClosed).Trigger(TriggerExamine).Condition(2).Commands();
  w.Add(RecoverParty());
  w.Add(Sound(806));
  w.Add(SetFlag(flags::kTalkingChestOpen));
  Talk(w, OpMessage, kTalkingChest, {"また　会ったね！", "また　いやして　あげよう。"});
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Add(Wait(10));
  w.Add(TakeGold(1000));
  w.Add(MemberAsLeader(4));
  Talk(w, OpMessageBottom, Member(4), {"ありがとう。◆……でも　いま　お金を◆とらなかった？"});
  Talk(w, OpMessage, kTalkingChest, {"さあ……◆なんの　ことかな？"});
  w.Last(MemberAsLeader(0));

  w.ExpectNext(47);
  // Condition 3 is IfGoldAtMost(999), one below the 1000 price. With 999 gold the condition holds;
  // with 1000 it does not. This event neither heals nor calls TakeGold.
  w.Event(17).At(0, 9, 2).Sprite(LookChestClosed).Trigger(TriggerExamine).Condition(3).Commands();
  w.Add(Sound(806));
  w.Add(SetFlag(flags::kTalkingChestOpen));
  Talk(w, OpMessage, kTalkingChest,
       {"きょうは　きげんが◆わるいんだ。", "なにも　する　気に◆なれないよ。", "また　こんど　来てくれ。"});
  Talk(w, OpMessageBottom, Member(1), {"……。"});
  w.Last(MemberAsLeader(0));

  // The opened look needs condition 4 and adds no commands.
  w.Event(18).At(0, 9, 3).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(4);
}

void Map765(ScriptWriter& w) {
  // The step on the arrival tile (11, 17) plays Awakening.
  w.Step(1).At(11, 17);
  Awakening(w);
  w.Cover(2, 1).At(11, 17);
  w.ExpectNext(19);
  // The door leads to 766 at (13, 34), one tile above Map766's step at (13, 35). Arriving there
  // does not land on that step and send the party straight back.
  w.DoorWarp(3, names::kDimRegion, std::nullopt, Warp(766, 13, 34, FaceKeep)).At(11, 7);
  TalkingChest(w);
  w.ExpectNext(54);
  w.SavePoint(11).At(11, 9);
  // The condition numbers here are the ones the events above refer to. Condition 1 comes from
  // Awakening's flag, conditions 2 and 4 from the chest's flags, and condition 3 from the party's
  // gold.
  w.Condition(1, IfFlagSet(flags::kFirstMemberOnStage));
  w.Condition(2, IfFlagSet(flags::kTalkingChestPaid));
  w.Condition(3, IfGoldAtMost(999));
  w.Condition(4, IfFlagSet(flags::kTalkingChestOpen));
}

void Map766(ScriptWriter& w) {
  // Coming back to the arrival room readies the talking chest again.
  w.Step(1).At(13, 35);
  // Clearing the open flag drops condition 4, so event 18's opened chest no longer applies when
  // the party returns.
  w.Add(ClearFlag(flags::kTalkingChestOpen));
  // Lands at (11, 8), just below the door at (11, 7), not on it.
  w.Last(Warp(765, 11, 8, FaceKeep));
  // Exits 2 and 3 share (33, 2). Before kSquadVisionSeen the way leads to 767 at (9, 15), the tile
  // of that map's Step(1). Afterwards exit 3, on layer 1, leads to 768 at (34, 55).
  w.Exit(2, Warp(767, 9, 15, FaceKeep)).At(33, 2);
  w.Exit(3, Warp(768, 34, 55, FaceKeep)).At(33, 2, 1).Condition(1);
  w.ExpectNext(5);
  w.Treasure(11, 1, 14, 842, 929, 2);
  w.Treasure(13, 10, 27, 109, 930, 3);
  w.Condition(1, IfFlagSet(flags::kSquadVisionSeen));
}

// The squad on the eve of its last mission; it cannot see the party.
void SquadVision(ScriptWriter& w) {
  // The captain's name is copied into a std::string so the + joins below compile.
  const std::string captain = names::kAlliesLeader;
  w.Add(LockInput());
  w.Add(Face(1, FaceDownAlt));
  for (const int slot : {2, 3, 4}) w.Add(Face(slot, FaceUpAlt));
  // Member 1 is drawn as the leader for the first exclamation. Later speakers each get their own
  // MemberAsLeader first.
  w.Add(MemberAsLeader(1));
  w.Add(Wait(20));
  Member1To4(w, 1, {"あっ！"});
  w.Add(PanView(0, 80, 0, 2));
  w.Add(Wait(40));
  w.Add(MemberAsLeader(2));
  Talk(w, OpMessageBottom, Member(2), {captain + "隊長！", "ぶじだったのね……！"});
  w.Add(PanView(0, 64, 0, 2));
  w.Add(Wait(32));
  w.Add(WalkerStep(1, StepDown, 1, {.through = false}));
  w.Chain(Music(178));

  w.ExpectNext(18);
  Talk(w, OpMessage, kAlliesLeader, {"みんな　そろったな。◆急な　呼びだしで　すまない。"});
  w.Add(Face(2, FaceRightAlt));
  Talk(w, OpMessage, kAllySecond, {"伝説の　魔物　討伐……◆生きて　帰れる　保証は◆ないそうね。"});
  Talk(w, OpMessage, Member(2), {"なんの　話を◆しているの……？"});
  w.Add(WalkerStep(1, StepUp, 1));
  Talk(w, OpMessage, kAlliesLeader, {"それでも◆行かねば　ならん。"});
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, kAllySecond, {"わかってる。"});
  w.Add(MemberAsLeader(3));
  Talk(w, OpMessage, Member(3), {"伝説の◆魔物……？"});
  w.Add(Face(4, FaceDownAlt));
  w.Add(Face(3, FaceDownAlt));
  Talk(w, OpMessage, kAllyMage, {"出発は　明日の　朝。◆今夜は　ゆっくり　休んで。"});

  w.ExpectNext(32);
  w.Add(PanView(0, -64, 0, -4));
  w.Add(Wait(16));
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"わたしたちの　ことが◆見えて　いない……？"});
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceDownAlt));
  Talk(w, OpMessage, Member(2), {"これは……◆いつの　ことなの？"});
  w.Add(Face(0, FaceUpAlt));
  w.Add(PanView(0, 64, 0, 4));
  w.Add(Wait(16));
  w.Add(Face(3, FaceLeftAlt));
  w.Add(Face(4, FaceLeftAlt));
  w.Add(WalkerStep(2, StepLeft, 1));
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Face(3, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Wait(80));

  w.ExpectNext(51);
  Talk(w, OpMessage, kAllySecond, {"ねえ　" + captain + "。"});
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Wait(80));
  Talk(w, OpMessage, kAllySecond, {"わたし　この任務で◆騎士を　やめようと　思うの。"});
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, kAlliesLeader, {"そうか……。", "やめて　どうする？"});
  w.Add(Face(2, FaceRightAlt));
  Talk(w, OpMessage, kAllySecond, {"小さな　家で◆だれかと　いっしょに◆くらすのも　いいかなって。"});
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessage, kAlliesLeader, {"……。"});
  w.Add(WalkerStep(2, StepLeft, 1));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Wait(80));
  w.Add(Face(2, FaceRightAlt));
  Talk(w, OpMessage, kAllySecond, {"鈍いんだから。"});
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, kAllySecond, {"あなたの　ことよ。"});
  w.Add(WalkerStep(1, StepLeft, 1));
  Talk(w, OpMessage, kAlliesLeader, {"その話は……◆すべてが　終わってから◆させて　くれ。"});
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessage, kAlliesLeader, {"かならず。"});

  w.ExpectNext(73);
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Face(2, FaceRightAlt));
  w.Add(Wait(40));
  w.Add(WalkerStep(4, StepLeft, 1));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, kAllyMage, {"あなたは　家に◆むすめを　のこして◆きたのでしょう？"});
  w.Add(Face(4, FaceRightAlt));
  Talk(w, OpMessage, kAllyMage, {"こわくは　ないの？"});
  for (const int slot : {1, 2, 3}) w.Add(Face(slot, FaceRightAlt));
  Talk(w, OpMessage, kAllyThird, {"こわいさ。◆だから　かならず◆帰るんだ。"});
  w.Add(WalkerStep(4, StepRight, 1));
  Talk(w, OpMessage, kAllyMage, {"わたしには　待つ者も◆いない。", "いざと　なったら◆わたしが　盾に　なろう。"});
  w.Add(Face(3, FaceDownAlt));
  Talk(w, OpMessage, kAllyThird, {"ばかを　言うな。"});
  w.Add(Face(4, FaceDownAlt));
  Talk(w, OpMessage, kAllyMage, {"わたしの　命など◆安いものだ。", "若い　者の　ために◆つかえるなら　本望よ。"});
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, kAlliesLeader, {"命令だ。"});
  w.Add(Face(3, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  Talk(w, OpMessage, kAlliesLeader, {"全員　生きて　帰る。", "いいな！"});
  w.Add(Face(2, FaceRightAlt));
  // All three of the other squad members answer in one plain Message with no speaker.
  w.Add(Message("３人「はっ！」"));

  w.ExpectNext(103);
  w.Add(Wait(20));
  w.Add(PanView(0, -64, 0, -2));
  w.Add(Wait(32));
  // The leader is set back to member 0 before the flicker, so the fading party is drawn as member
  // 0.
  w.Add(MemberAsLeader(0));
  w.Add(PanView(0, -80, 0, -2));
  // Flickers on (9, 15), the tile where Map767's Step(1) started the scene.
  VisionFades(w, 9, 15);
  w.ExpectNext(144);
  w.Add(Face(0, FaceDownAlt));
  w.Add(Message("…………。"));
  w.Add(Wait(40));
  w.Add(MemberAsLeader(4));
  Member1To4(w, 4, {captain + "隊長……。"});
  w.Add(MemberAsLeader(1));
  Member1To4(w, 1, {Name(names::kLeadersChief) + "……！"});
  w.Add(MemberAsLeader(2));
  Member1To4(w, 2, {"いったい◆どういう　ことなの？", "闇に　のみこまれて……◆わたしたち　なにを◆見て　いるの？"});
  w.Add(MemberAsLeader(0));
  // The flag switches 766's exit 3 on. The warp then puts the party at 768 (34, 55), the same spot
  // that exit uses, one tile above 768's exit 1 at (34, 56).
  w.Add(SetFlag(flags::kSquadVisionSeen));
  w.Add(Warp(768, 34, 55, FaceUpAlt));
  // Music 140 is the same track Awakening starts.
  w.Chain(Music(140));
  w.Last(UnlockInput());
}

void Map767(ScriptWriter& w) {
  w.Step(1).At(9, 15);
  SquadVision(w);
  // Walkers 1–4 of the squad use looks 44, 43, 9 and 50. Their event slots are odd numbers from 31
  // to 37.
  Standing(w, 31, 9, 7, 44, WalkerTrigger(9, 1));
  Standing(w, 33, 9, 9, 43, WalkerTrigger(9, 2));
  Standing(w, 35, 11, 10, 9, WalkerTrigger(9, 3));
  Standing(w, 37, 10, 11, 50, WalkerTrigger(9, 4));
}

void Map768(ScriptWriter& w) {
  w.Exit(1, Warp(766, 33, 3, FaceKeep)).At(34, 56);
  // The north exit at (34, 3) leads to 769 until kThirdMemberOnStage is set, which
  // ResearcherVision does. From then on exit 3 leads to 770.
  w.Exit(2, Warp(769, 18, 19, FaceKeep)).At(34, 3);
  w.Exit(3, Warp(770, 17, 18, FaceKeep)).At(34, 3, 1).Condition(1);
  w.ExpectNext(4);
  w.Treasure(11, 19, 22, 7, 931, 2);
  w.Condition(1, IfFlagSet(flags::kThirdMemberOnStage));
}

// The researcher at the bed of the woman he loved.
void ResearcherVision(ScriptWriter& w) {
  // Both names become std::string so lines like love + "……" can be built.
  const std::string researcher = names::kAntagonist, love = names::kResearchersLove;
  w.Add(LockInput());
  w.Add(Face(1, FaceUpAlt));
  w.Add(Face(2, FaceDownAlt));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Wait(10));
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(1));
  Member1To4(w, 1, {researcher + "！"});
  w.Add(Wait(5));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(WalkerStep(1, StepLeft, 1));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Face(0, FaceLeftAlt));
  w.Add(WalkerStep(1, StepLeft, 1));
  Member1To4(w, 1, {"こっちに◆気づかない……？"});
  w.Chain(Music(138));
  w.Add(PanView(128, 0, 1, 0));
  for (int k = 0; k < 7; ++k) w.Add(WalkerStep(1, StepLeft, 1));
  w.Add(Face(1, FaceUpAlt));

  w.ExpectNext(26);
  // The researcher's lines use the speaker kSecondLeader, while the party calls him by
  // names::kAntagonist.
  Talk(w, OpMessageBottom, kSecondLeader,
       {"すまない◆" + love + "……。", "大クリスタルの　研究でも◆きみの　命を◆のばせなかった……。"});
  w.Add(Face(2, FaceLeftAlt));
  Talk(w, OpMessageBottom, kResearchersLove, {"あやまらないで。", "あなたは　いつも◆わたしの　ために……。"});
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessageBottom, kSecondLeader, {"まだだ。◆まだ　方法は　ある！"});
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessageBottom, kResearchersLove, {"もう　いいの。"});
  w.Add(Face(1, FaceUpAlt));
  w.Add(Face(2, FaceLeftAlt));
  Talk(w, OpMessageBottom, kResearchersLove,
       {"みじかい　命だったけど◆しあわせ　だったわ。", "あなたに　会えたから。"});
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessageBottom, kSecondLeader, {"そんな　ことを◆言うな……！"});
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessageBottom, kResearchersLove, {"ありがとう……。"});
  w.Add(Says(kSecondLeader, love + "！", OpMessageBottom));
  w.Add(Says(kResearchersLove, "さよなら……◆" + researcher + "……。", OpMessageBottom));
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Face(1, FaceUpAlt));
  w.Add(MessageBottom("…………。"));
  w.Add(Wait(10));
  Talk(w, OpMessageBottom, kSecondLeader, {love + "……？"});
  w.Add(Wait(15));
  Talk(w, OpMessageBottom, kSecondLeader, {"目を◆あけて　くれ……。"});
  w.Add(Wait(15));
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessageBottom, kSecondLeader, {"うそだ……。"});
  w.Add(Wait(15));
  // His long cry, one breath after another.
  for (const char* cry : {"う……", "うわああ", "ああああ", "あーーーっ！！"}) {
    w.Add(MessageBottom(std::string("　") + cry));
    // Every piece except the last is followed by Wait(2). That gives four messages with three
    // short pauses, and no pause after the final cry.
    if (std::string(cry) != "あーーーっ！！") w.Add(Wait(2));
  }

  w.ExpectNext(63);
  // These 17 steps all pass 8 as the third argument, where the earlier steps pass 1. In all,
  // walker 1 goes right 9 times and down 8 times.
  for (int k = 0; k < 8; ++k) w.Add(WalkerStep(1, StepRight, 8));
  for (int k = 0; k < 6; ++k) w.Add(WalkerStep(1, StepDown, 8));
  w.Add(WalkerStep(1, StepRight, 8));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(1, StepDown, 8));
  w.Add(Wait(30));
  w.Add(PanView(-128, 0, -1, 0));
  w.Add(Wait(128));
  w.Add(Face(0, FaceDownAlt));
  // Flickers on (18, 19), the tile where Map769's Step(1) started the scene.
  VisionFades(w, 18, 19);
  w.Add(Wait(100));

  w.ExpectNext(121);
  w.Add(MemberAsLeader(4));
  Member1To4(w, 4,
             {"いまのは……◆ほんとうに◆あった　ことなの？", "あの人の　クリスタルの◆かけらの　実験は……",
              "あの女の人を　よみがえらせる◆ためだったの……？"});
  w.Add(MemberAsLeader(1));
  w.Add(Wait(20));
  w.Chain(Music(140));
  Member1To4(w, 1,
             {"この　まぼろしは◆なんなんだ……？",
              "さっきは　" + Name(names::kKnightOrder) + "……◆こんどは　" + researcher + "……。"});
  w.Add(MemberAsLeader(2));
  Member1To4(w, 2, {"過去……？"});
  w.Add(MemberAsLeader(1));
  Member1To4(w, 1, {"えっ……！"});
  w.Add(MemberAsLeader(2));
  Member1To4(w, 2, {researcher + "や　騎士団の◆みんなの　過去が……", "わたしたちの　前に◆あらわれて　いるのよ。"});
  w.Add(MemberAsLeader(3));
  Member1To4(w, 3, {"闇の　しわざかも◆しれないな。", "とにかく　ここから◆出る　道を　さがそう。"});
  w.Add(Wait(50));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(142);
  // The flag makes 768's exit 3 lead past this room. The party lands at 770 (17, 18), one tile
  // above 770's exit 1 at (17, 19).
  w.Add(SetFlag(flags::kThirdMemberOnStage));
  w.Add(Warp(770, 17, 18, FaceUpAlt));
  w.Last(UnlockInput());
}

void Map769(ScriptWriter& w) {
  w.Step(1).At(18, 19);
  ResearcherVision(w);
  // Walker 1 uses look 5 and walker 2 look 70. These are the two walkers the scene moves and
  // turns.
  Standing(w, 31, 18, 22, 5, WalkerTrigger(9, 1));
  Standing(w, 33, 9, 17, 70, WalkerTrigger(9, 2));
}

void Map770(ScriptWriter& w) {
  // Each way in lands one tile off the matching way back. For example, 770's exit 2 at (22, 11)
  // leads to 771 (10, 17), beside 771's exit 1 at (10, 18), and that exit returns to (22, 12).
  w.Exit(1, Warp(768, 34, 4, FaceKeep)).At(17, 19);
  w.Exit(2, Warp(771, 10, 17, FaceKeep)).At(22, 11);
  w.ExpectNext(3);
  w.Treasure(11, 19, 10, 996, 932, 21);
}

void Map771(ScriptWriter& w) {
  w.Exit(1, Warp(770, 22, 12, FaceKeep)).At(10, 18);
  w.Exit(2, Warp(772, 12, 14, FaceKeep)).At(10, 2);
  // Exit 3 to 774 needs kFourthMemberOnStage. Map772 uses the same flag as condition 1 for its
  // second step.
  w.Exit(3, Warp(774, 10, 15, FaceKeep)).At(10, 2, 1).Condition(1);
  w.ExpectNext(4);
  w.Treasure(11, 1, 14, 140, 933, 2);
  w.Condition(1, IfFlagSet(flags::kFourthMemberOnStage));
}

// A flash with the shards' sound and a pause.
void ShardFlash(ScriptWriter& w) {
  // Uses the same Sound(134) and Flash(9) as the chest's healing, with a Wait of 7 instead of 10.
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Add(Wait(7));
}

// Three elders step west together.
void EldersWest(ScriptWriter& w) {
  // Elders are walkers 5–8. This helper moves only 6, 7 and 8: two Chain calls, then an Add.
  w.Chain(WalkerStep(6, StepLeft, 1));
  w.Chain(WalkerStep(7, StepLeft, 1));
  w.Add(WalkerStep(8, StepLeft, 1));
}

// The first arrival: a falling star, and off to where it fell.
void FallingStar(ScriptWriter& w) {
  w.Add(LockInput());  // held already; the scene holds it once more
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  w.Add(Wait(20));
  for (const int facing : {FaceLeftAlt, FaceRightAlt}) {
    w.Add(Face(0, facing));
    w.Add(Wait(20));
  }
  w.Add(Face(0, FaceDownAlt));
  Member1To4(w, 1, {"ここは……　森？", "また　だれかの◆過去なのか……？"});
  w.Add(Face(0, FaceRightAlt));
  w.Add(MemberAsLeader(4));
  Member1To4(w, 4, {"見て！◆流れ星よ！"});
  // The leader is hidden before the instant warp to 776 (11, 11). TheShards begins by showing the
  // leader again.
  w.Chain(HideLeaderSprite(true));
  w.Last(Warp(776, 11, 11, FaceUpAlt, WarpAtOnce));
}

// Back in the forest: the shards fall, turn into babies, and the elders take
// them home.
void TheShards(ScriptWriter& w) {
  w.Chain(HideLeaderSprite(false));
  w.Add(Face(0, FaceRightAlt));
  w.Add(Sound(803));
  w.Add(Wait(10));
  w.Add(Sound(803));
  w.Add(Wait(20));
  w.Add(MemberAsLeader(1));
  Member1To4(w, 1, {"流れ星が……◆この森に　落ちた！", "四つ……　いや◆それくらい　あった。"});
  w.Add(Shake(0, 0));
  w.Add(Wait(20));
  for (const int facing : {FaceLeftAlt, FaceRightAlt}) {
    w.Add(Face(0, facing));
    w.Add(Wait(10));
  }
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(2));
  Member1To4(w, 2, {"あそこを　見て！"});
  w.Add(PanView(0, -128, 0, -2));
  w.Add(Wait(64));
  w.Add(MemberAsLeader(1));
  Member1To4(w, 1, {"クリスタル……！"});

  w.ExpectNext(39);
  // Each look change sets the new flag before clearing the old one, so there is never a command
  // where neither flag is on. The sequence runs kCrystalsGone, kShardsThirdLook, kCrystalsGone,
  // kShardsFourthLook, kCrystalsGone.
  w.Add(SetFlag(flags::kCrystalsGone));
  for (int k = 0; k < 7; ++k) w.Add(WalkerStep(15, StepDown, 1));
  w.Add(SetFlag(flags::kShardsThirdLook));
  w.Add(ClearFlag(flags::kCrystalsGone));
  w.Add(MemberAsLeader(3));
  Member1To4(w, 3, {"流れ星は◆クリスタルの　かけら◆だったのか。"});
  w.Add(Wait(10));
  Talk(w, OpMessage, kStranger, {"たしか　この森に◆流れ星が　落ちたはず……。"});
  w.Add(Face(15, FaceRightAlt));
  w.Add(SetFlag(flags::kCrystalsGone));
  w.Add(ClearFlag(flags::kShardsThirdLook));
  Member1To4(w, 1, {"だれか　来る！"});
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(15, StepRight, 1));
  w.Add(Face(15, FaceDownAlt));
  w.Add(SetFlag(flags::kShardsFourthLook));
  w.Add(ClearFlag(flags::kCrystalsGone));
  Member1To4(w, 4, {"かけらが！"});

  w.ExpectNext(63);
  // That makes seven flashes in all: two plain, then two rounds of on and off, then one more.
  // kSecondWorld, which is condition 2 for the babies, ends set.
  for (int k = 0; k < 2; ++k) ShardFlash(w);
  for (int k = 0; k < 2; ++k) {
    w.Add(SetFlag(flags::kSecondWorld));
    ShardFlash(w);
    w.Add(ClearFlag(flags::kSecondWorld));
    ShardFlash(w);
  }
  w.Add(SetFlag(flags::kSecondWorld));
  ShardFlash(w);
  w.Add(SetFlag(flags::kCrystalsGone));
  w.Add(ClearFlag(flags::kShardsFourthLook));
  Member1To4(w, 1, {"かけらが……◆赤ちゃんに　なった！"});

  w.ExpectNext(92);
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(5, StepLeft, 1));
  w.Add(WalkerStep(5, StepUp, 8, {.no_count = true, .keep_facing = true}));
  w.Add(WalkerStep(5, StepDown, 8, {.no_count = true, .keep_facing = true}));
  Talk(w, OpMessage, kElder, {"なんと！◆赤んぼうじゃ！"});
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(5, StepLeft, 1));
  w.Add(Face(5, FaceDownAlt));
  for (int k = 0; k < 4; ++k) EldersWest(w);
  // kElder.name is joined directly, without going through Name.
  Talk(w, OpMessage, kVillageOld, {"どうした　" + kElder.name + "？"});
  Talk(w, OpMessage, kElder, {"これを　見てみい。"});
  w.Add(Face(6, FaceDownAlt));
  Talk(w, OpMessage, kVillageOld, {"すて子か？◆こんな　森の　おくに……。"});
  for (int k = 0; k < 5; ++k) EldersWest(w);
  w.Add(WalkerStep(6, StepDown, 1));
  w.Add(Face(7, FaceDownAlt));
  w.Add(WalkerStep(7, StepLeft, 1));

  w.ExpectNext(137);
  Talk(w, OpMessage, kVillageOld, {"かわいそうに……。"});
  w.Add(Face(8, FaceLeft));
  Talk(w, OpMessage, kVillageOld, {"ここに　おいて　いけば◆死んで　しまう。", "村へ　つれて　帰ろう。"});
  Talk(w, OpMessage, kElder, {"うむ。◆そうしよう。"});
  w.Add(Face(8, FaceLeftAlt));
  Talk(w, OpMessage, kVillageOld, {"きまりじゃ。◆子どもたちを　つれて◆村へ　もどろう。"});
  Talk(w, OpMessage, kElder,
       {"ふしぎな　えにしじゃ。", "まえに　ひろった◆クリスタルの　かけらの◆力に　ひかれたのかのう。"});
  w.Add(Face(0, FaceDownAlt));
  w.Add(Face(5, FaceLeftAlt));
  // kCrystalsGlow meets condition 3, which shows event 19, the fifth shard at (12, 23).
  w.Add(SetFlag(flags::kCrystalsGlow));
  w.Add(Wait(20));
  for (int k = 0; k < 2; ++k) ShardFlash(w);
  w.Add(Wait(60));

  w.ExpectNext(157);
  // The party is first placed on (14, 22), and the flicker then alternates that tile with (50,
  // 50).
  w.Chain(Warp(w.MapId(), 14, 22, FaceKeep, WarpAtOnce));
  w.Chain(PanView(0, 0, 0, 0));
  w.Add(PanView(32, 0, 32, 0));
  VisionFades(w, 14, 22);
  w.Add(MemberAsLeader(0));
  w.Chain(HideLeaderSprite(false));
  w.Add(PanView(-32, 0, -2, 0));
  w.Add(Wait(100));
  // Clearing these two flags drops conditions 2 and 3, which take away the babies and the fifth
  // shard.
  w.Add(ClearFlag(flags::kSecondWorld));
  w.Add(ClearFlag(flags::kCrystalsGlow));
  w.Chain(HideLeaderSprite(true));
  w.Add(PanView(0, 64, 0, 64));
  w.Add(UnlockInput());
  w.ExpectNext(205);
  // The last command moves the party at once to 773 (10, 15).
  w.Last(Warp(773, 10, 15, FaceUpAlt, WarpAtOnce));
}

void Map772(ScriptWriter& w) {
  w.Step(1).At(12, 14);
  FallingStar(w);
  w.ExpectNext(17);
  w.Step(2).At(12, 14, 1).Condition(1);
  TheShards(w);
  // The four shards, the babies they become, and the fifth shard.
  constexpr int kShards[4][3] = {{11, 26, 1088}, {13, 27, 1086}, {14, 26, 1087}, {12, 25, 1062}};
  for (int k = 0; k < 4; ++k) {
    // Each row holds x, y and the baby's look. For k = 0, shard event 11 and baby event 15 both
    // stand at (11, 26).
    const auto [x, y, baby] = kShards[k];
    w.Event(11 + k).At(x, y, 0).Sprite(1012).Trigger(TriggerExamine);
    // The baby is on layer 1 and needs condition 2, kSecondWorld. The shard below it, on layer 0,
    // uses look 1012.
    w.Event(15 + k).At(x, y, 1).Sprite(static_cast<int16_t>(baby)).Trigger(TriggerExamine).Condition(2);
  }
  w.Event(19).At(12, 23, 0).Sprite(1012).Trigger(TriggerExamine).Condition(3);
  // The four elders.
  for (int k = 0; k < 4; ++k) {
    constexpr int kCells[4][2] = {{20, 23}, {20, 24}, {21, 25}, {22, 26}};
    // Adds k to walker 5's trigger value. Event 20 gets WalkerTrigger(9, 5) and event 23 gets that
    // value plus 3.
    Standing(w, 20 + k, kCells[k][0], kCells[k][1], 34, static_cast<int16_t>(WalkerTrigger(9, 5) + k));
  }
  // Walker 15 stands in for the party among the shards, in four looks, one
  // under each of the shards' look flags.
  const int16_t party = WalkerTrigger(9, 15);
  // Walker 15's plain layer is invisible. Layers 1–4 carry looks 65, 13, 39 and 6 under conditions
  // 91–94.
  w.Event(30).At(12, 15, 0).Sprite(LookInvisible).Trigger(party);
  constexpr int16_t kLooks[4] = {65, 13, 39, 6};
  for (int k = 0; k < 4; ++k) {
    w.Event(31 + k).At(12, 15, 1 + k).Sprite(kLooks[k]).Trigger(party).Condition(91 + k);
    // Condition 91 + k reads kShardsLooks[k], so condition 91 is kShardsLooks[0] and so on up to
    // 94.
    w.Condition(91 + k, IfFlagSet(flags::kShardsLooks[k]));
  }
  w.Condition(1, IfFlagSet(flags::kFourthMemberOnStage));
  w.Condition(2, IfFlagSet(flags::kSecondWorld));
  w.Condition(3, IfFlagSet(flags::kCrystalsGlow));
}

// Pairs each map id with the function that builds its events.
constexpr MapBlock kBlocks[] = {{765, Map765}, {766, Map766}, {767, Map767}, {768, Map768},
                                {769, Map769}, {770, Map770}, {771, Map771}, {772, Map772}};

}  // namespace

// Returns a span over the table above, covering all eight maps.
std::span<const MapBlock> DimRegionBlocks() { return kBlocks; }

}  // namespace qrzt
