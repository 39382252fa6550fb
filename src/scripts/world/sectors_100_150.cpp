// The world-map sectors 100..150: each sector's entrances, obstacles, walls
// and story-dependent tiles, then, on every sector, the vehicles parked on
// it. Most blocks serve one sector in both worlds (ids N and N + 25) and
// choose by flag 218, which is set once the world has changed.
#include <span>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/story_flags.h"

namespace qrzt {

namespace {

// Sprite ids used by Obstacles and ZoneBarrier.
constexpr int16_t LookRock = 1034;
constexpr int16_t LookBarrier = 1351;
constexpr int16_t TriggerObject = 1000;  // drawn and blocking, no walker

// True only when the flag reads exactly 1; each call reads the flag again.
bool SecondWorld(ScriptWriter& w) { return w.Flag(flags::kSecondWorld) == 1; }

// Writes three decimal digits, hundreds first: place 56 gives "056" and place 1 gives "001".
std::string PlaceText(int place) {
  return std::string(1, static_cast<char>('0' + place / 100)) + static_cast<char>('0' + place / 10 % 10) +
         static_cast<char>('0' + place % 10);
}

// The entrance's runs: the caption, the place marked visited (chained), and
// the warp and music in the order the entrance has them.
void Caption(ScriptWriter& w, int place) { w.Add(OpCaption, names::Place(place)); }
// The visited command takes the zero-padded digits from PlaceText, while Caption takes the name
// from names::Place.
void Visited(ScriptWriter& w, int place) { w.Chain(OpPlaceVisited, PlaceText(place)); }

// The standard entrance: caption, visited, warp, and last the music.
void Standard(ScriptWriter& w, int place, const char* warp, const char* music) {
  // Four commands in this order, with the caption and the visited mark naming the same place.
  Caption(w, place);
  Visited(w, place);
  w.Add(OpWarp, warp);
  w.Last(OpMusic, music);
}

struct Cell {
  int16_t x, y;
};

// Obstacles: drawn, blocking, nothing to start.
void Obstacles(ScriptWriter& w, int e, std::span<const Cell> cells) {
  // Every cell joins the one event e, and only then are its sprite and trigger set, once for all
  // cells.
  EventWriter ev = w.Event(e);
  for (const Cell& c : cells) ev.At(c.x, c.y);
  ev.Sprite(LookRock).Trigger(TriggerObject);
}

// The rocks that stand until flag 78 is set, written last in their block.
void FlagObstacles(ScriptWriter& w, std::span<const Cell> cells) {
  // Event 399 is written only while the sea flag reads 0. Each of its four callers calls it last.
  if (w.Flag(flags::kSeaCalm) == 0) Obstacles(w, 399, cells);
}

// Walls: nothing drawn, blocking like a character, examined to no effect.
EventWriter Wall(ScriptWriter& w, int e) { return w.Event(e).Sprite(LookBlocker).Trigger(TriggerExamine); }

// The zone barrier: every tile of zone 24 in the rectangle blocks while
// flag 369 is clear.
void ZoneBarrier(ScriptWriter& w, int x0, int y0, int x1, int y1) {
  // The rectangle includes both ends: Sector115's (10, 10, 90, 86) tests 81 x 77 = 6237 cells, and
  // each matching cell joins event 10 on layer 0. With the barrier flag set, the loops still run
  // but add nothing.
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
  constexpr int16_t kLooks[] = {1059, 1060, 1084, 1085, 1109, 1110};
  for (int k = 0; k < 6; ++k) {
    // For k = 0..5, k % 2 is the column and k / 2 the row, so Sector150's (62, 42) puts events
    // 14..19 on x 62–63, y 42–44.
    w.Event(14 + k).At(x0 + k % 2, y0 + k / 2).Sprite(kLooks[k]).Trigger(TriggerExamine).Commands();
  }
}

void Sector102(ScriptWriter& w) {
  w.Step(1).At(82, 73);
  Standard(w, 43, "0670 025 047 7 1", "088");
  w.Step(2).At(15, 74);
  Standard(w, 44, "0713 020 028 7 1", "124");
}

void Sector106(ScriptWriter& w) {
  // The warp comes first, then the caption and visited mark; the music stays last.
  w.Step(1).At(27, 21);
  w.Add(OpWarp, "0631 016 024 7 1");
  Caption(w, 30);
  Visited(w, 30);
  w.Last(OpMusic, "230");
}

void Sector107(ScriptWriter& w) {
  static constexpr Cell kRocks[] = {{80, 66}, {76, 70}, {68, 76}, {63, 78}, {47, 80}, {41, 74}, {34, 72}, {48, 64},
                                    {62, 59}, {77, 55}, {74, 65}, {84, 38}, {95, 69}, {98, 49}, {92, 56}};
  static constexpr Cell kFixed[] = {{83, 25}, {82, 26}, {26, 21}, {26, 22}};
  w.Step(1).At(68, 33);
  Standard(w, 23, SecondWorld(w) ? "0811 010 017 7 1" : "0711 010 017 7 1", "104");
  // In the first world the four kFixed cells block under event 498. In the second, the barrier
  // covers zone 24 of the 18..50 by 18..46 rectangle instead.
  if (!SecondWorld(w)) Obstacles(w, 498, kFixed);
  if (SecondWorld(w)) ZoneBarrier(w, 18, 18, 50, 46);
  w.Step(4).At(33, 35);
  w.Add(OpWarp, "0940 032 015 1 1");
  Caption(w, 24);
  Visited(w, 24);
  w.Add(OpSpecial, "16");
  w.Last(OpMusic, "108");
  FlagObstacles(w, kRocks);
}

void Sector108(ScriptWriter& w) {
  static constexpr Cell kRocks[] = {{24, 76}, {32, 75}, {39, 76}, {52, 76}, {63, 71}, {66, 67}, {77, 74},
                                    {80, 62}, {71, 53}, {37, 20}, {47, 79}, {58, 41}, {53, 37}, {40, 44},
                                    {30, 46}, {29, 23}, {21, 89}, {29, 80}, {71, 86}, {76, 94}, {49, 94},
                                    {34, 97}, {4, 38},  {64, 35}, {65, 36}, {15, 69}, {18, 49}, {12, 56}};
  w.Step(1).At(10, 79);
  // The layer-1 step 2 on step 1's cell applies only under condition 1 and carries its own warp.
  // Wall event 3 takes the tile just above, at (10, 78).
  if (!SecondWorld(w)) {
    Standard(w, 21, "0590 018 024 7 1", "050");
    w.Condition(1, CondFlagSet, "0065");
    w.Step(2).At(10, 79, 1).Condition(1);
    Standard(w, 21, "0591 018 024 7 1", "050");
    Wall(w, 3).At(10, 78);
  } else {
    Standard(w, 21, "0870 018 024 7 1", "050");
    w.Step(2).At(78, 42);
    Standard(w, 22, "1432 009 016 7 1", "137");
  }
  FlagObstacles(w, kRocks);
}

void Sector109(ScriptWriter& w) {
  w.Step(1).At(33, 68).At(34, 68);
  Standard(w, 25, "0580 012 037 7 1", "062");
  w.Step(2).Area(43, 20, 44, 21);
  Standard(w, 26, "0602 029 047 7 1", "060");
  // Step 3 chains the music straight after the visited mark and puts the warp last, not the music.
  // Step 4 picks one of two warp strings by world.
  w.Step(3).At(35, 33);
  Caption(w, 27);
  Visited(w, 27);
  w.Chain(OpMusic, "025");
  w.Last(OpWarp, "0612 009 016 7 1");
  w.Step(4).At(45, 68);
  Caption(w, 28);
  Visited(w, 28);
  w.Add(OpSetFlag, "2042 1");
  w.Add(OpWarp, SecondWorld(w) ? "0938 012 006 1 1" : "0937 012 006 1 1");
  w.Last(OpMusic, "123");
  w.Step(5).At(63, 88);
  Caption(w, 29);
  Visited(w, 29);
  w.Add(OpSetFlag, "2042 0");
  w.Add(OpSetFlag, "2016 0");
  w.Add(OpSetFlag, "2024 1");
  w.Add(OpWarp, "0930 020 007 1 1");
  w.Last(OpMusic, "123");
}

void Sector110(ScriptWriter& w) {
  w.Step(1).At(88, 18).At(89, 18);
  Standard(w, 31, "0641 016 037 7 1", "052");
}

// Its commands start at 0.
void Sector111(ScriptWriter& w) {
  // Step 21 serves both worlds. In the second, steps 22 and 23 sit on layers 1 and 2 of the same
  // cell under conditions 1 and 2, and differ from step 21 only in the music string.
  w.Step(21).At(85, 75);
  if (!SecondWorld(w)) {
    Standard(w, 34, "1087 011 021 7 1", "137");
    return;
  }
  w.Condition(1, CondFlagSet, "148");
  w.Condition(2, CondFlagSet, "149");
  Standard(w, 35, "1080 026 037 7 1", "101");
  w.Step(22).At(85, 75, 1).Condition(1);
  Standard(w, 35, "1080 026 037 7 1", "053");
  w.Step(23).At(85, 75, 2).Condition(2);
  Standard(w, 35, "1080 026 037 7 1", "101");
}

void Sector112(ScriptWriter& w) {
  static constexpr Cell kRocks[] = {{19, 36}, {23, 38}, {26, 49}, {32, 48}, {66, 45}, {67, 46},
                                    {74, 40}, {71, 36}, {68, 40}, {78, 50}, {81, 62}, {80, 65},
                                    {92, 63}, {85, 69}, {82, 58}, {91, 38}, {63, 33}};
  // Condition 1 exists before step 12 refers to it. Step 1 writes visited before the caption, and
  // step 2 has no caption. Step 12 repeats step 2's warp as a full Standard run on layer 1.
  w.Condition(1, CondFlagSet, "0001");
  w.Step(1).At(32, 65);
  Visited(w, 1);
  Caption(w, 1);
  w.Add(OpWarp, "0508 009 004 2 1");
  w.Last(OpMusic, "184");
  w.Step(2).At(19, 63).At(20, 63);
  Visited(w, 2);
  w.Add(OpWarp, "0510 037 030 4 1");
  w.Last(OpMusic, "056");
  w.Step(12).At(19, 63, 1).At(20, 63, 1).Condition(1);
  Standard(w, 2, "0510 037 030 4 1", "056");
  w.Step(3).At(66, 36).At(67, 36);
  Standard(w, 3, "0516 027 047 8 1", "141");
  w.Step(4).At(66, 58);
  Standard(w, 4, "0536 009 014 8 1", "036");
  w.Step(5).At(87, 72).At(88, 72);
  Standard(w, 5, "0537 029 037 8 1", "040");
  // In the second world, steps 10 and 11 both enter place 7, and wall event 13 takes the listed
  // cells, including the run x 76–84 on row 67.
  if (!SecondWorld(w)) {
    w.Step(10).At(38, 60);
    Standard(w, 6, "1088 026 028 7 1", "172");
  } else {
    w.Step(10).At(74, 68);
    Standard(w, 7, "0820 013 034 5 1", "152");
    w.Step(11).At(85, 70);
    Standard(w, 7, "0824 049 025 3 1", "152");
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
  w.Condition(1, CondFlagSet, "0050");
  w.Condition(2, CondFlagSet, "0039");
  w.Condition(3, CondFlagSet, "0040");
  w.Step(1).At(29, 78);
  Standard(w, 8, "0549 008 019 6 1", "189");
  w.Step(2).At(31, 78);
  Standard(w, 8, "0549 020 021 4 1", "189");
  w.Step(11).At(29, 78, 1).Condition(2);
  w.Add(OpWarp, "0549 008 019 6 1");
  w.Last(OpMusic, "189");
  w.Step(12).At(29, 78, 2).Condition(3);
  Standard(w, 8, "0549 008 019 6 1", "189");
  w.Step(3).Area(73, 59, 74, 60);
  Standard(w, 9, "0552 036 051 8 1", "070");
  w.Step(4).At(86, 59);
  Standard(w, 10, "0563 016 021 8 1", "028");
  w.Step(5).At(86, 59, 1).Condition(1);
  Standard(w, 10, "0564 016 021 8 1", "028");
  // This runs when flag 304 reads 1 or in the second world; flag 304 alone decides which of the
  // two warp strings is used.
  if (w.Flag(304) == 1 || SecondWorld(w)) {
    w.Step(6).At(50, 50);
    Standard(w, 11, w.Flag(304) == 1 ? "1275 022 088 8 1" : "1251 022 088 8 1", "223");
    // Inert event 7 takes the cells on either side of the entrance at (50, 50).
    w.Inert(7).At(49, 50).At(51, 50);
  }
  if (SecondWorld(w)) {
    w.Step(8).At(56, 12);
    Standard(w, 12, "1240 018 036 7 1", "136");
    w.Step(9).At(20, 66);
    Standard(w, 13, "1430 011 027 7 1", "118");
    Wall(w, 10).At(50, 49).At(49, 50).At(49, 51).At(51, 50).At(51, 51);
  }
  FlagObstacles(w, kRocks);
}

void Sector114(ScriptWriter& w) {
  // The first world's steps 1 and 2 both name place 14 and have no music; the block ends with its
  // own return.
  if (!SecondWorld(w)) {
    w.Step(1).At(13, 29);
    Caption(w, 14);
    Visited(w, 14);
    w.Last(OpWarp, "0573 030 041 7 1");
    w.Step(2).At(13, 24);
    Caption(w, 14);
    Visited(w, 14);
    w.Last(OpWarp, "0573 030 007 1 1");
    w.Inert(3).At(13, 39).Area(13, 25, 13, 28).Area(69, 41, 71, 45).At(14, 77);
    w.Step(4).At(39, 21);
    Standard(w, 15, "0574 018 037 7 1", "022");
    return;
  }
  w.Step(4).At(42, 22);
  Standard(w, 16, "0830 018 025 7 1", "146");
  w.Step(6).At(70, 45);
  Standard(w, 17, "1170 015 035 7 1", "167");
  w.Step(7).At(70, 44);
  Standard(w, 17, "1174 008 006 1 1", "167");
  w.Step(8).At(70, 42);
  Standard(w, 18, "1181 038 057 7 1", "207");
  w.Inert(3).At(37, 47).At(37, 46);
  w.Step(9).At(85, 67);
  Standard(w, 19, "1435 012 033 7 1", "081");
  w.Step(10).At(32, 46);
  Standard(w, 20, "1450 009 017 7 1", "021");
  w.Step(11).At(37, 46);
  Standard(w, 20, "1454 009 017 7 1", "021");
}

void Sector115(ScriptWriter& w) {
  w.Condition(1, CondFlagSet, "103");
  if (SecondWorld(w)) {
    w.Step(21).At(32, 46);
    Standard(w, 33, "0910 009 017 1 1", "102");
    ZoneBarrier(w, 10, 10, 90, 86);
  } else if (w.Flag(103) == 0) {
    w.Step(1).Area(30, 45, 32, 47);
    Standard(w, 32, "0620 049 057 7 1", "209");
    w.Cover(2, 1).Area(30, 45, 32, 47);
  } else {
    // The square where the entrance stood, with the mountain closed over it.
    for (int y = 45; y <= 47; ++y) {
      // Each row of the square starts 30 ids after the one above: (31, 46) gives 399 + 30 + 1 =
      // 430.
      for (int x = 30; x <= 32; ++x) w.Tile(x, y, static_cast<int16_t>(399 + 30 * (y - 45) + (x - 30)));
    }
  }
}

void Sector116(ScriptWriter& w) {
  w.Step(1).At(81, 26);
  Standard(w, 36, "1230 040 037 3 1", "193");
}

void Sector118(ScriptWriter& w) {
  w.Step(1).Area(56, 40, 57, 41);
  Standard(w, 45, "0690 015 047 7 1", "114");
  if (!SecondWorld(w)) return;
  w.Step(2).At(56, 38);
  Standard(w, 46, "0850 008 023 7 1", "066");
}

void Sector119(ScriptWriter& w) {
  if (!SecondWorld(w)) {
    w.Step(1).At(47, 44);
    Standard(w, 42, "0650 016 025 7 1", "127");
    return;
  }
  w.Step(1).At(58, 67);
  Standard(w, 40, "0980 009 027 7 1", "057");
  w.Step(2).At(47, 44);
  Standard(w, 41, "1433 010 023 7 1", "205");
}

void Sector121(ScriptWriter& w) {
  if (!SecondWorld(w)) {
    w.Step(1).At(76, 83);
    Standard(w, 47, "0729 017 033 7 1", "091");
    return;
  }
  w.Step(1).At(76, 85);
  Standard(w, 48, "0964 025 059 7 1", "091");
  w.Step(3).At(68, 62);
  Caption(w, 49);
  Visited(w, 49);
  w.Add(OpWarp, "1090 029 041 7 1");
  w.Add(OpKeepFieldMusic, "1");
  w.Last(OpMusic, "099");
}

void Sector123(ScriptWriter& w) {
  if (SecondWorld(w)) {
    w.Step(3).At(38, 72);
    Standard(w, 53, "0780 013 014 7 1", "026");
    w.Step(4).At(50, 67).At(51, 67);
    Standard(w, 54, "0782 011 057 7 1", "109");
    w.Step(5).At(45, 55);
    Standard(w, 55, "0891 025 057 7 1", "170");
  } else if (w.Flag(172) == 1) {
    // The ground cleared round the risen object.
    for (int x = 45; x <= 59; ++x) {
      // Sets 15 x 17 = 255 tiles to 0 before the object's six events are placed among them.
      for (int y = 21; y <= 37; ++y) w.Tile(x, y, 0);
    }
    ObjectEntrance(w, 51, 28);
    Caption(w, 51);
    Visited(w, 51);
    w.Add(OpWarp, "0730 029 026 3 1");
    w.Add(OpSpecial, "07");
    w.Last(OpMusic, "122");
  } else if (w.Flag(147) == 1) {
    w.Tile(52, 29, 240);
    w.Step(1).At(52, 29);
    Standard(w, 52, "0714 014 018 7 1", "128");
  }
}

void Sector142(ScriptWriter& w) {
  w.Step(1).At(35, 17);
  Standard(w, 37, "1150 023 006 1 1", "019");
  w.Step(2).At(42, 13);
  Standard(w, 38, "1085 011 027 7 1", "215");
  if (!SecondWorld(w)) return;
  w.Step(3).At(26, 43);
  Standard(w, 39, "0650 016 025 7 1", "127");
}

void Sector147(ScriptWriter& w) {
  w.Step(1).At(71, 49);
  Standard(w, 50, "0790 009 017 7 1", "142");
}

void Sector150(ScriptWriter& w) {
  // Flag 11 must read 1 for anything to appear. Flag 22 then picks between the full Standard
  // entrance and a run of visited, the input-lock command and the warp, with no caption or music.
  if (w.Flag(11) != 1) return;
  ObjectEntrance(w, 62, 42);
  if (w.Flag(22) == 1) {
    Standard(w, 56, "1001 002 036 5 1", "008");
  } else {
    Visited(w, 56);
    w.Add(OpLockInput, "0");
    w.Last(OpWarp, "1029 021 020 0 1");
  }
}

// The vehicles parked on this sector: the boarding event of each copy on
// layer 0 and, for the vehicles that have one, the cover that holds while
// the party rides that very vehicle. The vehicle conditions come first.
void ParkedVehicles(ScriptWriter& w) {
  // Conditions 99, 98, 97 and 96 belong to vehicles 1 to 4 (100 - v), with texts "0001" to "0004".
  for (int v = 1; v <= 4; ++v) w.Condition(100 - v, CondVehicle, "000" + std::to_string(v));
  for (int v = 1; v <= 11; ++v) {
    // Vehicle v boards through event 100 + v and its script at 900 + 5 * (v - 1): vehicle 1 uses
    // event 101 and script 900, and vehicle 11 uses event 111 and script 950.
    const int board = 100 + v;
    const int first = 900 + 5 * (v - 1);
    // Each parked cell of v joins the same board event on layer 0. A vehicle whose ParkedCells
    // comes back empty writes nothing.
    for (const auto& [x, y] : w.ParkedCells(v)) {
      w.Event(board).At(x, y, 0).Trigger(TriggerExamine).Script(first);
      switch (v) {
        case 1:
          w.Event(board).Sprite(56);
          w.Put(first, OpBoardVehicle, "001");
          // Vehicle 1's layer-1 event is 121 under condition 99, its own condition from the loop
          // above. Vehicles 3 and 4 pair 123 with 97 and 124 with 96 the same way, but with a step
          // trigger.
          w.Event(121).At(x, y, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(99);
          break;
        // Vehicle 2 gets a sprite but no boarding command or layer-1 event. Vehicles 5 to 11 fall
        // to default and keep only the examined event and its script number.
        case 2: w.Event(board).Sprite(57); break;
        case 3:
          w.Event(board).Sprite(1046).Trigger(3).Passage(3);
          w.Put(first, OpBoardVehicle, "003");
          w.Event(123).At(x, y, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(97);
          break;
        case 4:
          w.Event(board).Sprite(1054).Trigger(3).Passage(3);
          w.Put(first, OpBoardVehicle, "004");
          w.Event(124).At(x, y, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(96);
          break;
        default: break;
      }
    }
  }
}

constexpr MapBlock kSectors[] = {
    {102, Sector102}, {127, Sector102}, {106, Sector106},    {131, Sector106},    {107, Sector107},
    {132, Sector107}, {108, Sector108}, {133, Sector108},    {109, Sector109},    {134, Sector109},
    {110, Sector110}, {135, Sector110}, {111, Sector111, 0}, {136, Sector111, 0}, {112, Sector112},
    {137, Sector112}, {113, Sector113}, {138, Sector113},    {114, Sector114},    {139, Sector114},
    {115, Sector115}, {140, Sector115}, {116, Sector116},    {141, Sector116},    {118, Sector118},
    {143, Sector118}, {119, Sector119}, {144, Sector119},    {121, Sector121},    {146, Sector121},
    {123, Sector123}, {148, Sector123}, {142, Sector142},    {147, Sector147},    {150, Sector150},
};

}  // namespace

void AreaScript100To150(Game& g, int16_t map_id) {
  // The map's own block is built first. Then a fresh writer on the same map adds the parked
  // vehicles, so every map id this is called with gets them, whether or not kSectors lists it.
  BuildMapBlock(g, map_id, kSectors);
  ScriptWriter w(g, map_id);
  ParkedVehicles(w);
}

}  // namespace qrzt
