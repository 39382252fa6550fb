#include "field/field_input.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "battle/battle_state.h"
#include "events/interpreter.h"
#include "field/conditions.h"
#include "field/event_grid.h"
#include "field/passability.h"
#include "field/vehicles.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/music.h"
#include "frame/random.h"
#include "frame/story_flags.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "ui/keys.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkShift;
using platform::VkUp;

constexpr int16_t kNoEncounters = 10000;

// The slide toward the tile: 2 s pixels a frame; dashing snaps the offset
// to a multiple of 4. A step size that does not fit the offset left (a
// speed switched mid-step) would leave it swinging round 0 for ever: it
// comes to rest instead.
void Slide(int16_t& offset, int s) {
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

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The step's tile, move code, offset and facing by direction.
struct StepRule {
  int dx, dy, code, offset_x, offset_y;
  int16_t facing;
};
constexpr StepRule kUp{0, -1, MoveUp, 0, -16, 7};
constexpr StepRule kDown{0, 1, MoveDown, 0, 16, 1};
constexpr StepRule kLeft{-1, 0, MoveLeft, -16, 0, 3};
constexpr StepRule kRight{1, 0, MoveRight, 16, 0, 5};

void Step(Game& g, const StepRule& s, int32_t encounter_steps, bool no_count) {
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

bool IsWalkerTrigger(int32_t trigger) { return InRange(trigger, TriggerFirstWalker, TriggerLastWalker); }

// The check key on foot: the party's own tile first, then the tile ahead.
void Examine(Game& g) {
  FieldState& f = g.field;
  EventTableT& t = f.EventTable;
  const PlayState& p = g.play;
  auto& st = g.events.EventState;
  const auto usable = [&](int16_t e, int layer) {
    return e > 0 && e < kEventCount && TestEventCondition(g, t.EventCondition(e)) == 0 &&
           IsEventReachable(g, layer) == 1;
  };
  for (int layer = kEventLayers - 1; layer >= 0; --layer) {
    const int16_t e = f.EventGrid.Get(p.MapX, p.MapY, layer);
    if (!usable(e, layer)) continue;
    if (st.Command() == 0) st.Command() = t.EventScript(e);
    st.TileX() = p.MapX;
    st.TileY() = p.MapY;
    st.Layer() = static_cast<int16_t>(layer);
    const int16_t trigger = t.EventTrigger(e);
    if (!InRange(trigger, 1, 8) && !IsWalkerTrigger(trigger)) st.TalkFacing() = 0;
    RunEventScript(g, st.Command());
    return;
  }
  int ax = p.MapX, ay = p.MapY;
  int16_t faced = 0;  // the facing given to the examined character
  switch (f.WalkerTable.Facing(0)) {
    case 1:
    case 2:
      ay += 1;
      faced = 7;
      break;
    case 3:
    case 4:
      ax -= 1;
      faced = 5;
      break;
    case 5:
    case 6:
      ax += 1;
      faced = 3;
      break;
    case 7:
    case 8:
      ay -= 1;
      faced = 1;
      break;
    default: return;
  }
  st.TalkFacing() = faced;
  for (int layer = kEventLayers - 1; layer >= 0; --layer) {
    const int16_t e = f.EventGrid.Get(ax, ay, layer);
    if (!usable(e, layer)) continue;
    const int16_t trigger = t.EventTrigger(e);
    const int16_t look = t.EventSprite(e);
    // An object started by stepping on it is not examined from beside it.
    if ((trigger == 2 || trigger == 3) && look >= 1000) return;
    if (st.Command() == 0) st.Command() = t.EventScript(e);
    st.TileX() = static_cast<int16_t>(ax);
    st.TileY() = static_cast<int16_t>(ay);
    st.Layer() = static_cast<int16_t>(layer);
    if (InRange(trigger, 1, 8) && look < 1000 && st.TalkFacing() > 0) {
      t.EventTrigger(e) = st.TalkFacing();  // the standing character faces the party
    } else if (IsWalkerTrigger(trigger)) {
      const int slot = Mod(trigger - 1000, 50);
      if (slot < kWalkerSlots) f.WalkerTable.Facing(slot) = st.TalkFacing();
    } else {
      st.TalkFacing() = 0;
    }
    RunEventScript(g, st.Command());
    return;
  }
}

// The end of every frame at rest: the count's wrap, the vehicle's two
// frames, and the leader's walker row.
void Tail(Game& g) {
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

// HP after one step for one able member.
void StepHp(Game& g, int m, bool& poisoned) {
  int32_t& hp = g.party.PartyRecord.Hp(m);
  const int32_t max_hp = GetMemberStat(g, m, StatMaxHp);
  int32_t v = hp;
  if (HasAbility(g, m, 451) == 1) v += IDiv(max_hp, 100) + 1;
  if (g.battle.FighterStatus(m, StatusPoison) > 0) {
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

// The field keys on a whole tile, the first row that matches; false when
// a wipe, the input lock or an open message ends the input step at once.
bool ReadKeys(Game& g, int32_t u, bool no_count) {
  auto& vars = g.GameVars;
  auto& st = g.events.EventState;
  if (Pressed(g, '1')) {
    if (g.settings.DebugMode == 1) g.frame.MusicRequest = static_cast<int16_t>(RandomBelow(g.rnd, 100));
  } else if (Pressed(g, 'E')) {
    vars[NoEncounters] = 0;
  } else if (vars[CaptionPending] == 1 && AnyPressed(g, {'X', 'Z', 'S', VkUp, VkDown, VkLeft, VkRight})) {
    LockKeys(g, KeyWaitMultiplier::Configured);
    vars[CaptionPending] = 0;
    st.MessageOpen() = 0;
    g.events.CaptionText.clear();
  } else if (AnyPressed(g, {'X', 'Z'}) && st.MessageOpen() == 1) {
    LockKeys(g, KeyWaitMultiplier::Configured);
    int16_t& reveal = g.events.MessageReveal;
    if (Pressed(g, 'Z')) reveal = static_cast<int16_t>(std::min(reveal + 100, 32767));
    // A choice is answered only with X.
    if (reveal >= 200 && (vars[ChoiceTarget] == 0 || Pressed(g, 'X'))) {
      st.MessageOpen() = 0;
      g.frame.MessageText.clear();
    }
  } else if (AnyPressed(g, {VkUp, VkDown}) && st.MessageOpen() == 1 && vars[ChoiceTarget] > 0 &&
             g.events.MessageReveal >= 200) {
    LockKeys(g, KeyWaitMultiplier::Configured);
    PlaySound(g, 904);
    vars[ChoiceAnswer] = 1 - vars[ChoiceAnswer];
  } else if (g.music.WipeStep > 0 || vars[InputLock] == 1 || st.MessageOpen() == 1) {
    return false;
  } else if (Pressed(g, 'X') && vars[Vehicle] > 0) {
    LockKeys(g, KeyWaitMultiplier::Configured);
    ToggleVehicle(g);
  } else if (AllPressed(g, {'A', VkShift})) {
    if (vars[NoWorldView] != 1) g.frame.GameMode = ModeWorldViewStart;
  } else if (Pressed(g, 'A') && g.EventFlags[flags::kShipWardDevice] == 1 && vars[Vehicle] == 1) {
    LockKeys(g, KeyWaitMultiplier::Configured);
    vars[VehicleFlying] = 1 - vars[VehicleFlying];
  } else if (Pressed(g, 'X')) {
    Examine(g);
  } else if (Pressed(g, VkUp)) {
    Step(g, kUp, u, no_count);
  } else if (Pressed(g, VkDown)) {
    Step(g, kDown, u, no_count);
  } else if (Pressed(g, VkLeft)) {
    Step(g, kLeft, u, no_count);
  } else if (Pressed(g, VkRight)) {
    Step(g, kRight, u, no_count);
  } else if (Pressed(g, 'S')) {
    g.frame.GameMode = ModeMenu;
  }
  return true;
}

// The signal of a finished party record: the event's long wait ends on
// this frame.
void ReleaseWaitOnSignal(Game& g) {
  auto& vars = g.GameVars;
  if (vars[FieldFlashColor] != 1) return;
  g.events.EventState.Wait() = 1;
  vars[FieldFlashColor] = 0;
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
    case 1: Step(g, kDown, encounter_steps, no_count); break;
    case 3: Step(g, kLeft, encounter_steps, no_count); break;
    case 5: Step(g, kRight, encounter_steps, no_count); break;
    case 7: Step(g, kUp, encounter_steps, no_count); break;
    default: break;
  }
  Tail(g);
}

}  // namespace

void FieldInput(Game& g) {
  FieldState& f = g.field;
  auto& vars = g.GameVars;
  auto& st = g.events.EventState;
  const int32_t vehicle = vars[Vehicle];

  // Encounter steps per step, by the party's abilities (the later win).
  int32_t u = 2;
  if (PartyHasAbility(g, 448) == 1) u = 1;
  if (PartyHasAbility(g, 449) == 1) u = 4;
  if (PartyHasAbility(g, 450) == 1) u = 0;
  const bool no_count = (vehicle == 1 && vars[VehicleFlying] == 1) || vehicle == 3 || vehicle == 4;
  if (vars[ScriptedInput] == 1) {
    ScriptedStep(g, u, no_count);
    return;
  }
  // Dash and speed.
  const bool z = Pressed(g, 'Z');
  const bool dash = z && f.ChipsetId != 13 && f.ChipsetId != 23 && st.Wait() == 0;
  int s = dash ? 2 : 1;
  if (vars[NoEncounters] == 1) s = 8;
  if (vehicle == 1 || vehicle == 3) s = 4;
  if (vehicle == 4) s = 8;
  if (g.settings.DebugMode == 1 && st.Wait() == 0) s = 8;
  if (g.settings.DebugTools == 1 && st.Wait() == 0) s = 4;
  // The slide; keys are read only on a whole tile.
  Slide(f.StepOffsetX, s);
  Slide(f.StepOffsetY, s);
  f.WalkerTable.OffsetX(0) = f.StepOffsetX;
  f.WalkerTable.OffsetY(0) = f.StepOffsetY;
  if (f.StepOffsetX != 0 || f.StepOffsetY != 0) return;
  // Flashes, a due encounter, the event's wait, the key lock.
  if (f.EncounterFlashCount > 0 || vars[FieldFlashNow] > 0 || g.world.EncounterSteps >= g.world.EncounterThreshold)
    return;
  ReleaseWaitOnSignal(g);
  if (st.Wait() > 0) {
    st.Wait() -= 1;
    return;
  }
  if (KeysLocked(g)) {
    Tail(g);
    return;
  }
  // Touch: an event starts once per arrival on its tile.
  PlayState& p = g.play;
  const int16_t touched = GetActiveEventAt(g, p.MapX, p.MapY);
  if (touched > 0 && vars[FoundEventLayer] > 0 && vars[TouchLatch] == 0) {
    st.Command() = f.EventTable.EventScript(touched);
    st.TileX() = p.MapX;
    st.TileY() = p.MapY;
    st.Layer() = Wrap16(vars[FoundEventLayer] - 1);
    st.TalkFacing() = 0;
    if (vars[NoTouchEvents] != 1) RunEventScript(g, st.Command());
    vars[TouchLatch] = 1;
    Tail(g);
    return;
  }
  if (ReadKeys(g, u, no_count)) Tail(g);
}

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
