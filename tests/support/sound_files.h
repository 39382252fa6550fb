// Test support: short music and sound files for the sound tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/midi_file.h"

namespace qrzt::testing_support {

// One track of quarter notes (the key held 400 of a beat's 480 ticks) on
// every beat before `ticks`, at 120 beats a minute: 960 ticks a second, 38.4
// a 40 ms frame. The song ends at `ticks`.
platform::MidiSong BeatSong(uint32_t ticks, uint8_t program = 0, uint8_t key = 60);

// A 16-bit mono WAV file at 22050 Hz holding a square wave of the amplitude
// that changes sign every half_period samples.
std::vector<uint8_t> SquareWaveWav(uint32_t samples, int16_t amplitude, uint32_t half_period);

}  // namespace qrzt::testing_support
