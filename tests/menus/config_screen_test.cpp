// The configuration screen: values move within their ranges (only the
// battle theme wraps), the cursor wait takes effect at once, the reset row
// puts the settings back, and the settings go into the save and come back
// with it.
#include <gtest/gtest.h>

#include <memory>

#include "menu_fixture.h"
#include "modes/saves.h"
#include "platform/keyboard.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Fixture that opens the configuration screen with the cursor on row 0; Row and Value return
// references into the game state, so a write before Key sets up a case and a read after it checks
// the result.
class ConfigScreenTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.menus.MenuState = MenuConfig;
    Row() = 0;
  }
  int32_t& Row() { return g.menus.CursorState[2]; }
  int16_t& Value(int index) { return g.settings.ConfigValues[static_cast<size_t>(index)]; }
};

TEST_F(ConfigScreenTest, ValuesStayWithinTheirRangesAndOnlyTheThemeWraps) {
  struct Case {
    int row, index;
    int16_t from;
    int vk;
    int16_t to;
  };
  // Battle music is the only wrapping case: Left from 0 goes to BattleMusicCount and Right from
  // BattleMusicCount goes back to 0. Every other row stops at its end, e.g. battle speed 7 with
  // Right stays 7.
  const Case cases[] = {
      {0, CfgBattleSpeed, 1, VkLeft, 1},
      {0, CfgBattleSpeed, 7, VkRight, 7},
      {0, CfgBattleSpeed, 4, VkRight, 5},
      {1, CfgBattleWait, 0, VkLeft, 0},
      {1, CfgBattleWait, 0, VkRight, 1},
      {5, CfgKeyWait, 16, VkRight, 16},
      {12, CfgWindowBlue, 0, VkLeft, 0},
      {12, CfgWindowBlue, 8, VkLeft, 7},
      {14, CfgBattleMusic, 0, VkLeft, g.db.BattleMusicCount},
      {14, CfgBattleMusic, g.db.BattleMusicCount, VkRight, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Row() = c.row;
    Value(c.index) = c.from;
    // Sound 904 plays even when the value is held at its end.
    EXPECT_EQ(Key(c.vk), 904);
    EXPECT_EQ(Value(c.index), c.to);
    // Every value change sets the key lock as a negative wait of KeyRepeatFrames.
    EXPECT_EQ(g.frame.KeyWait, -g.settings.KeyRepeatFrames);
  }
}

TEST_F(ConfigScreenTest, TheCursorRowsDoNotWrap) {
  Key(VkUp);
  EXPECT_EQ(Row(), 0);
  Row() = 14;
  Key(VkDown);
  EXPECT_EQ(Row(), 14);
}

TEST_F(ConfigScreenTest, TheCursorWaitTakesEffectOnTheFrameItIsSet) {
  Row() = 4;
  Value(CfgCursorWait) = 1;
  Key(VkLeft);
  // Cursor wait 1 with Left becomes 0, and KeyRepeatFrames is already 0 when that same Key call
  // returns.
  EXPECT_EQ(g.settings.KeyRepeatFrames, 0);
  Key(VkDown);
  EXPECT_EQ(g.frame.KeyWait, 0);  // no lock any more after a cursor move
}

TEST_F(ConfigScreenTest, XWorksOnTheResetRowOnly) {
  Value(CfgBattleSpeed) = 7;
  Value(CfgTextRed) = 3;
  Value(CfgCursorMemory) = 1;
  Value(CfgBattleMusic) = 5;
  Row() = 2;
  // Row 2 is not the reset row, so X gives sound 0 and changes no value.
  EXPECT_EQ(Key('X'), 0);
  EXPECT_EQ(Value(CfgBattleSpeed), 7);
  Row() = 13;
  EXPECT_EQ(Key('X'), 904);
  EXPECT_EQ(Value(CfgBattleSpeed), 4);
  EXPECT_EQ(Value(CfgTextRed), 16);
  // The reset puts battle speed back to 4 and text red to 16. Cursor memory and battle music keep
  // their set values, so they lie outside what the reset row restores.
  EXPECT_EQ(Value(CfgCursorMemory), 1);
  EXPECT_EQ(Value(CfgBattleMusic), 5);
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
}

TEST_F(ConfigScreenTest, TheSettingsAreSavedWithTheGame) {
  // The save is written into a scratch directory, which is removed at the end of the test.
  const auto dir = testing_support::LinkedSampleData("config-saved");
  g.host.data = platform::DataFolder(dir);
  Key(VkRight);  // battle speed 5
  Row() = 6;
  Key(VkRight);  // no text shadow
  Row() = 11;
  Key(VkRight);
  Key(VkRight);  // window green 2
  Row() = 14;
  Key(VkLeft);  // the last battle theme
  const auto chosen = g.settings.ConfigValues;
  SaveGame(g, 2);

  // A second, separately started game loads slot 2, so the values it checks can only come from the
  // save.
  auto other = testing_support::StartedGame(4, dir);
  LoadGame(*other, 2);
  for (int index = CfgBattleSpeed; index <= CfgBattleMusic; ++index)
    EXPECT_EQ(other->settings.ConfigValues[static_cast<size_t>(index)], chosen[static_cast<size_t>(index)])
        << index;
  EXPECT_EQ(other->settings.ConfigValues[CfgBattleSpeed], 5);
  // Right on row 6 leaves text shadow at 1, the setting the key press above calls no text shadow.
  EXPECT_EQ(other->settings.ConfigValues[CfgTextShadow], 1);
  EXPECT_EQ(other->settings.ConfigValues[CfgWindowGreen], 2);
  EXPECT_EQ(other->settings.ConfigValues[CfgBattleMusic], other->db.BattleMusicCount);
  testing_support::RemoveScratchDir(dir);
}

}  // namespace
}  // namespace qrzt
