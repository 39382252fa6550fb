// Vehicles: leaving a vehicle and parking it.
#pragma once

namespace qrzt {

struct Game;

// Leaves the vehicle being ridden when the landing tile allows it.
void ToggleVehicle(Game& g);

}  // namespace qrzt
