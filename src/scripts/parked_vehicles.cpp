/*
 * Writes the ride conditions, then a boarding event at each parked cell of vehicles first..last,
 * with each vehicle's sprite, its boarding command and its layer-1 cover.
 */
#include "scripts/parked_vehicles.h"

namespace qrzt {

void ParkedVehicleEvents(ScriptWriter& w, int32_t first, int32_t last) {
  // Written whatever first and last are: vehicle 1 gets condition 99, vehicle 4 gets 96.
  for (int v = 1; v <= 4; ++v) w.Condition(100 - v, IfVehicle(v));
  for (int v = first; v <= last; ++v) {
    const int board = 100 + v;
    // Five command slots per vehicle, e.g. vehicle 3 boards at 910.
    const int boarding = 900 + 5 * (v - 1);
    for (const auto& [x, y] : w.ParkedCells(v)) {
      w.Event(board).At(x, y, 0).Trigger(TriggerExamine).Script(boarding);
      switch (v) {
        case 1:
          w.Event(board).Sprite(56);
          w.Put(boarding, BoardVehicle(1));
          // Condition 99 makes this cover hold only while the party rides vehicle 1.
          w.Event(121).At(x, y, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(99);
          break;
        case 2: w.Event(board).Sprite(57); break;
        case 3:
          w.Event(board).Sprite(1046).Trigger(3).Passage(3);
          w.Put(boarding, BoardVehicle(3));
          w.Event(123).At(x, y, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(97);
          break;
        case 4:
          w.Event(board).Sprite(1054).Trigger(3).Passage(3);
          w.Put(boarding, BoardVehicle(4));
          w.Event(124).At(x, y, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(96);
          break;
        default: break;
      }
    }
  }
}

}  // namespace qrzt
