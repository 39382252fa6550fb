// The colosseum's rank selection: a rank is paid for with its fee and left
// for the colosseum's event, a fee above the gold is refused, Z goes back
// to the fighter choice, and the cursor stays within the ranks offered.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "menus/colosseum.h"
#include "menus/menu_common.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;

class ColosseumRankTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.frame.GameMode = ModeColosseumRank;
    g.menus.CursorState[0] = 3;
    g.menus.CursorState[2] = 0;
  }
  int Key(int vk) {
    return MenuFixture::Key(vk, [this] { ColosseumRankScreen(g); });
  }
  int32_t& Gold() { return g.play.PlayRecord[0]; }
};

// Rank 2 costs 2000.
TEST_F(ColosseumRankTest, ARankIsPaidForOnlyWithTheGoldForItsFee) {
  struct Case {
    int32_t gold;
    int sound;
    int32_t gold_after;
    int16_t mode;
  };
  const Case cases[] = {
      {1999, 903, 1999, ModeColosseumRank},
      {2000, 904, 0, ModeField},  // exactly the fee leaves nothing
      {2600, 904, 600, ModeField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    Gold() = c.gold;
    g.frame.GameMode = ModeColosseumRank;
    g.battle.EventBattle[2] = -1;
    g.menus.CursorState[2] = 2;
    EXPECT_EQ(Key('X'), c.sound);
    EXPECT_EQ(Gold(), c.gold_after);
    EXPECT_EQ(g.frame.GameMode, c.mode);
    EXPECT_EQ(g.battle.EventBattle[2], c.mode == ModeField ? 2 : -1);
  }
  EXPECT_EQ(g.menus.CursorState[0], -2);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
}

TEST_F(ColosseumRankTest, ARankBeyondTheGoldIsListedInGrey) {
  Gold() = 1000;
  g.frame.KeyWait = -1;
  ColosseumRankScreen(g);
  const int32_t white = kTextWhite;
  const int32_t grey = static_cast<int32_t>(platform::Rgb(160, 160, 160));
  EXPECT_TRUE(Shows(50, 13 * 1 + 36, g.db.ColosseumRankNames[1], white));
  EXPECT_TRUE(Shows(50, 13 * 2 + 36, g.db.ColosseumRankNames[2], grey));
}

TEST_F(ColosseumRankTest, ZGoesBackToTheFighterChoice) {
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(g.frame.GameMode, ModeColosseumMenu);
}

// Without wins the ranks offered are 0..2: the cursor stops at both ends.
TEST_F(ColosseumRankTest, TheCursorStaysOnTheRanksOffered) {
  g.play.ColosseumWins.fill(0);
  for (int i = 0; i < 4; ++i) Key(platform::VkDown);
  EXPECT_EQ(g.menus.CursorState[2], 2);
  g.play.ColosseumWins[2] = 1;  // rank 3 offered once rank 2 was won
  Key(platform::VkDown);
  EXPECT_EQ(g.menus.CursorState[2], 3);
  EXPECT_EQ(g.lists.MenuList[3], 3);
  for (int i = 0; i < 5; ++i) Key(platform::VkUp);
  EXPECT_EQ(g.menus.CursorState[2], 0);
}

// The gold ends short of its label, inside its frame: the label and the
// frame's pixels are those drawn with no gold.
TEST_F(ColosseumRankTest, TheGoldEndsBeforeItsLabelInsideItsFrame) {
  const auto draw = [&](int32_t gold) {
    Gold() = gold;
    ColosseumRankScreen(g);
    return *g.display.BackBuffer;
  };
  const platform::Surface none = draw(0);
  for (const int32_t gold : {7, 123456, 1234567, 99999999}) {
    SCOPED_TRACE(gold);
    const platform::Surface shown = draw(gold);
    int outside = 0, inside = 0;
    for (int y = 12; y <= 31; ++y) {
      for (int x = 125; x <= 230; ++x) {
        const bool differs = shown.Pixel(x, y) != none.Pixel(x, y);
        (x >= 135 && x <= 199 ? inside : outside) += differs ? 1 : 0;
      }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 0);
  }
}

}  // namespace
}  // namespace qrzt
