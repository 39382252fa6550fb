// The demon king's castle inside the last dungeon (1305..1329): its two
// halls, which share one block and differ in one obstacle; the side passage;
// the demon king's floor, where the floor gives way under the beaten king
// and the party falls through five floors back onto it; the four-room set,
// one room in four versions that examine points switch between; the switch
// room with its three double chests; and its treasure room. Maps 1307 and
// 1322..1329 are left empty.
#include <string>

#include "frame/story_flags.h"
#include "scripts/chapter8/chapter8_idioms.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace chapter8;

// Which version of the four-room set is current: none of them the first,
// else the highest set one.

const Speaker kHallGuardian{names::kGuardians[9]};
const Speaker kHallCreature{"魔物"};
const Speaker kKing{names::kDemonKing};

// The guardian tests the party in earnest and, beaten, hands over a token.
void HallGuardian(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(kHallGuardian, "来たか。◆待って　いたぞ。"));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "どうして　いままで◆わたしたちを　助けて◆くれたの？"));
  w.Add(Says(kHallGuardian, "おまえたちに◆かけて　みたく　なった◆それだけだ。"));
  w.Chain(Music(217));
  w.Add(Says(kHallGuardian, "だが◆守護者として　わたしだけ◆生きては　おれん。"));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "たたかうしか◆ないのか……。"));
  w.Add(MemberAsLeader(0));
  Talk(w, OpMessage, kHallGuardian, {"手かげんは◆無用！", "おまえたちの　すべての◆力を　見せて　みろ！"});
  w.Add(Battle(454));
  w.Chain(Music(208));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "……　だいじょうぶ？"));
  w.Add(MemberAsLeader(0));
  GainSealToken(w);
  w.Add(Says(kHallGuardian, "みごとだ……。◆さあ　行け。◆この　先が　最後の　階だ。"));
  Blink(w, flags::kHallGuardianGone, 6, {.wait_first = true});
  w.Add(Message(std::string("「") + names::kGuardiansSeal + "」を手に入れた"));
  w.Last(UnlockInput());
}

// The creature boasts of the old soldier it fought on the way.
void HallCreature(ScriptWriter& w) {
  w.Add(LockInput());
  Talk(w, OpMessage, kHallCreature,
       {"ひっひっひ……", "さっき　ここへ　来る◆とちゅうで　じじいを◆ひとり　かたづけたぞ。"});
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), std::string(names::kAllyThird) + "さんの◆ことか！"));
  Talk(w, OpMessage, kHallCreature, {"さあな。", "おまえたちも　すぐに◆あとを　おわせて　やる！"});
  w.Add(Battle(472));
  w.Add(Says(kHallCreature, "ぎゃあああっ！"));
  w.Add(MemberAsLeader(0));
  Blink(w, flags::kHallCreatureGone, 6, {.wait_first = true});
  w.Last(UnlockInput());
}

void Map1305And1306(ScriptWriter& w) {
  w.Step(1).At(34, 62);
  w.Chain(Music(17));
  w.Add(Caption(names::kFortressLibrary));
  w.Last(Warp(1303, 25, 5, FaceKeep));
  w.Exit(2, Warp(1320, 30, 35, FaceKeep)).At(47, 44);
  w.Exit(3, Warp(1308, 33, 9, FaceKeep)).At(47, 38);
  w.Exit(4, Warp(1320, 6, 11, FaceKeep)).At(40, 35);
  // The four-room door leads into the current version.
  w.Exit(5, Warp(1316, 25, 18, FaceKeep)).At(35, 40);
  w.Exit(51, Warp(1317, 25, 18, FaceKeep)).At(35, 40, 1).Condition(1);
  w.Exit(52, Warp(1318, 25, 18, FaceKeep)).At(35, 40, 2).Condition(2);
  w.Exit(53, Warp(1319, 25, 18, FaceKeep)).At(35, 40, 3).Condition(3);
  w.Exit(7, Warp(1309, 9, 36, FaceKeep)).At(29, 39);
  w.Exit(57, Warp(1315, 9, 36, FaceKeep)).At(29, 39, 1).Condition(5);
  w.Exit(8, Warp(1308, 15, 17, FaceKeep)).At(20, 42);
  w.Exit(9, Warp(1315, 9, 2, FaceDownAlt)).At(36, 32);
  w.Step(10).At(29, 10);
  w.Chain(Music(59));
  w.Add(Caption(names::kLastFloor));
  w.Last(Warp(1330, 6, 5, FaceDownAlt));
  auto obstacle = w.Event(11);
  if (w.MapId() == 1305) {
    obstacle.At(25, 33).At(40, 31);
  } else {
    obstacle.At(39, 36).At(39, 37);
  }
  obstacle.Sprite(LookBlocker).Trigger(TriggerExamine);
  auto path = WalkableObject(w, 12);
  for (int y = 52; y <= 60; ++y) path.At(13, y);
  w.Condition(1, IfFlagSet(flags::kSecondVersion));
  w.Condition(2, IfFlagSet(flags::kThirdVersion));
  w.Condition(3, IfFlagSet(flags::kFourthVersion));
  w.Condition(5, IfFlagSet(flags::kDemonKingBeaten));
  w.ExpectNext(18);
  w.Exit(13, Warp(1308, 15, 36, FaceKeep)).At(34, 51);
  w.Cover(16, 4).At(29, 11);
  w.Event(15).At(29, 11).Sprite(87).Trigger(TriggerExamine).Commands();
  HallGuardian(w);
  w.Condition(4, IfFlagSet(flags::kHallGuardianGone));
  w.ExpectNext(65);
  w.Cover(18, 6).At(34, 52);
  w.Event(17).At(34, 52).Sprite(98).Trigger(TriggerExamine).Commands();
  HallCreature(w);
  w.Condition(6, IfFlagSet(flags::kHallCreatureGone));
  // Rows of shelves; one shelf of each row holds a treasure.
  auto shelves = w.Event(20);
  shelves.At(53, 43).At(54, 43).At(54, 44).At(54, 44).At(46, 50).At(46, 51).At(46, 52);
  shelves.At(42, 40).At(42, 41).At(42, 42).At(42, 36).At(42, 37);
  for (int x = 20; x <= 23; ++x) shelves.At(x, 35);
  shelves.Sprite(LookPot).Trigger(TriggerExamine);
  w.ExpectNext(100);
  w.Treasure(22, 54, 43, 8, 458, 22, TreasureFixed);
  w.Treasure(24, 46, 50, 1512, 459, 23, TreasureFixed);
  w.Treasure(26, 42, 42, 1, 460, 24, TreasureFixed);
  w.Treasure(28, 22, 35, 1541, 461, 25, TreasureFixed);
  w.Treasure(30, 25, 33, 6, 462, 26);
  w.Treasure(32, 18, 39, 35, 463, 27);
  w.Treasure(34, 20, 36, 881, 464, 28);
  w.Treasure(36, 10, 59, 118, 465, 29);
  w.Treasure(38, 49, 45, 434, 466, 30);
  w.Treasure(40, 40, 32, 7, 467, 31);
}

void Map1308(ScriptWriter& w) {
  w.Exit(1, Warp(1305, 34, 52, FaceKeep)).At(15, 37);
  w.Exit(2, Warp(1305, 20, 43, FaceKeep)).At(15, 18);
  w.Exit(3, Warp(1306, 47, 39, FaceKeep)).At(33, 10);
  w.ExpectNext(4);
  w.Treasure(30, 24, 26, 3, 468, 20);
  w.Treasure(32, 15, 5, 589, 469, 21);
  w.Treasure(34, 16, 5, 7, 470, 22, TreasureHidden);
}

// The demon king fights, blinks out, and the floor gives way under the
// party: the view rises, the castle rumbles, and the party drops at once to
// the first falling floor on the tile where it stands, input still locked.
void DemonKing(ScriptWriter& w) {
  w.Add(LockInput());
  Talk(w, OpMessage, kKing,
       {"よくぞ　来た。◆われこそは　" + std::string(names::kDemonKing) + "。",
        "かつて　この地に◆たましいを　封じられし者。", "だが　あの方が◆よみがえらせて　くれたのだ。",
        "きさまらを　たおせば◆新しい　からだを◆あたえて　くださるそうだ！"});
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "そんな　約束の　ために◆魂を　売ったのか！"));
  w.Add(MemberAsLeader(0));
  w.Add(Says(kKing, "問答　無用！"));
  w.Add(Battle(453));
  Talk(w, OpMessage, kKing, {"ぐおお……◆おのれ……！", "きさまらも　道づれに◆して　くれるわ！"});
  Blink(w, flags::kDemonKingBeaten, 6, {.wait_first = true});
  w.Add(PanView(0, 48, 0, 1));
  w.Add(Wait(40));
  w.Add(Sound(803));
  w.Add(Shake(30, 30));
  w.Add(Wait(10));
  w.Add(SetFlag(flags::kFloorGaveWay));
  // The floor after the fall holds the king too while he stands; its scene
  // drops the party to the first falling floor as well, never into the
  // four-room set with input locked.
  w.Last(WarpBy(w.MapId() == 1315 ? -5 : 1, 0, 0, FaceKeep, WarpAtOnce));
}

void Map1309And1315(ScriptWriter& w) {
  w.Exit(1, Warp(1306, 29, 40, FaceKeep)).At(9, 37);
  w.Exit(2, Warp(1316, 9, 8, FaceKeep)).At(27, 34);
  w.Exit(3, Warp(1317, 9, 8, FaceKeep)).At(27, 34, 1).Condition(1);
  w.Exit(4, Warp(1318, 9, 8, FaceKeep)).At(27, 34, 2).Condition(2);
  w.Exit(5, Warp(1319, 9, 8, FaceKeep)).At(27, 34, 3).Condition(3);
  w.Exit(6, Warp(1305, 36, 33, FaceDownAlt)).At(9, 1, 1);
  w.Condition(1, IfFlagSet(flags::kSecondVersion));
  w.Condition(2, IfFlagSet(flags::kThirdVersion));
  w.Condition(3, IfFlagSet(flags::kFourthVersion));
  w.ExpectNext(7);
  w.Event(7).At(9, 11).Sprite(79).Trigger(TriggerStep).Commands();
  DemonKing(w);
  w.ExpectNext(50);
  w.Event(8).At(9, 11, 1).Sprite(LookBlocker).Trigger(TriggerStep).Condition(4);
  w.Event(9).At(9, 11, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(5);
  w.Condition(4, IfFlagSet(flags::kDemonKingBeaten));
  w.Condition(5, IfFlagSet(flags::kFloorGaveWay));
}

// A falling floor: arriving beside the king's tile drops the party on.
EventWriter Drop(ScriptWriter& w) {
  auto drop = w.Step(1);
  drop.At(8, 11).At(10, 11).At(9, 12);
  w.Add(Sound(803));
  w.Add(Shake(5, 5));
  w.Add(Wait(5));
  return drop;
}

void Map1310To1313(ScriptWriter& w) {
  Drop(w);
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));
}

// The last drop brings the view back down and gives control back.
void Map1314(ScriptWriter& w) {
  Drop(w);
  w.Add(PanView(0, -48, 0, -2));
  w.Add(Wait(30));
  w.Add(UnlockInput());
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));
}

// An examine point of the four-room set: the flags of its version, then the
// party at once beside it in that version.
void VersionPoint(ScriptWriter& w, int e, int x, int y, int version, int to_x) {
  w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Add(SetFlag(flags::kSecondVersion, version == 1 ? 1 : 0));
  w.Add(SetFlag(flags::kThirdVersion, version == 2 ? 1 : 0));
  w.Add(SetFlag(flags::kFourthVersion, version == 3 ? 1 : 0));
  w.Add(Sound(806));
  w.Last(Warp(1316 + version, to_x, y, FaceKeep, WarpAtOnce));
}

void Map1316To1319(ScriptWriter& w) {
  w.Exit(1, Warp(1306, 35, 41, FaceKeep)).At(25, 19);
  w.Exit(2, Warp(1309, 27, 33, FaceKeep)).At(9, 7);
  w.Exit(3, Warp(1315, 27, 33, FaceKeep)).At(9, 7, 1).Condition(4);
  VersionPoint(w, 10, 7, 22, 0, 8);
  VersionPoint(w, 11, 7, 21, 1, 8);
  VersionPoint(w, 12, 19, 21, 2, 18);
  VersionPoint(w, 13, 19, 22, 3, 18);
  w.Blocker(14).At(7, 23).At(19, 23);
  w.Condition(4, IfFlagSet(flags::kDemonKingBeaten));
  w.ExpectNext(24);
  switch (w.MapId()) {
    case 1316: w.SavePoint(20).At(19, 12); break;
    case 1317: w.Treasure(21, 7, 17, 863, 471, 26); break;
    case 1318: w.Treasure(23, 19, 19, 140, 472, 26); break;
    case 1319: w.Treasure(25, 7, 11, 346, 473, 26); break;
    default: break;
  }
}

// The switch room's cells: switch n's tile.
constexpr std::pair<int, int> kSwitchTiles[28] = {
    {18, 9},  {18, 15}, {18, 22}, {18, 28}, {21, 13}, {21, 19}, {21, 25}, {24, 9},  {24, 14}, {24, 17},
    {24, 20}, {24, 23}, {24, 28}, {24, 32}, {27, 16}, {27, 22}, {27, 31}, {30, 9},  {30, 15}, {30, 18},
    {30, 23}, {30, 28}, {30, 32}, {30, 13}, {30, 25}, {36, 9},  {36, 16}, {36, 28},
};

// A chest of the switch room: its first treasure, and a second one in the
// same chest, closed again while its switch pattern holds.
struct SwitchChest {
  int e, x, y, pattern, first_item, first_flag, second_item, second_flag;
};
constexpr SwitchChest kSwitchChests[] = {
    {40, 18, 37, 1, 1, 489, 35, 492},
    {44, 36, 37, 2, 101, 490, 129, 493},
    {48, 24, 37, 3, 190, 491, 198, 494},
};

void Map1320(ScriptWriter& w) {
  w.Exit(1, Warp(1306, 40, 36, FaceKeep)).At(6, 12);
  w.Exit(2, Warp(1321, 10, 5, FaceKeep)).At(30, 36);
  w.Exit(4, Warp(1305, 47, 45, FaceKeep)).At(30, 36, 1).Condition(4);
  w.Step(10).At(18, 8).At(24, 8).At(30, 8).At(36, 8);
  w.Last(ResetPuzzleSwitches());
  for (int n = 1; n <= 28; ++n) {
    const auto [x, y] = kSwitchTiles[n - 1];
    w.Step(10 + n).At(x, y);
    w.Last(SetSwitch(n));
  }
  for (int p = 1; p <= 4; ++p) w.Condition(p, IfSwitchPattern(p));
  w.ExpectNext(33);
  for (const SwitchChest& c : kSwitchChests) {
    const int k = c.pattern;
    w.Event(c.e).At(c.x, c.y, 0).Sprite(LookChestClosed).Trigger(TriggerExamine).Commands();
    w.Find(Item(c.first_item), c.first_flag, "「" + w.ItemName(c.first_item) + "」を手に入れた");
    w.Event(c.e + 1).At(c.x, c.y, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(20 + k);
    w.Event(c.e + 2).At(c.x, c.y, 2).Sprite(LookChestClosed).Trigger(TriggerExamine).Condition(k).Commands();
    w.Find(Item(c.second_item), c.second_flag, "「" + w.ItemName(c.second_item) + "」を手に入れた");
    w.Event(c.e + 3).At(c.x, c.y, 3).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(23 + k);
  }
  for (const SwitchChest& c : kSwitchChests) w.Condition(20 + c.pattern, IfFlagSet(c.first_flag));
  for (const SwitchChest& c : kSwitchChests) w.Condition(23 + c.pattern, IfFlagSet(c.second_flag), c.pattern);
}

void Map1321(ScriptWriter& w) {
  w.Exit(1, Warp(1320, 30, 35, FaceKeep)).At(10, 4);
  w.Treasure(20, 7, 11, 1, 486, 20);
  w.Treasure(22, 13, 11, 4, 487, 21);
  w.Treasure(24, 10, 14, 8, 488, 22);
}

constexpr MapBlock kBlocks[] = {
    {1305, Map1305And1306}, {1306, Map1305And1306}, {1307, nullptr},        {1308, Map1308},
    {1309, Map1309And1315}, {1310, Map1310To1313},  {1311, Map1310To1313},  {1312, Map1310To1313},
    {1313, Map1310To1313},  {1314, Map1314},        {1315, Map1309And1315}, {1316, Map1316To1319},
    {1317, Map1316To1319},  {1318, Map1316To1319},  {1319, Map1316To1319},  {1320, Map1320},
    {1321, Map1321},        {1322, nullptr},        {1323, nullptr},        {1324, nullptr},
    {1325, nullptr},        {1326, nullptr},        {1327, nullptr},        {1328, nullptr},
    {1329, nullptr},
};

}  // namespace

std::span<const MapBlock> LastDungeonCastleBlocks() { return kBlocks; }

}  // namespace qrzt
