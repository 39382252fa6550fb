// PlayMusic, PlaySound and the music table on the headless clock: a few
// short MIDI files and WAVs in a data folder of their own.
#include "frame/music.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "frame/game.h"
#include "frame/music_table.h"
#include "platform/files.h"
#include "platform/midi_file.h"
#include "platform/sjis.h"
#include "support/scratch.h"
#include "support/sound_files.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

using testing_support::BeatSong;
using testing_support::WriteBytes;

class MusicTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::TestScratchDir("music");
    fs::create_directories(dir_ / "midi");
    fs::create_directories(dir_ / "bgm");
    // Tracks 1, 2, 3, 298 and 299: eight beats each.
    for (int t : {1, 2, 3, 298, 299})
      WriteBytes(dir_ / "midi" / (std::to_string(t + 100) + ".mid"),
                 platform::WriteMidi(BeatSong(3840, static_cast<uint8_t>(t % 128), 64)));
    // 0.1 s each.
    for (int n : {7, 103, 799, 800, 813, 900, 901})
      WriteBytes(dir_ / "bgm" / (std::to_string(n) + ".wav"), testing_support::SquareWaveWav(2205, 6000, 20));
    // The Game is made only after the files exist, and its data folder is set before OpenMixer.
    // TearDown closes the mixer before the folder is removed.
    g_ = std::make_unique<Game>();
    g_->host.data = platform::DataFolder(dir_);
    for (int t : {1, 2, 3, 298, 299}) {
      // Both loop columns are set for every written track, so each one loops over all eight of its
      // beats.
      g_->music.MusicTable(t, MusicLoopTop) = 0;
      g_->music.MusicTable(t, MusicLoopLast) = 3840;
    }
    OpenMixer(*g_);
  }
  void TearDown() override {
    CloseMixer(*g_);
    testing_support::RemoveScratchDir(dir_);
  }

  // One frame of the frame loop's music work.
  void Frame() {
    // The request field itself is passed, so PlayMusic can rewrite it in place; a 0 comes back as
    // -1 in the tests below. The audio then advances 40 ms.
    PlayMusic(*g_, g_->frame.MusicRequest);
    AdvanceAudio(*g_, 40);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  int32_t Pos() const { return MusicPosition(*g_); }
  // An empty path stands for silence, and the tests compare against it.
  fs::path Playing() const { return g_->music.lib.MusicPlaying() ? g_->music.lib.MusicFile() : fs::path(); }
  // Follows SetUp's naming: track t is read from (t + 100).mid.
  fs::path MidiFile(int t) const { return dir_ / "midi" / (std::to_string(t + 100) + ".mid"); }

  fs::path dir_;
  std::unique_ptr<Game> g_;
};

TEST_F(MusicTest, RequestStartsATrackOnceAndZeroStopsIt) {
  g_->frame.MusicRequest = 1;
  // Ten frames at 38.4 each reach about 384 only if the track started on the first frame and was
  // never restarted.
  Frames(10);
  EXPECT_EQ(Playing(), MidiFile(1));
  EXPECT_EQ(g_->music.MusicLoaded, 1);
  EXPECT_NEAR(Pos(), 384, 3);  // the same request every frame starts nothing

  g_->frame.MusicRequest = 0;
  Frame();
  // The stop is answered by rewriting the request to -1, so the next frame does nothing.
  EXPECT_EQ(g_->frame.MusicRequest, -1);
  EXPECT_EQ(Playing(), fs::path());
  EXPECT_EQ(g_->music.MusicLoaded, 1);  // kept, so the same track does not restart
  g_->frame.MusicRequest = 1;
  // With MusicLoaded still 1, a request for track 1 counts as already served, so the music stays
  // silent.
  Frames(3);
  EXPECT_EQ(Playing(), fs::path());

  g_->music.MusicLoaded = 0;  // what callers do to restart it
  Frames(2);
  EXPECT_EQ(Playing(), MidiFile(1));
  // After MusicLoaded is cleared the track starts again from 0 and two frames take it to about 2 x
  // 38.4 = 77.
  EXPECT_NEAR(Pos(), 77, 3);
}

TEST_F(MusicTest, AboveTwoNinetyNineBecomesZeroAndStopsInTheSameFrame) {
  g_->frame.MusicRequest = 2;
  Frames(3);
  // 300 is past the highest track, so it is handled as a request of 0.
  g_->frame.MusicRequest = 300;
  Frame();
  EXPECT_EQ(g_->frame.MusicRequest, -1);
  EXPECT_EQ(Playing(), fs::path());
  Frame();  // -1 does nothing
  EXPECT_EQ(g_->frame.MusicRequest, -1);
  // The stop leaves MusicLoaded naming the track it stopped.
  EXPECT_EQ(g_->music.MusicLoaded, 2);

  int16_t copy = 5000;  // a caller's copy is written back too
  // Called outside the frame with nothing playing, 5000 ends at 0, whereas the frame's 300 above
  // ended at -1.
  PlayMusic(*g_, copy);
  EXPECT_EQ(copy, 0);
}

TEST_F(MusicTest, HeardMarksTracksUpTo298) {
  for (int t : {1, 298, 299}) {
    g_->frame.MusicRequest = static_cast<int16_t>(t);
    Frame();
    EXPECT_EQ(Playing(), MidiFile(t));
  }
  // Track 299 plays like the others but is not marked. Track 2 was never requested and stays 0.
  EXPECT_EQ(g_->play.MusicHeard[1], 1);
  EXPECT_EQ(g_->play.MusicHeard[298], 1);
  EXPECT_EQ(g_->play.MusicHeard[299], 0);
  EXPECT_EQ(g_->play.MusicHeard[2], 0);
}

TEST_F(MusicTest, WipeStopsTheOldTrackAtStep15AndStartsTheNewOneAfterIt) {
  g_->frame.MusicRequest = 1;
  Frame();
  g_->frame.MusicRequest = 2;
  // Each wipe step from 1 to 21 takes one frame while track 2 is requested. MusicLoaded stays 1
  // throughout, which shows that track 2 is not started during the wipe.
  for (int step = 1; step <= 21; ++step) {
    g_->music.WipeStep = static_cast<int16_t>(step);
    Frame();
    EXPECT_EQ(Playing(), step < 15 ? MidiFile(1) : fs::path()) << "step " << step;
    EXPECT_EQ(g_->music.MusicLoaded, 1);
  }
  g_->music.WipeStep = 0;
  // With the wipe over, track 2 starts on this frame and so has one frame's worth of position,
  // about 38.
  Frame();
  EXPECT_EQ(Playing(), MidiFile(2));
  EXPECT_NEAR(Pos(), 38, 2);

  // Stopping during a closing wipe waits; the same track keeps playing at 15..21.
  g_->music.WipeStep = 16;
  // Track 2 is already the loaded track, so step 16 leaves it playing rather than stopping it.
  Frame();
  EXPECT_EQ(Playing(), MidiFile(2));
  g_->music.WipeStep = 3;
  g_->frame.MusicRequest = 0;
  Frame();
  EXPECT_EQ(Playing(), fs::path());  // 0 stops whatever the wipe
}

TEST_F(MusicTest, StartPositionTempoAndResume) {
  auto& table = g_->music.MusicTable;
  // The MusicStart column moves the first position: 1000 plus one frame reads about 1038.
  table(2, MusicStart) = 1000;
  table(3, MusicTempo) = 100;  // played at 200
  g_->frame.MusicRequest = 2;
  Frame();
  EXPECT_NEAR(Pos(), 1038, 2);
  g_->frame.MusicRequest = 3;
  Frames(10);
  // Ten frames read about 768, twice the 384 that the normal rate gives.
  EXPECT_NEAR(Pos(), 768, 4);

  // A saved track resumes once at MusicResume.
  g_->frame.SavedMusic = 1;
  g_->music.MusicResume = 2500;
  g_->frame.MusicRequest = 1;
  Frame();
  // This is 2500 plus one frame. The resume value is spent and reads 0 afterwards.
  EXPECT_NEAR(Pos(), 2538, 2);
  EXPECT_EQ(g_->music.MusicResume, 0);
  // Another track does not take it.
  g_->music.MusicResume = 2500;
  g_->frame.MusicRequest = 2;
  // SavedMusic names track 1, so track 2 starts from its own 1000 and leaves MusicResume
  // untouched.
  Frame();
  EXPECT_NEAR(Pos(), 1038, 2);
  EXPECT_EQ(g_->music.MusicResume, 2500);
}

TEST_F(MusicTest, JumpPointSkipsForwardOncePerPass) {
  auto& table = g_->music.MusicTable;
  table(1, MusicJumpFrom) = 1000;
  table(1, MusicJumpTo) = 2000;
  g_->frame.MusicRequest = 1;
  std::vector<int32_t> seen;
  for (int i = 0; i < 140; ++i) {  // 5.6 s: the 4 s loop passes the jump point twice
    // Pos is read between PlayMusic and the audio advance, so each entry is where the frame's
    // music work left the track.
    PlayMusic(*g_, g_->frame.MusicRequest);
    seen.push_back(Pos());
    AdvanceAudio(*g_, 40);
  }
  int jumps = 0;
  for (size_t i = 1; i < seen.size(); ++i) {
    // No reading may fall between one frame past the jump-from (1000 + 40) and the landing. A jump
    // always reads exactly 1990.
    EXPECT_FALSE(seen[i] > 1000 + 40 && seen[i] < 1990) << "frame " << i << " at " << seen[i];
    if (seen[i] == 1990) {
      ++jumps;
      // The frame before a landing was below 1000 but close enough that one frame's step carries
      // it past.
      EXPECT_GE(seen[i - 1] + 39, 1000);
      EXPECT_LT(seen[i - 1], 1000);
    }
  }
  // 5.6 s of a 4 s loop crosses 1000 once in each pass, which gives two landings.
  EXPECT_EQ(jumps, 2);

  // A jump-to below the jump-from + 10 never jumps.
  table(2, MusicJumpFrom) = 1000;
  table(2, MusicJumpTo) = 1009;
  g_->frame.MusicRequest = 2;
  int32_t last = -1;
  // 40 frames, about 1536 units, pass 1000. A position that rises on every frame shows that no
  // jump happened.
  for (int i = 0; i < 40; ++i) {
    Frame();
    EXPECT_GT(Pos(), last);
    last = Pos();
  }
}

TEST_F(MusicTest, ResumedTrackWithAJumpPointJumpsToTheSavedPosition) {
  auto& table = g_->music.MusicTable;
  table(1, MusicJumpFrom) = 400;
  table(1, MusicJumpTo) = 2000;
  g_->frame.SavedMusic = 1;
  g_->music.MusicResume = 3000;
  g_->frame.MusicRequest = 1;
  Frame();
  EXPECT_NEAR(Pos(), 38, 2);  // from the start position
  // The saved position is held back at the start and used only when the jump point is reached.
  EXPECT_EQ(g_->music.MusicResume, 3000);
  Frames(11);  // passes 400
  EXPECT_EQ(g_->music.MusicResume, 0);
  // The jump lands at the saved 3000 rather than at the jump-to 2000, and the resume value is
  // spent after it.
  EXPECT_GT(Pos(), 3000);
  EXPECT_LT(Pos(), 3100);
}

TEST_F(MusicTest, SoundChannelFollowsTheNumber) {
  // Numbers 7 and 799 use channel 3; 103, 800, 813 and 900 use channel 5; 901 uses channel 4; and
  // 814 loops 813.wav on channel 5.
  const struct {
    int16_t n;
    int channel;
    const char* file;
    bool looping;
  } cases[] = {
      {7, 3, "7.wav", false},     {799, 3, "799.wav", false}, {103, 5, "103.wav", false},
      {800, 5, "800.wav", false}, {813, 5, "813.wav", false}, {900, 5, "900.wav", false},
      {901, 4, "901.wav", false}, {814, 5, "813.wav", true},  // the loop comes last
  };
  // 814 is last because its looping sound would keep channel 5 busy and break the check, in later
  // cases, that only one channel plays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    // Each WAV lasts 0.1 s, so 200 ms of advance ends the previous sound before the next one
    // starts.
    AdvanceAudio(*g_, 200);  // the sound before is over
    PlaySound(*g_, c.n);
    for (int ch : {3, 4, 5}) {
      const auto state = g_->music.lib.Channel(ch);
      EXPECT_EQ(state.playing, ch == c.channel) << ch;
      if (ch == c.channel) {
        EXPECT_EQ(state.file, dir_ / "bgm" / c.file);
        EXPECT_EQ(state.looping, c.looping);
      }
    }
  }
  // PlaySoundChannel4 puts 7.wav on channel 4, although PlaySound gave it channel 3.
  PlaySoundChannel4(*g_, 7);
  EXPECT_TRUE(g_->music.lib.Channel(4).playing);
  EXPECT_EQ(g_->music.lib.Channel(4).file, dir_ / "bgm" / "7.wav");

  // With SoundOn at 0 neither call starts anything: channel 3 stays silent and channel 4 still
  // names 7.wav.
  g_->music.SoundOn = 0;
  PlaySound(*g_, 799);
  PlaySoundChannel4(*g_, 901);
  EXPECT_FALSE(g_->music.lib.Channel(3).playing);
  EXPECT_EQ(g_->music.lib.Channel(4).file, dir_ / "bgm" / "7.wav");
}

TEST_F(MusicTest, MissingFilesAreSilentAndWarnOnce) {
  // Stderr is captured across three tries at sound 555 and two tries at track 77 (as 177.mid), the
  // second made after MusicLoaded is cleared.
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) PlaySound(*g_, 555);
  g_->frame.MusicRequest = 77;
  Frames(3);
  g_->music.MusicLoaded = 0;
  Frames(3);
  const std::string err = testing::internal::GetCapturedStderr();
  for (const std::string name : {"555.wav", "177.mid"}) {
    EXPECT_NE(err.find(name), std::string::npos) << err;
    // find equals rfind only when the name appears once, so each missing file gives a single
    // warning however often it is asked for.
    EXPECT_EQ(err.find(name), err.rfind(name)) << err;
  }
  EXPECT_FALSE(g_->music.lib.Channel(3).playing);
  EXPECT_EQ(Playing(), fs::path());
  EXPECT_EQ(Pos(), 0);
  // The track is marked as heard even though its file is missing.
  EXPECT_EQ(g_->play.MusicHeard[77], 1);
}

TEST_F(MusicTest, VolumeOffsetScalesTheMusic) {
  // Takes the largest absolute sample of the last mix.
  const auto peak = [&] {
    float p = 0;
    for (float v : g_->music.lib.LastMix()) p = std::max(p, std::abs(v));
    return p;
  };
  // The MIDI files need one of these sound fonts to make any sound, so without either the test is
  // skipped.
  if (!fs::exists("/usr/share/sounds/sf2/FluidR3_GM.sf2") && !fs::exists("/usr/share/sounds/sf2/TimGM6mb.sf2"))
    GTEST_SKIP() << "no sound font installed";
  g_->frame.MusicRequest = 1;
  Frames(5);
  EXPECT_GT(peak(), 0.01f);
  // A volume of -100 in the table silences track 2 completely.
  g_->music.MusicTable(2, MusicVolume) = -100;
  g_->frame.MusicRequest = 2;
  Frames(5);
  EXPECT_EQ(peak(), 0.0f);
}

// --- The music table ---

std::string Record(const std::string& title, int third, const std::string& numbers) {
  // Each record has 13 fields: the quoted title, the quoted subtitle, the third number and the ten
  // table numbers, ended by CRLF.
  return "\"" + title + "\",\"sub\"," + std::to_string(third) + "," + numbers + "\r\n";
}

// Returns the FileError message, or else a text that holds none of the expected parts, so a read
// that does not throw fails the later checks.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::FileError& e) {
    return e.what();
  }
  return "no FileError";
}

TEST(MusicTableTest, ReadsFourHundredRecordsIntoTheColumns) {
  std::string text = Record("SKY たびだち", 5, "10,20,30,-5,-100,40,50,60,7,3");
  // Records 1 to 399 put the track number in the first column, which MusicStart reads back for
  // track 399.
  for (int t = 1; t < 400; ++t) text += Record("", 0, std::to_string(t) + ",0,0,0,0,0,0,0,0,0");
  text += "\"beyond\",\"x\",99999,junk\r\n";  // after the 400th record: not read
  auto m = std::make_unique<MusicState>();
  // The text is fed in as Shift-JIS, and the title comes back as the same UTF-8 text.
  ReadMusicTable(*m, platform::Utf8ToSjis(text), "midifile.dat");
  EXPECT_EQ(m->MusicTitles(0, 0), "SKY たびだち");
  EXPECT_EQ(m->MusicTitles(0, 1), "sub");
  const int32_t want[] = {10, 20, 30, -5, -100, 40, 50, 60, 7, 3};
  // The ten numbers fill columns 0 to 9 in file order.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(m->MusicTable(0, k), want[k]) << k;
  EXPECT_EQ(m->MusicTable(399, MusicStart), 399);
}

TEST(MusicTableTest, ShortOrBadFileNamesTheFileRecordAndField) {
  std::string full;
  // All 400 records are the same length. Half of the text therefore ends right after track 199,
  // and the next record is missing at its first field. Dropping the last 6 bytes removes ",0,0"
  // and the CRLF, so record 400 ends after field 11. In the last two cases a third number of 40000
  // fails at field 3, and the 'x' in the third table number fails at field 3 + 3 = 6.
  for (int t = 0; t < 400; ++t) full += Record("", 0, "0,0,0,0,0,0,0,0,0,0");
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", "record 1 (track 0), field 1 of 13"},
      {full.substr(0, full.size() / 2), "record 201 (track 200), field 1 of 13"},
      {full.substr(0, full.size() - 6), "record 400 (track 399), field 12 of 13"},
      {Record("", 40000, "0,0,0,0,0,0,0,0,0,0"), "record 1 (track 0), field 3 of 13"},
      {Record("", 0, "0,0,x,0,0,0,0,0,0,0"), "record 1 (track 0), field 6 of 13"},
  };
  for (const auto& c : cases) {
    auto m = std::make_unique<MusicState>();
    const std::string err = ErrorOf([&] { ReadMusicTable(*m, c.text, "data/midifile.dat"); });
    // rfind at 0 checks that the message starts with the file name exactly as it was passed.
    EXPECT_EQ(err.rfind("data/midifile.dat: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
  }
}

TEST(MusicTableTest, LoadMakesTrack399SilentAndAMissingFileIsNamed) {
  // Nothing has been written yet, so the first load fails and its message names the path it looked
  // for.
  const fs::path dir = testing_support::ScratchDir("music-table");
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(dir);
  EXPECT_NE(ErrorOf([&] { LoadMusicTable(*g); }).find((dir / "midifile.dat").string()), std::string::npos);

  std::string text;
  for (int t = 0; t < 400; ++t) text += Record("", 0, "5,6,7,8,9,10,11,12,13,14");
  // The file is written in upper case while the error names lower case, and the load still finds
  // it.
  std::ofstream(dir / "MIDIFILE.DAT", std::ios::binary) << text;
  LoadMusicTable(*g);
  const auto& table = g->music.MusicTable;
  // Track 399 is overwritten after the read: start and loop top become 0, loop last 1 and volume
  // -100.
  EXPECT_EQ(table(399, MusicStart), 0);
  EXPECT_EQ(table(399, MusicLoopTop), 0);
  EXPECT_EQ(table(399, MusicLoopLast), 1);
  EXPECT_EQ(table(399, MusicVolume), -100);
  EXPECT_EQ(table(399, MusicTempo), 8);  // the rest as the file holds
  EXPECT_EQ(table(398, MusicStart), 5);
  testing_support::RemoveScratchDir(dir);
}

TEST(MusicTableTest, SourceTitleNeedsTheExactCode) {
  // Only the exact code finds a title, with the trailing blank and the case included; anything
  // else gives an empty string.
  EXPECT_EQ(MusicSourceTitle("SKY "), "そらのきおく");
  EXPECT_EQ(MusicSourceTitle("STAR"), "ほしのみち");
  EXPECT_EQ(MusicSourceTitle("SKY"), "");   // three letters without the blank
  EXPECT_EQ(MusicSourceTitle("sky "), "");  // case counts
  EXPECT_EQ(MusicSourceTitle(""), "");
}

}  // namespace
}  // namespace qrzt
