// The field on a sample map, run through the frame loop on a headless game:
// the map loads, its chip set comes in, and the frame shows the tiles, the
// leader and the objects the map places.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/started_game.h"
#include "field/sprites.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/startup.h"
#include "platform/picture.h"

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
  g.frame.GameMode = ModeField;
  g.play.CurrentMapId = 511;
  g.play.MapX = 6;
  g.play.MapY = 5;
  g.field.MapLoaded = 0;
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
  EXPECT_EQ(Differences(screen, 40 + 16 * 3, 16 + 16 * 4 - 8, *g.display.ObjectSheet, 16 * (72 % 25), 16 * (72 / 25)), 0);
  EXPECT_EQ(Differences(screen, 40 + 16 * 3, 16 + 16 * 5 - 8, *g.display.ObjectSheet, 16 * (68 % 25), 16 * (68 / 25)), 0);
  // The marker's own tile shows the outside cell (its lower half lies under
  // the object below); the border is black.
  for (int dx = 0; dx < 16; ++dx) EXPECT_EQ(screen.Pixel(88 + dx, 64 + 2), g.display.ChipsetSheet->Pixel(288 + dx, 128 + 2));
  EXPECT_EQ(screen.Pixel(20, 100), 0);
  EXPECT_EQ(screen.Pixel(300, 100), 0);
}

}  // namespace
}  // namespace qrzt
