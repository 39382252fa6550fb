// The risen continent's cave of the witch and the fang cave (790..799): the
// witch's dwelling with her talking brooms (790) and the transfer device of
// its inner room (791); the fang cave, where the party lands after a quake
// (797), its floors and side room (793..796, 798) and the fang chamber with
// its guardian, where the scholar comes to fetch the party (792); and the
// scholar's library (799), where a book shows its text through the witch's
// eye, the book's guardian is fought and the party is sent on.
#include <initializer_list>
#include <string>
#include <string_view>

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

// Sprite looks used by the walkers of the witch's dwelling, the fang chamber and the library.
constexpr int16_t LookWitch = 66;
constexpr int16_t LookBroom = 67;
constexpr int16_t LookScholar = 55;

// Top and Bottom differ only in the opcode they pass to Talk: OpMessage for the upper window,
// OpMessageBottom for the lower.
void Top(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessage, speaker, lines);
}
void Bottom(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessageBottom, speaker, lines);
}
// A member steps in as the leader and speaks in the top window.
void Speaks(ScriptWriter& w, int member, std::initializer_list<std::string_view> lines) {
  // The swap outlives the call. Callers switch back with MemberAsLeader(0) before the witch or
  // scholar speaks again, as in TheWitch after the round of Speaks calls.
  w.Add(MemberAsLeader(member));
  Top(w, Member(member), lines);
}

// Two flashes of the eye's light.
void EyeLight(ScriptWriter& w, bool pause) {
  w.Add(Sound(134));
  w.Add(Flash(9));
  if (pause) w.Add(Wait(10));
  w.Add(Sound(134));
  w.Add(Flash(9));
}

// The first meeting with the witch: who she is, the sealed continent, the
// eye she gives, the old story of the bane and the way home.
void TheWitch(ScriptWriter& w) {
  // The three names are kept as std::string so they can be concatenated into the lines below.
  const std::string bane = names::kWorldsBane, moon = names::kMoonEye, sun = names::kSunEye;
  w.Chain(LockInput());
  w.Add(Face(1, FaceDownAlt));
  w.Add(PanView(0, 64, 0, 1));
  w.Add(Wait(64));
  Top(w, kWitch, {"だれじゃ？", "この　わしの　すみかに◆かってに　入って　くる　者は。"});
  Speaks(w, 2, {"あ……　あの……。"});
  w.Add(Face(1, FaceUpAlt));
  Top(w, kWitch, {"ほう……◆見かけぬ　顔じゃ。"});
  w.Add(Face(1, FaceDownAlt));
  Top(w, kWitch, {"わすれられた　大陸の◆封印が　とけたか……。"});
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  Top(w, Member(1), {"封印？"});
  w.Add(Face(0, FaceUpAlt));
  Top(w, kWitch,
      {"この　大陸は　はるか◆むかしに　封印された。", "あまりに　おそろしい◆力が　ねむる　ゆえにな。",
       "それが　海から◆うかびあがった　のじゃ。", "よからぬ　ことの◆まえぶれ　じゃろう。",
       "わかったら　帰るが　いい。"});
  // Each ExpectNext names the command index the next command is written at. Adding or removing a
  // command before one shifts every later number, so the checkpoints after it have to move too.
  w.ExpectNext(60);
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  Top(w, Member(4),
      {"帰りたくても◆この　大陸から　出る◆すべが　ないの。",
       "それに　" + bane + "が……◆計画を　すすめて　いるわ。"});
  Top(w, kWitch, {bane + "……じゃと？"});
  // The eye's light comes just before the witch asks about the sun eye. This plays the reaction
  // without the pause.
  EyeLight(w, false);
  Top(w, kWitch, {"その　光は……！", "おまえたち　ひょっとして◆" + sun + "を　もって　おるのか？"});
  w.ExpectNext(71);
  w.Add(MemberAsLeader(1));
  Top(w, Member(1), {"ああ。◆" + std::string(names::kScholar) + "に◆もらったんだ。"});
  w.Add(Face(0, FaceUpAlt));
  Top(w, kWitch, {"ならば　これを◆もって　いけ。"});
  w.Add(MemberAsLeader(3));
  w.Add(Face(0, FaceDownAlt));
  Top(w, Member(3), {"これは？"});
  w.Add(Face(0, FaceUpAlt));
  Top(w, kWitch, {"『" + moon + "』じゃ。", sun + "と　ついに　なる◆もう　ひとつの　目よ。"});
  // Given right after the witch names the moon eye.
  w.Add(KeyItem(3));
  w.ExpectNext(82);
  w.Add(MemberAsLeader(1));
  Top(w, Member(1), {"どうして　これを◆おれたちに？"});
  w.Add(Face(1, FaceUpAlt));
  Top(w, kWitch,
      {"おまえたちなら◆" + bane + "に　立ちむかえる◆かも　しれぬ。",
       "むかし　ある　者が◆" + bane + "を　よびだした。", "力を　のぞんだ　のじゃ。",
       "だが　" + bane + "は◆だれの　手にも　おえぬ。", "世界は　ひきさかれ◆大地は　くずれた。",
       "そこへ　十三人の◆勇者が　あらわれた。", "勇者たちは　" + bane + "と◆たたかい……", "ついに　封印した。",
       "じゃが　勇者たちは◆だれひとり◆もどらなかった。", "この　大陸も　そのとき◆封印された　のじゃ。",
       "二度と　" + bane + "に◆近づく　者が◆ないように。"});
  w.ExpectNext(96);
  Speaks(w, 3, {"十三人の◆勇者……。", "それが　いまも◆" + bane + "と　ともに……？"});
  Speaks(w, 2, {"その話　くわしく◆知りたいわ。"});
  Speaks(w, 4, {"ほかに　知って　いる◆人は　いないの？"});
  w.Add(MemberAsLeader(0));
  Top(w, kWitch,
      {"この話は　ある　本に◆しるされて　おる。", "ふたえの　守りの　呪文が◆かけられた　本じゃ。",
       "どこに　あるかは◆わしも　知らぬ。"});
  Speaks(w, 4, {"そう　いえば……◆本を　たくさん　あつめて◆いる　人が　いたわ。"});
  w.Add(MemberAsLeader(0));
  w.ExpectNext(110);
  w.Add(Face(1, FaceUpAlt));
  // The Wait that follows each pan matches distance over step. Here 64 units at 8 a step needs
  // Wait(8); the pans taken one unit a step are followed by Wait(64).
  w.Add(PanView(0, 64, 0, 8));
  w.Add(Wait(8));
  Top(w, kWitch, {"おくに　転送装置が◆ある。", "おまえたちの　大陸へ◆もどれる　はずじゃ。"});
  w.Add(Face(1, FaceDownAlt));
  w.Add(PanView(0, -64, 0, -8));
  w.Add(Wait(8));
  w.Add(Face(1, FaceDownAlt));
  Top(w, kWitch, {"ただし　おまえたちの◆大陸も　すっかり◆かわって　おるぞ。"});
  w.Add(PanView(0, -64, 0, -1));
  w.Add(Wait(64));
  // Sets condition 1 of Map790, which covers the step event at (9, 11), so this scene plays only
  // once.
  w.Add(SetFlag(flags::kWitchsStoryTold));
  w.ExpectNext(123);
  w.Last(UnlockInput());
}

// Exit 1 leaves the dwelling. Step 2 at (9, 4) plays the witch's musing once, then page 1 of the
// same tile (exit 3, condition 2) warps straight to the inner room.
void Map790(ScriptWriter& w) {
  w.Exit(1, Warp(147, 71, 50, FaceDownAlt)).At(9, 18);
  // On the way in: the witch alone, musing.
  w.Step(2).At(9, 4);
  w.Chain(LockInput());
  w.Add(Wait(10));
  w.Add(HideLeaderSprite(true));
  w.Add(PanView(0, -64, 0, -1));
  w.Add(Wait(64));
  w.Add(Message("あの　子たちなら……"));
  w.Add(Message("　世界を　すくえるかも◆しれないね……。"));
  w.Add(Message("　たのんだよ……。"));
  w.Add(PanView(0, 64, 0, 1));
  w.Add(Wait(64));
  // Once this flag is set, page 1 of the (9, 4) tile takes over as a plain exit.
  w.Add(SetFlag(flags::kWitchMused));
  w.Chain(UnlockInput());
  // The musing itself ends in the same warp as exit 3, so the first crossing also reaches the
  // inner room.
  w.Last(Warp(791, 11, 15, FaceDown));
  w.Exit(3, Warp(791, 11, 15, FaceKeep)).At(9, 4, 1).Condition(2);
  w.Event(10).At(9, 8).Sprite(LookWitch).Trigger(WalkerTrigger(9, 1)).Commands();
  w.Last(Says(kWitch, "世界に　なにかが◆せまって　おる。◆いやな　風じゃ。"));
  w.Event(11).At(7, 11).Sprite(LookBroom).Trigger(WalkerTrigger(8, 2)).Commands();
  w.Lines(OpMessage, kBroom, {"ぼく　ほうき！", "世界には　転送装置が◆三つ　あるんだって！"});
  w.Event(12).At(12, 7).Sprite(LookBroom).Trigger(WalkerTrigger(8, 3)).Commands();
  w.Add(Says(kBroom, "ぼく　ほうき！"));
  // The broom marks a place as known before naming a nearby one in its line.
  w.Add(PlaceKnown(55));
  w.Last(Says(kBroom, "召喚士の　村は◆" + names::Place(54) + "の　近くに◆あるんだよ！"));
  w.Event(13).At(6, 9).Sprite(LookBroom).Trigger(WalkerTrigger(8, 4)).Commands();
  w.Lines(OpMessage, kBroom, {"ぼく　ほうき！", "大陸と　いっしょに◆もどって　きた　場所も◆あるんだって！"});
  // The broom of slot 5: its introduction, then the memo, then sweeping.
  const int16_t sweeper = WalkerTrigger(8, 5);
  w.ExpectNext(24);
  w.Event(14).At(10, 10).Sprite(LookBroom).Trigger(sweeper).Commands();
  w.Add(Says(kBroom, "ぼく　ほうき！"));
  // Flag 178 is condition 11, so after this first talk the slot-5 broom's page 1 (event 15, with
  // the memo) replaces page 0.
  w.Add(SetFlag(178));
  w.Last(Says(kBroom, "いそがしいんだ。◆そうじ　そうじ！"));
  w.Event(15).At(10, 10, 1).Sprite(LookBroom).Trigger(sweeper).Condition(11).Commands();
  Top(w, kBroom,
      {"あっ　そうだ！", "そうじ　してたら◆こんな　メモが　でてきた！", "ぼくには　読めないんだ。",
       "きみたちに　あげる！", "……なになに？", "料理の　レシピ　みたい！"});
  // The flag 179 passed to Gift is the one condition 12 tests. After the recipe is given, page 2
  // (event 16) leaves the broom only sweeping.
  w.Gift(LearnRecipe(71), 179, w.RecipeLearned(71));
  w.Event(16).At(10, 10, 2).Sprite(LookBroom).Trigger(sweeper).Condition(12).Commands();
  w.Lines(OpMessage, kBroom, {"ぼく　ほうき！", "そうじ　そうじ！"});
  w.ExpectNext(39);
  w.Step(20).At(9, 11);
  TheWitch(w);
  w.Cover(21, 1).At(9, 11);
  w.Condition(1, IfFlagSet(flags::kWitchsStoryTold));
  w.Condition(2, IfFlagSet(flags::kWitchMused));
  w.Condition(11, IfFlagSet(178));
  w.Condition(12, IfFlagSet(179));
}

// The inner room's transfer device, nine tiles of it, unless the three
// flags that retire it are all set.
void Map791(ScriptWriter& w) {
  // The way back to the dwelling is written before the early return, so it exists in every case.
  w.Exit(1, Warp(790, 9, 5, FaceDownAlt)).At(11, 16);
  // When the writer reports all three fang flags as 1, the nine device tiles are not written and
  // only the exit remains.
  if (w.Flag(flags::kBasementFangTaken) == 1 && w.Flag(flags::kLaboratoryFangTaken) == 1 &&
      w.Flag(flags::kAnnexFangTaken) == 1)
    return;
  for (int k = 0; k < 9; ++k) {
    // The nine tiles form a 3 by 3 block at (10..12, 10..12), with sprite rows 25 ids apart. For k
    // = 0 the look is 1013 at (10, 10); for k = 4 it is 1013 + 25 + 1 = 1039 at (11, 11); for k =
    // 8 it is 1013 + 50 + 2 = 1065 at (12, 12).
    const int16_t look = static_cast<int16_t>(1013 + 25 * (k / 3) + k % 3);
    EventWriter tile =
        w.Event(12 + k).At(10 + k % 3, 10 + k / 3).Sprite(look).Trigger(TriggerStep).Condition(0).Passage(2);
    // Only the centre tile carries commands: music 36 and a warp to map 535. The other eight tiles
    // show the device with no commands.
    if (k == 4) {
      tile.Commands();
      w.Chain(Music(36));
      w.Last(Warp(535, 9, 11, FaceDown));
    }
  }
}

// The chest of the fang, its guardian, and the scholar who comes to fetch
// the party.
void TheFang(ScriptWriter& w) {
  // Unlike the library's guardian, this speaker's name is a literal rather than an entry of
  // names::kGuardians.
  const Speaker guardian{"牙の守り手"};
  const std::string fang = names::kFang;
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  Top(w, Member(1), {"たからばこが◆光って　いる……。"});
  // Set before the fanfare. It is condition 1 of Map792, which swaps the closed chest for the
  // opened one, a page with no commands, so the scene cannot start again.
  w.Add(SetFlag(flags::kCaveFangTaken));
  w.Add(Sound(806));
  w.Add(Wait(20));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, "「" + fang + "」を　手に　いれた！", {});
  w.Add(Wait(30));
  w.Add(Message("「何百年……◆待った　ことか……。」"));
  w.Add(Message("「この　牙を　手に　する◆者を……。」"));
  w.Add(PanView(0, 48, 0, 1));
  // kFangGuardianShown is condition 2 of Map792, the page that gives (9, 7) the guardian's sprite.
  // The matching call with .first = 1 near the end uses the same flag.
  Blink(w, flags::kFangGuardianShown, 6, {.wait = 4});
  w.ExpectNext(55);
  w.Add(Face(0, FaceUpAlt));
  w.Add(MemberAsLeader(1));
  Bottom(w, Member(1), {"なんだ！？"});
  w.Add(MemberAsLeader(0));
  Top(w, guardian,
      {"わたしは◆牙の　守り手。", "何百年も　牙を◆まもるのは　たいくつ　だった。", "それも　今日で　おわりだ。",
       "礼を　言うぞ。◆さあ　かかって　こい！"});
  w.Add(Battle(185));
  Top(w, guardian, {"見事だ……。", "おまえたち　牙が　まもる◆力を　もとめるのか？"});
  Speaks(w, 1, {"……ああ。"});
  w.Add(MemberAsLeader(0));
  Top(w, guardian,
      {"四つの　牙が◆召喚士の　村を◆封じて　いる。", "のこる　三つは◆たやすくは　手に◆はいらぬぞ……。"});
  w.Add(KeyItem(17));
  // Map797 tests this flag as condition 2 for the exit at (16, 28), so beating the guardian opens
  // the blocked cave entrance.
  w.Add(SetFlag(flags::kFangGuardianBeaten));
  Blink(w, flags::kFangGuardianShown, 6, {.wait = 4, .first = 1});
  w.ExpectNext(97);
  Top(w, guardian, {"さらばだ……。"});
  w.Add(Wait(20));
  // Condition 3 of Map792 shows the scholar at (9, 15) as walker slot 2 (WalkerTrigger(0, 2)),
  // which is the slot the WalkerStep calls below move.
  w.Add(SetFlag(flags::kScholarInFangChamber));
  w.Add(Face(0, FaceDownAlt));
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(2, StepUp, 2));
  Top(w, kCrystalScholar, {"おお　ぶじ　じゃったか！◆入り口は　ひらいたぞ。"});
  w.ExpectNext(106);
  // The first answer falls through to the lines below and ends in a warp. The second answer
  // resumes at label 200.
  w.Add(Choice(200, "いっしょに　もどるかね？◆もどる◆あとで　行く"));
  Top(w, kCrystalScholar, {"では　わしの　家で◆くわしく　話そう。"});
  w.Add(PanView(0, -48, 0, -1));
  w.Add(Wait(50));
  w.Add(ClearFlag(flags::kScholarInFangChamber));
  w.Add(UnlockInput());
  // Ending the first answer here means the JumpTo(200) branch below is reached only from the
  // choice.
  w.Last(Warp(113, 28, 78, FaceLeft));
  // The second answer: the scholar goes home ahead, and the party stays.
  w.JumpTo(200);
  Top(w, kCrystalScholar, {"そうか。", "わしは　さきに　家へ◆もどって　待って　おるぞ。"});
  // The scholar walks back down the same four steps before his flag is cleared, so his sprite
  // leaves the room before it vanishes.
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(2, StepDown, 2));
  w.Add(ClearFlag(flags::kScholarInFangChamber));
  w.Add(PanView(0, -48, 0, -1));
  w.Add(Wait(50));
  w.ExpectNext(209);
  w.Last(UnlockInput());
}

void Map792(ScriptWriter& w) {
  w.Exit(1, Warp(793, 7, 7, FaceDownAlt)).At(9, 16);
  // Examining the closed chest at (9, 9) runs the whole fang scene.
  w.Event(31).At(9, 9).Sprite(1113).Trigger(TriggerExamine).Commands();
  TheFang(w);
  w.Event(32).At(9, 9, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(1);
  // The guardian's spot is invisible on page 0 and shows its sprite only on page 1, under
  // condition 2.
  w.Event(33).At(9, 7).Sprite(LookInvisible).Trigger(3);
  w.Event(34).At(9, 7, 1).Sprite(1092).Trigger(TriggerExamine).Condition(2);
  const int16_t scholar = WalkerTrigger(0, 2);
  w.Event(35).At(9, 15).Sprite(LookInvisible).Trigger(scholar);
  w.Event(36).At(9, 15, 1).Sprite(LookScholar).Trigger(scholar).Condition(3);
  w.Condition(1, IfFlagSet(flags::kCaveFangTaken));
  w.Condition(2, IfFlagSet(flags::kFangGuardianShown));
  w.Condition(3, IfFlagSet(flags::kScholarInFangChamber));
}

// The floors' exits: each exit's command index is its event id.
struct FloorExit {
  // e is both the exit's event id and its command index. (x, y) is the exit tile; map, to_x and
  // to_y give the destination.
  int e, x, y, map, to_x, to_y;
};
void Exits(ScriptWriter& w, std::initializer_list<FloorExit> exits) {
  for (const FloorExit& x : exits) {
    // Ties each exit's event id to its command index. Entries must therefore be listed in the
    // order their commands are written.
    w.ExpectNext(x.e);
    w.Exit(x.e, Warp(x.map, x.to_x, x.to_y, FaceKeep)).At(x.x, x.y);
  }
}

// A hidden passage: one event on every cell, walked whatever the chip.
EventWriter Passage(ScriptWriter& w, int e) {
  // No position is set here; callers add an Area and single At cells. Passage(2), also used by the
  // device tiles, is what lets the cells be walked.
  return w.Event(e).Sprite(LookOpensTile).Trigger(TriggerStep).Passage(2);
}

void Map793(ScriptWriter& w) {
  // Paired exits land one tile beside their partner rather than on it. Exit 2 at (17, 29) arrives
  // at (7, 16) on map 794, whose exit 1 sits at (7, 17) and returns to (17, 30).
  Exits(w, {{1, 7, 6, 792, 9, 15}, {2, 17, 29, 794, 7, 16}, {3, 20, 29, 794, 12, 16}, {4, 24, 32, 798, 13, 15}});
}

void Map794(ScriptWriter& w) {
  Exits(w, {{1, 7, 17, 793, 17, 30}, {2, 12, 17, 793, 20, 30}, {3, 12, 4, 795, 12, 33}, {4, 3, 4, 795, 8, 34}});
  // Treasure event ids rise by two (31, 33, 35, 37) while the last argument counts 1 to 4.
  w.Treasure(31, 17, 5, 3, 937, 1);
  w.Treasure(33, 16, 5, 108, 938, 2);
  w.Treasure(35, 7, 5, 59, 943, 3);
  w.Treasure(37, 8, 5, 41, 939, 4);
  // Covers the row from (3, 19) to (17, 19), plus (3, 18) and (17, 18) at its two ends.
  Passage(w, 11).Area(3, 19, 17, 19).At(3, 18).At(17, 18);
}

void Map795(ScriptWriter& w) {
  Exits(w, {{1, 12, 34, 794, 12, 5},
            {2, 8, 35, 794, 3, 5},
            {3, 8, 32, 796, 8, 26},
            {4, 33, 4, 797, 4, 18},
            {5, 2, 14, 798, 8, 8}});
  // This chest is written out by hand: a Chest, a Find of 6000 gold and its own condition on flag
  // 940, where the map's other chests use Treasure.
  w.Chest(31, 29, 29, 1);
  w.Find(Gold(6000), 940, w.GoldObtained(6000));
  w.Condition(1, IfFlagSet(940));
  w.Treasure(33, 36, 29, 7, 941, 2);
  w.Treasure(35, 17, 22, 22, 942, 3);
  // A chest packed full: one potion at every look inside.
  w.ExpectNext(18);
  // The chest sets no flag and has no condition page. Its sprite stays closed, and each examine
  // gives Item(1) again with the same two lines.
  w.Event(37).At(6, 17).Sprite(LookChestClosed).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(Item(1));
  w.Add(Sound(806));
  w.Add(Message("たからばこには◆「" + w.ItemName(1) + "」が　ぎっしり◆つまって　いる！"));
  w.Add(Message("「" + w.ItemName(1) + "」を　ひとつ◆手に　いれた。"));
  w.Last(UnlockInput());
  w.Treasure(39, 37, 12, 841, 944, 5);
  // A column from (39, 22) to (39, 30), plus three cells beside its ends.
  Passage(w, 11).Area(39, 22, 39, 30).At(38, 22).At(38, 30).At(37, 30);
}

void Map796(ScriptWriter& w) {
  Exits(w, {{1, 8, 27, 795, 8, 33}});
  w.Treasure(31, 6, 8, 225, 945, 1);
}

// The floor where the quake dropped the party, and the cave's entrance
// that the quake blocked.
void Map797(ScriptWriter& w) {
  Exits(w, {{1, 4, 19, 795, 33, 5}});
  // Trigger 0 with only a message. The rock blocks the entrance until page 1 of (16, 28), under
  // condition 2, turns it into the exit to map 550.
  w.Event(2).At(16, 28).Sprite(LookBlocker).Trigger(0).Commands();
  w.Last(Message("入り口は　岩で◆ふさがれて　いる。"));
  w.Exit(3, Warp(550, 20, 11, FaceKeep)).At(16, 28, 1).Condition(2);
  // The party arrives at (4, 12) after the quake. This step plays the shake and the scholar's call
  // from above.
  w.Step(4).At(4, 12);
  w.Add(Wait(10));
  w.Add(Shake(20, 20));
  w.Add(Wait(20));
  Speaks(w, 1, {"ここは……　どこだ？"});
  w.Add(Message("上の　ほうから　学者の◆声が　きこえる。"));
  Bottom(w, kCrystalScholar, {"おーい！◆みんな　ぶじか！？"});
  Speaks(w, 4, {"だいじょうぶ！◆けがは　ないわ！"});
  Bottom(w, kCrystalScholar,
         {"いまの　地震で◆入り口が　ふさがって◆しまった！", "なんとか　ほかの◆道を　さがして　みる！"});
  Speaks(w, 2, {"ありがとう！"});
  w.Add(MemberAsLeader(0));
  Bottom(w, kCrystalScholar, {"そこで　まって　いて◆くれ！"});
  w.Add(Message("学者の　声は◆きこえなく　なった……。"));
  // Sets condition 1 of this map, so the Cover on (4, 12) keeps the scene from playing again.
  w.Add(SetFlag(flags::kForestTempleStands));
  w.Last(UnlockInput());
  w.Cover(5, 1).At(4, 12);
  w.ExpectNext(22);
  w.SavePoint(30).At(11, 9);
  w.Condition(1, IfFlagSet(flags::kForestTempleStands));
  w.Condition(2, IfFlagSet(flags::kFangGuardianBeaten));
}

// The side room links to two floors: exit 1 to map 795 and exit 2 back to map 793, landing beside
// map 793's exit 4.
void Map798(ScriptWriter& w) {
  Exits(w, {{1, 8, 7, 795, 2, 13}, {2, 13, 16, 793, 24, 33}});
  w.SavePoint(30).At(13, 11);
  w.Treasure(31, 8, 12, 285, 946, 1);
}

// The library's scene: the eye shows the book's text, the book's guardian
// (the second of the thirteen) is fought, and the party sets off east.
void TheBook(ScriptWriter& w) {
  const Speaker guardian{names::kGuardians[1]};
  const std::string bane = names::kWorldsBane, moon = names::kMoonEye, sun = names::kSunEye;
  // The view is reset before the camera is moved to the scholar. The pan with a step of 96 covers
  // its 96 units in a single step.
  w.Add(PanView(0, 0, 0, 0));
  w.Add(HideLeaderSprite(true));
  // Slots 1..4 are the members and slot 5 the scholar, as placed in Map799.
  for (const int slot : {1, 2, 3, 4}) w.Add(Face(slot, FaceUpAlt));
  w.Add(Face(5, FaceDownAlt));
  w.Add(PanView(0, 96, 0, 96));
  w.Add(PanView(0, 224, 0, 2));
  w.Add(Wait(30));
  Bottom(w, kCrystalScholar, {bane + "か……。"});
  Bottom(w, Member(1), {"知って　いるのか？"});
  w.Add(WalkerStep(5, StepDown, 1));
  Bottom(w, kCrystalScholar,
         {"この　部屋の　ある　本に◆その　名が　あった。", "だが　わしには◆読めなかった　のじゃ。",
          "なぜ　読めなかった◆と　思う？", "わかるかね？"});
  w.ExpectNext(18);
  w.Add(Face(1, FaceDownAlt));
  Top(w, Member(1), {"むずかしい　文字で◆書かれて　いた？"});
  w.Add(Face(1, FaceUpAlt));
  Top(w, kCrystalScholar, {"おしいのう。"});
  w.Add(WalkerStep(5, StepUp, 1));
  w.Add(Wait(10));
  Top(w, kCrystalScholar, {"その　本には　なにも◆書かれて　おらなんだ。"});
  w.Add(Face(4, FaceDownAlt));
  Top(w, Member(4), {"だまされたのよ。"});
  w.Add(Face(4, FaceUpAlt));
  w.Add(WalkerStep(5, StepDown, 4));
  w.Add(WalkerStep(5, StepRight, 4));
  w.Add(WalkerStep(5, StepRight, 4));
  Top(w, kCrystalScholar, {"ちがう！", "あれは　まことの◆本じゃ！"});
  w.Add(Wait(10));
  Top(w, kCrystalScholar,
      {"それで　見えぬ　ものを◆見る　目を　買った。", "『" + sun + "』じゃ。", "じゃが　だめ　じゃった。"});
  w.ExpectNext(37);
  w.Add(Face(1, FaceDownAlt));
  Top(w, Member(1), {"その　目なら　いま◆おれたちが……。"});
  w.Chain(Face(2, FaceLeftAlt));
  w.Chain(Face(1, FaceRightAlt));
  w.Chain(Face(3, FaceLeftAlt));
  w.Add(Face(4, FaceLeftAlt));
  Top(w, Member(2), {"魔女が◆言って　いたわ。", "ふたつの　目は◆ついに　なって　いるって。"});
  Top(w, kCrystalScholar, {"なんと！"});
  w.Add(PanView(32, 0, 1, 0));
  w.Add(WalkerStep(5, StepLeft, 1));
  w.Add(WalkerStep(5, StepLeft, 1));
  w.Add(WalkerStep(5, StepUp, 1));
  w.Chain(Face(2, FaceLeftAlt));
  w.Add(Face(1, FaceDownAlt));
  EyeLight(w, true);
  Top(w, Member(1), {"目が　光って　いる！"});
  w.Add(Wait(10));
  w.Add(Face(4, FaceRightAlt));
  Top(w, Member(4), {"あそこ！"});
  w.ExpectNext(61);
  for (const int slot : {1, 2}) w.Chain(Face(slot, FaceRightAlt));
  w.Add(Face(3, FaceRightAlt));
  w.Add(PanView(-128, 0, -8, 0));
  // Flag 2010 is condition 1 of Map799, giving the book at (17, 11) its first look. WalkerStep on
  // slot 6 then floats it left.
  w.Add(SetFlag(2010));
  Top(w, Member(1), {"本が……！"});
  w.Add(PanView(64, 0, 1, 0));
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(6, StepLeft, 1));
  Top(w, Member(3), {"ういて◆いる……。"});
  for (const int slot : {1, 2, 3}) w.Chain(Face(slot, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  w.Add(PanView(64, 0, 1, 0));
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(6, StepLeft, 1));
  w.Add(Wait(10));
  // Flag 2011 is condition 2, the book's second look, set just before the eye lights again.
  w.Add(SetFlag(2011));
  EyeLight(w, true);
  w.Add(WalkerStep(5, StepDown, 1));
  Top(w, kCrystalScholar,
      {"文字が◆うかんで　きた！", "そうか……", "この　本を　読むには◆ふたつの　目が　いったのじゃ！"});
  w.ExpectNext(93);
  w.Add(WalkerStep(4, StepDown, 4));
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(4, StepLeft, 4));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(4, StepUp, 4));
  w.Add(Face(4, FaceRightAlt));
  w.Add(WalkerStep(3, StepLeft, 1));
  w.Add(Face(3, FaceUpAlt));
  Top(w, kCrystalScholar, {"読んで　みるぞ。"});
  w.Add(Message("『" + bane + "と　世界は◆ともに　あることは◆できない。"));
  w.Add(Message("　" + bane + "は　世界の◆命を　すいとる。"));
  w.Add(Message("　けっして　" + bane + "に◆近づいては　ならぬ。"));
  w.Add(Message("　それは　すべての◆おわりを　意味する。』"));
  Top(w, Member(1), {"世界の　命を……？", "クリスタルの　力を◆うばったのも……。"});
  Top(w, kCrystalScholar, {"うむ。", bane + "は　世界の◆命を　すって……", "みずからを◆生かして　おるのじゃ。"});
  Top(w, Member(3), {"つまり◆" + std::string(names::kLeadersChief) + "は……", "その　力を◆手に　いれたのか。"});
  Top(w, Member(2),
      {"なら　わたしたちの◆やる　ことは　ひとつ。", "あいつを　止めるのよ。",
       "それが　わたしたちの◆あたらしい　使命ね。"});
  Top(w, kCrystalScholar,
      {"この　本には◆まえに　" + bane + "が　よびだされた◆ときの　ことも　書いてある。",
       "十三人の　勇者の　話じゃ。"});
  Top(w, Member(4), {"魔女が　話して◆くれた　勇者たちね。"});
  Top(w, kCrystalScholar,
      {"勇者たちは　それぞれ◆武器と　魔法を　たずさえ……", bane + "の　もとへ◆むかった。",
       "そして　封印を　はたし……", "もどらなかった。", "勇者たちが　もって　いった◆武器と　魔法は……",
       "いまも　かれらと◆ともに　ある　そうじゃ。"});
  Top(w, Member(1), {"十三人……。"});
  Top(w, Member(2), {"でも　どうして◆その　勇者たちが◆わたしたちを　おそうの？"});
  w.ExpectNext(130);
  w.Add(Message("「勇者たちは　" + bane + "の◆中で　生きつづけた……。」"));
  w.Add(Message("「そして　" + bane + "と◆ひとつに　なったのだ。」"));
  Top(w, Member(4), {"だれ！？"});
  w.Add(WalkerStep(5, StepRight, 2));
  w.Add(WalkerStep(5, StepRight, 2));
  Top(w, kCrystalScholar, {"わ……　わしでは◆ないぞ！"});
  w.Add(PanView(0, 32, 0, 1));
  // kLaterWorldTheme is condition 3 of Map799, the page that shows the guardian at (8, 11) as
  // walker slot 7.
  Blink(w, flags::kLaterWorldTheme, 5);
  w.ExpectNext(157);
  w.Add(Message("「よみがえった　われらは◆あたらしい　力を◆ときはなつ　ときを……」"));
  w.Add(Message("「待って　いたのだ。」"));
  w.Add(WalkerStep(3, StepUp, 4));
  w.Add(Face(3, FaceLeftAlt));
  Top(w, Member(3), {"なにものだ！"});
  Top(w, guardian,
      {"わが　名は◆" + guardian.name + "。", "十三人の　守護者の◆ひとり。◆おまえたちを　消しに　きた。"});
  w.Add(Face(1, FaceDownAlt));
  Top(w, Member(1), {"守護者……！"});
  w.Add(Face(1, FaceUpAlt));
  Top(w, Member(1), {std::string(names::kLeadersChief) + "の　手先か！"});
  Top(w, guardian,
      {"あの　お方は◆" + bane + "の　力で◆世界を　つくりかえる。", "おまえたちは◆じゃまなのだ。",
       "すべては　あの　お方の◆思いの　ままに。", "ここで　消えて　もらう！", "ゆくぞ！"});
  w.ExpectNext(173);
  // GainSealToken follows the battle here as it does after the door guardian's battle.
  w.Add(Battle(165));
  GainSealToken(w);
  Top(w, guardian, {"ぐっ……◆まさか……。", "だが　守護者は◆まだ　十一人……。", "おまえたちに◆勝ちめは　ない……。"});
  // Cleared before the closing Blink with .first = 1 on the same flag.
  w.Add(ClearFlag(flags::kLaterWorldTheme));
  w.Add(PanView(0, -32, 0, -1));
  Blink(w, flags::kLaterWorldTheme, 5, {.first = 1});
  w.ExpectNext(201);
  w.Add(Message("「" + std::string(names::kGuardiansSeal) + "」を◆手に　いれた。"));
  Top(w, kCrystalScholar, {"き……　消えた……。"});
  Top(w, Member(2),
      {"これで　守護者は◆ふたり　たおした。", "のこりは　十一人……。",
       "みんな　" + bane + "の◆力を　もって　いるわ。", "気を　ひきしめて◆いかないと。"});
  w.Add(WalkerStep(5, StepDown, 1));
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(5, StepLeft, 1));
  Top(w, kCrystalScholar, {"この　本は◆おまえたちが　もって◆いく　ほうが　いい。"});
  Top(w, Member(1), {"いいのか？"});
  Top(w, kCrystalScholar, {"ただ　のこりの◆ページは　やぶられて◆おった。", "だれかが　もち去った◆らしい。"});
  Top(w, Member(3), {"のこりの◆ページか……。"});
  w.ExpectNext(216);
  // Both book flags are cleared before kBookTaken is set, so the book's events at (17, 11) return
  // to their invisible page 0.
  w.Add(ClearFlag(2011));
  w.Add(ClearFlag(2010));
  w.Add(SetFlag(flags::kBookTaken));
  w.Add(Face(1, FaceDownAlt));
  // The book changes hands in the talk; no event ever gave key item 18, so
  // taking one changes nothing.
  w.Add(TakeKeyItem(18));
  w.Add(Face(1, FaceRightAlt));
  Top(w, Member(1), {"ありがとう。◆たいせつに　するよ。"});
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Face(3, FaceDownAlt));
  w.Add(Face(4, FaceDownAlt));
  Top(w, Member(2), {"これから　どうする？"});
  Top(w, Member(4), {"牙を　あと　三つ◆あつめれば……", "召喚士の　村の◆封印が　とけるわ。"});
  Top(w, Member(3), {"牙の　ありかを◆さがさないとな。"});
  Top(w, kCrystalScholar, {"そう　いえば　東の　町で◆おまえたちの　仲間が◆こまって　いると　きいたぞ。"});
  Top(w, Member(1), {"仲間が？"});
  Top(w, kCrystalScholar, {"東への　道は◆まだ　つながって　おる。"});
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  Top(w, Member(1), {"まずは　その　町へ◆行こう！"});
  w.ExpectNext(236);
  w.Add(Wait(50));
  w.Add(PanView(0, 160, 0, 2));
  // WarpAtOnce moves the party to map 807 before the pan is reset to zero, which ends the scene.
  w.Add(Warp(807, 9, 8, FaceDownAlt, WarpAtOnce));
  w.Last(PanView(0, 0, 0, 0));
}

// Step 1 at (10, 31) plays TheBook. The walkers below give the scene its slots: the scholar as 5,
// the members as 1..4, the book as 6 and the guardian as 7.
void Map799(ScriptWriter& w) {
  w.Step(1).At(10, 31);
  TheBook(w);
  // The scholar, the four members (gone while flag 234 is set), the book in
  // its two looks and the book's guardian.
  w.Event(30).At(10, 10).Sprite(LookScholar).Trigger(WalkerTrigger(9, 5));
  // Each entry is {x, y, look}. The looks 65, 13, 39 and 6 are the same four used for the members
  // in the researcher's room.
  constexpr int kMembers[4][3] = {{8, 12, 65}, {9, 12, 13}, {11, 12, 39}, {12, 12, 6}};
  for (int k = 0; k < 4; ++k) {
    const auto [x, y, look] = kMembers[k];
    const int16_t slot = static_cast<int16_t>(WalkerTrigger(9, 1) + k);
    // Each member has two events on the same walker slot: the visible look on page 0 and an
    // invisible page 1 under condition 4.
    w.Event(31 + k).At(x, y).Sprite(static_cast<int16_t>(look)).Trigger(slot);
    w.Event(41 + k).At(x, y, 1).Sprite(LookInvisible).Trigger(slot).Condition(4);
  }
  const int16_t book = WalkerTrigger(9, 6), guardian = WalkerTrigger(9, 7);
  w.Event(35).At(17, 11).Sprite(LookInvisible).Trigger(book);
  w.Event(36).At(17, 11, 1).Sprite(68).Trigger(book).Condition(1);
  w.Event(37).At(17, 11, 2).Sprite(1090).Trigger(book).Condition(2);
  w.Event(38).At(8, 11).Sprite(LookInvisible).Trigger(guardian);
  w.Event(39).At(8, 11, 1).Sprite(1093).Trigger(guardian).Condition(3);
  w.Condition(1, IfFlagSet(2010));
  w.Condition(2, IfFlagSet(2011));
  w.Condition(3, IfFlagSet(flags::kLaterWorldTheme));
  w.Condition(4, IfFlagSet(flags::kFollowersKnight));
}

// One entry for each map from 790 to 799, pairing the map id with the function that writes it.
constexpr MapBlock kBlocks[] = {{790, Map790}, {791, Map791}, {792, Map792}, {793, Map793}, {794, Map794},
                                {795, Map795}, {796, Map796}, {797, Map797}, {798, Map798}, {799, Map799}};

}  // namespace

// Returns the whole table as a span over the static array.
std::span<const MapBlock> FangCaveBlocks() { return kBlocks; }

}  // namespace qrzt
