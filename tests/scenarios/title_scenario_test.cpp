// The real program, headless, from the prologue through the title: a new
// game walked a few steps and written out with --state-out, a slot loaded
// from the title, a game started from a save file with --load, and the
// title's preview of a slot on screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/save_file.h"
#include "modes/saves.h"
#include "modes/startup.h"
#include "platform/keyboard.h"
#include "support/run_program.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

using testing_support::RunQrzt;
using testing_support::RunResult;

// A data folder of the test's own: the sample data linked in, so that the
// save files the run writes stay here.
fs::path DataDir(const std::string& name) { return testing_support::LinkedSampleData("title-scenario-" + name); }

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// The prologue is left with Z on frame 2; the title reads keys once its
// delay and the key lock have passed.
constexpr const char* kToTheTitle = "2 Z\n";

TEST(TitleScenario, ANewGameFromTheTitleFallsFromMap504IntoTheCave) {
  const fs::path dir = DataDir("new-game");
  // The keys held during the fall are locked out.
  WriteText(dir / "keys.txt", std::string(kToTheTitle) + "30 X\n60-75 Down\n");
  const fs::path state = dir / "state.dat";
  const RunResult r = RunQrzt("--headless --frames 160 --seed 1 --data " + dir.string() + " --input " +
                              (dir / "keys.txt").string() + " --state-out " + state.string());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto s = ReadSaveFile(state);
  EXPECT_EQ(s->CurrentMapId, 505);
  EXPECT_EQ(s->MapX, 33);
  EXPECT_EQ(s->MapY, 40);
  EXPECT_EQ(s->PartyRecord(0, 0), 2);
  EXPECT_EQ(s->PartyRecord(0, 1), 1);
  EXPECT_GT(s->PartyRecord(0, 2), 0);
  EXPECT_EQ(s->PlayRecord[0], 100);
  EXPECT_EQ(s->MergedFlag(2030), 1);
  // The run wrote no slot of its own.
  EXPECT_FALSE(fs::exists(dir / "S0.dat"));
}

// A state written while the fall holds the input: no event runs after the
// load to release it, so the load does. The party walks and the menu opens.
TEST(TitleScenario, AStateWrittenDuringTheFallLoadsFreeToWalkAndOpenTheMenu) {
  const fs::path dir = DataDir("mid-event");
  WriteText(dir / "keys.txt", std::string(kToTheTitle) + "30 X\n");
  const fs::path state = dir / "state.dat";
  const RunResult r = RunQrzt("--headless --frames 100 --seed 1 --data " + dir.string() + " --input " +
                              (dir / "keys.txt").string() + " --state-out " + state.string());
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_EQ(ReadSaveFile(state)->GameVars[InputLock], 1) << "the state is written while the input is held";

  auto game = testing_support::StartedGame(1, dir);
  Game& g = *game;
  StartFromSaveFile(g, state);
  EXPECT_EQ(g.GameVars[InputLock], 0);
  const int16_t map = g.play.CurrentMapId, y = g.play.MapY;
  const auto hold = [&g](int key, const std::function<bool()>& done) {
    for (int f = 0; f < 120 && !done(); ++f) {
      g.host.keys.Press(key);
      ASSERT_TRUE(RunFrame(g));
      g.host.keys.Release(key);
      ASSERT_TRUE(RunFrame(g));
    }
  };
  hold(platform::VkDown, [&] { return g.play.CurrentMapId != map || g.play.MapY != y; });
  EXPECT_TRUE(g.play.CurrentMapId != map || g.play.MapY != y) << "the party walks";
  hold('S', [&] { return g.frame.GameMode == ModeMenu; });
  EXPECT_EQ(g.frame.GameMode, ModeMenu) << "the menu opens";
}

// A saved game in slot 0 of the folder, taken from a finished run's state.
void SaveSlot0(const fs::path& dir, const fs::path& state) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.host.data = platform::DataFolder(dir);
  Form_Load(g);
  StartFromSaveFile(g, state);
  g.party.PartyNames(0, 0) = "ロード";
  g.play.MapY = 14;  // away from the fall's cell
  SaveGame(g, 0);
}

TEST(TitleScenario, ASlotLoadsFromTheTitleAndRunsOnWithLoad) {
  const fs::path dir = DataDir("load");
  WriteText(dir / "keys.txt", std::string(kToTheTitle) + "30 X\n60-67 Down\n");
  const fs::path first = dir / "first.dat";
  ASSERT_EQ(RunQrzt("--headless --frames 80 --seed 2 --data " + dir.string() + " --input " +
                    (dir / "keys.txt").string() + " --state-out " + first.string())
                .status,
            0);
  SaveSlot0(dir, first);
  ASSERT_TRUE(fs::exists(dir / "S.dat"));

  // The title's cursor starts on slot 1 (used last): X asks, X loads.
  WriteText(dir / "keys.txt", std::string(kToTheTitle) + "30 X\n45 X\n");
  const fs::path loaded = dir / "loaded.dat";
  RunResult r = RunQrzt("--headless --frames 70 --seed 3 --data " + dir.string() + " --input " +
                        (dir / "keys.txt").string() + " --state-out " + loaded.string());
  ASSERT_EQ(r.status, 0) << r.output;
  auto s = ReadSaveFile(loaded);
  EXPECT_EQ(s->CurrentMapId, 504);
  EXPECT_EQ(s->MapY, 14);
  EXPECT_EQ(s->PartyNames(0, 0), "ロード");
  EXPECT_EQ(s->PlayRecord[3], 0);

  // The same state started with --load, one step up.
  WriteText(dir / "keys.txt", "5-12 Up\n");
  const fs::path again = dir / "again.dat";
  r = RunQrzt("--headless --frames 30 --seed 3 --data " + dir.string() + " --load " + loaded.string() +
              " --input " + (dir / "keys.txt").string() + " --state-out " + again.string());
  ASSERT_EQ(r.status, 0) << r.output;
  s = ReadSaveFile(again);
  EXPECT_EQ(s->MapY, 13);
  EXPECT_EQ(s->PartyNames(0, 0), "ロード");
}

TEST(TitleScenario, ADamagedLoadFileEndsWithAMessageNamingIt) {
  const fs::path dir = DataDir("damaged");
  const fs::path bad = dir / "bad.dat";
  WriteText(bad, "not a save");
  const fs::path state = dir / "state.dat";
  const RunResult r = RunQrzt("--headless --frames 5 --data " + dir.string() + " --load " + bad.string() +
                              " --state-out " + state.string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("bad.dat"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(state));
  EXPECT_NE(RunQrzt("--headless --frames 5 --load").output.find("--load needs"), std::string::npos);
}

// A FIFO given as the save is refused at once (opening it would wait for a
// writer), and so is a folder.
TEST(TitleScenario, ALoadFileThatIsNoRegularFileIsRefusedAtOnce) {
  const fs::path dir = DataDir("fifo");
  const fs::path fifo = dir / "save.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& [file, kind] : {std::pair{fifo, "it is a FIFO"}, std::pair{dir, "it is a folder"}}) {
    const RunResult r = RunQrzt("--headless --frames 5 --data " + dir.string() + " --load " + file.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find(file.string() + ": cannot read it: " + kind), std::string::npos) << r.output;
  }
}

// The title on screen: slot 1's panel shows the faces of its members.
TEST(TitleScenario, TheTitleShowsTheFacesOfTheSlotUnderTheCursor) {
  const fs::path dir = DataDir("faces");
  {
    auto game = std::make_unique<Game>();
    Game& g = *game;
    g.host.data = platform::DataFolder(dir);
    Form_Load(g);
    g.settings.NormalPlay = 1;
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Character(m) = 3 - m;
      g.party.PartyRecord.Level(m) = m == 2 ? 0 : 5;
    }
    g.play.CurrentMapId = 504;
    g.party.PartyNames(0, 0) = "カオ";
    g.settings.ConfigValues[CfgBattleSpeed] = 3;
    SaveGame(g, 0);
  }
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.host.data = platform::DataFolder(dir);
  g.host.options.seeded = true;
  Form_Load(g);
  InitGame(g);
  g.frame.GameMode = ModeTitleStart;
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(RunFrame(g));
  ASSERT_EQ(g.frame.GameMode, ModeTitle);
  ASSERT_EQ(g.title.SaveMenuState[0], 1);
  const platform::Surface& screen = *g.display.BackBuffer;
  const platform::Surface& faces = *g.display.FaceSheet;
  const auto key = faces.ColorKey();
  for (int m = 0; m < 4; ++m) {
    SCOPED_TRACE(m);
    int same = 0, opaque = 0;
    for (int y = 0; y < 27; ++y) {
      for (int x = 0; x < 27; ++x) {
        const uint16_t p = faces.Pixel(x, 27 * (3 - m) + y);
        if (key && p == *key) continue;
        ++opaque;
        if (screen.Pixel(114 + 25 * m + x, 52 + y) == p) ++same;
      }
    }
    ASSERT_GT(opaque, 100);
    if (m == 2) {
      EXPECT_LT(same, opaque / 2);  // an empty row shows no face
    } else if (m == 3) {
      EXPECT_EQ(same, opaque);  // the last face is drawn over the others
    } else {
      EXPECT_GT(same, opaque / 2);  // overlapped on its right by the next face
    }
  }
}

}  // namespace
}  // namespace qrzt
