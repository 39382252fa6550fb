// What the battle command input keeps between frames beside the shared
// cursor record: the action chosen while its target is picked, and the
// hand picked first in the item list.
#pragma once

#include <cstdint>

namespace qrzt {

struct CommandInputState {
  int16_t SelectedAction = 0;  // the action whose target is being chosen
  int16_t PickedHand = 0;      // 0 none, 1 right hand, 2 left hand
};

}  // namespace qrzt
