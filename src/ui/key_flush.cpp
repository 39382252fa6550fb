/*
 * Reads each of the eleven main keys once and discards the answer, so that the query clears their
 * press latches.
 */
#include "ui/key_flush.h"

#include "frame/game.h"

namespace qrzt {

void FlushKeys(Game& g) {
  using namespace platform;
  static constexpr int kFlushed[] = {VkUp, VkRight, VkDown, VkLeft, VkSpace, 'Q',
                                     'W',  'S',     'A',    'X',    'Z'};
  for (int vk : kFlushed) (void)g.host.keys.AsyncKeyState(vk);
}

}  // namespace qrzt
