// The menu modes through the frame loop: the menu key opens the field
// menu and Z closes it; the renaming service, the colosseum's fighter
// choice, its rank selection, the name entry and a shop close with their
// keys and give the field its music back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "menus/field_menu.h"
#include "platform/keyboard.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using platform::VkDown;
using platform::VkLeft;

class MenuModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = testing_support::StartedGame(3);
    Game& g = *game_;
    // Straight into the field of a sample town, as a loaded game would be.
    testing_support::PlaceInField(g, 511, 6, 5);
    g.party.PartyRecord.Character(0) = 3;
    g.party.PartyRecord.Level(0) = 1;
    g.party.PartyRecord.Hp(0) = 30;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(RunFrame(g));
    ASSERT_EQ(g.frame.GameMode, ModeField);
  }
  // Holds the key for one frame, after the key lock has run out.
  void Tap(int vk) {
    Game& g = *game_;
    for (int n = 0; n < 40 && g.frame.KeyWait != 0; ++n) ASSERT_TRUE(RunFrame(g));
    g.host.keys.Press(vk);
    ASSERT_TRUE(RunFrame(g));
    g.host.keys.Release(vk);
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

TEST_F(MenuModesTest, TheMenuKeyOpensTheMenuOnItsItemsAndZCloses) {
  Game& g = *game_;
  Tap('S');
  EXPECT_EQ(g.frame.GameMode, ModeMenu);
  EXPECT_EQ(g.menus.CursorState[0], 2);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.frame.GameMode, ModeMenu);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
  Tap('Z');
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.menus.CursorState[0], -2);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.frame.GameMode, ModeField);
}

TEST_F(MenuModesTest, EveryMenuModeClosesToTheFieldWithTheRightMusic) {
  Game& g = *game_;
  constexpr int16_t kFieldTrack = 12;
  constexpr int16_t kKeptTrack = 40;  // what the renaming service kept last
  struct Case {
    int16_t mode;
    std::vector<int> keys;  // the keys that close it
    int16_t music;          // the track asked for once back in the field
  };
  const Case cases[] = {
      {ModeShop, {'Z'}, kFieldTrack},
      // The renaming service keeps the field's track and the end of name
      // entry plays it again.
      {ModeRenameMenu, {'Z'}, kFieldTrack},
      {ModeColosseumMenu, {'Z'}, kFieldTrack},
      // The rank selection goes back to the fighter choice first.
      {ModeColosseumRank, {'Z', 'Z'}, kFieldTrack},
      // The name entry ends on its end cell (the right block's last) and
      // restores what the service kept.
      {ModeNameEntryStart, {VkLeft, VkDown, VkDown, VkDown, VkDown, VkDown, VkDown, VkDown, 'X'}, kKeptTrack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    g.frame.MusicRequest = kFieldTrack;
    g.frame.SavedMusic = kKeptTrack;
    g.frame.KeyWait = 0;
    g.frame.GameMode = c.mode;
    g.menus.CursorState.fill(0);
    ASSERT_TRUE(RunFrame(g));
    EXPECT_NE(g.frame.GameMode, ModeField);
    for (const int key : c.keys) Tap(key);
    EXPECT_GT(FramesToTheField(), 0);
    EXPECT_EQ(g.frame.MusicRequest, c.music);
    EXPECT_EQ(g.menus.MenuState, MenuMain);
  }
}

}  // namespace
}  // namespace qrzt
