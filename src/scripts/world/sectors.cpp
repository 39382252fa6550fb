// The world-map sectors 100..150: each sector's entrances, obstacles, walls
// and story-dependent tiles, then, on every sector, the vehicles parked on
// it. Most blocks serve one sector in both worlds (ids N and N + 25) and
// choose by flag 218, which is set once the world has changed.
#include <array>
#include <span>

#include "frame/story_flags.h"
#include "scripts/parked_vehicles.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// Sprite ids handed to Sprite(): LookRock for every event that Obstacles writes, LookBarrier for
// each tile that ZoneBarrier blocks.
constexpr int16_t LookRock = 1034;
constexpr int16_t LookBarrier = 1351;
constexpr int16_t TriggerObject = 1000;  // drawn and blocking, no walker

// True only when the flag reads exactly 1. Each call reads the flag again, so a block that asks
// several times, as Sector107 does, gets no cached answer.
bool SecondWorld(ScriptWriter& w) { return w.Flag(flags::kSecondWorld) == 1; }

// The entrance's runs: the caption, the place marked visited (chained), and
// the warp and music in the order the entrance has them.
void CaptionOf(ScriptWriter& w, int place) { w.Add(Caption(names::Place(place))); }
void Visited(ScriptWriter& w, int place) { w.Chain(PlaceVisited(place)); }

// The standard entrance: caption, visited, warp, and last the music.
void Standard(ScriptWriter& w, int place, const ScriptCommand& warp, int music) {
  // Standard appends four commands in this fixed order. A step whose commands start at 1 uses 1 to
  // 4, so the ExpectNext(5) after it counts these four. Adding or dropping a command here means
  // recounting every later ExpectNext in the block.
  CaptionOf(w, place);
  Visited(w, place);
  w.Add(warp);
  w.Last(Music(music));
}

// A map cell given as x then y, the order At takes them in.
struct Cell {
  int16_t x, y;
};

// Obstacles: drawn, blocking, nothing to start.
void Obstacles(ScriptWriter& w, int e, std::span<const Cell> cells) {
  // One event e collects every cell and then gets one sprite and one trigger, so all its cells
  // share that look and behaviour. An empty span adds no cell.
  EventWriter ev = w.Event(e);
  for (const Cell& c : cells) ev.At(c.x, c.y);
  ev.Sprite(LookRock).Trigger(TriggerObject);
}

// The rocks that stand until flag 78 is set, written last in their block.
void FlagObstacles(ScriptWriter& w, std::span<const Cell> cells) {
  // The rocks are written, all under event 399, only while the sea flag reads 0. Sectors 107, 108,
  // 112 and 113 each call this as their last step, after their entrances.
  if (w.Flag(flags::kSeaCalm) == 0) Obstacles(w, 399, cells);
}

// Walls: nothing drawn, blocking like a character, examined to no effect.
EventWriter Wall(ScriptWriter& w, int e) { return w.Event(e).Sprite(LookBlocker).Trigger(TriggerExamine); }

// The zone barrier: every tile of zone 24 in the rectangle blocks while
// flag 369 is clear.
void ZoneBarrier(ScriptWriter& w, int x0, int y0, int x1, int y1) {
  // The rectangle includes both ends: Sector107's (18, 18, 50, 46) tests 33 x 29 = 957 cells.
  // Every match joins the same event 10 on layer 0. The flag is tested per cell, so once it reads
  // nonzero no cell is added.
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (w.Flag(flags::kBarrierGone) == 0 && w.Zone(x, y) == 24) {
        w.Event(10).At(x, y, 0).Sprite(LookBarrier).Trigger(TriggerObject);
      }
    }
  }
}

// A large object that is an entrance: six examined events on 2 x 3 cells
// with the same first command.
void ObjectEntrance(ScriptWriter& w, int x0, int y0) {
  // Sprites for the six cells, in the order k walks them.
  constexpr int16_t kLooks[] = {1059, 1060, 1084, 1085, 1109, 1110};
  for (int k = 0; k < 6; ++k) {
    // k % 2 picks the column and k / 2 the row, so events 14..19 land on (x0, y0), (x0+1, y0),
    // (x0, y0+1), (x0+1, y0+1), (x0, y0+2) and (x0+1, y0+2). For Sector123's (51, 28) that is x
    // 51–52, y 28–30.
    w.Event(14 + k).At(x0 + k % 2, y0 + k / 2).Sprite(kLooks[k]).Trigger(TriggerExamine).Commands();
  }
}

// Two entrances, each a four-command Standard run. The same function serves ids 102 and 127 with
// no world check.
void Sector102(ScriptWriter& w) {
  w.Step(1).At(82, 73);
  Standard(w, 43, Warp(670, 25, 47, FaceUpAlt), 88);
  w.ExpectNext(5);
  w.Step(2).At(15, 74);
  Standard(w, 44, Warp(713, 20, 28, FaceUpAlt), 124);
}

// The warp comes before the caption and the visited mark, unlike Standard, so this run is written
// out by hand; the music stays last.
void Sector106(ScriptWriter& w) {
  w.Step(1).At(27, 21);
  w.Add(Warp(631, 16, 24, FaceUpAlt));
  CaptionOf(w, 30);
  Visited(w, 30);
  w.Last(Music(230));
}

void Sector107(ScriptWriter& w) {
  static constexpr Cell kRocks[] = {{80, 66}, {76, 70}, {68, 76}, {63, 78}, {47, 80}, {41, 74}, {34, 72}, {48, 64},
                                    {62, 59}, {77, 55}, {74, 65}, {84, 38}, {95, 69}, {98, 49}, {92, 56}};
  static constexpr Cell kFixed[] = {{83, 25}, {82, 26}, {26, 21}, {26, 22}};
  w.Step(1).At(68, 33);
  // Entrance 23 takes map 811 or 711 by world. The four kFixed rocks (event 498) stand only in the
  // first world, and the zone barrier only in the second. The sea rocks of kRocks come last in
  // both worlds.
  Standard(w, 23, SecondWorld(w) ? Warp(811, 10, 17, FaceUpAlt) : Warp(711, 10, 17, FaceUpAlt), 104);
  if (!SecondWorld(w)) Obstacles(w, 498, kFixed);
  if (SecondWorld(w)) ZoneBarrier(w, 18, 18, 50, 46);
  w.ExpectNext(5);
  // Step 4's commands start at 5, after step 1's four. WalkAfterWarp sits between the visited mark
  // and the music, so this step has five commands.
  w.Step(4).At(33, 35);
  w.Add(Warp(940, 32, 15, FaceDownAlt));
  CaptionOf(w, 24);
  Visited(w, 24);
  w.Add(WalkAfterWarp());
  w.Last(Music(108));
  FlagObstacles(w, kRocks);
}

void Sector108(ScriptWriter& w) {
  static constexpr Cell kRocks[] = {{24, 76}, {32, 75}, {39, 76}, {52, 76}, {63, 71}, {66, 67}, {77, 74},
                                    {80, 62}, {71, 53}, {37, 20}, {47, 79}, {58, 41}, {53, 37}, {40, 44},
                                    {30, 46}, {29, 23}, {21, 89}, {29, 80}, {71, 86}, {76, 94}, {49, 94},
                                    {34, 97}, {4, 38},  {64, 35}, {65, 36}, {15, 69}, {18, 49}, {12, 56}};
  // Event 1 at (10, 79) exists in both worlds with a different warp in each. In the first world, a
  // step 2 on layer 1 of the same cell applies under condition 1 and leads to map 591 instead of
  // 590, and wall event 3 takes the tile above it. In the second world, step 2 is a separate
  // entrance at (78, 42).
  w.Step(1).At(10, 79);
  if (!SecondWorld(w)) {
    Standard(w, 21, Warp(590, 18, 24, FaceUpAlt), 50);
    w.Condition(1, IfFlagSet(flags::kTowerSealOpened));
    w.ExpectNext(5);
    w.Step(2).At(10, 79, 1).Condition(1);
    Standard(w, 21, Warp(591, 18, 24, FaceUpAlt), 50);
    Wall(w, 3).At(10, 78);
  } else {
    Standard(w, 21, Warp(870, 18, 24, FaceUpAlt), 50);
    w.ExpectNext(5);
    w.Step(2).At(78, 42);
    Standard(w, 22, Warp(1432, 9, 16, FaceUpAlt), 137);
  }
  FlagObstacles(w, kRocks);
}

void Sector109(ScriptWriter& w) {
  // Command counts: steps 1 and 2 take four each (1–4, 5–8). Step 3 chains the music before the
  // warp, four more (9–12). Step 4 adds flag 2042 for five (13–17), which gives the 18 that step 5
  // expects. Entering place 29 clears the flag 2042 that place 28 set.
  w.Step(1).At(33, 68).At(34, 68);
  Standard(w, 25, Warp(580, 12, 37, FaceUpAlt), 62);
  w.ExpectNext(5);
  w.Step(2).Area(43, 20, 44, 21);
  Standard(w, 26, Warp(602, 29, 47, FaceUpAlt), 60);
  w.ExpectNext(9);
  w.Step(3).At(35, 33);
  CaptionOf(w, 27);
  Visited(w, 27);
  w.Chain(Music(25));
  w.Last(Warp(612, 9, 16, FaceUpAlt));
  w.ExpectNext(13);
  w.Step(4).At(45, 68);
  CaptionOf(w, 28);
  Visited(w, 28);
  w.Add(SetFlag(2042));
  w.Add(SecondWorld(w) ? Warp(938, 12, 6, FaceDownAlt) : Warp(937, 12, 6, FaceDownAlt));
  w.Last(Music(123));
  w.ExpectNext(18);
  w.Step(5).At(63, 88);
  CaptionOf(w, 29);
  Visited(w, 29);
  w.Add(ClearFlag(2042));
  w.Add(ClearFlag(flags::kAmbushStrangerShown));
  w.Add(SetFlag(flags::kRiftArrived));
  w.Add(Warp(930, 20, 7, FaceDownAlt));
  w.Last(Music(123));
}

void Sector110(ScriptWriter& w) {
  // One entrance spread over two side-by-side cells, the same in both worlds.
  w.Step(1).At(88, 18).At(89, 18);
  Standard(w, 31, Warp(641, 16, 37, FaceUpAlt), 52);
}

// Its commands start at 0.
void Sector111(ScriptWriter& w) {
  // Commands start at 0 here, so the three entrances take 0–3, 4–7 and 8–11. All three share one
  // warp. In the second world, step 22 (layer 1, condition 1) plays music 53 instead of 101, and
  // step 23 (layer 2, condition 2) plays 101 again.
  w.Step(21).At(85, 75);
  if (!SecondWorld(w)) {
    Standard(w, 34, Warp(1087, 11, 21, FaceUpAlt), 137);
    return;
  }
  w.Condition(1, IfFlagSet(flags::kBirdForestShown));
  w.Condition(2, IfFlagSet(flags::kKeepersBirdJoined));
  Standard(w, 35, Warp(1080, 26, 37, FaceUpAlt), 101);
  w.ExpectNext(4);
  w.Step(22).At(85, 75, 1).Condition(1);
  Standard(w, 35, Warp(1080, 26, 37, FaceUpAlt), 53);
  w.ExpectNext(8);
  w.Step(23).At(85, 75, 2).Condition(2);
  Standard(w, 35, Warp(1080, 26, 37, FaceUpAlt), 101);
}

void Sector112(ScriptWriter& w) {
  static constexpr Cell kRocks[] = {{19, 36}, {23, 38}, {26, 49}, {32, 48}, {66, 45}, {67, 46},
                                    {74, 40}, {71, 36}, {68, 40}, {78, 50}, {81, 62}, {80, 65},
                                    {92, 63}, {85, 69}, {82, 58}, {91, 38}, {63, 33}};
  // Condition 1 is declared before the steps because step 12 refers to it.
  w.Condition(1, IfFlagSet(flags::kHomeAgain));
  // Step 1 marks the place visited before its caption, the reverse of Standard, and step 2 writes
  // no caption at all. Step 12, on layer 1 of step 2's cells under condition 1, is the full
  // Standard run to the same warp.
  w.Step(1).At(32, 65);
  Visited(w, 1);
  CaptionOf(w, 1);
  w.Add(Warp(508, 9, 4, FaceDown));
  w.Last(Music(184));
  w.ExpectNext(5);
  w.Step(2).At(19, 63).At(20, 63);
  Visited(w, 2);
  w.Add(Warp(510, 37, 30, FaceLeft));
  w.Last(Music(56));
  w.ExpectNext(8);
  w.Step(12).At(19, 63, 1).At(20, 63, 1).Condition(1);
  Standard(w, 2, Warp(510, 37, 30, FaceLeft), 56);
  w.ExpectNext(12);
  w.Step(3).At(66, 36).At(67, 36);
  Standard(w, 3, Warp(516, 27, 47, FaceUp), 141);
  w.ExpectNext(16);
  w.Step(4).At(66, 58);
  Standard(w, 4, Warp(536, 9, 14, FaceUp), 36);
  w.ExpectNext(20);
  w.Step(5).At(87, 72).At(88, 72);
  Standard(w, 5, Warp(537, 29, 37, FaceUp), 40);
  w.ExpectNext(24);
  // Step 10 is a different entrance in each world: place 6 at (38, 60) in the first, place 7 at
  // (74, 68) in the second. In the second world, step 11 gives a second way into place 7, and wall
  // event 13 takes the cells listed below.
  if (!SecondWorld(w)) {
    w.Step(10).At(38, 60);
    Standard(w, 6, Warp(1088, 26, 28, FaceUpAlt), 172);
  } else {
    w.Step(10).At(74, 68);
    Standard(w, 7, Warp(820, 13, 34, FaceRightAlt), 152);
    w.ExpectNext(28);
    w.Step(11).At(85, 70);
    Standard(w, 7, Warp(824, 49, 25, FaceLeftAlt), 152);
    EventWriter wall = Wall(w, 13);
    wall.At(74, 67).At(74, 69).At(73, 69).At(75, 67).At(75, 68).At(76, 68).Area(76, 67, 84, 67);
    wall.At(84, 70).At(84, 69).At(85, 69).At(87, 69).At(84, 68);
  }
  FlagObstacles(w, kRocks);
}

void Sector113(ScriptWriter& w) {
  static constexpr Cell kRocks[] = {{21, 36}, {23, 59}, {35, 56}, {32, 48}, {32, 53}, {30, 54}, {27, 40}, {40, 60},
                                    {43, 58}, {52, 32}, {1, 62},  {44, 44}, {12, 63}, {5, 69},  {56, 30}, {71, 6},
                                    {76, 14}, {49, 14}, {34, 17}, {2, 58},  {11, 38}, {21, 9}};
  w.Condition(1, IfFlagSet(flags::kEngineerInCave));
  w.Condition(2, IfFlagSet(flags::kForestWayKnown));
  w.Condition(3, IfFlagSet(flags::kFirstEyeLit));
  // Steps 1 and 2 are two cells of place 8, both into map 549 at different arrival points. Steps
  // 11 and 12 sit on layers 1 and 2 of step 1's cell under conditions 2 and 3. Step 11 has only a
  // warp and music, two commands, so 9 + 2 gives the 11 that follows it.
  w.Step(1).At(29, 78);
  Standard(w, 8, Warp(549, 8, 19, FaceRight), 189);
  w.ExpectNext(5);
  w.Step(2).At(31, 78);
  Standard(w, 8, Warp(549, 20, 21, FaceLeft), 189);
  w.ExpectNext(9);
  w.Step(11).At(29, 78, 1).Condition(2);
  w.Add(Warp(549, 8, 19, FaceRight));
  w.Last(Music(189));
  w.ExpectNext(11);
  w.Step(12).At(29, 78, 2).Condition(3);
  Standard(w, 8, Warp(549, 8, 19, FaceRight), 189);
  w.ExpectNext(15);
  w.Step(3).Area(73, 59, 74, 60);
  Standard(w, 9, Warp(552, 36, 51, FaceUp), 70);
  w.ExpectNext(19);
  w.Step(4).At(86, 59);
  Standard(w, 10, Warp(563, 16, 21, FaceUp), 28);
  w.ExpectNext(23);
  w.Step(5).At(86, 59, 1).Condition(1);
  Standard(w, 10, Warp(564, 16, 21, FaceUp), 28);
  w.ExpectNext(27);
  // This entrance exists when the gatekeeper flag is 1 or in the second world, and the flag alone
  // picks map 1275 over 1251. This block always runs in the second world, so the ExpectNext(31)
  // below counts its four commands on from 27.
  if (w.Flag(flags::kGatekeeperGone) == 1 || SecondWorld(w)) {
    w.Step(6).At(50, 50);
    Standard(w, 11, w.Flag(flags::kGatekeeperGone) == 1 ? Warp(1275, 22, 88, FaceUp) : Warp(1251, 22, 88, FaceUp),
             223);
    w.Inert(7).At(49, 50).At(51, 50);
  }
  if (SecondWorld(w)) {
    w.ExpectNext(31);
    w.Step(8).At(56, 12);
    Standard(w, 12, Warp(1240, 18, 36, FaceUpAlt), 136);
    w.ExpectNext(35);
    w.Step(9).At(20, 66);
    Standard(w, 13, Warp(1430, 11, 27, FaceUpAlt), 118);
    Wall(w, 10).At(50, 49).At(49, 50).At(49, 51).At(51, 50).At(51, 51);
  }
  FlagObstacles(w, kRocks);
}

void Sector114(ScriptWriter& w) {
  if (!SecondWorld(w)) {
    // In the first world, steps 1 and 2 both lead into map 573 for place 14, with caption, visited
    // and warp only: three commands each (1–3, 4–6). Inert event 3 includes the column x 13, y
    // 25–28 between them.
    w.Step(1).At(13, 29);
    CaptionOf(w, 14);
    Visited(w, 14);
    w.Last(Warp(573, 30, 41, FaceUpAlt));
    w.ExpectNext(4);
    w.Step(2).At(13, 24);
    CaptionOf(w, 14);
    Visited(w, 14);
    w.Last(Warp(573, 30, 7, FaceDownAlt));
    w.Inert(3).At(13, 39).Area(13, 25, 13, 28).Area(69, 41, 71, 45).At(14, 77);
    w.ExpectNext(7);
    w.Step(4).At(39, 21);
    Standard(w, 15, Warp(574, 18, 37, FaceUpAlt), 22);
    return;
  }
  // The second world has no steps 1 to 3 entrances. Steps 6, 7 and 8 stand in one column at x 70,
  // rows 45, 44 and 42.
  w.Step(4).At(42, 22);
  Standard(w, 16, Warp(830, 18, 25, FaceUpAlt), 146);
  w.ExpectNext(5);
  w.Step(6).At(70, 45);
  Standard(w, 17, Warp(1170, 15, 35, FaceUpAlt), 167);
  w.ExpectNext(9);
  w.Step(7).At(70, 44);
  Standard(w, 17, Warp(1174, 8, 6, FaceDownAlt), 167);
  w.ExpectNext(13);
  w.Step(8).At(70, 42);
  Standard(w, 18, Warp(1181, 38, 57, FaceUpAlt), 207);
  w.Inert(3).At(37, 47).At(37, 46);
  w.ExpectNext(17);
  w.Step(9).At(85, 67);
  Standard(w, 19, Warp(1435, 12, 33, FaceUpAlt), 81);
  w.ExpectNext(21);
  w.Step(10).At(32, 46);
  Standard(w, 20, Warp(1450, 9, 17, FaceUpAlt), 21);
  w.ExpectNext(25);
  w.Step(11).At(37, 46);
  Standard(w, 20, Warp(1454, 9, 17, FaceUpAlt), 21);
}

void Sector115(ScriptWriter& w) {
  // There are three states: the second world; the first world while the forest flag reads 0, the
  // only state with the entrance and the cover over its 3 x 3 square; and the first world after
  // that flag is set.
  w.Condition(1, IfFlagSet(flags::kForestFallen));
  if (SecondWorld(w)) {
    w.Step(21).At(32, 46);
    Standard(w, 33, Warp(910, 9, 17, FaceDownAlt), 102);
    ZoneBarrier(w, 10, 10, 90, 86);
  } else if (w.Flag(flags::kForestFallen) == 0) {
    w.Step(1).Area(30, 45, 32, 47);
    Standard(w, 32, Warp(620, 49, 57, FaceUpAlt), 209);
    w.Cover(2, 1).Area(30, 45, 32, 47);
  } else {
    // The square where the entrance stood, with the mountain closed over it.
    for (int y = 45; y <= 47; ++y) {
      // The tile ids run 30 apart from row to row: (30, 45) gets 399, (32, 45) gets 401, (30, 46)
      // gets 429, and (32, 47) gets 399 + 60 + 2 = 461.
      for (int x = 30; x <= 32; ++x) w.Tile(x, y, static_cast<int16_t>(399 + 30 * (y - 45) + (x - 30)));
    }
  }
}

void Sector116(ScriptWriter& w) {
  w.Step(1).At(81, 26);
  Standard(w, 36, Warp(1230, 40, 37, FaceLeftAlt), 193);
}

void Sector118(ScriptWriter& w) {
  w.Step(1).Area(56, 40, 57, 41);
  Standard(w, 45, Warp(690, 15, 47, FaceUpAlt), 114);
  // The first entrance stands in both worlds; this early return leaves the first world with only
  // that one.
  if (!SecondWorld(w)) return;
  w.ExpectNext(5);
  w.Step(2).At(56, 38);
  Standard(w, 46, Warp(850, 8, 23, FaceUpAlt), 66);
}

void Sector119(ScriptWriter& w) {
  // Both worlds have an entrance at (47, 44), but to different places: place 42 and map 650 in the
  // first, place 41 and map 1433 in the second.
  if (!SecondWorld(w)) {
    w.Step(1).At(47, 44);
    Standard(w, 42, Warp(650, 16, 25, FaceUpAlt), 127);
    return;
  }
  w.Step(1).At(58, 67);
  Standard(w, 40, Warp(980, 9, 27, FaceUpAlt), 57);
  w.ExpectNext(5);
  w.Step(2).At(47, 44);
  Standard(w, 41, Warp(1433, 10, 23, FaceUpAlt), 205);
}

void Sector121(ScriptWriter& w) {
  if (!SecondWorld(w)) {
    w.Step(1).At(76, 83);
    Standard(w, 47, Warp(729, 17, 33, FaceUpAlt), 91);
    return;
  }
  w.Step(1).At(76, 85);
  Standard(w, 48, Warp(964, 25, 59, FaceUpAlt), 91);
  w.ExpectNext(5);
  w.Step(3).At(68, 62);
  CaptionOf(w, 49);
  Visited(w, 49);
  w.Add(Warp(1090, 29, 41, FaceUpAlt));
  // Added between the warp and the music, which makes step 3 a five-command run.
  w.Add(KeepFieldMusicInBattle(true));
  w.Last(Music(99));
}

void Sector123(ScriptWriter& w) {
  // The branches are tried in order, so in the first world the antagonist flag wins over the
  // captain flag when both read 1. With neither flag set, the first world gets nothing here.
  if (SecondWorld(w)) {
    w.Step(3).At(38, 72);
    Standard(w, 53, Warp(780, 13, 14, FaceUpAlt), 26);
    w.ExpectNext(5);
    w.Step(4).At(50, 67).At(51, 67);
    Standard(w, 54, Warp(782, 11, 57, FaceUpAlt), 109);
    w.ExpectNext(9);
    w.Step(5).At(45, 55);
    Standard(w, 55, Warp(891, 25, 57, FaceUpAlt), 170);
  } else if (w.Flag(flags::kAntagonistAtIsland) == 1) {
    // The ground cleared round the risen object.
    for (int x = 45; x <= 59; ++x) {
      // Clears the 15 x 17 block at x 45–59, y 21–37 to tile 0. That block holds the six cells
      // ObjectEntrance fills next, at x 51–52, y 28–30.
      for (int y = 21; y <= 37; ++y) w.Tile(x, y, 0);
    }
    ObjectEntrance(w, 51, 28);
    CaptionOf(w, 51);
    Visited(w, 51);
    w.Add(Warp(730, 29, 26, FaceLeftAlt));
    w.Add(LandAfterWarp());
    w.Last(Music(122));
  } else if (w.Flag(flags::kCaptainReturned) == 1) {
    w.Tile(52, 29, 240);
    w.Step(1).At(52, 29);
    Standard(w, 52, Warp(714, 14, 18, FaceUpAlt), 128);
  }
}

void Sector142(ScriptWriter& w) {
  w.Step(1).At(35, 17);
  Standard(w, 37, Warp(1150, 23, 6, FaceDownAlt), 19);
  w.ExpectNext(5);
  w.Step(2).At(42, 13);
  Standard(w, 38, Warp(1085, 11, 27, FaceUpAlt), 215);
  if (!SecondWorld(w)) return;
  w.ExpectNext(9);
  w.Step(3).At(26, 43);
  Standard(w, 39, Warp(650, 16, 25, FaceUpAlt), 127);
}

void Sector147(ScriptWriter& w) {
  w.Step(1).At(71, 49);
  Standard(w, 50, Warp(790, 9, 17, FaceUpAlt), 142);
}

void Sector150(ScriptWriter& w) {
  // Nothing at all is written until the summoner flag reads 1. Without the past-world flag, the
  // entrance has no caption or music: it marks place 56 visited, unlocks input and warps with
  // FaceKeep.
  if (w.Flag(flags::kSummonerVanished) != 1) return;
  ObjectEntrance(w, 62, 42);
  if (w.Flag(flags::kPastWorldReached) == 1) {
    Standard(w, 56, Warp(1001, 2, 36, FaceRightAlt), 8);
  } else {
    Visited(w, 56);
    w.Add(UnlockInput());
    w.Last(Warp(1029, 21, 20, FaceKeep));
  }
}

// The vehicles parked on this sector, every one of them.
void ParkedVehicles(ScriptWriter& w) { ParkedVehicleEvents(w, 1, 11); }

// A sector's own content, then the vehicles parked on it.
template <void (*Content)(ScriptWriter&)>
void WithParkedVehicles(ScriptWriter& w) {
  // Content runs first, so the sector's conditions, events and commands are written before the
  // vehicle events.
  Content(w);
  ParkedVehicles(w);
}

// Ids come in pairs N and N + 25 that share one function; 142, 147 and 150 stand alone. An id
// listed twice would leave MakeSectorBlocks keeping the later entry. The third field, 0, of 111
// and 136 is copied into the final table unchanged.
constexpr MapBlock kSectorContent[] = {
    {102, WithParkedVehicles<Sector102>},    {127, WithParkedVehicles<Sector102>},
    {106, WithParkedVehicles<Sector106>},    {131, WithParkedVehicles<Sector106>},
    {107, WithParkedVehicles<Sector107>},    {132, WithParkedVehicles<Sector107>},
    {108, WithParkedVehicles<Sector108>},    {133, WithParkedVehicles<Sector108>},
    {109, WithParkedVehicles<Sector109>},    {134, WithParkedVehicles<Sector109>},
    {110, WithParkedVehicles<Sector110>},    {135, WithParkedVehicles<Sector110>},
    {111, WithParkedVehicles<Sector111>, 0}, {136, WithParkedVehicles<Sector111>, 0},
    {112, WithParkedVehicles<Sector112>},    {137, WithParkedVehicles<Sector112>},
    {113, WithParkedVehicles<Sector113>},    {138, WithParkedVehicles<Sector113>},
    {114, WithParkedVehicles<Sector114>},    {139, WithParkedVehicles<Sector114>},
    {115, WithParkedVehicles<Sector115>},    {140, WithParkedVehicles<Sector115>},
    {116, WithParkedVehicles<Sector116>},    {141, WithParkedVehicles<Sector116>},
    {118, WithParkedVehicles<Sector118>},    {143, WithParkedVehicles<Sector118>},
    {119, WithParkedVehicles<Sector119>},    {144, WithParkedVehicles<Sector119>},
    {121, WithParkedVehicles<Sector121>},    {146, WithParkedVehicles<Sector121>},
    {123, WithParkedVehicles<Sector123>},    {148, WithParkedVehicles<Sector123>},
    {142, WithParkedVehicles<Sector142>},    {147, WithParkedVehicles<Sector147>},
    {150, WithParkedVehicles<Sector150>},
};

// Every sector 100..150 has a block: its content, or only its parked
// vehicles.
constexpr std::array<MapBlock, 51> MakeSectorBlocks() {
  // Every id starts with only ParkedVehicles. A kSectorContent entry with the same id then
  // replaces that block whole.
  std::array<MapBlock, 51> blocks{};
  for (int16_t id = 100; id <= 150; ++id) {
    MapBlock b{id, ParkedVehicles};
    for (const MapBlock& c : kSectorContent) {
      if (c.map_id == id) b = c;
    }
    // The index id - 100 puts 100 at slot 0 and 150 at slot 50, so all 51 slots are filled and the
    // array stays ordered by id.
    blocks[static_cast<size_t>(id - 100)] = b;
  }
  return blocks;
}

// Evaluated at compile time; the table has static storage.
constexpr std::array<MapBlock, 51> kSectors = MakeSectorBlocks();

}  // namespace

// The span views kSectors, which lives for the whole program.
std::span<const MapBlock> WorldSectorsBlocks() { return kSectors; }

}  // namespace qrzt
