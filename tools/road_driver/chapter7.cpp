// The seventh chapter's road: from the past world's field aboard the airship
// out over its edge onto the lost land; the hilltop's knight and the hall of
// seals; the cave of the sealed tablet and the hidden town's king; the ruins
// of copied floors and the general's key; the dial dungeon and the master's
// key; the sanctuary's statue rooms and its crystal shard; a night at the
// summoners' village; the seal guardian's tower; the last tower's first
// knight, its pad to the forbidden land and the summon god; the tower's
// other knights and its top, where the antagonist is fought and his
// lieutenant names the party's next goal; the way back down and out onto
// the tower's island, and aboard the airship over to the cape of the last
// dungeon. The world is crossed by airship, sector by sector.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/state.h"
#include "frame/story_flags.h"
#include "moves.h"
#include "outfit.h"
#include "platform/keyboard.h"
#include "shared_routes.h"
#include "stretches.h"
#include "travel.h"

namespace qrzt::road {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Where the airship stands parked on the party's map.
std::pair<int, int> ParkedAirship(const Game& g) {
  const auto& parked = g.field.ParkedVehicles;
  for (int k = 0; k < 9; ++k) {
    if (parked(3, k, 0) == g.play.CurrentMapId) return {parked(3, k, 1), parked(3, k, 2)};
  }
  throw Failure("no airship parked on map " + std::to_string(g.play.CurrentMapId));
}

// Aboard the airship where the past world's field keeps it, and north over
// the field's edge, which leads out onto the lost land.
void OutOfThePastWorld(Autopilot& p, Game& g) {
  const auto [x, y] = ParkedAirship(g);
  Board(p, g, x, y);
  p.WalkTo(x, 2);
  p.Walk(VkUp, 1);
  p.Play([&] { return g.play.CurrentMapId == 150 && p.Idle(); }, "out onto the lost land");
}

// Examines what stands above (x, y - 1) from (x, y) and plays on until done
// holds.
void ExamineAbove(Autopilot& p, Game& g, int x, int y, const std::function<bool()>& done,
                  const std::string& what) {
  p.WalkTo(x, y);
  ExamineAhead(p, g, VkUp);
  p.Play(done, what, 30000);
}

// From the field up onto the hilltop, and from the hilltop into the hall of
// seals and up to the hall where its guardian waits; the way back out
// retraces them.
constexpr Leg kOntoTheHilltop[] = {{76, 85, 964, 25, 59, Back::Down}};
constexpr Leg kIntoTheHallOfSeals[] = {{25, 35, 960, 20, 40, Back::Down}, {23, 22, 965, 32, 6, Back::Up}};

// South-west across the world to the hilltop before the hall of seals,
// down beside its entrance, and up to the knight who keeps it: his trial
// and the job he grants.
void TheHilltopsKnight(Autopilot& p, Game& g) {
  Travel(p, g, 146, 76, 86);
  Land(p, g);
  Follow(p, kOntoTheHilltop);
  ExamineAbove(
      p, g, 25, 51, [&] { return p.Flag(flags::kKnightsGift) == 1 && p.Idle(); },
      "the knight's trial and his job");
}

// Into the hall of seals, where its guardian stops the party: his battle
// and the seal token he leaves; through the first seal into its vault, and
// the weapon it keeps; and back out onto the world, aboard the airship.
// The vault's way back lands two tiles below its way in.
void TheHallOfSeals(Autopilot& p, Game& g) {
  Follow(p, kIntoTheHallOfSeals);
  p.WalkTo(32, 20);
  p.Play([&] { return p.Flag(flags::kSealHallGuardianBeaten) == 1 && p.Idle(); }, "the seals' guardian", 30000);
  p.Through(32, 27, 966, 8, 27);
  ExamineAbove(
      p, g, 8, 8, [&] { return p.Flag(flags::kFirstVaultWeaponTaken) == 1 && p.Idle(); }, "the vault's weapon");
  p.Through(8, 28, 965, 32, 29);
  Follow(p, Reversed(kIntoTheHallOfSeals, 964));
  Follow(p, Reversed(kOntoTheHilltop, 146));
  Board(p, g, 76, 86);
}

// Down the cave of the sealed tablet from its first floor to the tablet's;
// the way back up, from the hole behind the tablet, retraces it.
constexpr Leg kDownToTheTablet[] = {
    {9, 37, 1151, 23, 16, Back::Up}, {23, 13, 1152, 9, 16, Back::Up}, {37, 29, 1153, 18, 29, Back::Down}};
// Through the hidden way and the hidden town up to its king; the way back
// retraces it.
constexpr Leg kUpToTheHiddenKing[] = {
    {18, 6, 1160, 9, 36, Back::Down}, {9, 5, 1161, 19, 22, Back::Down}, {19, 1, 1162, 19, 30, Back::Down},
    {14, 2, 1163, 5, 27, Back::Down}, {10, 1, 1164, 9, 17, Back::Down},
};

// North across the world to the cave of the sealed tablet, down beside its
// mouth, and down the cave along its west wall to the tablet: its monster
// fought, and the ride through the passing maps to the hole behind it.
void TheSealedTablet(Autopilot& p, Game& g) {
  Travel(p, g, 142, 35, 18);
  Land(p, g);
  p.Through(35, 17, 1150, 23, 6);
  p.WalkTo(9, 20);
  Follow(p, kDownToTheTablet);
  ExamineAbove(
      p, g, 18, 16, [&] { return g.play.CurrentMapId == 1159 && p.Flag(flags::kHoleFound) == 1 && p.Idle(); },
      "the tablet's monster and the ride behind it");
}

// Through the hidden way into the hidden town and up to its king: three
// denials, then his trial.
void TheKingsTrial(Autopilot& p, Game& g) {
  Follow(p, kUpToTheHiddenKing);
  for (const int flag : {flags::kHiddenKingFirstDenial, flags::kHiddenKingSecondDenial,
                         flags::kHiddenKingThirdDenial, flags::kHiddenKingBeaten}) {
    ExamineAbove(
        p, g, 9, 7, [&] { return p.Flag(flag) == 1 && p.Idle(); }, "the king's word");
  }
}

// Back down through the hidden town and the hidden way, up the cave and out
// of its mouth, aboard the airship; the mouth leads out onto another tile
// than the party came in by.
void OutOfTheTabletCave(Autopilot& p, Game& g) {
  Follow(p, Reversed(kUpToTheHiddenKing, 1159));
  Follow(p, Reversed(kDownToTheTablet, 1150));
  p.Through(23, 5, 142, 35, 18);
  Board(p, g, 35, 18);
}

// South to the ruins of copied floors, down beside their entrance, and up
// the floors whose stairs lead by the copy: past the guard machine to the
// floor above it.
void TheRuinsGuardMachine(Autopilot& p, Game& g) {
  constexpr Leg kUpByTheCopy[] = {
      {32, 46, 910, 9, 17}, {11, 30, 912, 30, 7}, {33, 41, 913, 26, 28},
      {7, 11, 914, 28, 36}, {22, 7, 915, 22, 39},
  };
  Travel(p, g, 140, 32, 47);
  Land(p, g);
  Follow(p, kUpByTheCopy);
  ExamineAbove(
      p, g, 30, 6, [&] { return p.Flag(flags::kGuardMachineBeaten) == 1 && p.Idle(); }, "the guard machine");
  p.Through(30, 4, 922, 8, 17);
}

// Up the ruins' last two floors to the general's; the way back down
// retraces them.
constexpr Leg kUpToTheGeneral[] = {{8, 4, 923, 19, 32, Back::Down}, {5, 28, 924, 10, 33, Back::Down}};

// The talking chest's rings, one spent on the obstacle in the way, and the
// general's scene at the top: his battle and the key he leaves.
void TheGeneralsKey(Autopilot& p, Game& g) {
  Follow(p, kUpToTheGeneral[0]);
  ExamineAbove(
      p, g, 21, 31, [&] { return p.Flag(flags::kRuinsChestGreeted) == 1 && p.Idle(); },
      "the talking chest's rings");
  ExamineAbove(
      p, g, 16, 28, [&] { return g.field.EventGrid(16, 27, 0) == 0 && p.Idle(); }, "a ring on the obstacle");
  Follow(p, kUpToTheGeneral[1]);
  p.Through(10, 6, 925, 10, 15);
  p.WalkTo(10, 14);
  p.Play(
      [&] {
        return p.Flag(flags::kTowerLandWayFirst) == 1 && g.play.CurrentMapId == 924 && p.Idle() &&
               g.GameVars[HideLeader] == 0;
      },
      "the general's scene", 40000);
}

// Down the ruins' floors by the ways that lead back, out onto the world and
// aboard the airship: below the general's floors, the stairs down lead by
// other floors than the way up.
void OutOfTheRuins(Autopilot& p, Game& g) {
  constexpr Leg kDownByTheWaysBack[] = {
      {8, 18, 918, 30, 5},   {38, 40, 914, 33, 9}, {28, 37, 919, 7, 12},
      {14, 27, 912, 24, 40}, {30, 6, 910, 11, 29}, {10, 16, 140, 32, 47},
  };
  Follow(p, Reversed(kUpToTheGeneral, 922));
  Follow(p, kDownByTheWaysBack);
  Board(p, g, 32, 47);
}

// Into the dial dungeon and down to the first rematch's floor; from there
// down to the dials' floor; and from the master's stairs into his hall. The
// ways back retrace them.
constexpr Leg kIntoTheDialDungeon[] = {{33, 35, 940, 32, 15, Back::Up}, {32, 26, 941, 7, 27, Back::Up}};
constexpr Leg kDownToTheDials[] = {
    {9, 4, 942, 13, 26, Back::Down}, {13, 3, 944, 22, 19, Back::Down}, {22, 5, 946, 16, 29, Back::Down}};
constexpr Leg kIntoTheMastersHall[] = {{28, 2, 953, 20, 32, Back::Down}};

// North-west to the dial dungeon, down beside its entrance, and down its
// floors to the first rematch; on to the dials, set to the way on (B once,
// C twice), and down the stairway they open.
void TheDialDungeon(Autopilot& p, Game& g) {
  Travel(p, g, 132, 32, 34);
  Land(p, g);
  p.WalkTo(33, 34);
  Follow(p, kIntoTheDialDungeon);
  ExamineAbove(
      p, g, 32, 26, [&] { return p.Flag(flags::kFirstLieutenantGone) == 1 && p.Idle(); }, "the first rematch");
  Follow(p, kDownToTheDials);
  for (const auto& [x, flag] : {std::pair{13, flags::kFirstDial + 2}, std::pair{18, flags::kFirstDial + 4},
                                std::pair{19, flags::kFirstDial + 5}}) {
    const int f = flag;
    ExamineAbove(
        p, g, x, 18, [&] { return p.Flag(f) == 1 && p.Idle(); }, "a dial turned");
  }
  p.Through(16, 3, 951, 13, 21);
}

// From the save room to the second rematch, and up to the master: his
// scene, his battle and his key.
void TheMastersKey(Autopilot& p, Game& g) {
  constexpr Leg kToTheSecondRematch[] = {{23, 14, 943, 11, 10}, {11, 1, 952, 28, 39}};
  Follow(p, kToTheSecondRematch);
  ExamineAbove(
      p, g, 28, 35, [&] { return p.Flag(flags::kSecondLieutenantGone) == 1 && p.Idle(); }, "the second rematch");
  Follow(p, kIntoTheMastersHall);
  ExamineAbove(
      p, g, 20, 11,
      [&] { return p.Flag(flags::kTowerLandWaySecond) == 1 && g.party.KeyItems[5] == 1 && p.Idle(); },
      "the master's scene");
}

// Back up the dial dungeon's floors and out onto the world, where the way
// out sets the party on its mount, which goes on no tile of the island:
// down off it onto the airship's tile beside it, and aboard. The second
// rematch's floor leads straight back to the dials'.
void OutOfTheDialDungeon(Autopilot& p, Game& g) {
  Follow(p, Reversed(kIntoTheMastersHall, 952));
  p.Through(22, 15, 946, 16, 4);
  Follow(p, Reversed(kDownToTheDials, 941));
  Follow(p, Reversed(kIntoTheDialDungeon, 132));
  Face(p, g, VkLeft);
  p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == 0 && p.Idle() && g.frame.KeyWait == 0; }, "down off the mount");
  Board(p, g, 32, 34);
}

// Pushes the statue that walker `slot` carries one cell at a time to
// (x, y), along a row first when across, else along a column first: the
// party steps behind it, faces it and examines it, and it steps on the way
// the leader faces.
void PushStatue(Autopilot& p, Game& g, int slot, bool across, int x, int y) {
  const auto& w = g.field.WalkerTable;
  for (int leg = 0; leg < 2; ++leg) {
    const bool row = (leg == 0) == across;
    for (;;) {
      const int sx = w.X(slot), sy = w.Y(slot);
      const int d = row ? (x > sx) - (x < sx) : (y > sy) - (y < sy);
      if (d == 0) break;
      const int vk = row ? (d > 0 ? VkRight : VkLeft) : (d > 0 ? VkDown : VkUp);
      p.WalkTo(row ? sx - d : sx, row ? sy : sy - d);
      Face(p, g, vk);
      p.Examine();
      p.Play([&] { return p.Idle() && g.frame.KeyWait == 0 && (w.X(slot) != sx || w.Y(slot) != sy); },
             "the statue pushed");
    }
  }
}

// The sanctuary's doors: from the field into its entrance, and from the
// entrance into the main hall; from the main hall through the statue rooms
// to the first switch room, and from the hall's other version (its north
// barrier gone) to the second; from the hall past the dragon's hall to the
// crystal shard's chamber. Each way back retraces its way in, into the
// hall's version the story has then.
constexpr Leg kIntoTheSanctuary[] = {{68, 62, 1090, 29, 41, Back::Down}};
constexpr Leg kIntoTheMainHall[] = {{21, 9, 1091, 40, 59, Back::Down}};
constexpr Leg kToTheFirstSwitchRoom[] = {{28, 13, 1093, 11, 14, Back::Down},
                                         {11, 7, 1094, 26, 32, Back::Down},
                                         {26, 16, 1095, 22, 34, Back::Down},
                                         {21, 9, 1098, 10, 15, Back::Down}};
constexpr Leg kToTheSecondSwitchRoom[] = {
    {40, 17, 1103, 11, 14, Back::Down}, {11, 7, 1096, 28, 44, Back::Down},  {13, 8, 1104, 25, 37, Back::Down},
    {25, 12, 1105, 20, 25, Back::Down}, {24, 11, 1099, 10, 15, Back::Down},
};
constexpr Leg kToTheShardsChamber[] = {{59, 40, 1101, 16, 24, Back::Down}, {16, 5, 1102, 8, 17, Back::Down}};

// East to the sanctuary, down before its door, and in: the unseen voice's
// trial; up through the main hall to the statue rooms: one statue and its
// door, two statues and the door to the first switch room, whose statue
// takes the north barrier out of the main hall.
void TheSanctuarysNorthBarrier(Autopilot& p, Game& g) {
  const auto& way_on = kToTheFirstSwitchRoom;
  Travel(p, g, 146, 68, 63);
  Land(p, g);
  Follow(p, kIntoTheSanctuary);
  ExamineAbove(
      p, g, 21, 11, [&] { return p.Flag(flags::kTrialPassed) == 1 && p.Idle(); }, "the voice's trial");
  Follow(p, kIntoTheMainHall);
  Follow(p, way_on[0]);
  Follow(p, way_on[1]);
  PushStatue(p, g, 1, true, 16, 28);
  Follow(p, way_on[2]);
  PushStatue(p, g, 1, false, 21, 11);
  PushStatue(p, g, 2, true, 9, 11);
  Follow(p, way_on[3]);
  PushStatue(p, g, 1, false, 10, 6);
  p.WalkTo(10, 11);
  p.Play([&] { return p.Flag(flags::kNorthBarrierGone) == 1 && p.Idle(); }, "the north barrier goes");
}

// Back to the main hall, its other version, and through where the north
// barrier stood to the save room; the statue rooms beyond it: one statue
// and its door, two and theirs, and past the four-statue room to the
// second switch room, whose statue takes the east barrier away.
void TheSanctuarysEastBarrier(Autopilot& p, Game& g) {
  const auto& way_on = kToTheSecondSwitchRoom;
  Follow(p, Reversed(kToTheFirstSwitchRoom, 1092));
  Follow(p, way_on[0]);
  Follow(p, way_on[1]);
  PushStatue(p, g, 1, true, 13, 10);
  Follow(p, way_on[2]);
  PushStatue(p, g, 1, false, 41, 26);
  PushStatue(p, g, 2, false, 10, 26);
  Follow(p, way_on[3]);
  Follow(p, way_on[4]);
  PushStatue(p, g, 1, false, 10, 6);
  p.WalkTo(10, 11);
  p.Play([&] { return p.Flag(flags::kEastBarrierGone) == 1 && p.Idle(); }, "the east barrier goes");
}

// Back through the statue rooms and the save room to the main hall, east
// through where the barrier stood, past the dragon's hall to the chamber of
// the crystal shard: its guardian's battle, his seal token and the shard's
// job.
void TheCrystalShard(Autopilot& p, Game& g) {
  Follow(p, Reversed(kToTheSecondSwitchRoom, 1091));
  Follow(p, kToTheShardsChamber);
  ExamineAbove(
      p, g, 8, 10, [&] { return p.Flag(flags::kShardTaken) == 1 && p.Idle(); },
      "the shard's guardian and the shard");
}

// Back past the dragon's hall, down the main hall and out of the sanctuary,
// aboard the airship.
void OutOfTheSanctuary(Autopilot& p, Game& g) {
  Follow(p, Reversed(kToTheShardsChamber, 1091));
  Follow(p, Reversed(kIntoTheMainHall, 1090));
  Follow(p, Reversed(kIntoTheSanctuary, 146));
  Board(p, g, 68, 63);
}

// South to the summoners' village, down before its forecourt, through the
// village to its inn, whose counter opens as the party steps on it, for a
// night; in the shop hall, the best sword of its counter for the member who
// fights with swords, worn at once; and back out aboard the airship: the
// party goes up the last tower rested and armed for the last dungeon.
constexpr int kBestSword = 345;  // the sword counter's dearest ware

void ANightInTheSummonersVillage(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheInn[] = {{20, 37, 892, 15, 27, Back::Down}};
  Travel(p, g, 148, 45, 56);
  Land(p, g);
  Follow(p, kIntoTheSummonersVillage);
  Follow(p, kIntoTheInn);
  StayAtInnOnStep(p, g, 13, 26);
  Follow(p, Reversed(kIntoTheInn, 890));
  Follow(p, kIntoTheShopHall);
  Buy(p, g, 21, 39, kBestSword, 1);
  WearTheBest(p, g);
  Follow(p, Reversed(kIntoTheShopHall, 890));
  Follow(p, Reversed(kIntoTheSummonersVillage, 148));
  Board(p, g, 45, 56);
}

// Across the world to the last tower's island, down on its east side (the
// sea all round it takes no airship), and on foot before the entrance.
void ToTheLastTower(Autopilot& p, Game& g) {
  Travel(p, g, 139, 71, 43);
  Land(p, g);
  p.WalkTo(70, 43);
}

// From before the last tower into the seal guardian's tower beside it, by
// the door to its floor of the side rooms, to the guardian's room: his
// battle and the seal token he leaves; and out by the same door.
void TheSealTowersGuardian(Autopilot& p, Game&) {
  constexpr Leg kToTheGuardian[] = {{70, 44, 1174, 8, 6, Back::Up}, {8, 21, 1178, 9, 17, Back::Down}};
  Follow(p, kToTheGuardian);
  p.WalkTo(9, 11);
  p.Play([&] { return p.Flag(flags::kSealTowerGuardianBeaten) == 1 && p.Idle(); }, "the seal guardian", 30000);
  Follow(p, Reversed(kToTheGuardian, 139));
}

// Steps once toward the knight standing beyond the next tile and speaks to
// him: his scene, his battle and the shard he leaves.
void FreeTheKnight(Autopilot& p, Game& g, int vk, int done_flag, const std::string& what) {
  p.Walk(vk, 1);
  // A battle met on the step may start a frame late: it is fought first.
  for (int tries = 0; p.Flag(done_flag) == 0; ++tries) {
    p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "the field quiet before speaking");
    try {
      p.Examine();
      break;
    } catch (const Failure&) {
      if (tries == 3) throw;
    }
  }
  p.Play([&] { return p.Idle() && p.Flag(done_flag) == 1; }, what, 20000);
}

// From before the entrance on the tower's island into the tower, to the
// first knight.
void TheLastTowersFirstKnight(Autopilot& p, Game& g) {
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(1181, 38, 57); }, "into the last tower");
  p.WalkTo(38, 20);
  FreeTheKnight(p, g, VkUp, flags::kTowerFirstKnightFreed, "the first knight");
}

// The forbidden land's ways the way back retraces: from the transit room
// down its hub, from the hidden walkways to the first trial's floor, and
// from there to the summon god's.
constexpr Leg kDownTheHub[] = {{18, 38, 1202, 29, 3, Back::Up}, {11, 40, 1205, 8, 4, Back::Up}};
constexpr Leg kToTheFirstTrial[] = {{11, 27, 1209, 8, 30, Back::Up}};
constexpr Leg kToTheSummonGod[] = {{19, 4, 1210, 12, 26, Back::Down}};

// Back down the ground floor to the pad's side room, over the pad and the
// transit room to the forbidden land; down its hub and the floor of hidden
// walkways to the first of the trials.
void TheForbiddenLand(Autopilot& p, Game& g) {
  p.Through(38, 45, 1187, 18, 18);
  p.WalkTo(18, 15, true);
  p.Play([&] { return p.At(1201, 18, 9); }, "the pad and the transit room's spin");
  Follow(p, kDownTheHub);
  p.Through(28, 46, 1206, 20, 3);
  p.WalkTo(20, 31, true);
  p.Play([&] { return g.play.CurrentMapId == 1207 && p.Idle(); }, "along the hidden walkways");
  Follow(p, kToTheFirstTrial);
  p.WalkTo(19, 6);
  p.Play([&] { return p.Flag(flags::kGodsFirstTrialPassed) == 1 && p.Idle(); }, "the first trial", 20000);
}

// The last two trials and the summon god: its offer taken, its battle and
// its gift.
void TheSummonGod(Autopilot& p, Game& g) {
  Follow(p, kToTheSummonGod);
  p.WalkTo(12, 22);
  p.Play([&] { return p.Flag(flags::kGodsSecondTrialPassed) == 1 && p.Idle(); }, "the second trial", 20000);
  p.WalkTo(12, 14);
  p.Play([&] { return p.Flag(flags::kGodsThirdTrialPassed) == 1 && p.Idle(); }, "the third trial", 20000);
  ExamineAbove(
      p, g, 12, 6, [&] { return p.Flag(flags::kGodBeaten) == 1 && p.Idle(); }, "the summon god's battle and gift");
}

// Back up the forbidden land and out by its door into the last tower's
// second floor.
void BackToTheLastTower(Autopilot& p, Game& g) {
  Follow(p, Reversed(kToTheSummonGod, 1209));
  Follow(p, Reversed(kToTheFirstTrial, 1207));
  p.Through(11, 17, 1206, 20, 30);
  p.WalkTo(20, 2, true);
  p.Play([&] { return g.play.CurrentMapId == 1205 && p.Idle(); }, "back along the hidden walkways");
  Follow(p, Reversed(kDownTheHub, 1201));
  p.Through(38, 39, 1182, 38, 40);
}

// From the second floor up past the other three knights to the stairs of
// the top floors.
void TheLastTowersFloors(Autopilot& p, Game& g) {
  constexpr Leg kUpToTheThirdKnight[] = {{38, 16, 1184}, {38, 23, 1185}};
  p.Through(38, 39, 1183);
  p.WalkTo(38, 20);
  FreeTheKnight(p, g, VkUp, flags::kTowerSecondKnightFreed, "the second knight");
  Follow(p, kUpToTheThirdKnight);
  p.WalkTo(38, 16);
  FreeTheKnight(p, g, VkUp, flags::kTowerThirdKnightFreed, "the third knight");
  p.Through(38, 35, 1186);
  p.WalkTo(38, 42);
  FreeTheKnight(p, g, VkDown, flags::kTowerFourthKnightFreed, "the fourth knight");
  p.Through(38, 38, 1188);
}

// The top floor: the antagonist's battle, his return and his leaving, and
// his lieutenant's account.
void TheTopOfTheLastTower(Autopilot& p, Game&) {
  p.Through(12, 14, 1189);
  p.WalkTo(12, 11);
  p.Play([&] { return p.Idle() && p.Flag(flags::kGuardianAtGate) == 1; }, "the top floor's scene", 40000);
}

// Back down the tower and out onto its island.
void DownTheLastTower(Autopilot& p, Game&) {
  constexpr Leg kDownTheFloors[] = {
      {12, 18, 1188}, {12, 12, 1186}, {38, 35, 1185}, {38, 23, 1184},
      {38, 16, 1183}, {38, 39, 1182}, {38, 15, 1181}, {38, 58, 139},
  };
  Follow(p, kDownTheFloors);
}

// Aboard the airship left beside the island, west to the cape of the last
// dungeon, and down onto its one open tile before the entrance.
void OverToTheCape(Autopilot& p, Game& g) {
  Board(p, g, 71, 43);
  Travel(p, g, 138, 50, 51);
  Land(p, g);
}

}  // namespace

void ChapterSeven(std::vector<Stretch>& road) {
  road.push_back({"out-of-the-past-world", OutOfThePastWorld, [](Checkpoint& c) { c.Map(150, 62, 45); }});
  road.push_back({"the-hilltops-knight", TheHilltopsKnight, [](Checkpoint& c) {
                    c.Map(964, 25, 51);
                    c.Flags({flags::kKnightsGift});
                    c.Job(24);
                  }});
  road.push_back({"the-hall-of-seals", TheHallOfSeals, [](Checkpoint& c) {
                    c.Map(146, 76, 86);
                    c.Flags({flags::kSealHallGuardianBeaten, flags::kFirstVaultWeaponTaken});
                    c.Item(228);
                  }});
  road.push_back({"the-sealed-tablet", TheSealedTablet, [](Checkpoint& c) {
                    c.Map(1159, 18, 16);
                    c.Flags({flags::kHoleFound});
                  }});
  road.push_back({"the-kings-trial", TheKingsTrial, [](Checkpoint& c) {
                    c.Map(1164, 9, 7);
                    c.Flags({flags::kHiddenKingBeaten});
                  }});
  road.push_back({"out-of-the-tablet-cave", OutOfTheTabletCave, [](Checkpoint& c) { c.Map(142, 35, 18); }});
  road.push_back({"the-ruins-guard-machine", TheRuinsGuardMachine, [](Checkpoint& c) {
                    c.Map(922, 8, 17);
                    c.Flags({flags::kGuardMachineBeaten});
                  }});
  road.push_back({"the-generals-key", TheGeneralsKey, [](Checkpoint& c) {
                    c.Map(924, 10, 7);
                    c.Flags({flags::kRuinsChestGreeted, flags::kTowerLandWayFirst});
                  }});
  road.push_back({"out-of-the-ruins", OutOfTheRuins, [](Checkpoint& c) { c.Map(140, 32, 47); }});
  road.push_back({"the-dial-dungeon", TheDialDungeon, [](Checkpoint& c) {
                    c.Map(951, 13, 21);
                    c.Flags({flags::kFirstLieutenantGone, flags::kFirstDial + 2, flags::kFirstDial + 5});
                  }});
  road.push_back({"the-masters-key", TheMastersKey, [](Checkpoint& c) {
                    c.Map(953, 20, 11);
                    c.Flags({flags::kSecondLieutenantGone, flags::kTowerLandWaySecond});
                  }});
  road.push_back({"out-of-the-dial-dungeon", OutOfTheDialDungeon, [](Checkpoint& c) { c.Map(132, 32, 34); }});
  road.push_back({"the-sanctuarys-north-barrier", TheSanctuarysNorthBarrier, [](Checkpoint& c) {
                    c.Map(1098, 10, 11);
                    c.Flags({flags::kTrialPassed, flags::kSanctuaryFirstDoorUsed, flags::kSanctuarySecondDoorUsed,
                             flags::kNorthBarrierGone});
                  }});
  road.push_back(
      {"the-sanctuarys-east-barrier", TheSanctuarysEastBarrier, [](Checkpoint& c) {
         c.Map(1099, 10, 11);
         c.Flags({flags::kSanctuaryThirdDoorUsed, flags::kSanctuaryFourthDoorUsed, flags::kEastBarrierGone});
       }});
  road.push_back({"the-crystal-shard", TheCrystalShard, [](Checkpoint& c) {
                    c.Map(1102, 8, 10);
                    c.Flags({flags::kShardTaken});
                    c.Job(35);
                  }});
  road.push_back({"out-of-the-sanctuary", OutOfTheSanctuary, [](Checkpoint& c) { c.Map(146, 68, 63); }});
  road.push_back({"a-night-in-the-summoners-village", ANightInTheSummonersVillage, [](Checkpoint& c) {
                    c.Map(148, 45, 56);
                    c.Item(kBestSword, 1);
                  }});
  road.push_back({"to-the-last-tower", ToTheLastTower, [](Checkpoint& c) { c.Map(139, 70, 43); }});
  road.push_back({"the-seal-towers-guardian", TheSealTowersGuardian, [](Checkpoint& c) {
                    c.Map(139, 70, 43);
                    c.Flags({flags::kSealTowerGuardianBeaten});
                  }});
  road.push_back({"the-last-towers-first-knight", TheLastTowersFirstKnight, [](Checkpoint& c) {
                    c.Map(1181, 38, 19);
                    c.Flags({flags::kTowerFirstKnightFreed});
                  }});
  road.push_back({"the-forbidden-land", TheForbiddenLand, [](Checkpoint& c) {
                    c.Map(1209, 19, 6);
                    c.Flags({flags::kGodsFirstTrialPassed});
                  }});
  road.push_back({"the-summon-god", TheSummonGod, [](Checkpoint& c) {
                    c.Map(1210, 12, 6);
                    c.Flags({flags::kGodsThirdTrialPassed, flags::kGodsSecondTrialPassed, flags::kGodBeaten});
                  }});
  road.push_back(
      {"back-to-the-last-tower", BackToTheLastTower, [](Checkpoint& c) {
         c.Map(1182, 38, 40);
         // The stretch begins with a load, which clears the trials' flags
         // while the monster book lacks the trials' foe.
         c.Flags({flags::kGodsFirstTrialPassed, flags::kGodsThirdTrialPassed, flags::kGodsSecondTrialPassed}, 0);
       }});
  road.push_back(
      {"the-last-towers-floors", TheLastTowersFloors, [](Checkpoint& c) {
         c.Map(1188, 12, 11);
         c.Flags({flags::kTowerSecondKnightFreed, flags::kTowerThirdKnightFreed, flags::kTowerFourthKnightFreed});
       }});
  road.push_back({"the-top-of-the-last-tower", TheTopOfTheLastTower, [](Checkpoint& c) {
                    c.Map(1189, 12, 11);
                    c.Flags({flags::kGuardianAtGate});
                  }});
  road.push_back({"down-the-last-tower", DownTheLastTower, [](Checkpoint& c) { c.Map(139, 70, 43); }});
  road.push_back({"over-to-the-cape", OverToTheCape, [](Checkpoint& c) { c.Map(138, 50, 51); }});
}

}  // namespace qrzt::road
