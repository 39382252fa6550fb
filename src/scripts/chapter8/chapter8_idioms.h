// The forms that the maps of the last chapter share: the refusing rows at
// the edges a party may not go back over, walkable objects, the stage actors
// of the scenes (walkers drawn with the look of the topmost event of their
// stack), the party's double of the rescue rooms and warp pads; the idioms
// other chapters write too are in scripts/idioms.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/script_writer.h"

namespace qrzt::chapter8 {

// The double's flag for story member 1..4 (250..253).
constexpr int32_t DoubleFlag(int32_t member) { return flags::kDoubleAsFirstMember + member - 1; }

// A row that refuses the way back: look 1000 (blocks, shows nothing),
// examined, whose one command is the party's thought. The caller names the
// cells.
EventWriter RefusingRow(ScriptWriter& w, int32_t e, std::string_view thought);

// A walkable object: look 1051 and no commands; the party may always step
// on it.
EventWriter WalkableObject(ScriptWriter& w, int32_t e);

// A stage actor's event: walker slot standing still, the look on one layer
// of (x, y), present while condition c holds (0 always).
void StageActor(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t layer, int32_t look, int32_t slot,
                int32_t c = 0);

// The party's double: walker 5 on (x, y), invisible at its base (event e,
// layer 0) and story member k's look on layer k (event e + k) while
// condition c + k - 1 holds; the conditions test flags 250..253.
void PartyDouble(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t c);

// A warp pad on (x, y): invisible, walked over; the view slides from the
// pad to (to_x, to_y) at 2 pixels a frame, waits, comes back chained to the
// warp within the map, and the leader shows again (eight commands).
void WarpPad(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t to_x, int32_t to_y, int32_t wait);

}  // namespace qrzt::chapter8
