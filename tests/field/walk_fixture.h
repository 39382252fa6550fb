// What the walking tests share: a small open room to walk in, and pinning
// the random source so that its next draw is a chosen number.
#pragma once

#include <cstdint>
#include <memory>

#include "frame/game.h"
#include "frame/random.h"

namespace qrzt::testing_support {

// Seeds the source so that its next draw is v (rounded down to the
// generator's 24-bit steps).
inline void PinNextDraw(Random& r, double v) {
  constexpr uint32_t kMul = 1140671485u & 0xFFFFFF;
  constexpr uint32_t kAdd = 12820163u & 0xFFFFFF;
  uint32_t inverse = kMul;  // Newton's iteration for the inverse mod 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2 - kMul * inverse;
  const uint32_t target = static_cast<uint32_t>(v * 16777216.0) & 0xFFFFFF;
  r.Seed(((target - kAdd) * inverse) & 0xFFFFFF);
}

// Pins the next draw so that Int(Rnd * n) is k.
inline void PinRoll(Random& r, int k, int n) { PinNextDraw(r, (k + 0.5) / n); }

// Chips of the room: floor passes everywhere, a wall nowhere.
constexpr int16_t kFloor = 7;
constexpr int16_t kWall = 8;

// A fresh game in the field on a 20 x 20 room of map 510 (walls round the
// edge), the leader resting at (10, 10) facing down, no random battles, a
// key lock of 6 x 2 frames.
inline std::unique_ptr<Game> RoomGame() {
  auto g = std::make_unique<Game>();
  g->frame.GameMode = ModeField;
  g->play.CurrentMapId = 510;
  g->field.MapLoaded = 1;
  g->field.MapLastX = 19;
  g->field.MapLastY = 19;
  g->field.ChipsetId = 1;
  g->field.ChipPass[kWall] = 1111;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y)
      g->field.MapTiles(x, y) = (x == 0 || y == 0 || x == 19 || y == 19) ? kWall : kFloor;
  }
  g->play.MapX = 10;
  g->play.MapY = 10;
  g->field.WalkerTable.X(0) = 10;
  g->field.WalkerTable.Y(0) = 10;
  g->field.WalkerTable.Facing(0) = 1;
  g->world.EncounterThreshold = 10000;
  g->settings.KeyRepeatFrames = 6;
  g->settings.ConfigValues[CfgKeyWait] = 2;
  return g;
}

// Places event e on a tile and layer with a look and a trigger.
inline void PlaceEvent(Game& g, int e, int x, int y, int layer, int16_t look, int16_t trigger) {
  g.field.EventGrid(x, y, layer) = static_cast<int16_t>(e);
  g.field.EventTable.EventSprite(e) = look;
  g.field.EventTable.EventTrigger(e) = trigger;
}

// Member m able, at level 1 with 1000 maximum HP, holding a typed ability.
inline void AbleMember(Game& g, int m, int32_t hp, int16_t ability = 0) {
  PartyRecordTable& pr = g.party.PartyRecord;
  pr.Level(m) = 1;
  pr.HpBase(m) = 1000;
  pr.Hp(m) = hp;
  g.db.LevelHpTable[1] = 10000;
  if (ability > 0) {
    g.db.AbilityTable.SlotType(ability) = 1;
    pr.Abilities(m, 1) = ability;
  }
}

}  // namespace qrzt::testing_support
