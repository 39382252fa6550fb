// The sample events of the sample event map (map 2 of the sample data):
// written with the script writer exactly as an area script writes them, so
// that the interpreter can be shown working before the chapters' scripts
// exist.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

namespace sample_events {

// Where the party starts, facing up, and the events round it.
constexpr int16_t kStartX = 10, kStartY = 7;
constexpr int kTalkerX = 10, kTalkerY = 6;  // up: a two-page message
constexpr int kAskerX = 11, kAskerY = 7;    // right: a choice
constexpr int kChestX = 9, kChestY = 7;     // left: a chest
constexpr int kWarpX = 10, kWarpY = 8;      // down: a warp to map 1 with the wipe
constexpr int kStagerX = 14, kStagerY = 4;  // a scene of the staging commands
constexpr int16_t kWarpMap = 1, kWarpToX = 10, kWarpToY = 10;

constexpr int kChestItem = 64;
constexpr int kChestFlag = 1020;
constexpr int kYesFlag = 100;
constexpr int kNoFlag = 101;
constexpr int32_t kYesGold = 100;
constexpr int kChoiceNoCommand = 40;

}  // namespace sample_events

// The area script of the sample event map: fills its tables.
void SampleEventMapScript(Game& g);

}  // namespace qrzt
