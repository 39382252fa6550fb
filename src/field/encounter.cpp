/*
 * Decides when a field battle comes and which formation it uses. MapEnteredFrame loads the chip
 * set and, unless the player moves between two world sectors, re-arms the step counter through
 * ResetEncounterCount, which draws a new threshold from the map's EncounterRange and carries over
 * saved steps. ChooseEncounterFormation then takes a forced formation from GameVars, a zone band
 * for world sectors and the sky map, or a weighted pick from the map's LocalEncounterTable.
 * PickZoneFormation remaps zones for the vehicle and the second world; the Pick* helpers choose
 * among formations already fought.
 */
#include "field/encounter.h"

#include <optional>
#include <span>

#include "field/map_load.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"
#include "frame/story_flags.h"

namespace qrzt {

namespace {

// A threshold that marks no battles; ResetEncounterCount also tests the saved threshold against
// it.
constexpr int16_t kNoEncounters = 10000;

bool IsWorldSector(int id) { return id >= 101 && id <= 150; }

// One band of a zone's table: the formation for r up to and including last.
struct Band {
  // Bounds are inclusive and ascending, so the first band with r <= last wins: in zone 2, r = 45
  // gives formation 14.
  int8_t last;
  int16_t formation;
};

// The formation bands of a zone (r 0..99), empty for a zone without battles.
std::span<const Band> ZoneBands(int32_t zone) {
  static constexpr Band kM3[] = {{19, 63}, {39, 64}, {59, 66}, {79, 65}, {99, 67}};
  static constexpr Band kM2[] = {{29, 46}, {49, 47}, {69, 48}, {99, 49}};
  static constexpr Band kM1[] = {{29, 44}, {49, 45}, {69, 46}, {99, 47}};
  static constexpr Band k0[] = {{29, 59}, {59, 60}, {69, 61}, {99, 62}};
  static constexpr Band k1[] = {{29, 13}, {59, 12}, {99, 11}};
  static constexpr Band k2[] = {{19, 13}, {49, 14}, {69, 15}, {99, 16}};
  static constexpr Band k3[] = {{19, 25}, {49, 24}, {69, 27}, {99, 26}};
  static constexpr Band k4[] = {{29, 34}, {49, 35}, {69, 36}, {99, 37}};
  static constexpr Band k8[] = {{29, 58}, {49, 59}, {69, 60}, {99, 61}};
  static constexpr Band k10[] = {{19, 102}, {29, 103}, {59, 60}, {69, 61}, {99, 62}};
  static constexpr Band k12[] = {{29, 83}, {59, 84}, {69, 85}, {99, 86}};
  static constexpr Band k13[] = {{24, 153}, {49, 154}, {74, 155}, {99, 157}};
  static constexpr Band k14[] = {{19, 153}, {39, 154}, {59, 155}, {79, 156}, {99, 157}};
  static constexpr Band k15[] = {{14, 173}, {29, 174}, {44, 175}, {59, 176}, {74, 177}, {84, 178}, {99, 179}};
  static constexpr Band k16[] = {{19, 233}, {39, 234}, {59, 235}, {79, 236}, {99, 237}};
  static constexpr Band k17[] = {{29, 265}, {39, 13}, {59, 14}, {79, 15}, {99, 16}};
  static constexpr Band k18[] = {{99, 265}};
  static constexpr Band k19[] = {{29, 294}, {59, 295}, {99, 296}};
  static constexpr Band k20[] = {{14, 365}, {29, 366}, {44, 367}, {59, 368}, {79, 369}, {99, 370}};
  static constexpr Band k21[] = {{14, 166}, {29, 167}, {44, 168}, {59, 169}, {79, 170}, {99, 171}};
  static constexpr Band k26[] = {{24, 501}, {49, 502}, {72, 503}, {96, 504}, {99, 505}};
  static constexpr Band k1001[] = {{14, 268}, {29, 269}, {49, 270}, {74, 271}, {99, 272}};
  static constexpr Band k1002[] = {{24, 315}, {49, 316}, {74, 317}, {99, 318}};
  static constexpr Band k1003[] = {{24, 319}, {49, 320}, {74, 321}, {99, 322}};
  // Some zones share a table (0 and 9, 4..7, 10 and 11, 15 and 24); a zone with no table gets an
  // empty span, and PickZoneFormation then returns 5.
  switch (zone) {
    case -3: return kM3;
    case -2: return kM2;
    case -1: return kM1;
    case 0:
    case 9: return k0;
    case 1: return k1;
    case 2: return k2;
    case 3: return k3;
    case 4:
    case 5:
    case 6:
    case 7: return k4;
    case 8: return k8;
    case 10:
    case 11: return k10;
    case 12: return k12;
    case 13: return k13;
    case 14: return k14;
    case 15:
    case 24: return k15;
    case 16: return k16;
    case 17: return k17;
    case 18: return k18;
    case 19: return k19;
    case 20: return k20;
    case 21: return k21;
    case 26: return k26;
    case 1001: return k1001;
    case 1002: return k1002;
    case 1003: return k1003;
    default: return {};
  }
}

// The sky map's upper zone: chips 399-401, 429-431, 459-461.
bool UpperSkyChip(int c) {
  // Rows start at 399, 429 and 459, each three chips wide.
  for (int row = 399; row <= 459; row += 30) {
    if (c >= row && c <= row + 2) return true;
  }
  return false;
}

// Picks one of the fought formations that pass the test, at random in id
// order; formation 0 when none does. 7 when the pick's row is empty.
template <typename Test>
int16_t PickFought(Game& g, Test test) {
  const FormationData& t = g.db.FormationTable;
  const auto& fought = g.play.FormationBattleCount;
  // A candidate has been fought at least once, has BattleKind 0 and passes the caller's test.
  const auto candidate = [&](int f) {
    return fought[static_cast<size_t>(f)] > 0 && t.BattleKind(f) == 0 && test(f);
  };
  int n = 0;
  for (int f = 0; f < FormationData::Rows; ++f) n += candidate(f) ? 1 : 0;
  // The draw is made even when no formation qualifies, so the draw count stays the same.
  const int pick = RandomBelow(g.rnd, n);
  int16_t result = 0;
  for (int f = 0, k = 0; f < FormationData::Rows; ++f) {
    if (!candidate(f)) continue;
    if (k++ == pick) {
      result = static_cast<int16_t>(f);
      break;
    }
  }
  return t.Music(result) == 0 ? int16_t{7} : result;
}

}  // namespace

void MapEnteredFrame(Game& g) {
  LoadMapChipset(g, g.field.ChipsetId);
  g.frame.GameMode = ModeField;
  // Between world sectors the counters simply carry on.
  if (!(IsWorldSector(g.play.CurrentMapId) && IsWorldSector(g.field.PreviousMapId))) ResetEncounterCount(g);
}

void ResetEncounterCount(Game& g) {
  WorldState& w = g.world;
  const auto& vars = g.GameVars;
  // Doubled: a generated dungeon's {300, 400} becomes 600..800.
  int32_t lo = 2 * w.EncounterRange[0];
  int32_t hi = 2 * w.EncounterRange[1];
  if (vars[Vehicle] == 1) {
    lo = 100;
    hi = 128;
  }
  // A scaled draw over the span plus lo, rounded half to even and wrapped to 16 bits.
  w.EncounterThreshold = Wrap16(RoundHalfEven(RandomTimes(g.rnd, hi - lo) + lo));
  w.EncounterSteps = 0;
  if (w.SavedEncounterSteps > 0) {
    if (w.EncounterThreshold > w.SavedEncounterSteps) {
      w.EncounterSteps = w.SavedEncounterSteps;
    } else {
      // One to three steps short of a battle.
      w.EncounterSteps = Wrap16(w.EncounterThreshold - RandomBelow(g.rnd, 3) - 1);
    }
  }
  // A saved no-battle threshold discards any carried steps.
  if (w.SavedEncounterThreshold == kNoEncounters) w.EncounterSteps = 0;
  w.SavedEncounterSteps = 0;
  // Saved values are used once, then cleared.
  w.SavedEncounterThreshold = 0;
  // A range whose top is 0 disables battles on this map.
  if (w.EncounterRange[1] == 0) w.EncounterThreshold = kNoEncounters;
  if (vars[NoEncounters] == 1 || g.settings.NormalPlay == 0 || vars[Vehicle] == 2) {
    w.EncounterThreshold = kNoEncounters;
  }
}

std::optional<int16_t> ChooseEncounterFormation(Game& g) {
  auto& vars = g.GameVars;
  const PlayState& p = g.play;
  // A forced formation: an event battle, the colosseum, a trial room.
  if (vars[ForcedFormation] > 0) {
    if (vars[ForcedFormation] == 513) {
      // The pick is written back into ForcedFormation, so the 513 marker is gone after this call.
      vars[ForcedFormation] = PickTrialFormation10(g);
      vars[DrawnPrize] = 1;
    } else {
      vars[DrawnPrize] = 0;
    }
    if (vars[ForcedFormation] == 514) {
      vars[ForcedFormation] = PickTrialFormation30(g);
      vars[DrawnPrize] = 1;
    }
    return Wrap16(vars[ForcedFormation]);
  }
  // The world's zones, and the sky map.
  const int16_t id = p.CurrentMapId;
  if (id > 100 && id <= 200) {
    // Map 137 gives k 36, world 1, column 1 and row 2, so the zone is read at (100 + MapX, 200 +
    // MapY) on layer 1.
    const int k = id - 101;
    const int world = IDiv(k, 25);
    const int column = Mod(Mod(k, 25), 5);
    const int row = IDiv(Mod(k, 25), 5);
    return PickZoneFormation(g, g.world.WorldZoneMap.Get(100 * column + p.MapX, 100 * row + p.MapY, world));
  }
  if (id == 1001) return PickZoneFormation(g, 1001);
  // The map's weighted list, up to the first entry without a formation.
  const auto& list = g.field.LocalEncounterTable;
  int32_t sum = 0;
  int entries = 0;
  while (entries < list.Rows && list(entries, 1) != 0) sum += list(entries++, 0);
  if (sum <= 0) return std::nullopt;
  // Weights 30 and 70 sum to 100; t = 45 passes the first entry (30) and picks the second (100).
  const int32_t t = RoundHalfEven(RandomTimes(g.rnd, sum));
  int32_t running = 0;
  for (int i = 0; i < entries; ++i) {
    running += list(i, 0);
    if (running >= t) return list(i, 1);
  }
  return std::nullopt;
}

int16_t PickZoneFormation(Game& g, int32_t zone) {
  // r is drawn first on every call, even for zone 25, which does not use it.
  const int r = RandomBelow(g.rnd, 100);
  const auto& vars = g.GameVars;
  const PlayState& p = g.play;
  // The sky map's zone 1001 is never remapped for the vehicle or the second world.
  if (zone != 1001) {
    const bool second_world = g.EventFlags[flags::kSecondWorld] == 1;
    if (vars[Vehicle] == 1 && second_world) {
      if (zone == 0) {
        switch (p.CurrentMapId) {
          case 132:
          case 133:
          case 134:
          case 137:
          case 138:
          case 139: zone = 16; break;
          default: zone = 26; break;
        }
      } else {
        zone = 16;
      }
    } else if (vars[Vehicle] == 1) {
      // Without the second world, vehicle 1 folds the zones: 3 becomes -1, 6 becomes -2, 8 becomes
      // -3.
      if (zone == 0) {
        zone = -3;
      } else if (zone <= 5) {
        zone = -1;
      } else if (zone <= 7) {
        zone = -2;
      } else {
        zone = -3;
      }
    } else if (zone == 0 && second_world) {
      zone = 19;
    }
  }
  // Inside this box the chip under the player picks the upper (1003) or lower (1002) sky table.
  if (zone == 1001 && p.MapY >= 35 && p.MapY <= 52 && p.MapX >= 51 && p.MapX <= 80) {
    zone = UpperSkyChip(g.field.MapTiles.Get(p.MapX, p.MapY)) ? 1003 : 1002;
  }
  int16_t formation = 0;
  if (zone == 25) {
    formation = PickBeatenFormation(g);
  } else {
    for (const Band& b : ZoneBands(zone)) {
      if (r <= b.last) {
        formation = b.formation;
        break;
      }
    }
  }
  // No formation found, as for a zone without bands, gives formation 5.
  return formation == 0 ? int16_t{5} : formation;
}

int16_t PickBeatenFormation(Game& g) {
  // Fought formations that are not bosses.
  return PickFought(g, [&g](int f) { return g.db.FormationTable.Boss(f) == 0; });
}

int16_t PickTrialFormation10(Game& g) {
  const FormationData& t = g.db.FormationTable;
  // Fought bosses with Ap above 10; the 30 variant below needs Ap of 30 or more.
  return PickFought(g, [&t](int f) { return t.Boss(f) == 1 && t.Ap(f) > 10; });
}

int16_t PickTrialFormation30(Game& g) {
  const FormationData& t = g.db.FormationTable;
  return PickFought(g, [&t](int f) { return t.Boss(f) == 1 && t.Ap(f) >= 30; });
}

}  // namespace qrzt
