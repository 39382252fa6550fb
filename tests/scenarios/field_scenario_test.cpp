// The field on a sample map, run through the frame loop on a headless game:
// the map loads, its chip set comes in, and the frame shows the tiles, the
// leader and the objects the map places; a countdown that runs out takes
// the party to the time-over map once, with the wipe and that map's chip
// set.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "field/map_load.h"
#include "field/sprites.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/music.h"
#include "modes/startup.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

// Pixels of a 16 x 16 cell of a sheet that are not its key, compared with
// the back buffer at (x, y); returns how many differ.
int Differences(const platform::Surface& screen, int x, int y, const platform::Surface& sheet, int sx, int sy) {
  int differ = 0;
  const auto key = sheet.ColorKey();
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 16; ++dx) {
      const uint16_t p = sheet.Pixel(sx + dx, sy + dy);
      if (key && p == *key) continue;
      if (screen.Pixel(x + dx, y + dy) != p) ++differ;
    }
  }
  return differ;
}

TEST(FieldScenario, ASampleTownShowsItsTilesTheLeaderAndItsObjects) {
  auto game = testing_support::StartedGame(3);
  Game& g = *game;
  // Straight into the field of map 511 at (6, 5), as a loaded game would be.
  testing_support::PlaceInField(g, 511, 6, 5);
  g.party.PartyRecord.Character(0) = 3;
  g.party.PartyRecord.Hp(0) = 30;
  ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.frame.GameMode, ModeMapEntered);
  ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.frame.GameMode, ModeField);
  ASSERT_TRUE(g.display.ChipsetSheet);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(RunFrame(g));

  const platform::Surface& screen = *g.display.BackBuffer;
  const fs::path shot = testing_support::ScratchRoot() / "field-511.png";
  fs::create_directories(shot.parent_path());
  platform::SavePng(screen, shot);

  // A floor tile beside the leader: chip 7 of the chip set, opaque.
  EXPECT_EQ(Differences(screen, 40 + 16 * 8, 16 + 16 * 6, *g.display.ChipsetSheet, 16 * 7, 0), 0);
  // The leader, lifted 8 pixels, facing down (frame 2 as the start-up left it).
  const int look = GetLeaderSprite(g);
  EXPECT_EQ(look, 6);
  EXPECT_EQ(Differences(screen, 152, 112 - 8, *g.display.CharacterSheet, 16 * 1 + 128 * ((look - 1) / 30),
                        16 * ((look - 1) % 30)),
            0);
  // The two objects of the marker chip at (2, 2): looks 1073 and 1069.
  EXPECT_EQ(
      Differences(screen, 40 + 16 * 3, 16 + 16 * 4 - 8, *g.display.ObjectSheet, 16 * (72 % 25), 16 * (72 / 25)),
      0);
  EXPECT_EQ(
      Differences(screen, 40 + 16 * 3, 16 + 16 * 5 - 8, *g.display.ObjectSheet, 16 * (68 % 25), 16 * (68 / 25)),
      0);
  // The marker's own tile shows the outside cell (its lower half lies under
  // the object below); the border is black.
  for (int dx = 0; dx < 16; ++dx)
    EXPECT_EQ(screen.Pixel(88 + dx, 64 + 2), g.display.ChipsetSheet->Pixel(288 + dx, 128 + 2));
  EXPECT_EQ(screen.Pixel(20, 100), 0);
  EXPECT_EQ(screen.Pixel(300, 100), 0);
}

TEST(FieldScenario, ACountdownThatRunsOutTakesThePartyToTheTimeOverMapOnce) {
  auto game = testing_support::StartedGame(4);
  Game& g = *game;
  // On map 661 (chip set 6, no random battles) with one second left.
  testing_support::PlaceInField(g, 661, 20, 20);
  g.party.PartyRecord.Character(0) = 0;
  g.party.PartyRecord.Hp(0) = 30;
  ASSERT_TRUE(RunFrame(g));
  ASSERT_TRUE(RunFrame(g));
  ASSERT_EQ(g.field.ChipsetId, 6);
  g.GameVars[Countdown] = 2;
  const auto run_until = [&](auto done, const char* what) {
    for (int f = 0; f < 200 && !done(); ++f) ASSERT_TRUE(RunFrame(g));
    ASSERT_TRUE(done()) << what;
  };
  run_until([&] { return g.GameVars[Countdown] == 1; }, "the countdown runs out");
  // The wipe closes over the old map, then the map changes.
  run_until([&] { return g.music.WipeStep > 0; }, "the wipe starts");
  EXPECT_EQ(g.play.CurrentMapId, 661);
  run_until([&] { return g.play.CurrentMapId == 684; }, "the map changes");
  EXPECT_GE(g.music.WipeStep, 15);
  run_until([&] { return g.music.WipeStep == 0 && g.frame.GameMode == ModeField; }, "the wipe opens");
  EXPECT_EQ(g.play.MapX, 10);
  EXPECT_EQ(g.play.MapY, 10);
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 1);
  EXPECT_EQ(g.GameVars[WarpMap], 0);
  // Drawn and walked with map 684's own chip set (1): its picture and its
  // passability, as a fresh load of that chip set gives them.
  auto fresh = testing_support::StartedGame(4);
  LoadMapChipset(*fresh, 1);
  EXPECT_EQ(g.field.ChipsetId, 1);
  EXPECT_EQ(g.field.ChipPass, fresh->field.ChipPass);
  EXPECT_EQ(g.field.ChipAttr, fresh->field.ChipAttr);
  const platform::Surface& sheet = *g.display.ChipsetSheet;
  const platform::Surface& expected = *fresh->display.ChipsetSheet;
  ASSERT_EQ(sheet.Width(), expected.Width());
  int differ = 0;
  for (int y = 0; y < sheet.Height(); ++y)
    for (int x = 0; x < sheet.Width(); ++x) differ += sheet.Pixel(x, y) != expected.Pixel(x, y);
  EXPECT_EQ(differ, 0);
  // The field runs on: the time-over scene holds the input, so the leader
  // stays on its tile and is not put back; the countdown stays at 1 (shown
  // 00:00) and changes the map no more.
  g.host.keys.Press(platform::VkRight);
  ASSERT_TRUE(RunFrame(g));
  g.host.keys.Release(platform::VkRight);
  for (int f = 0; f < 60; ++f) ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.GameVars[InputLock], 1);
  EXPECT_EQ(g.play.CurrentMapId, 684);
  EXPECT_EQ(g.play.MapX, 10);
  EXPECT_EQ(g.play.MapY, 10);
  EXPECT_EQ(g.music.WipeStep, 0);
  EXPECT_EQ(g.GameVars[Countdown], 1);
  EXPECT_EQ(g.GameVars[WarpMap], 0);
  // The countdown box at the bottom left, in the form's font.
  const fs::path shot = testing_support::ScratchRoot() / "time-over-684.png";
  fs::create_directories(shot.parent_path());
  platform::SavePng(*g.display.BackBuffer, shot);
}

}  // namespace
}  // namespace qrzt
