/*
 * Draws the field's characters and objects. DrawEventsAndWalkers scans the tiles within 8 columns
 * and 7 rows of the leader for the topmost visible event whose condition holds. It then draws the
 * walker slots from the highest down, so the leader in slot 0 ends on top. Each sprite goes
 * through DrawCharacterSprite, which adds the quake shake and lift and handles the leader's
 * hidden, flying and hopping states. Looks up to 1000 come from the character sheet, and higher
 * ones come from the object sheet, animated by ObjectCell; GetLeaderSprite turns the vehicle or
 * party into the leader's look.
 */
#include "field/sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "field/conditions.h"
#include "field/event_grid.h"
#include "field/map_draw.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

// Pixels a sprite is raised off its tile on every map but the world maps 100..150 and map 1001.
constexpr int kLift = 8;

// Object cells drawn on their tile rather than lifted.
bool IsFlatObject(int d) {
  switch (d) {
    case 9:
    case 26:
    case 27:
    case 51:
    case 52:
    case 156:
    case 169:
    case 181:
    case 353:
    case 378: return true;
    default:
      return (d >= 114 && d <= 122) || (d >= 225 && d <= 227) || (d >= 250 && d <= 252) ||
             (d >= 275 && d <= 277) || (d >= 300 && d <= 302) || (d >= 325 && d <= 327);
  }
}

// The swaying offset of a few objects.
int Sway(int32_t frame) { return RoundHalfEven(5 * std::sin(frame * 4 * 0.01745328888888889)); }

// The animated object cell d on frame f; may move the sprite.
int ObjectCell(const Game& g, int d, int32_t f, int& x, int& y) {
  // Cells sit on a sheet 25 wide, so +25 is the next row. With frame counter f, cell 30 shows 30,
  // 30, 31, 31, 32, 32 and repeats, and cell 21 alternates 21 and 22 each frame.
  switch (d) {
    case 21: return d + f % 2;
    case 30:
    case 55: return d + (f / 2) % 3;
    case 33: return d + (f / 2) % 4;
    // Cell 50 becomes 172 on odd frames only while the party has ability 457.
    case 50: return (f % 2 == 1 && PartyHasAbility(g, 457) == 1) ? 172 : d;
    case 58:
    case 59:
    case 83:
    case 84:
      // These cells sway sideways by Sway, 5 times a sine rounded half to even (frame 22 gives 5),
      // and bob 1 px down every other 10 frames.
      x += Sway(f);
      y += (f / 10) % 2;
      return d;
    case 93:
    case 168:
    case 189:
    case 191:
    case 193:
    case 210:
    case 212:
    case 320: return d + (f / 2) % 2;
    case 103: return d + 3 * ((f / 10) % 2);
    case 108:
    case 109: x += Sway(f); return d;
    case 112:
    case 113: {
      // h runs 0..5, one step per 8 frames: the cell climbs three rows (+0, +25, +50, +75) and
      // comes back (+50, +25).
      const int h = (f / 8) % 6;
      return d + (h < 4 ? 25 * h : h == 4 ? 50 : 25);
    }
    case 132:
    case 157: {
      // 132 steps through 132, 82, 32, and 157 through 157, 107, 57, every 2 frames; the third
      // phase draws cell 0.
      const int v = d - 50 * ((f / 2) % 3);
      return (v == 32 || v == 57) ? 0 : v;
    }
    case 207: return f % 2 == 1 ? 0 : d;
    case 350: {
      static constexpr int kRise[6] = {0, 25, 50, 75, 50, 25};
      // Column +0..2 every 10 frames, plus a row rise of 0, 1, 2, 3, 2, 1 every 5 frames: frame 15
      // gives 350 + 1 + 75 = 426.
      return d + (f / 10) % 3 + kRise[(f / 5) % 6];
    }
    default: return d;
  }
}

bool Between1To7(int v) { return v >= 1 && v <= 7; }

// Same window as the event scan in DrawEventsAndWalkers, but not clipped to the map.
bool NearLeader(const Game& g, int x, int y) {
  return std::abs(x - g.play.MapX) <= 8 && std::abs(y - g.play.MapY) <= 7;
}

}  // namespace

int16_t GetLeaderSprite(const Game& g) {
  const int32_t vehicle = g.GameVars[Vehicle];
  if (vehicle == 1) return 56;
  if (vehicle == 4) return 53;
  if (vehicle == 3) return 58;
  // Code 2 stays when no member is able.
  int32_t code = 2;
  const int32_t override_member = g.GameVars[LeaderOverride];
  if (override_member >= 1 && override_member <= kStoryLeaders) {
    code = g.db.MemberCharacterCodes[static_cast<size_t>(override_member - 1)];
  } else {
    for (int m = 0; m <= 3; ++m) {
      if (IsMemberAble(g, m) == 1) {
        code = g.party.PartyRecord.Character(m);
        break;
      }
    }
  }
  // Codes 0..8 map through this table (code 2 gives look 1); any other code is its own look.
  static constexpr int16_t kLooks[9] = {39, 13, 1, 6, 44, 43, 9, 50, 6};
  return code >= 0 && code <= 8 ? kLooks[code] : Wrap16(code);
}

void DrawCharacterSprite(Game& g, int16_t x_in, int16_t y_in, int16_t facing, int16_t look) {
  DisplayState& d = g.display;
  const auto& vars = g.GameVars;
  const int32_t f = g.frame.FrameCycle;
  int x = x_in, y = y_in;
  // X mod 3 of 1 or 2 shifts +2 or -2 px, and Y mod 4 of 1 or 3 shifts +2 or -2; other remainders
  // leave the position.
  if (vars[FieldQuakeX] >= kLastingQuake) {
    const int32_t m = Mod(vars[FieldQuakeX], 3);
    x += m == 1 ? 2 : m == 2 ? -2 : 0;
  }
  if (vars[FieldQuakeY] >= kLastingQuake) {
    const int32_t m = Mod(vars[FieldQuakeY], 4);
    y += m == 1 ? 2 : m == 3 ? -2 : 0;
  }
  const int16_t map_id = g.play.CurrentMapId;
  int lift = ((map_id >= 100 && map_id <= 150) || map_id == 1001) ? 0 : kLift;
  if (look == LookLeader && vars[HideLeader] == 1) return;
  // A flying ship on maps below 200 draws only its shadow on 26 of every 30 frames, and the ship
  // on frames with f mod 30 of 0..3.
  if (look == LookLeader && vars[VehicleFlying] == 1 && map_id < 200 && vars[Vehicle] == 1 && f % 30 > 3) {
    BltFastClipped(d.BackBuffer, x, y + 8, 16, 6, d.SystemSheet, 96, 262, 1);
    return;
  }
  if (look <= 1000) {
    int frame = facing;
    int16_t s = look;
    if (look == LookLeader) {
      s = GetLeaderSprite(g);
      const int32_t hop = vars[HopCounter];
      // A hop draws the shadow 10 px down and raises the sprite by |HopCounter| px, twice that
      // once kBarrierGone is 1.
      if (hop != 0) {
        BltFastClipped(d.BackBuffer, x, y + 10, 16, 6, d.SystemSheet, 96, 262, 1);
        y -= std::abs(hop) * (g.EventFlags[flags::kBarrierGone] == 1 ? 2 : 1);
      }
    }
    // Looks 55 and 100 alternate the two frames of their direction every 3 frames: facing 3 or 4
    // gives 4, 3, 4, 3.
    if (look == 55 || look == 100) frame = IDiv(facing + 1, 2) * 2 - (f / 3) % 2;
    // Character blocks are 8 frames (128 px) wide and 30 looks tall: look 31 at frame 3 comes from
    // (160, 0).
    BltFastClipped(d.BackBuffer, x, y - lift, 16, 16, d.CharacterSheet, 16 * (frame - 1) + 128 * IDiv(s - 1, 30),
                   16 * Mod(s - 1, 30), 1);
    return;
  }
  if (look == LookInvisible) return;
  const int cell = look - 1001;
  if (IsFlatObject(cell)) lift = 0;
  const int shown = ObjectCell(g, cell, f, x, y);
  if (vars[FieldZoom] != 0) return;
  BltStretch(d.BackBuffer, x, y - lift, 16, 16, d.ObjectSheet, 16 * Mod(shown, 25), 16 * IDiv(shown, 25), 16, 16,
             1);
}

void DrawEventsAndWalkers(Game& g) {
  ViewPan pan(g);
  const FieldState& f = g.field;
  const auto& state = g.events.EventState;
  const EventTableT& t = f.EventTable;
  const int map_x = g.play.MapX, map_y = g.play.MapY;
  const int step_x = f.StepOffsetX, step_y = f.StepOffsetY;

  // A window of up to 17 x 15 tiles around the leader, clipped to the map size and the 100 x 100
  // array.
  const int x0 = std::max(0, map_x - 8), x1 = std::min({static_cast<int>(f.MapLastX), map_x + 8, 99});
  const int y0 = std::max(0, map_y - 7), y1 = std::min({static_cast<int>(f.MapLastY), map_y + 7, 99});
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      for (int layer = kEventLayers - 1; layer >= 0; --layer) {
        const int16_t e = f.EventGrid(x, y, layer);
        if (e <= 0 || e >= kEventCount) continue;
        const int16_t trigger = t.EventTrigger(e);
        // Events with a trigger of 0 or less or of 1001, with no sprite, or whose condition does
        // not test 0 are passed over; the first that passes is the tile's only sprite.
        if (trigger <= 0 || trigger == 1001 || t.EventSprite(e) <= 0) continue;
        if (TestEventCondition(g, t.EventCondition(e)) != 0) continue;
        // The event being run turns to the party.
        const bool talking =
            state.TalkFacing() > 0 && state.TileX() == x && state.TileY() == y && state.Layer() == layer;
        // The leader's tile lands at (152, 112), which is 40 + 16·7 and 16 + 16·6, shifted by the
        // step offset.
        DrawCharacterSprite(g, Wrap16(40 + 16 * (x - map_x + 7) + step_x),
                            Wrap16(16 + 16 * (y - map_y + 6) + step_y), talking ? state.TalkFacing() : trigger,
                            t.EventSprite(e));
        break;
      }
    }
  }

  const WalkerTableT& w = f.WalkerTable;
  for (int slot = kWalkerSlots - 1; slot >= 0; --slot) {
    const int wx = w.X(slot), wy = w.Y(slot);
    if (!NearLeader(g, wx, wy)) continue;
    const bool at_event_tile = state.TileX() == wx && state.TileY() == wy;
    const bool fixed = slot == 0 || w.FixedSprite(slot) == 1;
    int16_t look = w.Sprite(slot);
    int16_t e = 0;
    // Only a walker taking its look from its tile's event, or one standing on the EventState tile,
    // looks the event up; otherwise e stays 0.
    if (!fixed || at_event_tile) e = GetActiveEventAt(g, wx, wy);
    if (!fixed) look = t.EventSpriteOr0(e);
    if (look == LookInvisible) continue;
    const int ox = w.OffsetX(slot), oy = w.OffsetY(slot);
    // Frame +1 while the walker is mid-step, its offset 1..7 px on either axis.
    const int step_frame = (Between1To7(std::abs(ox)) || Between1To7(std::abs(oy))) ? 1 : 0;
    int bob = 0;
    if (at_event_tile && t.EventTalkBobOr0(e) == 1) {
      // Bob of 0, -1, -2, -3, -4, -3, -2, -1 px, one step per 6 frames, with the phase shifted by
      // slot.
      const int n = ((g.frame.FrameCycle / 6) + slot) % 8;
      bob = n <= 4 ? -n : -(8 - n);
    }
    int16_t facing;
    // EventState's facing wins while it names this tile; AltSprite applies only otherwise.
    if (state.TalkFacing() > 0 && at_event_tile) {
      facing = state.TalkFacing();
    } else {
      facing = Wrap16(w.Facing(slot) + step_frame);
      if (w.AltSprite(slot) != 0) look = w.AltSprite(slot);
    }
    DrawCharacterSprite(g, Wrap16(40 + 16 * (wx - map_x + 7) - ox + step_x),
                        Wrap16(16 + 16 * (wy - map_y + 6) - oy + step_y + bob), facing, look);
  }
}

}  // namespace qrzt
