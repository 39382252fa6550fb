// The eight dragons: a dragon's map, built while the seven others are all
// beaten, lets its own dragon leave the crystal shard that gives every
// member a job.
#pragma once

#include "scripts/script_writer.h"
#include "scripts/story_flags.h"

namespace qrzt {

inline constexpr int kLastDragonJob = 36;

// Whether every dragon but the one of flag own was beaten when the map was
// entered.
inline bool LastOfTheEightDragons(const ScriptWriter& w, int own) {
  for (const int f : flags::kEightDragons) {
    if (f != own && w.Flag(f) != 1) return false;
  }
  return true;
}

}  // namespace qrzt
