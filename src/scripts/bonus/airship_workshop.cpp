// The airship workshop (1440): one scene, on the way into the last part of
// the story. Some days after the party's doubts about what its members are,
// the engineer is finishing her third airship with the help of a town's
// people; she and the first member talk about the airship, about those
// doubts and about what she lives for, while two walkers stand for them and
// the workshop's objects change their looks. The party arrives from map 809
// on the scene's tile with the leader already hidden, never has control
// here, and is moved to map 808 at the end.
//
// The block keeps the procedure's counter at 0: the scene's first command is
// 0, and so is that of every other event of the map.
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

// The engineer speaks with the shared ship-builder speaker, and the first member speaks as
// Member(1).
const Speaker& kEngineer = speakers::kShipBuilder;
const Speaker kFirst = Member(1);

// The first member is walker 1, the engineer walker 2.
constexpr int32_t kHero = 1;
// Walker numbers passed to Step, Face and WalkerSprite. Events 6 and 7 tie layer-1 walkers to
// these same numbers through WalkerTrigger(9, ...).
constexpr int32_t kSmith = 2;

// Moves walker count times in direction through Steps, with its third argument fixed at 1; count
// defaults to a single step.
void Step(ScriptWriter& w, int32_t walker, int32_t direction, int32_t count = 1) {
  w.Steps(walker, direction, 1, count);
}

// Adds one Says command per line, in the given order, all for the same speaker.
void SaysAll(ScriptWriter& w, const Speaker& who, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) w.Add(Says(who, line));
}

// Opening part. kWorkshopHum is set here, and kLatheRunning is set and then cleared within this
// part, so condition 1 shows event 3's second look only between those two commands.
void TheAirship(ScriptWriter& w) {
  w.Add(WalkerSprite(kSmith, 1322));
  w.Chain(Music(22));
  w.Chain(Face(kHero, FaceDownAlt));
  w.Add(LockInput());
  w.Add(SetFlag(flags::kWorkshopHum));
  Step(w, kHero, StepDown, 2);
  Step(w, kHero, StepLeft);
  Step(w, kHero, StepDown);
  w.Add(PanView(0, -64, 0, -1));
  Step(w, kHero, StepDown, 5);
  // The ExpectNext values rise through the four parts (15, 22, 30, 36, 61, 89, 114, 138). Each
  // part therefore depends on the command count of the parts before it, and they must run in
  // Workshop's order.
  w.ExpectNext(15);
  SaysAll(w, kEngineer,
          {"あたらしい　飛空艇…◆わたしの　三号機よ。◆もうすぐ　できあがるわ。",
           "二号機より　ずっと◆がんじょうに　つくってるの。"});
  Step(w, kHero, StepDown, 2);
  w.Add(Face(kHero, FaceRightAlt));
  w.Add(Says(kFirst, "あいかわらず◆しごとが◆はやいな。"));
  w.Add(Says(kEngineer, "こんどは　町の◆ひとたちも◆てつだって　くれてるのよ。"));
  w.ExpectNext(22);
  w.Add(SetFlag(flags::kLatheRunning));
  w.Add(Message("（こんなに　はたらかされたのは◆うまれて　はじめてだ……）"));
  w.Add(Message("（はやく　かえりたい……）"));
  w.Add(Face(kHero, FaceDownAlt));
  w.Add(Face(kSmith, FaceLeftAlt));
  // kSmith's look swaps from 1322 to 0 around the overheard line and is back at 1322 before the
  // next part begins.
  w.Add(WalkerSprite(kSmith, 0));
  w.Add(Says(kEngineer, "……ん？　いま◆なにか◆きこえたような……"));
  w.Add(Message("（ぎくっ！）"));
  w.ExpectNext(30);
  w.Add(ClearFlag(flags::kLatheRunning));
  w.Add(Wait(20));
  w.Add(Face(kSmith, FaceRightAlt));
  w.Add(Wait(3));
  w.Add(WalkerSprite(kSmith, 1322));
  w.Add(Face(kHero, FaceRightAlt));
}

void TheDoubts(ScriptWriter& w) {
  w.ExpectNext(36);
  SaysAll(w, kEngineer, {"飛空艇の　ことは◆わたしに　まかせて。", "あんしん◆していいわよ。"});
  w.Add(Says(kFirst, "ありがとう。◆たよりに　してるよ。"));
  w.Add(WalkerSprite(kSmith, 1323));
  SaysAll(w, kEngineer,
          {"……ねえ。◆このまえ　言われた　ことを◆気にしてるんでしょ？",
           "あなたたちが◆ほんとうは◆なにものなのか……って。"});
  w.Add(Face(kHero, FaceDownAlt));
  SaysAll(w, kFirst, {"……おれたちが◆なんであれ◆できることは　かわらない。", "そう　思うことに◆したんだ。"});
  w.Add(Face(kSmith, FaceRightAlt));
  w.Add(WalkerSprite(kSmith, 0));
  w.Add(Says(kEngineer, "ふふっ。◆あなたって　ほんとうに◆わかりやすいわね。"));
  // A brief pose: kHero takes look 1217 for the silent line and returns to 0. TheTask repeats the
  // same pairing twice, with a Wait(5) between.
  w.Add(WalkerSprite(kHero, 1217));
  w.Add(Says(kFirst, "……"));
  w.Add(WalkerSprite(kHero, 0));
  Step(w, kHero, StepUp);
  w.Add(Face(kSmith, FaceDownAlt));
  // The music is held and kWorkshopHum cleared together at the quiet moment. ResumeMusic in
  // WhatSheLivesFor picks the music up again just before Music(54).
  w.Add(HoldMusic());
  w.Add(ClearFlag(flags::kWorkshopHum));
  w.Add(Says(kEngineer, "……"));
  Step(w, kHero, StepUp);
  w.Add(Says(kEngineer, "……ありがとう。"));
  w.Add(Wait(10));
  w.Add(Face(kHero, FaceDownAlt));
  w.Add(Says(kFirst, "え？"));
}

void WhatSheLivesFor(ScriptWriter& w) {
  w.ExpectNext(61);
  Step(w, kSmith, StepDown);
  SaysAll(w, kEngineer,
          {"わたし◆こわかったの。", "世界が　かわって◆わたしの　研究所も◆なくなって　しまって……",
           "なにも　かも◆おわりだって　思った。"});
  w.Add(WalkerSprite(kSmith, 1320));
  w.Add(Says(kEngineer, "あなたたちの◆飛空艇も◆こわれて　しまったし……"));
  w.Add(WalkerSprite(kSmith, 1317));
  SaysAll(w, kEngineer, {"あなたたちが◆生きてるのか◆それすら　わからなくて……", "世界は　もう◆おわるんだって……"});
  w.Add(WalkerSprite(kSmith, 0));
  SaysAll(w, kEngineer,
          {"でも　あなたたちは◆生きていた。", "それで　わかったの。◆世界は　まだ◆おわってないって。"});
  Step(w, kHero, StepRight);
  Step(w, kHero, StepDown);
  w.Add(Says(kFirst, "どうしたんだ？◆きゅうに。"));
  Step(w, kSmith, StepLeft, 2);
  w.Add(Face(kSmith, FaceUpAlt));
  SaysAll(w, kEngineer,
          {"わたし◆気づいたの。", "あなたたちが◆なにもので◆あっても　かまわない。",
           "あなたたちは◆わたしの◆希望なんだって。"});
  w.Add(Face(kSmith, FaceDownAlt));
  w.Add(Says(kEngineer, "わたしも◆出会ってからの　あなたたちしか◆しらない。"));
  w.Add(WalkerSprite(kSmith, 1317));
  SaysAll(w, kEngineer, {"だから……", "その……"});
  w.Add(WalkerSprite(kSmith, 0));
  w.Add(Says(kEngineer, "いまの　あなたたちが◆すきに　なったのよ。"));
  w.ExpectNext(89);
  w.Chain(ResumeMusic());
  w.Chain(Music(54));
  w.Add(Says(kFirst, "！"));
  Step(w, kHero, StepDown);
  w.Add(Face(kHero, FaceDown));
  SaysAll(w, kEngineer,
          {"わたしには◆わかるの。", "世界を　すくえるのは◆あなたたちだけ。", "ほかの　だれにも◆できない。"});
  w.Add(Face(kSmith, FaceUpAlt));
  SaysAll(w, kEngineer, {"わたしには　世界を◆すくう　ちからは　ない。", "でも　できることは◆まだ　あるわ。"});
  w.Add(WalkerSprite(kSmith, 1319));
  w.Add(Says(kEngineer, "飛空艇を　つくる。◆それが　わたしの◆たたかいかたよ。"));
  w.Add(Face(kSmith, FaceDownAlt));
  w.Add(WalkerSprite(kSmith, 0));
  SaysAll(w, kEngineer, {"わたし　ずっと◆かんがえてたの。", "なんの　ために◆うまれてきたのかって。"});
  w.Add(WalkerSprite(kSmith, 1320));
  w.Add(Says(kEngineer, "世界が　わたしの◆いのちに◆なにを　のぞんでいるのか。"));
  w.Add(WalkerSprite(kSmith, 0));
  w.Add(Says(kEngineer, "やっと　こたえが◆見つかったわ。"));
  w.Add(Face(kSmith, FaceUpAlt));
  SaysAll(w, kEngineer,
          {"わたしの　いのちは◆あなたたちを　たすける◆ために　あるの。", "あなたたちの◆ためなら◆この　いのち……"});
  w.Add(Says(kFirst, "……"));
}

void TheTask(ScriptWriter& w) {
  w.ExpectNext(114);
  Step(w, kSmith, StepDown);
  SaysAll(w, kEngineer,
          {"あなたたちの◆いのちにも◆いみが　あるわ。", "世界を　すくうと◆いう◆つとめが。", "だから◆さいごまで……",
           "やりとげて◆ちょうだい。"});
  w.Add(WalkerSprite(kHero, 1217));
  w.Add(Wait(5));
  w.Add(WalkerSprite(kHero, 0));
  w.Add(Face(kSmith, FaceUpAlt));
  w.Add(Says(kFirst, "……ありがとう。"));
  w.Add(Wait(5));
  w.Add(Face(kSmith, FaceDownAlt));
  w.Add(Message("（この子たちが　世界の◆運命を　にぎっている……）"));
  w.Add(Message("（この子たちが　世界の◆さいごの　希望……）"));
  w.Add(Message("（だから　わたしは……）"));
  w.Add(Message("（わたしに　できることを……）"));
  w.Add(Wait(10));
  w.Add(Face(kSmith, FaceUpAlt));
  w.Add(Says(kEngineer, "さあ！◆ちゃっちゃと　世界を◆もとに　もどしてきなさい！"));
  w.Add(Message("（……そうだ。◆おれたちが　やるんだ。）"));
  w.Add(WalkerSprite(kHero, 1217));
  w.Add(Wait(5));
  w.Add(WalkerSprite(kHero, 0));
  w.Add(Says(kFirst, "ああ。◆かならず　もとに◆もどしてみせる！"));
  w.ExpectNext(138);
  // Closing command of the scene: it moves the party to map 808 at (20, 20) facing down.
  w.Last(Warp(808, 20, 20, FaceDownAlt));
}

void Workshop(ScriptWriter& w) {
  // Event 1 is the invisible step tile the party arrives on. Commands() opens its command list,
  // which the four parts fill in order before event 2 is declared.
  w.Event(1).At(11, 17).Sprite(LookInvisible).Trigger(TriggerStep).Commands();
  TheAirship(w);
  TheDoubts(w);
  WhatSheLivesFor(w);
  TheTask(w);
  // Objects come in pairs on one tile, a layer-0 look and a layer-1 look gated by a condition. For
  // example, (8, 20) shows 1212 over 1211 while kLatheRunning is set.
  w.Event(2).At(8, 20).Sprite(1211).Trigger(TriggerExamine);
  w.Event(3).At(8, 20, 1).Sprite(1212).Trigger(TriggerExamine).Condition(1);
  w.Event(4).At(12, 15).Sprite(1213).Trigger(TriggerExamine);
  w.Event(5).At(12, 15, 1).Sprite(1214).Trigger(TriggerExamine).Condition(2);
  w.Event(6).At(10, 8, 1).Sprite(65).Trigger(WalkerTrigger(9, kHero));
  w.Event(7).At(12, 18, 1).Sprite(40).Trigger(WalkerTrigger(9, kSmith));
  w.Event(8).At(11, 12).Sprite(1211).Trigger(TriggerExamine);
  w.Event(9).At(11, 12, 1).Sprite(1212).Trigger(TriggerExamine).Condition(2);
  w.Event(11).At(7, 8, 1).Sprite(39).Trigger(3);
  w.Event(12).At(15, 9, 1).Sprite(13).Trigger(5);
  w.Event(13).At(16, 9, 1).Sprite(6).Trigger(3);
  // kWorkshopLit is tested by condition 2 for events 5 and 9, but this block never sets or clears
  // it.
  w.Condition(1, IfFlagSet(flags::kLatheRunning));
  w.Condition(2, IfFlagSet(flags::kWorkshopLit));
}

// RunAreaScript hands first_command 0 to the ScriptWriter as the starting index, matching the
// scene's first command.
constexpr MapBlock kBlocks[] = {{1440, Workshop, 0}};

}  // namespace

// This function is listed in MakeRanges among the bonus places of range 1430..1449, so map 1440
// resolves to this block.
std::span<const MapBlock> AirshipWorkshopBlocks() { return kBlocks; }

}  // namespace qrzt
