// Small typed helpers with which area scripts write an event, a condition
// or a shop row in one readable line:
//
//   Event(g, 12).At(10, 5).Sprite(7).Trigger(TriggerExamine).Script(i);
//   Event(g, 1).Area(0, 14, 19, 14).Sprite(LookInvisible).Trigger(TriggerExamine).Script(1);
//   SetCondition(g, 3, CondFlagSet, "0120");
//   SetShopRow(g, 4, 1, {101, 102, 103});
//
// Only what a line names is written; every other column keeps what the map
// load left (0). An event id, cell, condition or row outside its table is
// reported and left out. Commands are written with the registration
// operations (events/registration.h) and the treasure builders.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace qrzt {

struct Game;

class EventWriter {
 public:
  EventWriter(Game& g, int32_t e);

  // The event on one cell of the grid, or on every cell of a rectangle.
  EventWriter& At(int32_t x, int32_t y, int32_t layer = 0);
  EventWriter& Area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t layer = 0);

  // The columns of the event table.
  EventWriter& Sprite(int32_t look) { return Column(0, look); }
  EventWriter& Trigger(int32_t trigger) { return Column(1, trigger); }
  EventWriter& Condition(int32_t first) { return Column(2, first); }
  EventWriter& Passage(int32_t passage) { return Column(3, passage); }
  EventWriter& Script(int32_t first_command) { return Column(4, first_command); }
  EventWriter& Speed(int32_t speed) { return Column(5, speed); }
  EventWriter& TalkBob(int32_t bob) { return Column(6, bob); }
  EventWriter& Facing(int32_t facing) { return Column(7, facing); }
  EventWriter& AltSprite(int32_t look) { return Column(8, look); }

 private:
  EventWriter& Column(int column, int32_t value);
  Game& g_;
  int32_t e_;
  bool ok_;
};

inline EventWriter Event(Game& g, int32_t e) { return EventWriter(g, e); }

// Condition c: its kind, argument text and the next condition of its chain.
void SetCondition(Game& g, int32_t c, int16_t kind, std::string text, int32_t next = 0);

// Shop row r: its kind and up to eight wares (the list ends at the first 0).
void SetShopRow(Game& g, int32_t r, int16_t kind, std::initializer_list<int16_t> goods);

}  // namespace qrzt
