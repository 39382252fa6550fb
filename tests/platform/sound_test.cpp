#include "platform/sound.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "platform/files.h"
#include "platform/midi_file.h"
#include "support/scoped_env.h"
#include "support/scratch.h"
#include "support/sound_files.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using qrzt::testing_support::BeatSong;
using qrzt::testing_support::ScopedEnv;
using qrzt::testing_support::WriteBytes;

// A game frame; BeatSong plays 960 ticks a second, 38.4 a frame.
constexpr int kFrameMs = 40;

// A 16-bit mono WAV at 22050 Hz holding a square wave.
void WriteWav(const fs::path& file, double seconds) {
  WriteBytes(file, qrzt::testing_support::SquareWaveWav(static_cast<uint32_t>(seconds * 22050), 8000, 25));
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = qrzt::testing_support::TestScratchDir("sound"); }
  void TearDown() override { qrzt::testing_support::RemoveScratchDir(dir_); }
  fs::path Midi(const std::string& name, const MidiSong& song) {
    WriteBytes(dir_ / name, WriteMidi(song));
    return dir_ / name;
  }
  static void Frames(SoundLibrary& lib, int n) {
    for (int i = 0; i < n; ++i) lib.RenderFrame(kFrameMs);
  }
  fs::path dir_;
};

TEST_F(SoundTest, HeadlessRenderingAdvancesTheSamePositionEveryTime) {
  const fs::path file = Midi("a.mid", BeatSong(9600));
  int32_t positions[2];
  for (int32_t& p : positions) {
    SoundLibrary lib;
    lib.Open(SoundLibrary::Output::Headless);
    lib.LoadMusic(file);
    lib.StartMusic();
    Frames(lib, 25);  // one second
    p = lib.MusicPosition();
  }
  EXPECT_EQ(positions[0], positions[1]);
  EXPECT_NEAR(positions[0], 960, 3);
}

TEST_F(SoundTest, LoopsBackToTheLoopTopAtTheLoopLast) {
  SoundLibrary lib;
  lib.Open(SoundLibrary::Output::Headless);
  lib.LoadMusic(Midi("loop.mid", BeatSong(3840)));
  lib.SetLoopTop(480);
  lib.SetLoopLast(960);
  lib.StartMusic();
  int32_t highest = 0;
  bool wrapped = false;
  int32_t last = 0;
  for (int i = 0; i < 50; ++i) {  // two seconds: four passes through the loop
    lib.RenderFrame(kFrameMs);
    const int32_t p = lib.MusicPosition();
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
  const fs::path file = Midi("short.mid", BeatSong(960));
  SoundLibrary lib;
  lib.Open(SoundLibrary::Output::Headless);
  lib.LoadMusic(file);
  lib.SetLoopTop(0);
  lib.SetLoopLast(100000);
  lib.StartMusic();
  Frames(lib, 30);  // 1.2 seconds: past the end (960) once
  EXPECT_LT(lib.MusicPosition(), 400);

  lib.LoadMusic(file);  // loop points cleared
  lib.StartMusic();
  Frames(lib, 30);
  EXPECT_EQ(lib.MusicPosition(), 960);  // the end is the last tick
}

TEST_F(SoundTest, TempoScalesTheTickSpeed) {
  const fs::path file = Midi("t.mid", BeatSong(9600));
  const auto ticks_at = [&](int32_t percent) {
    SoundLibrary lib;
    lib.Open(SoundLibrary::Output::Headless);
    lib.LoadMusic(file);
    lib.SetTempo(percent);
    lib.StartMusic();
    Frames(lib, 25);
    return lib.MusicPosition();
  };
  EXPECT_NEAR(ticks_at(100), 960, 3);
  EXPECT_NEAR(ticks_at(150), 1440, 4);
  EXPECT_NEAR(ticks_at(50), 480, 3);
}

TEST_F(SoundTest, ContinuesFromTheSetPositionAndStopKeepsThePosition) {
  SoundLibrary lib;
  lib.Open(SoundLibrary::Output::Headless);
  lib.LoadMusic(Midi("c.mid", BeatSong(9600)));
  lib.SetMusicPosition(5000);
  lib.ContinueMusic();
  EXPECT_EQ(lib.MusicPosition(), 5000);  // already before the next frame
  Frames(lib, 25);
  EXPECT_NEAR(lib.MusicPosition(), 5960, 3);
  // A second start in the same frame wins over the first.
  lib.SetMusicPosition(100);
  lib.ContinueMusic();
  lib.SetMusicPosition(2000);
  lib.ContinueMusic();
  lib.RenderFrame(kFrameMs);
  EXPECT_NEAR(lib.MusicPosition(), 2038, 2);

  lib.StopMusic();
  const int32_t stopped = lib.MusicPosition();
  Frames(lib, 5);
  EXPECT_EQ(lib.MusicPosition(), stopped);
  EXPECT_FALSE(lib.MusicPlaying());
  lib.StartMusic();
  lib.RenderFrame(kFrameMs);
  EXPECT_NEAR(lib.MusicPosition(), 38, 2);
}

TEST_F(SoundTest, MissingOrDamagedMusicWarnsOnceAndPlaysNothing) {
  WriteBytes(dir_ / "bad.mid", {'M', 'T', 'h', 'd', 1, 2, 3});
  SoundLibrary lib;
  lib.Open(SoundLibrary::Output::Headless);
  for (const char* name : {"none.mid", "bad.mid"}) {
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
      lib.LoadMusic(dir_ / name);
      lib.SetMusicPosition(500);
      lib.ContinueMusic();
      Frames(lib, 3);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find((dir_ / name).string()), err.rfind((dir_ / name).string())) << err;  // once
    EXPECT_NE(err.find((dir_ / name).string()), std::string::npos) << err;
    EXPECT_EQ(lib.MusicPosition(), 0);
    EXPECT_FALSE(lib.MusicPlaying());
  }
}

TEST_F(SoundTest, WaveChannelsPlayOnceOrLoopAndOverEachOther) {
  WriteWav(dir_ / "short.wav", 0.1);
  WriteWav(dir_ / "long.wav", 0.5);
  SoundLibrary lib;
  lib.Open(SoundLibrary::Output::Headless);
  lib.RenderFrame(kFrameMs);
  const auto loud = [&] {
    float peak = 0;
    for (float v : lib.LastMix()) peak = std::max(peak, std::abs(v));
    return peak;
  };
  EXPECT_LT(loud(), 1e-4f);  // the synthesizer idles a hair above zero

  lib.LoadWave(3, dir_ / "short.wav");
  lib.PlayWave(3);
  lib.LoadWave(4, dir_ / "long.wav");
  lib.PlayWave(4);
  lib.LoadWave(5, dir_ / "short.wav");
  lib.LoopWave(5);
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
  lib.LoadWave(5, dir_ / "long.wav");
  EXPECT_FALSE(lib.Channel(5).playing);
  EXPECT_EQ(lib.Channel(5).file, dir_ / "long.wav");
  lib.RenderFrame(kFrameMs);
  EXPECT_LT(loud(), 1e-4f);
}

// A WAV file of the given format tag (1 PCM, 3 float), channels, rate and
// bits holding data as its sound data.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b;
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const auto u16 = [&](uint16_t v) { b.insert(b.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); };
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  u32(static_cast<uint32_t>(36 + data.size()));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(format);
  u16(channels);
  u32(rate);
  u32(rate * block);
  u16(block);
  u16(bits);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// The message of the FileError f throws (empty when it throws none).
std::string RefusalOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.what();
  }
  return {};
}

TEST_F(SoundTest, DamagedWavesAreRefusedSayingWhatIsWrong) {
  const std::vector<uint8_t> square = qrzt::testing_support::SquareWaveWav(100, 8000, 25);  // 44 + 200 bytes
  std::vector<uint8_t> one_byte = qrzt::testing_support::SquareWaveWav(1, 8000, 25);
  one_byte[40] = 1;  // the data chunk holds one byte of a 2-byte sample
  one_byte.pop_back();
  std::vector<uint8_t> cut = square;
  cut.resize(44 + 50);
  std::vector<uint8_t> huge = square;
  huge[40] = huge[41] = huge[42] = 0xFF;
  huge[43] = 0x7F;  // 2 GB of sound data claimed
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* expect;
  } cases[] = {
      {"no sound data", qrzt::testing_support::SquareWaveWav(0, 8000, 25), "holds no sound"},
      {"less than one sample", one_byte, "holds no sound"},
      {"cut inside its data", cut, "ends inside its sound data (50 of 200 bytes)"},
      {"2 GB claimed", huge, "ends inside its sound data (200 of 2147483647 bytes)"},
      {"cut inside its format", std::vector<uint8_t>(square.begin(), square.begin() + 30),
       "ends inside its chunk"},
      {"not a WAV", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1}, "not a WAV file"},
      // 135 samples at 1 Hz would be 135 seconds of sound.
      {"1 Hz", Wav(1, 1, 1, 8, std::vector<uint8_t>(135, 128)), "sample rate 1 Hz lies outside 1000 to 384000 Hz"},
      {"too long", Wav(1, 1, 8000, 8, std::vector<uint8_t>(8000 * 181, 128)), "longer than 180 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string message = RefusalOf([&] { DecodeWav(c.bytes, "s.wav"); });
    EXPECT_EQ(message.rfind("s.wav: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.expect), std::string::npos) << message;
  }
  EXPECT_EQ(DecodeWav(square, "s.wav").size(), 2u * 200u);  // 22050 Hz mono to 44100 Hz stereo
}

// Samples that are not a number (a damaged float file) mix as silence, and
// samples beyond full scale are held to it.
TEST_F(SoundTest, TheMixerHoldsEverySampleToFullScale) {
  std::vector<uint8_t> data;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 4410; ++i) {
    const float pair[2] = {nan, i % 2 ? inf : -7.5f};
    const auto* p = reinterpret_cast<const uint8_t*>(pair);
    data.insert(data.end(), p, p + sizeof pair);
  }
  WriteBytes(dir_ / "nan.wav", Wav(3, 2, 44100, 32, data));
  SoundLibrary lib;
  lib.Open(SoundLibrary::Output::Headless);
  lib.LoadWave(3, dir_ / "nan.wav");
  ASSERT_TRUE(lib.Channel(3).loaded);
  lib.PlayWave(3);
  lib.RenderFrame(kFrameMs);
  const std::span<const float> mix = lib.LastMix();
  ASSERT_FALSE(mix.empty());
  for (size_t i = 0; i < mix.size(); i += 2) {
    ASSERT_EQ(mix[i], 0.0f) << i;  // the left channel: not a number
    ASSERT_TRUE(mix[i + 1] == 1.0f || mix[i + 1] == -1.0f) << mix[i + 1];
  }
}

TEST_F(SoundTest, MissingWaveIsSilentAndWarnsOnce) {
  SoundLibrary lib;
  lib.Open(SoundLibrary::Output::Headless);
  WriteBytes(dir_ / "broken.wav", {'R', 'I', 'F', 'F', 0, 0});
  WriteBytes(dir_ / "empty-data.wav", qrzt::testing_support::SquareWaveWav(0, 8000, 25));
  std::vector<uint8_t> cut = qrzt::testing_support::SquareWaveWav(4410, 8000, 25);
  cut.resize(cut.size() / 2);
  WriteBytes(dir_ / "cut.wav", cut);
  ASSERT_EQ(::mkfifo((dir_ / "fifo.wav").c_str(), 0600), 0);
  for (const char* name : {"gone.wav", "broken.wav", "empty-data.wav", "cut.wav", "fifo.wav"}) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
      lib.LoadWave(3, dir_ / name);
      lib.PlayWave(3);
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
  lib.LoadMusic(Midi("x.mid", BeatSong(960)));
  lib.StartMusic();
  lib.LoadWave(3, dir_ / "none.wav");
  lib.PlayWave(3);
  lib.RenderFrame(kFrameMs);
  EXPECT_EQ(lib.MusicPosition(), 0);
  EXPECT_FALSE(lib.IsOpen());
  lib.Open(SoundLibrary::Output::Headless);
  lib.LoadMusic(dir_ / "x.mid");
  lib.StartMusic();
  lib.RenderFrame(kFrameMs);
  lib.Close();
  EXPECT_EQ(lib.MusicPosition(), 0);
  EXPECT_TRUE(lib.LastMix().empty());
}

// A headless run renders without reverb and chorus; that changes the sound,
// never the position. Frame by frame, through loops and a tempo change, the
// headless track is where the same track is on the null sink (a device
// output whose device did not open, which renders with the effects).
TEST_F(SoundTest, HeadlessRendersDryAtTheSamePositionsAsTheNullSink) {
  SoundLibrary dry, wet;
  {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    dry.Open(SoundLibrary::Output::Headless);
    ::testing::internal::CaptureStderr();
    wet.Open(SoundLibrary::Output::Device);
    ::testing::internal::GetCapturedStderr();
  }
  ASSERT_FALSE(wet.HasDevice());
  const fs::path file = Midi("e.mid", BeatSong(9600));
  for (SoundLibrary* lib : {&dry, &wet}) {
    lib->LoadMusic(file);
    lib->SetLoopTop(480);
    lib->SetLoopLast(1920);
    lib->StartMusic();
  }
  bool sounds_differ = false;
  for (int frame = 0; frame < 100; ++frame) {
    if (frame == 60) {
      dry.SetTempo(150);
      wet.SetTempo(150);
    }
    dry.RenderFrame(kFrameMs);
    wet.RenderFrame(kFrameMs);
    ASSERT_EQ(dry.MusicPosition(), wet.MusicPosition()) << "frame " << frame;
    const auto a = dry.LastMix();
    const auto b = wet.LastMix();
    ASSERT_EQ(a.size(), b.size());
    sounds_differ = sounds_differ || !std::equal(a.begin(), a.end(), b.begin());
  }
  EXPECT_TRUE(sounds_differ);  // the null sink's reverb and chorus are heard
}

// Through SDL's ALSA driver on a machine without a sound card, the ALSA
// library would print its own lines; only the game's one warning shows (and
// nothing where a card is there).
TEST_F(SoundTest, AMissingSoundCardIsReportedInTheGamesOneLine) {
  {
    const ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    SoundLibrary lib;
    ::testing::internal::CaptureStderr();
    lib.Open(SoundLibrary::Output::Device);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
    if (!lib.HasDevice()) {
      EXPECT_EQ(err.rfind("qrzt: sound: ", 0), 0u) << err;
    }
  }
}

// The device output, through SDL's dummy driver; a driver that does not
// exist leaves the null sink, which renders like a headless run.
TEST_F(SoundTest, DeviceOutputQueuesFramesOrFallsBackToSilence) {
  const fs::path file = Midi("d.mid", BeatSong(9600));
  for (const char* driver : {"dummy", "no-such-driver"}) {
    const ScopedEnv chosen("SDL_AUDIODRIVER", driver);
    SoundLibrary lib;
    ::testing::internal::CaptureStderr();
    lib.Open(SoundLibrary::Output::Device);
    const std::string err = ::testing::internal::GetCapturedStderr();
    const bool real = std::string(driver) == "dummy";
    EXPECT_EQ(lib.HasDevice(), real) << driver;
    EXPECT_EQ(err.find("runs silently") != std::string::npos, !real) << err;
    lib.LoadMusic(file);
    lib.StartMusic();
    Frames(lib, 25);  // a second of frames, run much faster than a second
    if (real) {
      // The music follows the device's clock: a few frames are queued ahead.
      EXPECT_GT(lib.MusicPosition(), 0);
      EXPECT_LT(lib.MusicPosition(), 960);
    } else {
      EXPECT_NEAR(lib.MusicPosition(), 960, 3);
    }
  }
}

}  // namespace
}  // namespace platform
