#include "field/leader_steps.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "field/event_grid.h"
#include "field/passability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/music.h"
#include "frame/random.h"
#include "frame/status_state.h"
#include "frame/story_flags.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"

namespace qrzt {

namespace {

constexpr int16_t kNoEncounters = 10000;

// HP after one step for one able member.
void StepHp(Game& g, int m, bool& poisoned) {
  int32_t& hp = g.party.PartyRecord.Hp(m);
  const int32_t max_hp = GetMemberStat(g, m, StatMaxHp);
  int32_t v = hp;
  if (HasAbility(g, m, 451) == 1) v += IDiv(max_hp, 100) + 1;
  if (g.statuses.FighterStatus(m, StatusPoison) > 0) {
    v = std::max(1, v - IDiv(max_hp, 200) - 1);
    poisoned = true;
  }
  if (HasAbility(g, m, 526) == 1) v = std::max(1, v - IDiv(max_hp, 200) - 1);
  hp = std::min(v, max_hp);
}

// Gold by the item bands: items 1114, 1115 and 1116 cost 1, 5 and 10 a
// step each; every item 1117 cancels one of each. Unlike AddGold, a step
// never lowers gold that is already above kMaxGold.
void StepGold(Game& g) {
  const InventoryTable& inv = g.inventory.Inventory;
  const int32_t guard = inv.Count(1117);
  int32_t c = 0;
  const int32_t n1 = inv.Count(1114) - guard;
  const int32_t n5 = inv.Count(1115) - guard;
  const int32_t n10 = inv.Count(1116) - guard;
  if (n1 >= 0) c -= n1;
  if (n5 >= 0) c -= 5 * n5;
  if (n10 >= 0) c -= 10 * n10;
  int32_t& gold = g.play.PlayRecord[0];
  gold = AddSaturated(gold, c, 0, std::max(gold, kMaxGold));
}

// The leader's scripted step: one tile in the forced direction (1 down,
// 3 left, 5 right, 7 up) under the step flags, whatever else holds the
// field. A step still under way is cut short; no key is read, the event's
// wait is neither counted nor waited for, and neither a key lock, the input
// lock, an open message, a wipe nor the tile's touch event keeps the leader
// where it is.
void ScriptedStep(Game& g, int32_t encounter_steps, bool no_count) {
  FieldState& f = g.field;
  f.StepOffsetX = 0;
  f.StepOffsetY = 0;
  ReleaseWaitOnSignal(g);
  switch (g.GameVars[ForcedDirection]) {
    case 1: LeaderStep(g, kStepDown, encounter_steps, no_count); break;
    case 3: LeaderStep(g, kStepLeft, encounter_steps, no_count); break;
    case 5: LeaderStep(g, kStepRight, encounter_steps, no_count); break;
    case 7: LeaderStep(g, kStepUp, encounter_steps, no_count); break;
    default: break;
  }
  LeaderFrameEnd(g);
}

}  // namespace

// The slide toward the tile: 2 s pixels a frame; dashing snaps the offset
// to a multiple of 4. A step size that does not fit the offset left (a
// speed switched mid-step) would leave it swinging round 0 for ever: it
// comes to rest instead.
void SlideStepOffset(int16_t& offset, int s) {
  const int before = offset;
  int o = before;
  if (o > 0) {
    o -= 2 * s;
    if (s == 2 && (o & 3) == 2) o -= 2;
  }
  if (o < 0) {
    o += 2 * s;
    if (s == 2 && (o & 3) == 2) o += 2;
  }
  if (o == before) o = 0;
  offset = static_cast<int16_t>(o);
}

int32_t EncounterStepsPerStep(const Game& g) {
  int32_t u = 2;
  if (PartyHasAbility(g, 448) == 1) u = 1;
  if (PartyHasAbility(g, 449) == 1) u = 4;
  if (PartyHasAbility(g, 450) == 1) u = 0;
  return u;
}

bool StepsUncounted(const Game& g) {
  const int32_t vehicle = g.GameVars[Vehicle];
  return (vehicle == 1 && g.GameVars[VehicleFlying] == 1) || vehicle == 3 || vehicle == 4;
}

void LeaderStep(Game& g, const StepRule& s, int32_t encounter_steps, bool no_count) {
  auto& vars = g.GameVars;
  PlayState& p = g.play;
  FieldState& f = g.field;
  const int tx = p.MapX + s.dx;
  const int ty = p.MapY + s.dy;
  const bool blocked = IsBlocked(g, tx, ty, s.code) == 1;
  // Not even a step through walls leaves the 100 x 100 map.
  if ((!blocked || vars[StepThrough] == 1) && EventGridT::InBounds(tx, ty, 0)) {
    if (s.offset_x != 0) f.StepOffsetX = static_cast<int16_t>(s.offset_x);
    if (s.offset_y != 0) f.StepOffsetY = static_cast<int16_t>(s.offset_y);
    p.MapX = static_cast<int16_t>(tx);
    p.MapY = static_cast<int16_t>(ty);
    vars[TouchLatch] = 0;
    p.PlayRecord[1] = AddSaturated(p.PlayRecord[1], 1);
    const int16_t e = GetActiveEventAt(g, tx, ty);
    if (f.EventTable.EventSpriteOr0(e) != LookInvisible && vars[StepNoCount] == 0 && !no_count) {
      g.world.EncounterSteps = Wrap16(g.world.EncounterSteps + encounter_steps);
      StepEffects(g);
    }
  }
  if (vars[StepNoTurn] != 1) f.WalkerTable.Facing(0) = s.facing;
}

void LeaderFrameEnd(Game& g) {
  FieldState& f = g.field;
  WalkerTableT& w = f.WalkerTable;
  if (g.world.EncounterSteps > 1000) g.world.EncounterSteps = 0;
  int n = 0;
  switch (g.GameVars[Vehicle]) {
    case 3: n = 3; break;
    case 4: n = 2; break;
    case 1: n = 4; break;
    default: break;
  }
  if (n > 0) {
    const int phase = Mod(IDiv(g.frame.FrameCycle, n), 2);
    w.Facing(0) = static_cast<int16_t>(2 * IDiv(w.Facing(0) + 1, 2) - phase);
  }
  w.X(0) = g.play.MapX;
  w.Y(0) = g.play.MapY;
  w.OffsetX(0) = f.StepOffsetX;
  w.OffsetY(0) = f.StepOffsetY;
}

void ReleaseWaitOnSignal(Game& g) {
  auto& vars = g.GameVars;
  if (vars[FieldFlashColor] != 1) return;
  g.events.EventState.Wait() = 1;
  vars[FieldFlashColor] = 0;
}

void ScriptedLeaderStep(Game& g) { ScriptedStep(g, EncounterStepsPerStep(g), StepsUncounted(g)); }

void StepEffects(Game& g) {
  if (g.GameVars[Vehicle] > 0) return;
  // Regeneration and poison of the members who can act.
  bool poisoned = false;
  for (int m = 0; m < 4; ++m) {
    if (IsMemberAble(g, m) == 1) StepHp(g, m, poisoned);
  }
  if (poisoned) PlaySound(g, 233);
  // No random battles here: nothing is found and nothing costs gold.
  if (g.world.EncounterThreshold == kNoEncounters) return;
  // Discovery: three rolls, each drawn whether the ability is there or not.
  if (PartyHasAbility(g, 450) == 0) {
    const bool find0 = PartyHasAbility(g, 455) == 1 && g.world.EncounterThreshold < kNoEncounters;
    if (find0 & (RandomBelow(g.rnd, 75) == 1)) {
      PickFoundItem(g, 0);
      PlaySoundChannel4(g, 908);
    }
    const bool find1 = PartyHasAbility(g, 454) == 1;
    if (find1 & (RandomBelow(g.rnd, 80) == 1)) {
      PickFoundItem(g, 1);
      PlaySoundChannel4(g, 908);
    }
    const bool find2 = PartyHasAbility(g, 453) == 1;
    if (find2 & (RandomBelow(g.rnd, 90) == 1)) {
      PickFoundItem(g, 2);
      PlaySoundChannel4(g, 908);
    }
    // Unlike AddGold: no floor at 0, and gold above kMaxGold is kept.
    int32_t& gold = g.play.PlayRecord[0];
    gold = AddSaturated(gold, 3 * int64_t{g.inventory.Inventory.Count(90)}, INT32_MIN, std::max(gold, kMaxGold));
  }
  // Gold found per step.
  StepGold(g);
}

int16_t FoundItemFor(int32_t level, int32_t r, int32_t frame_cycle) {
  // A band holds the rolls after the band before it up to `last`; a gated
  // band finds its item only on frame cycles c with c mod gate = 1, item 1
  // otherwise.
  struct Band {
    int8_t last;
    int16_t item;
    int8_t gate = 0;
  };
  static constexpr Band kLevel0[] = {
      {0, 1},       {1, 37, 3},    {2, 36, 3}, {3, 38, 5}, {4, 180, 5}, {5, 181},  {6, 182},  {7, 184},  {8, 1},
      {9, 1279, 5}, {10, 1283, 3}, {11, 576},  {12, 577},  {19, 2},     {20, 3},   {22, 1},   {29, 4},   {31, 5},
      {32, 6},      {33, 212},     {39, 8},    {42, 9},    {45, 10},    {48, 11},  {51, 12},  {54, 13},  {57, 14},
      {60, 15},     {63, 16},      {64, 21},   {65, 22},   {66, 23},    {67, 262}, {68, 327}, {69, 328}, {70, 329},
      {71, 31},     {73, 32},      {75, 33},   {77, 34},   {79, 41},    {80, 51},  {81, 52},  {82, 53},  {83, 54},
      {84, 55},     {85, 56},      {86, 57},   {87, 58},   {88, 59},    {89, 60},  {90, 61},  {91, 62},  {92, 63},
      {93, 64},     {94, 65},      {95, 137},  {96, 138},  {97, 259},   {98, 260}, {99, 261},
  };
  static constexpr Band kLevel1[] = {
      {6, 1},   {14, 2},  {15, 192}, {16, 229, 3}, {17, 260}, {18, 843}, {19, 844}, {20, 3},       {29, 4},
      {31, 5},  {32, 6},  {33, 1},   {37, 8},      {39, 16},  {42, 9},   {45, 10},  {48, 11},      {51, 12},
      {54, 13}, {57, 14}, {60, 15},  {62, 21},     {64, 22},  {66, 23},  {69, 41},  {70, 51},      {71, 52},
      {72, 53}, {73, 54}, {74, 55},  {75, 56},     {76, 57},  {77, 58},  {78, 59},  {79, 61},      {80, 62},
      {81, 63}, {82, 64}, {83, 65},  {84, 66},     {85, 67},  {86, 68},  {87, 69},  {88, 70},      {89, 71},
      {90, 72}, {91, 73}, {94, 1},   {95, 136},    {96, 135}, {97, 134}, {98, 177}, {99, 1286, 3},
  };
  static constexpr Band kLevel2[] = {
      {9, 1},    {19, 2},   {20, 3},    {29, 4},   {31, 5},    {32, 6},    {35, 8},    {37, 1},
      {39, 23},  {43, 9},   {47, 1206}, {49, 10},  {52, 11},   {55, 12},   {58, 13},   {59, 32},
      {60, 33},  {61, 34},  {64, 14},   {67, 15},  {69, 16},   {72, 51},   {75, 52},   {78, 53},
      {80, 54},  {82, 55},  {84, 56},   {85, 62},  {89, 1111}, {91, 1112}, {93, 1113}, {94, 1284},
      {95, 810}, {96, 811}, {97, 812},  {98, 813}, {99, 814},
  };
  static constexpr std::span<const Band> kLevels[] = {kLevel0, kLevel1, kLevel2};
  if (level < 0 || level >= static_cast<int32_t>(std::size(kLevels)) || r < 0) return 1;
  for (const Band& b : kLevels[level]) {
    if (r > b.last) continue;
    if (b.gate > 0 && Mod(frame_cycle, b.gate) != 1) return 1;
    return b.item;
  }
  return 1;
}

void PickFoundItem(Game& g, int32_t level) {
  const int r = RandomBelow(g.rnd, 100);
  const int16_t item = FoundItemFor(level, r, g.frame.FrameCycle);
  GainItem(g, item);
  auto& log = g.play.FoundItemLog;
  for (int i = 99; i >= 1; --i) {
    log(i, 0) = log(i - 1, 0);
    log(i, 1) = log(i - 1, 1);
  }
  log(0, 0) = item;
  log(0, 1) = level;
}

}  // namespace qrzt
