#include "frame/headless.h"

#include <algorithm>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/shutdown.h"
#include "platform/picture.h"

namespace qrzt {

void BeginHeadlessFrame(Game& g) {
  Host& h = g.host;
  if (!h.headless || h.script.Empty()) return;
  // Keys held on this frame are pressed (a new press reaches the form as
  // a key-down); keys no longer held are released.
  static constexpr int kKeys = 256;
  std::array<bool, kKeys> want{};
  h.script.ForEachKeyAt(h.frame_number, [&want](int vk) { want[static_cast<size_t>(vk)] = true; });
  for (int vk = 0; vk < kKeys; ++vk) {
    const bool held = h.keys.Held(vk);
    if (want[static_cast<size_t>(vk)] && !held) {
      h.keys.Press(vk);
      if (vk == platform::VkEscape) Form_KeyDown(g, platform::VkEscape, 0);
    } else if (!want[static_cast<size_t>(vk)] && held) {
      h.keys.Release(vk);
    }
  }
}

void EndHeadlessFrame(Game& g) {
  Host& h = g.host;
  for (const Shot& shot : h.options.shots) {
    if (shot.frame == h.frame_number && g.display.BackBuffer) platform::SavePng(*g.display.BackBuffer, shot.file);
  }
}

bool HeadlessRunOver(Game& g) {
  Host& h = g.host;
  ++h.frame_number;
  return h.options.frames >= 0 && h.frame_number >= h.options.frames;
}

}  // namespace qrzt
