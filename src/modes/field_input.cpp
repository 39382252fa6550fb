/*
 * Runs once per field frame: it either hands the frame to the scripted leader step, or slides the
 * leader's offset at a speed chosen from the dash key, the vehicle and the debug settings and
 * copies that offset into walker 0. Only when both offsets are zero does it go on. Pending flashes
 * or a due encounter stop it, the event wait counts down, and the key lock ends the frame. Next, a
 * touch event on the leader's tile runs once per arrival. Otherwise ReadKeys acts on the first
 * matching key row, and the check key goes to Examine, which starts an event on the party's tile
 * or the tile ahead and turns the character spoken to toward the party.
 */
#include "modes/field_input.h"

#include <algorithm>

#include "events/interpreter.h"
#include "field/conditions.h"
#include "field/event_grid.h"
#include "field/leader_steps.h"
#include "field/vehicles.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/random.h"
#include "frame/story_flags.h"
#include "platform/keyboard.h"
#include "ui/keys.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkShift;
using platform::VkUp;

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Triggers from TriggerFirstWalker to TriggerLastWalker belong to a walker; Examine maps one to
// its walker slot as (trigger - 1000) mod 50.
bool IsWalkerTrigger(int32_t trigger) { return InRange(trigger, TriggerFirstWalker, TriggerLastWalker); }

// The check key on foot: the party's own tile first, then the tile ahead.
void Examine(Game& g) {
  FieldState& f = g.field;
  EventTableT& t = f.EventTable;
  const PlayState& p = g.play;
  auto& st = g.events.EventState;
  // An event is usable when its id is positive and below kEventCount, its condition test returns
  // 0, and IsEventReachable reports 1 for its layer.
  const auto usable = [&](int16_t e, int layer) {
    return e > 0 && e < kEventCount && TestEventCondition(g, t.EventCondition(e)) == 0 &&
           IsEventReachable(g, layer) == 1;
  };
  // Layers are searched from the top down, so the highest usable event on the tile wins, and the
  // loop returns after starting it.
  for (int layer = kEventLayers - 1; layer >= 0; --layer) {
    const int16_t e = f.EventGrid.Get(p.MapX, p.MapY, layer);
    if (!usable(e, layer)) continue;
    // A command already pending in the event state is kept; the event's own script is taken only
    // when the command is 0.
    if (st.Command() == 0) st.Command() = t.EventScript(e);
    st.TileX() = p.MapX;
    st.TileY() = p.MapY;
    st.Layer() = static_cast<int16_t>(layer);
    const int16_t trigger = t.EventTrigger(e);
    // Facing triggers 1..8 and walker triggers leave TalkFacing as it was; every other trigger
    // clears it.
    if (!InRange(trigger, 1, 8) && !IsWalkerTrigger(trigger)) st.TalkFacing() = 0;
    RunEventScript(g, st.Command());
    return;
  }
  int ax = p.MapX, ay = p.MapY;
  int16_t faced = 0;  // the facing given to the examined character
  // Facings come in pairs: 1-2 step y + 1, 3-4 x - 1, 5-6 x + 1 and 7-8 y - 1. The examined
  // character gets the odd value of the opposite pair, so a party facing 3 gives it 5. Any other
  // facing, 0 included, ends the check with nothing examined.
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
    // A standing character (trigger 1..8, sprite under 1000) stores its facing in its trigger, so
    // writing TalkFacing there turns it toward the party. A walker's facing lives in WalkerTable
    // at slot (trigger - 1000) mod 50: trigger 1003 gives slot 3, and the facing is written only
    // when the slot is below kWalkerSlots.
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

// The field keys on a whole tile, the first row that matches; false when
// a wipe, the input lock or an open message ends the input step at once.
bool ReadKeys(Game& g, int32_t u, bool no_count) {
  // Row order matters: the debug, encounter, caption and message/choice rows come before the row
  // that checks the wipe, the input lock and an open message. As a result, a message can still be
  // advanced and a choice changed while every other key is held back.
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
    // Z adds 100 to the reveal, capped at the int16 limit, while X leaves it unchanged. If nothing
    // else raises the reveal, two Z presses from 0 reach the 200 at which the message may close.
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
    // Flips the answer between 0 and 1.
    vars[ChoiceAnswer] = 1 - vars[ChoiceAnswer];
  } else if (g.music.WipeStep > 0 || vars[InputLock] == 1 || st.MessageOpen() == 1) {
    // Returning false makes FieldInput skip LeaderFrameEnd for this frame.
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
    LeaderStep(g, kStepUp, u, no_count);
  } else if (Pressed(g, VkDown)) {
    LeaderStep(g, kStepDown, u, no_count);
  } else if (Pressed(g, VkLeft)) {
    LeaderStep(g, kStepLeft, u, no_count);
  } else if (Pressed(g, VkRight)) {
    LeaderStep(g, kStepRight, u, no_count);
  } else if (Pressed(g, 'S')) {
    g.frame.GameMode = ModeMenu;
  }
  return true;
}

}  // namespace

void FieldInput(Game& g) {
  FieldState& f = g.field;
  auto& vars = g.GameVars;
  auto& st = g.events.EventState;
  const int32_t vehicle = vars[Vehicle];

  // The scripted step takes the whole frame, before any slide, touch or key.
  if (vars[ScriptedInput] == 1) {
    ScriptedLeaderStep(g);
    return;
  }
  const int32_t u = EncounterStepsPerStep(g);
  const bool no_count = StepsUncounted(g);
  // Dash and speed.
  const bool z = Pressed(g, 'Z');
  // Dashing needs Z held, a chipset other than 13 or 23, and no event wait.
  const bool dash = z && f.ChipsetId != 13 && f.ChipsetId != 23 && st.Wait() == 0;
  int s = dash ? 2 : 1;
  // Later assignments override earlier ones. DebugTools (4) therefore beats DebugMode (8) when
  // both are on, and any vehicle speed beats the NoEncounters speed of 8.
  if (vars[NoEncounters] == 1) s = 8;
  if (vehicle == 1 || vehicle == 3) s = 4;
  if (vehicle == 4) s = 8;
  if (g.settings.DebugMode == 1 && st.Wait() == 0) s = 8;
  if (g.settings.DebugTools == 1 && st.Wait() == 0) s = 4;
  // The slide; keys are read only on a whole tile.
  SlideStepOffset(f.StepOffsetX, s);
  SlideStepOffset(f.StepOffsetY, s);
  f.WalkerTable.OffsetX(0) = f.StepOffsetX;
  f.WalkerTable.OffsetY(0) = f.StepOffsetY;
  // While the leader is between tiles, nothing below runs.
  if (f.StepOffsetX != 0 || f.StepOffsetY != 0) return;
  // Flashes, a due encounter, the event's wait, the key lock.
  if (f.EncounterFlashCount > 0 || vars[FieldFlashNow] > 0 || g.world.EncounterSteps >= g.world.EncounterThreshold)
    return;
  // The signal release is checked before the countdown, so a released wait can let input through
  // on this same frame.
  ReleaseWaitOnSignal(g);
  if (st.Wait() > 0) {
    st.Wait() -= 1;
    return;
  }
  if (KeysLocked(g)) {
    LeaderFrameEnd(g);
    return;
  }
  // Touch: an event starts once per arrival on its tile.
  PlayState& p = g.play;
  const int16_t touched = GetActiveEventAt(g, p.MapX, p.MapY);
  // FoundEventLayer is read as layer plus one, so 0 means no layer. TouchLatch stops the event
  // from starting again on later frames at rest on the same tile.
  if (touched > 0 && vars[FoundEventLayer] > 0 && vars[TouchLatch] == 0) {
    st.Command() = f.EventTable.EventScript(touched);
    st.TileX() = p.MapX;
    st.TileY() = p.MapY;
    st.Layer() = Wrap16(vars[FoundEventLayer] - 1);
    st.TalkFacing() = 0;
    // With NoTouchEvents at 1 the latch is still set, so the event is skipped for this arrival
    // rather than run later.
    if (vars[NoTouchEvents] != 1) RunEventScript(g, st.Command());
    vars[TouchLatch] = 1;
    LeaderFrameEnd(g);
    return;
  }
  if (ReadKeys(g, u, no_count)) LeaderFrameEnd(g);
}
}  // namespace qrzt
