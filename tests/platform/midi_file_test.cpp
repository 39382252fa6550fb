// Standard MIDI files: what is written reads back, running status, and
// damaged files refused with their name.
#include "platform/midi_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/files.h"
#include "support/sound_files.h"

namespace platform {
namespace {

using qrzt::testing_support::BeatSong;

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.what();
  }
  return "no FileError";
}

TEST(MidiFileTest, WriteThenParseKeepsEventsAndEnd) {
  MidiSong song = BeatSong(1920);
  song.format = 1;
  song.tracks.push_back({{10, {0xFF, 0x03, 'b', 'a', 's', 's'}}, {20, {0xC1, 33}}, {30, {0xF0, 0x7E, 0xF7}}});
  const MidiSong back = ParseMidi(WriteMidi(song), "song.mid");
  EXPECT_EQ(back.format, 1);
  EXPECT_EQ(back.division, 480);
  EXPECT_EQ(back.end_tick, 1920u);
  ASSERT_EQ(back.tracks.size(), 2u);
  for (size_t t = 0; t < 2; ++t) {
    ASSERT_EQ(back.tracks[t].size(), song.tracks[t].size());
    for (size_t i = 0; i < song.tracks[t].size(); ++i) {
      EXPECT_EQ(back.tracks[t][i].tick, song.tracks[t][i].tick);
      EXPECT_EQ(back.tracks[t][i].bytes, song.tracks[t][i].bytes);
    }
  }
}

TEST(MidiFileTest, ReadsRunningStatus) {
  const std::vector<uint8_t> file = {'M',  'T',  'h',  'd', 0,   0, 0, 6, 0,  0,    0,    1,  0x01,
                                     0xE0, 'M',  'T',  'r', 'k', 0, 0, 0, 12, 0x00, 0x90, 60, 100,  // note on
                                     0x81, 0x70, 60,   0,  // 240 ticks later, running status
                                     0x00, 0xFF, 0x2F, 0x00};
  const MidiSong s = ParseMidi(file, "r.mid");
  ASSERT_EQ(s.tracks.size(), 1u);
  ASSERT_EQ(s.tracks[0].size(), 2u);
  EXPECT_EQ(s.tracks[0][1].tick, 240u);
  EXPECT_EQ(s.tracks[0][1].bytes, (std::vector<uint8_t>{0x90, 60, 0}));
  EXPECT_EQ(s.end_tick, 240u);
}

TEST(MidiFileTest, DamagedFilesAreRefusedWithTheirName) {
  const std::vector<uint8_t> good = WriteMidi(BeatSong(960));
  const auto with = [&](size_t at, uint8_t v) {
    auto b = good;
    b[at] = v;
    return b;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not a MIDI file", std::vector<uint8_t>(good.begin() + 1, good.end())},
      {"cut in a track", std::vector<uint8_t>(good.begin(), good.end() - 5)},
      {"format 2", with(9, 2)},
      {"frame time division", with(12, 0xE7)},
      {"no tracks", with(11, 0)},
      {"more tracks than the file holds", with(11, 2)},
      {"data byte without status", with(23, 0x40)},  // the first event's status
  };
  for (const auto& c : cases) {
    const std::string message = ErrorOf([&] { ParseMidi(c.bytes, "bad.mid"); });
    EXPECT_EQ(message.rfind("bad.mid: damaged MIDI file", 0), 0u) << c.what << ": " << message;
  }
}

// A song may last at most 2^27 - 1 ticks, so that the copy written for the
// player (every track ending where the longest one ends) reads back: one
// track of a single event ending at the last tick, beside an empty track,
// gives the empty track a gap of 2^27 - 1 ticks to write.
TEST(MidiFileTest, ALongSongIsWrittenAsAFileThatReadsBack) {
  const auto file = [](uint8_t top) {
    // Track 2: a delta of top, 0xFF, 0xFF, 0x7F ticks, then its end.
    return std::vector<uint8_t>{'M', 'T', 'h', 'd', 0, 0, 0,   6,    0,    1,    0,    2,    0x01, 0xE0,
                                'M', 'T', 'r', 'k', 0, 0, 0,   4,    0x00, 0xFF, 0x2F, 0x00, 'M',  'T',
                                'r', 'k', 0,   0,   0, 7, top, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00};
  };
  const MidiSong longest = ParseMidi(file(0xBF), "long.mid");  // 2^27 - 1 ticks
  EXPECT_EQ(longest.end_tick, (1u << 27) - 1);
  const MidiSong copy = ParseMidi(WriteMidi(longest), "copy");
  EXPECT_EQ(copy.end_tick, longest.end_tick);
  const std::string message = ErrorOf([&] { ParseMidi(file(0xC0), "longer.mid"); });  // 2^27 ticks
  EXPECT_NE(message.find("runs past the last tick"), std::string::npos) << message;
}

}  // namespace
}  // namespace platform
