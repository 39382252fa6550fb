#include "platform/sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// 120 beats a minute at 480 ticks a beat: 960 ticks a second, 38.4 a frame.
constexpr int kFrameMs = 40;

// A quarter note on every beat up to `ticks`, at 120 beats a minute.
MidiSong Song(uint32_t ticks) {
  MidiSong s;
  s.format = 0;
  s.division = 480;
  auto& t = s.tracks.emplace_back();
  t.push_back({0, {0xFF, 0x51, 0x07, 0xA1, 0x20}});
  t.push_back({0, {0xC0, 0}});
  for (uint32_t at = 0; at < ticks; at += 480) {
    t.push_back({at, {0x90, 60, 100}});
    t.push_back({at + 400, {0x80, 60, 0}});
  }
  s.end_tick = ticks;
  return s;
}

void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A 16-bit mono WAV at 22050 Hz holding a square wave.
void WriteWav(const fs::path& file, double seconds) {
  const auto n = static_cast<uint32_t>(seconds * 22050);
  std::vector<uint8_t> b;
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const auto u16 = [&](uint16_t v) { b.insert(b.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); };
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  u32(36 + 2 * n);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(2 * n);
  for (uint32_t i = 0; i < n; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 8000 : -8000));
  WriteFile(file, b);
}

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.what();
  }
  return "no FileError";
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef QRZT_TEST_TMP
    const fs::path base = QRZT_TEST_TMP;
#else
    const fs::path base = fs::temp_directory_path();
#endif
    dir_ = base / ("sound-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path Midi(const std::string& name, const MidiSong& song) {
    WriteFile(dir_ / name, WriteMidi(song));
    return dir_ / name;
  }
  static void Frames(SoundLibrary& lib, int n) {
    for (int i = 0; i < n; ++i) lib.RenderFrame(kFrameMs);
  }
  fs::path dir_;
};

TEST(MidiFileTest, WriteThenParseKeepsEventsAndEnd) {
  MidiSong song = Song(1920);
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
  const std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
                                     'M', 'T', 'r', 'k', 0, 0, 0, 12,
                                     0x00, 0x90, 60, 100,  // note on
                                     0x81, 0x70, 60, 0,    // 240 ticks later, running status
                                     0x00, 0xFF, 0x2F, 0x00};
  const MidiSong s = ParseMidi(file, "r.mid");
  ASSERT_EQ(s.tracks.size(), 1u);
  ASSERT_EQ(s.tracks[0].size(), 2u);
  EXPECT_EQ(s.tracks[0][1].tick, 240u);
  EXPECT_EQ(s.tracks[0][1].bytes, (std::vector<uint8_t>{0x90, 60, 0}));
  EXPECT_EQ(s.end_tick, 240u);
}

TEST(MidiFileTest, DamagedFilesAreRefusedWithTheirName) {
  const std::vector<uint8_t> good = WriteMidi(Song(960));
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

TEST_F(SoundTest, HeadlessRenderingAdvancesTheSamePositionEveryTime) {
  const fs::path file = Midi("a.mid", Song(9600));
  int32_t positions[2];
  for (int32_t& p : positions) {
    SoundLibrary lib;
    lib.STInit(SoundLibrary::Output::Headless);
    lib.MTReadFile(file);
    lib.MTPlay();
    Frames(lib, 25);  // one second
    p = lib.MTGetPlayCount();
  }
  EXPECT_EQ(positions[0], positions[1]);
  EXPECT_NEAR(positions[0], 960, 3);
}

TEST_F(SoundTest, LoopsBackToTheLoopTopAtTheLoopLast) {
  SoundLibrary lib;
  lib.STInit(SoundLibrary::Output::Headless);
  lib.MTReadFile(Midi("loop.mid", Song(3840)));
  lib.MTSetLoopTop(480);
  lib.MTSetLoopLast(960);
  lib.MTPlay();
  int32_t highest = 0;
  bool wrapped = false;
  int32_t last = 0;
  for (int i = 0; i < 50; ++i) {  // two seconds: four passes through the loop
    lib.RenderFrame(kFrameMs);
    const int32_t p = lib.MTGetPlayCount();
    highest = std::max(highest, p);
    if (p < last) {
      wrapped = true;
      EXPECT_GE(p, 480);
      EXPECT_LT(p, 480 + 40);
    }
    last = p;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_LE(highest, 960 + 2);  // the jump back is made within 64 samples
  EXPECT_TRUE(lib.MusicPlaying());
}

TEST_F(SoundTest, LoopLastPastTheEndLoopsAtTheEndAndNoLoopStopsThere) {
  const fs::path file = Midi("short.mid", Song(960));
  SoundLibrary lib;
  lib.STInit(SoundLibrary::Output::Headless);
  lib.MTReadFile(file);
  lib.MTSetLoopTop(0);
  lib.MTSetLoopLast(100000);
  lib.MTPlay();
  Frames(lib, 30);  // 1.2 seconds: past the end (960) once
  EXPECT_LT(lib.MTGetPlayCount(), 400);

  lib.MTReadFile(file);  // loop points cleared
  lib.MTPlay();
  Frames(lib, 30);
  EXPECT_EQ(lib.MTGetPlayCount(), 960);  // the end is the last tick
}

TEST_F(SoundTest, TempoScalesTheTickSpeed) {
  const fs::path file = Midi("t.mid", Song(9600));
  const auto ticks_at = [&](int32_t percent) {
    SoundLibrary lib;
    lib.STInit(SoundLibrary::Output::Headless);
    lib.MTReadFile(file);
    lib.MTSetTempo(percent);
    lib.MTPlay();
    Frames(lib, 25);
    return lib.MTGetPlayCount();
  };
  EXPECT_NEAR(ticks_at(100), 960, 3);
  EXPECT_NEAR(ticks_at(150), 1440, 4);
  EXPECT_NEAR(ticks_at(50), 480, 3);
}

TEST_F(SoundTest, ContinuesFromTheSetPositionAndStopKeepsThePosition) {
  SoundLibrary lib;
  lib.STInit(SoundLibrary::Output::Headless);
  lib.MTReadFile(Midi("c.mid", Song(9600)));
  lib.MTSetPlayCount(5000);
  lib.MTCont();
  EXPECT_EQ(lib.MTGetPlayCount(), 5000);  // already before the next frame
  Frames(lib, 25);
  EXPECT_NEAR(lib.MTGetPlayCount(), 5960, 3);
  // A second start in the same frame wins over the first.
  lib.MTSetPlayCount(100);
  lib.MTCont();
  lib.MTSetPlayCount(2000);
  lib.MTCont();
  lib.RenderFrame(kFrameMs);
  EXPECT_NEAR(lib.MTGetPlayCount(), 2038, 2);

  lib.MTStop();
  const int32_t stopped = lib.MTGetPlayCount();
  Frames(lib, 5);
  EXPECT_EQ(lib.MTGetPlayCount(), stopped);
  EXPECT_FALSE(lib.MusicPlaying());
  lib.MTPlay();
  lib.RenderFrame(kFrameMs);
  EXPECT_NEAR(lib.MTGetPlayCount(), 38, 2);
}

TEST_F(SoundTest, MissingOrDamagedMusicWarnsOnceAndPlaysNothing) {
  WriteFile(dir_ / "bad.mid", {'M', 'T', 'h', 'd', 1, 2, 3});
  SoundLibrary lib;
  lib.STInit(SoundLibrary::Output::Headless);
  for (const char* name : {"none.mid", "bad.mid"}) {
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
      lib.MTReadFile(dir_ / name);
      lib.MTSetPlayCount(500);
      lib.MTCont();
      Frames(lib, 3);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find((dir_ / name).string()), err.rfind((dir_ / name).string())) << err;  // once
    EXPECT_NE(err.find((dir_ / name).string()), std::string::npos) << err;
    EXPECT_EQ(lib.MTGetPlayCount(), 0);
    EXPECT_FALSE(lib.MusicPlaying());
  }
}

TEST_F(SoundTest, WaveChannelsPlayOnceOrLoopAndOverEachOther) {
  WriteWav(dir_ / "short.wav", 0.1);
  WriteWav(dir_ / "long.wav", 0.5);
  SoundLibrary lib;
  lib.STInit(SoundLibrary::Output::Headless);
  lib.RenderFrame(kFrameMs);
  const auto loud = [&] {
    float peak = 0;
    for (float v : lib.LastMix()) peak = std::max(peak, std::abs(v));
    return peak;
  };
  EXPECT_LT(loud(), 1e-4f);  // the synthesizer idles a hair above zero

  lib.STReadFile(3, dir_ / "short.wav");
  lib.STPlayEx(3);
  lib.STReadFile(4, dir_ / "long.wav");
  lib.STPlayEx(4);
  lib.STReadFile(5, dir_ / "short.wav");
  lib.STLoop(5);
  lib.RenderFrame(kFrameMs);
  EXPECT_GT(loud(), 0.2f);
  for (int c : {3, 4, 5}) EXPECT_TRUE(lib.Channel(c).playing) << c;
  Frames(lib, 4);  // 200 ms: the short sound is over, the long one is not
  EXPECT_FALSE(lib.Channel(3).playing);
  EXPECT_TRUE(lib.Channel(4).playing);
  EXPECT_TRUE(lib.Channel(5).playing);
  EXPECT_TRUE(lib.Channel(5).looping);
  Frames(lib, 10);
  EXPECT_FALSE(lib.Channel(4).playing);
  EXPECT_TRUE(lib.Channel(5).playing);
  EXPECT_GT(loud(), 0.2f);
  // A new load replaces what the channel held and stops it.
  lib.STReadFile(5, dir_ / "long.wav");
  EXPECT_FALSE(lib.Channel(5).playing);
  EXPECT_EQ(lib.Channel(5).file, dir_ / "long.wav");
  lib.RenderFrame(kFrameMs);
  EXPECT_LT(loud(), 1e-4f);
}

TEST_F(SoundTest, MissingWaveIsSilentAndWarnsOnce) {
  SoundLibrary lib;
  lib.STInit(SoundLibrary::Output::Headless);
  WriteFile(dir_ / "broken.wav", {'R', 'I', 'F', 'F', 0, 0});
  for (const char* name : {"gone.wav", "broken.wav"}) {
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
      lib.STReadFile(3, dir_ / name);
      lib.STPlayEx(3);
      lib.RenderFrame(kFrameMs);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string file = (dir_ / name).string();
    EXPECT_NE(err.find(file), std::string::npos) << err;
    EXPECT_EQ(err.find(file), err.rfind(file)) << err;
    EXPECT_FALSE(lib.Channel(3).loaded);
    EXPECT_FALSE(lib.Channel(3).playing);
    for (float v : lib.LastMix()) ASSERT_LT(std::abs(v), 1e-4f);
  }
}

TEST_F(SoundTest, NothingHappensBeforeInitOrAfterEnd) {
  SoundLibrary lib;
  lib.MTReadFile(Midi("x.mid", Song(960)));
  lib.MTPlay();
  lib.STReadFile(3, dir_ / "none.wav");
  lib.STPlayEx(3);
  lib.RenderFrame(kFrameMs);
  EXPECT_EQ(lib.MTGetPlayCount(), 0);
  EXPECT_FALSE(lib.Started());
  lib.STInit(SoundLibrary::Output::Headless);
  lib.MTReadFile(dir_ / "x.mid");
  lib.MTPlay();
  lib.RenderFrame(kFrameMs);
  lib.STEnd();
  EXPECT_EQ(lib.MTGetPlayCount(), 0);
  EXPECT_TRUE(lib.LastMix().empty());
}

// The device output, through SDL's dummy driver; a driver that does not
// exist leaves the null sink, which renders like a headless run.
TEST_F(SoundTest, DeviceOutputQueuesFramesOrFallsBackToSilence) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  const fs::path file = Midi("d.mid", Song(9600));
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    SoundLibrary lib;
    ::testing::internal::CaptureStderr();
    lib.STInit(SoundLibrary::Output::Device);
    const std::string err = ::testing::internal::GetCapturedStderr();
    const bool real = std::string(driver) == "dummy";
    EXPECT_EQ(lib.HasDevice(), real) << driver;
    EXPECT_EQ(err.find("runs silently") != std::string::npos, !real) << err;
    lib.MTReadFile(file);
    lib.MTPlay();
    Frames(lib, 25);  // a second of frames, run much faster than a second
    if (real) {
      // The music follows the device's clock: a few frames are queued ahead.
      EXPECT_GT(lib.MTGetPlayCount(), 0);
      EXPECT_LT(lib.MTGetPlayCount(), 960);
    } else {
      EXPECT_NEAR(lib.MTGetPlayCount(), 960, 3);
    }
  }
  if (old) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace platform
