/*
 * Builds sound test inputs in memory: BeatSong a one-track format-0 MIDI song with a tempo event,
 * a program change and a note-on and note-off per 480-tick beat; SquareWaveWav the bytes of a RIFF
 * WAVE file with a 16-byte PCM fmt chunk and a data chunk of little-endian samples.
 */
#include "support/sound_files.h"

namespace qrzt::testing_support {

platform::MidiSong BeatSong(uint32_t ticks, uint8_t program, uint8_t key) {
  platform::MidiSong s;
  s.format = 0;
  s.division = 480;
  auto& t = s.tracks.emplace_back();
  t.push_back({0, {0xFF, 0x51, 0x07, 0xA1, 0x20}});  // 500,000 microseconds a beat
  t.push_back({0, {0xC0, program}});
  for (uint32_t at = 0; at < ticks; at += 480) {
    t.push_back({at, {0x90, key, 100}});
    // The last note-off can fall past end_tick: with ticks 500, notes start at 0 and 480 and the
    // last ends at 880.
    t.push_back({at + 400, {0x80, key, 0}});
  }
  s.end_tick = ticks;
  return s;
}

std::vector<uint8_t> SquareWaveWav(uint32_t samples, int16_t amplitude, uint32_t half_period) {
  constexpr uint32_t kRate = 22050;
  std::vector<uint8_t> b;
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const auto u16 = [&](uint16_t v) { b.insert(b.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); };
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after it: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
  // header, then the samples.
  u32(36 + 2 * samples);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Byte rate and block align: two bytes a sample, one channel.
  u32(2 * kRate);
  u16(2);
  u16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(2 * samples);
  for (uint32_t i = 0; i < samples; ++i) {
    // With half_period 3, samples 0 to 2 are -amplitude and 3 to 5 +amplitude.
    const int16_t v = (i / half_period) % 2 ? amplitude : static_cast<int16_t>(-amplitude);
    u16(static_cast<uint16_t>(v));
  }
  return b;
}

}  // namespace qrzt::testing_support
