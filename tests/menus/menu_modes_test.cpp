// The menu modes through the frame loop. The menus are not built yet: each
// of their modes hands the game back to the field as the screen's cancel
// key would leave it, so that no key strands the player.
#include <gtest/gtest.h>

#include <memory>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

class MenuModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = testing_support::StartedGame(3);
    Game& g = *game_;
    // Straight into the field of a sample town, as a loaded game would be.
    g.frame.GameMode = ModeField;
    g.play.CurrentMapId = 511;
    g.play.MapX = 6;
    g.play.MapY = 5;
    g.field.MapLoaded = 0;
    g.party.PartyRecord.Character(0) = 3;
    g.party.PartyRecord.Hp(0) = 30;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(RunFrame(g));
    ASSERT_EQ(g.frame.GameMode, ModeField);
  }
  // Runs frames until the field is back; returns how many it took (0 when
  // it was not back within 10).
  int FramesToTheField() {
    for (int n = 1; n <= 10; ++n) {
      EXPECT_TRUE(RunFrame(*game_));
      if (game_->frame.GameMode == ModeField) return n;
    }
    return 0;
  }

  std::unique_ptr<Game> game_;
};

TEST_F(MenuModesTest, TheMenuKeyInTheFieldComesBackToTheField) {
  Game& g = *game_;
  // The field flushes earlier presses: S is held during the frame.
  g.host.keys.Press('S');
  ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.frame.GameMode, ModeMenu);
  g.host.keys.Release('S');
  ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.frame.GameMode, ModeField);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.frame.GameMode, ModeField);
}

TEST_F(MenuModesTest, EveryMenuModeReturnsToTheFieldWithTheRightMusic) {
  Game& g = *game_;
  constexpr int16_t kFieldTrack = 12;
  constexpr int16_t kKeptTrack = 40;  // what the renaming service kept last
  struct Case {
    int16_t mode;
    int frames;
    int16_t music;  // the track asked for once back in the field
  };
  const Case cases[] = {
      {ModeMenu, 1, kFieldTrack},
      {ModeShop, 1, kFieldTrack},
      // Through the end of name entry, which plays the kept field track again.
      {ModeRenameMenu, 2, kFieldTrack},
      {ModeColosseumMenu, 1, kFieldTrack},
      {ModeColosseumRank, 1, kFieldTrack},
      // The name entry ends at once and restores what the service kept.
      {ModeNameEntryStart, 3, kKeptTrack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    g.frame.MusicRequest = kFieldTrack;
    g.frame.SavedMusic = kKeptTrack;
    g.frame.GameMode = c.mode;
    EXPECT_EQ(FramesToTheField(), c.frames);
    EXPECT_EQ(g.frame.MusicRequest, c.music);
    EXPECT_EQ(g.menus.MenuState, 0);
  }
}

}  // namespace
}  // namespace qrzt
