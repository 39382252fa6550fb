// The dial-locked dungeon (940..953): the way in, the first lieutenant's
// rematch (941), the passage whose upper row sets the dials back (942),
// the room of four three-position dials whose setting decides where its
// one stairway leads (946), four dead ends (947..950, one with one of the
// eight dragons, one with a maze of invisible walls), a save room (951),
// the second lieutenant's rematch (952) and the master's room (953), whose
// scene leaves the second key.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "scripts/chapter7/chapter7_patterns.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookFigure = 56;
constexpr int16_t LookFirstLieutenant = 104;
constexpr int16_t LookSecondLieutenant = 31;
constexpr int16_t LookMaster = 64;
// The dials' looks in state 0 (a 2 x 3 object); states 1 and 2 are the
// next two columns of the sheet.
constexpr int16_t LookDial = 1151;
constexpr int32_t kMastersKey = 5;

const Speaker kFirstLieutenant{names::kMastersLieutenant};
const Speaker kSecondLieutenant{names::kThirdRival};
const Speaker kMaster{names::kSecondRival};

void Map940(ScriptWriter& w) {
  // Stepping on (32,14), the cell just below the figure of event 10, runs the ship sequence and
  // ends with the warp to map 132.
  w.Step(1).At(32, 14);
  w.Add(ShipAfterWarp());
  w.Last(Warp(132, 33, 34, FaceUpAlt));
  // Each arrival cell lies one cell past its exit: leaving at (32,26) lands on 941 at (7,27), and
  // 941's exit at (7,26) lands back on (32,25), so no arrival sits on a way out.
  w.Exit(2, Warp(941, 7, 27, FaceKeep)).At(32, 26);
  w.Event(10).At(32, 13).Sprite(LookFigure).Trigger(3);
  w.Treasure(3, 26, 31, 5, 744, 21);
  w.Treasure(5, 37, 31, 58, 745, 22);
}

void Map941(ScriptWriter& w) {
  w.Exit(1, Warp(940, 32, 25, FaceKeep)).At(7, 26);
  w.Exit(2, Warp(942, 13, 26, FaceKeep)).At(9, 4);
  // Input stays locked from the first line through battle 516 and the parting blink, and is
  // released by the event's last command.
  w.Event(40).At(32, 25).Sprite(LookFirstLieutenant).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(Says(kFirstLieutenant, "まっていたぞ！"));
  w.Add(Says(kFirstLieutenant, "このまえの　ようには◆いかんぞ。"));
  w.Add(Says(kFirstLieutenant, "いざ　しょうぶ！"));
  w.Add(Battle(516));
  w.Add(Says(kFirstLieutenant, "ば……ばかな……"));
  w.Add(Says(kFirstLieutenant, "また◆まけるとは……"));
  Blink(w, flags::kFirstLieutenantGone, 3);
  w.ExpectNext(22);
  w.Last(UnlockInput());
  // Condition 1 tests the same flag given to Blink, and once it holds, the cover of event 41 goes
  // on layer 1 of the lieutenant's cell.
  w.Cover(41, 1).At(32, 25);
  w.Condition(1, IfFlagSet(flags::kFirstLieutenantGone));
}

void Map942(ScriptWriter& w) {
  w.Exit(1, Warp(941, 9, 5, FaceKeep)).At(13, 27);
  // Crossing cells 12..14 of row 3 sends the party back to 944's lower end, and 944's exit arrives
  // at (13,4), right below this row.
  w.Step(2).Area(12, 3, 14, 3);
  // Two flags per dial make eight; a dial with both clear is in state 0, so this resets all four.
  // The first seven are chained, the eighth added, and the warp closes the list.
  for (int32_t f = flags::kFirstDial; f < flags::kFirstDial + 7; ++f) w.Chain(ClearFlag(f));
  w.Add(ClearFlag(flags::kFirstDial + 7));
  w.Last(Warp(944, 22, 19, FaceKeep));
}

void Map944(ScriptWriter& w) {
  w.Exit(1, Warp(942, 13, 4, FaceKeep)).Area(21, 20, 23, 20);
  w.Exit(2, Warp(946, 16, 29, FaceKeep)).At(22, 5);
}

// Dial d (0..3) on the cells x0, x0 + 1 of rows 15..17: one state a layer,
// six events each, and the two lower cells turn it to its next state.
void Dial(ScriptWriter& w, int32_t d) {
  // Dial 0 sits on columns 8 and 9, dial 3 on 23 and 24; each dial's flag pair follows the
  // previous dial's.
  const int32_t x0 = 8 + 5 * d;
  const int32_t first = flags::kFirstDial + 2 * d;
  const int32_t second = first + 1;
  // The conditions of states 0, 1 and 2.
  const int32_t c = 1 + 4 * d;
  // State 0 uses c + 2, which chains to c + 3 and so holds only while both flags are clear; state
  // 1 needs the first flag set, state 2 the second.
  const int32_t state_condition[3] = {c + 2, c, c + 1};
  for (int32_t state = 0; state < 3; ++state) {
    // Dial 1 in state 2 starts at 10 + 20 + 12 = 42, so its six cells are events 42..47; each dial
    // uses 18 of its 20 ids.
    const int32_t e0 = 10 + 20 * d + 6 * state;
    for (int32_t k = 0; k < 6; ++k) {
      EventWriter ev = w.Event(e0 + k);
      // Sprite rows step by 25 and states by two columns: dial 1, state 2, k = 5 is cell (14,17)
      // with look 1151 + 4 + 1 + 50 = 1206.
      ev.At(x0 + k % 2, 15 + k / 2, state)
          .Sprite(LookDial + 2 * state + k % 2 + 25 * (k / 2))
          .Trigger(TriggerExamine)
          .Condition(state_condition[state]);
      // Only k = 4 and 5, the row-17 cells, open a command list for the lines written after this
      // loop.
      if (k >= 4) ev.Commands();
    }
    // Each turn moves 0 → 1 → 2 → 0: state 1 sets the second flag and clears the first, state 2
    // clears the second, so at most one flag of the pair is ever set.
    if (state == 0) w.Add(SetFlag(first));
    if (state == 1) {
      w.Add(SetFlag(second));
      w.Add(ClearFlag(first));
    }
    if (state == 2) w.Add(ClearFlag(second));
    w.Add(Wait(3));
    w.Last(Sound(806));
  }
}

// The stairway's destinations above the way back to 944, each under the
// chain of flag tests that the dials' setting must pass.
struct Destination {
  int16_t map;
  int32_t x, y;
  // Tested in order; Map946 links them so an exit's condition holds only if every test passes.
  std::vector<ScriptCondition> chain;
};

void Map946(ScriptWriter& w) {
  // The stairway is the stack of exits at (16,3); each dead end returns the party to (16,4), just
  // below it.
  w.Exit(1, Warp(944, 22, 6, FaceKeep)).At(16, 30);
  for (int32_t d = 0; d < 4; ++d) Dial(w, d);
  // Conditions 1..16, four per dial, are the ones Dial reads; the stairway's chains start at 20,
  // clear of them.
  for (int32_t d = 0; d < 4; ++d) {
    const int32_t c = 1 + 4 * d;
    const int32_t first = flags::kFirstDial + 2 * d;
    w.Condition(c, IfFlagSet(first));
    w.Condition(c + 1, IfFlagSet(first + 1));
    w.Condition(c + 2, IfFlagClear(first), c + 3);
    w.Condition(c + 3, IfFlagClear(first + 1));
  }
  w.ExpectNext(42);
  // Layer 0 of the stairway: with no setting matched, the party lands on 944 at (22,19), the same
  // spot the reset row in 942 sends it to.
  w.Exit(90, Warp(944, 22, 19, FaceKeep)).At(16, 3, 0);
  const Destination destinations[] = {
      {947,
       10,
       16,
       {IfFlagSet(flags::kFirstDial), IfFlagClear(382), IfFlagClear(383), IfFlagSet(385), IfFlagSet(387)}},
      {948, 11, 26, {IfFlagSet(flags::kFirstDial), IfFlagSet(382), IfFlagSet(384), IfFlagSet(386)}},
      {949, 17, 16, {IfFlagSet(381), IfFlagSet(382), IfFlagSet(385), IfFlagClear(386), IfFlagClear(387)}},
      {950,
       10,
       14,
       {IfFlagClear(flags::kFirstDial), IfFlagClear(381), IfFlagSet(383), IfFlagSet(385), IfFlagSet(387)}},
      {951,
       13,
       21,
       {IfFlagClear(flags::kFirstDial), IfFlagClear(381), IfFlagSet(382), IfFlagSet(385), IfFlagClear(386),
        IfFlagClear(387)}},
      {952,
       22,
       14,
       {IfFlagSet(flags::kFirstDial), IfFlagSet(383), IfFlagClear(384), IfFlagClear(385), IfFlagSet(386)}},
  };
  // 947's five tests take conditions 20..24 on layer 1 (exit 91), 948's four take 25..28 on layer
  // 2, and so on up to 952's five, ending at 49 on layer 6.
  int32_t c = 20;
  int32_t layer = 1;
  for (const Destination& to : destinations) {
    w.Exit(90 + layer, Warp(to.map, to.x, to.y, FaceKeep)).At(16, 3, layer).Condition(c);
    size_t left = to.chain.size();
    for (const ScriptCondition& test : to.chain) {
      --left;
      // Each test links to the next number; the last passes 0, which ends the chain.
      w.Condition(c, test, left > 0 ? c + 1 : 0);
      ++c;
    }
    ++layer;
  }
}

void Map947(ScriptWriter& w) {
  w.Exit(1, Warp(946, 16, 4, FaceKeep)).At(10, 17);
  w.Treasure(3, 10, 10, 252, 746, 21);
  w.ExpectNext(6);
  chapter7::EightDragonBattle(w, {43, 6, 13, 72, 348, flags::kDialDungeonDragon, 7});
}

void Map948(ScriptWriter& w) {
  w.Exit(1, Warp(946, 16, 4, FaceKeep)).At(11, 27);
  w.Treasure(3, 11, 5, 1290, 747, 21);
}

// Invisible walls: a row just left of the arrival cell, and four cells
// near the chest.
void Map949(ScriptWriter& w) {
  w.Exit(1, Warp(946, 16, 4, FaceKeep)).At(17, 17);
  w.Treasure(3, 5, 5, 1291, 748, 21);
  w.Blocker(10).Area(4, 16, 16, 16);
  w.Blocker(11).At(6, 5).At(7, 5).At(12, 5).At(13, 5);
}

void Map950(ScriptWriter& w) {
  w.Exit(1, Warp(946, 16, 4, FaceKeep)).At(10, 15);
  w.Treasure(3, 10, 12, 7, 749, 21);
}

void Map951(ScriptWriter& w) {
  w.Exit(1, Warp(946, 16, 4, FaceKeep)).At(13, 22);
  // The save room's second exit is the way on, through 943, to the second lieutenant's map.
  w.Exit(2, Warp(943, 11, 10, FaceKeep)).At(23, 14);
  w.SavePoint(11).At(18, 18);
}

void Map943(ScriptWriter& w) {
  w.Exit(1, Warp(951, 23, 15, FaceKeep)).At(11, 11);
  w.Exit(2, Warp(952, 28, 39, FaceKeep)).At(11, 1);
  w.Treasure(3, 7, 5, 3, 750, 21);
  w.Treasure(5, 15, 5, 4, 751, 22);
}

void Map952(ScriptWriter& w) {
  w.Exit(1, Warp(943, 11, 2, FaceKeep)).At(28, 40);
  w.Exit(2, Warp(953, 20, 32, FaceKeep)).At(28, 2);
  w.Exit(3, Warp(946, 16, 4, FaceKeep)).At(22, 15);
  constexpr struct {
    int32_t x, y, item;
  } kChests[] = {{11, 42, 180}, {46, 36, 2}, {50, 31, 60}, {38, 28, 302}, {20, 13, 7}, {24, 13, 8}, {11, 15, 38}};
  // Chests take event ids 4, 6, .. 16, and the last two arguments run 752..758 and 21..27, one per
  // chest in table order.
  for (int32_t k = 0; k < 7; ++k)
    w.Treasure(4 + 2 * k, kChests[k].x, kChests[k].y, kChests[k].item, 752 + k, 21 + k);
  w.ExpectNext(32);
  // The hidden path: a column and a row of cells the party may enter.
  w.Event(20)
      .Area(31, 25, 31, 29)
      .Area(31, 29, 37, 29)
      .Sprite(chapter7::LookWalkable)
      .Trigger(TriggerStep)
      .Passage(2);
  w.Event(21).At(27, 11).At(29, 11).Sprite(LookBlocker).Trigger(TriggerExamine);
  // Between the lieutenant's lines, party member 4 speaks and MemberAsLeader(0) comes before
  // battle 517.
  w.Event(40).At(28, 34).Sprite(LookSecondLieutenant).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(Says(kSecondLieutenant, "また　あったな。"));
  w.Speech(4, OpMessage, {"こんどこそ　けりを◆つけてやる！"});
  w.Add(MemberAsLeader(0));
  w.Add(Says(kSecondLieutenant, "のぞむところだ。"));
  w.Add(Says(kSecondLieutenant, "ぜんりょくで◆いくぞ！"));
  w.Add(Battle(517));
  w.Add(Says(kSecondLieutenant, "くっ……◆ここまでか……"));
  w.Add(Says(kSecondLieutenant, "だが　あのかたには◆かてぬぞ……"));
  w.Add(Says(kSecondLieutenant, "おくで◆まっている……"));
  Blink(w, flags::kSecondLieutenantGone, 3);
  w.ExpectNext(55);
  w.Last(UnlockInput());
  // Condition 2 tests the flag given to Blink; once it holds, an inert event stands on layer 2 of
  // the lieutenant's cell.
  w.Inert(41).At(28, 34, 2).Condition(2);
  w.Condition(2, IfFlagSet(flags::kSecondLieutenantGone));
}

// One locked-input list: taunts, music 182 and battle 308, music 108 and the parting lines, the
// key, then the blink and the key message.
void TheMastersScene(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(kMaster, "よく　ここまで◆きたな。"));
  w.Speech(1, OpMessage, {std::string(names::kSecondRival) + "！"});
  w.Add(Says(kMaster, "ふういんの　かぎは◆わたしが　もっている。"));
  w.Add(Says(kMaster, "ほしければ◆ちからずくで◆うばうが　いい。"));
  w.Add(Says(kMaster, "もっとも……"));
  w.Add(Says(kMaster, "おまえたちに◆できればな。"));
  w.Speech(3, OpMessage, {"あなたの◆すきには　させない！"});
  w.Speech(2, OpMessage, {"かぎを　わたせ！"});
  w.Add(Says(kMaster, "ククク……"));
  w.Add(Says(kMaster, "いいだろう。"));
  w.Add(Says(kMaster, "あいてを　してやる。"));
  w.ExpectNext(17);
  w.Chain(Music(182));
  w.Add(Says(kMaster, "わが　ちからの　まえに◆ひれふすがいい！"));
  w.Add(Says(kMaster, "ゆくぞ！"));
  w.Speech(2, OpMessage, {"くるぞ！"});
  w.Add(MemberAsLeader(0));
  w.Add(Says(kMaster, "はああっ！"));
  w.ExpectNext(24);
  w.Add(Battle(308));
  w.Chain(Music(108));
  for (const char* line : {"ぐ……　ぐふっ……", "こ……◆この　わたしが……", "まけるとは……", "……みごとだ。",
                           "わたしの　やぼうも◆ここまでか……", "だが　きさまらも◆いずれ　しるだろう。",
                           "この　せかいの◆ほんとうの　すがたを……", "……よかろう。", "やくそくだ。",
                           "この　かぎを◆もっていけ……", "にしの　ふういんの◆かぎだ……"}) {
    w.Add(Says(kMaster, line));
  }
  w.ExpectNext(37);
  w.Add(KeyItem(kMastersKey));
  w.Speech(1, OpMessage, {"……なぜ　わたす？"});
  w.Add(MemberAsLeader(0));
  for (const char* line :
       {"ふ……", "まけた　ものに◆はなす　ことなど　ない。", "だが……", "ひとつだけ◆いっておく。",
        "ふういんの　さきに◆まつ　ものに……", "きを　つけるが◆いい……", "さらばだ……", "……ククク……"}) {
    w.Add(Says(kMaster, line));
  }
  w.ExpectNext(49);
  // This is the flag that condition 1 of map 953 tests to put event 11's cover over the master.
  Blink(w, flags::kTowerLandWaySecond, 11);
  w.Add(Sound(806));
  w.Add(Message("「にしの鍵」を　手に入れた！"));
  w.ExpectNext(95);
  w.Last(UnlockInput());
}

void Map953(ScriptWriter& w) {
  w.Exit(1, Warp(952, 28, 3, FaceKeep)).Area(19, 33, 22, 33);
  w.Event(10).At(20, 10).Sprite(LookMaster).Trigger(TriggerExamine).Commands();
  TheMastersScene(w);
  w.Cover(11, 1).At(20, 10);
  w.Condition(1, IfFlagSet(flags::kTowerLandWaySecond));
}

// Entries with nullptr get no script; the ids are not in numeric order, with 943 after 951.
constexpr MapBlock kBlocks[] = {
    {940, Map940},  {941, Map941},  {942, Map942},  {944, Map944},  {946, Map946},  {947, Map947},  {948, Map948},
    {949, Map949},  {950, Map950},  {951, Map951},  {943, Map943},  {952, Map952},  {953, Map953},  {945, nullptr},
    {954, nullptr}, {955, nullptr}, {956, nullptr}, {957, nullptr}, {958, nullptr}, {959, nullptr},
};

}  // namespace

// The span views the static array, so it stays valid for the program's whole run.
std::span<const MapBlock> DialDungeonBlocks() { return kBlocks; }

}  // namespace qrzt
