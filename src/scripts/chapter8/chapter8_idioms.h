// The forms that the maps of the last chapter share: the refusing rows at
// the edges a party may not go back over, walkable objects, monster chests,
// the blink-out of a figure that leaves the story, the stage actors of the
// scenes (walkers drawn with the look of the topmost event of their stack),
// the party's double of the rescue rooms, warp pads and the guardian's
// reward.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/script_writer.h"

namespace qrzt::chapter8 {

// The double's flag for story member 1..4 (250..253).
constexpr int32_t DoubleFlag(int32_t member) { return flags::kDoubleAsFirstMember + member - 1; }
// The looks of story members 1..4 on the double.
inline constexpr int16_t kMemberLooks[4] = {65, 13, 39, 6};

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

// A figure blinks out: six times its flag cleared and set three frames
// apart (24 commands); the flag stays set.
void BlinkOut(ScriptWriter& w, int32_t flag);
// The same six rounds begun with the flag: cleared, three frames, set,
// three frames (24 commands); the flag stays set.
void Flicker(ScriptWriter& w, int32_t flag);

// A warp pad on (x, y): invisible, walked over; the view slides from the
// pad to (to_x, to_y) at 2 pixels a frame, waits, comes back chained to the
// warp within the map, and the leader shows again (eight commands).
void WarpPad(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t to_x, int32_t to_y, int32_t wait);

// A monster chest on (x, y): the closed chest e, examined, whose commands
// lock input, show the line, force the battle, unlock and then give the
// item (its flag, condition c); the opened chest e + 1 on layer 1 covers it
// once the flag is set.
void MonsterChest(ScriptWriter& w, int32_t e, int32_t x, int32_t y, std::string_view line, int32_t formation,
                  int32_t item, int32_t flag, int32_t c);

// The guardians' reward at the end of a guardian's scene: the counter
// raised, one more of key item 11, and the message that announces it.
void GuardianReward(ScriptWriter& w, std::string_view message);

}  // namespace qrzt::chapter8
