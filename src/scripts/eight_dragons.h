// The eight dragons of the world, met from the fifth chapter to the
// seventh: each is a battle that sets its own flag (flags::kEightDragons),
// and the dragon whose map is built while the seven others are all beaten
// leaves a crystal shard that teaches every member the dragons' job.
#pragma once

#include <cstdint>

#include "frame/story_flags.h"
#include "scripts/script_writer.h"

namespace qrzt {

inline constexpr int32_t kEightDragonsJob = 36;

// Whether every dragon but the one of own_flag stands beaten (a flag counts
// only when it is exactly 1) as the map is built.
inline bool OtherDragonsBeaten(const ScriptWriter& w, int32_t own_flag) {
  for (const int flag : flags::kEightDragons) {
    if (flag != own_flag && w.Flag(flag) != 1) return false;
  }
  return true;
}

}  // namespace qrzt
