// The status screen, read off the screen: the experience still needed, the
// captured monster in place of the ability count, and the capacity sum that
// leaves out the job's own commands; Q, W and Z.
#include <gtest/gtest.h>

#include <string>

#include "frame/display.h"
#include "menu_fixture.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;

class StatusScreenTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.menus.MenuState = MenuStatus;
    g.menus.MenuMember = 1;
  }
  PartyRecordTable& r() { return g.party.PartyRecord; }
};

TEST_F(StatusScreenTest, NextIsTheExperienceStillNeeded) {
  r().Exp(1) = g.db.ExpTable[static_cast<size_t>(r().Level(1))];
  Frame();
  EXPECT_TRUE(Shows(151 - 6 * 2, 90, " 0"));
  r().Exp(1) -= 35;
  Frame();
  EXPECT_TRUE(Shows(151 - 6 * 3, 90, " 35"));
}

TEST_F(StatusScreenTest, ACapturedMonsterTakesThePlaceOfTheAbilityCount) {
  Frame();
  EXPECT_TRUE(Shows(51, 206, "しゅうとくアビリティ"));
  r().CapturedMonster(1) = 5;
  Frame();
  EXPECT_TRUE(Shows(51, 206, "ほかく：" + g.db.EnemyTexts.Name(5)));
  EXPECT_FALSE(Shows(51, 206, "しゅうとくアビリティ"));
}

// Job 1 fixes command 3 in slot 1: it costs nothing; command 40 there
// costs its 4.
TEST_F(StatusScreenTest, TheJobsOwnCommandsCostNothing) {
  ASSERT_EQ(g.db.JobTable.DefaultCommands(1, 1), 3);
  g.db.AbilityTable.Cost(3) = 7;
  g.db.AbilityTable.Cost(40) = 4;
  r().Commands(1, 1) = 3;
  Frame();
  EXPECT_TRUE(Shows(233 - 5 * 5, 144, " 0 / "));
  r().Commands(1, 1) = 40;
  Frame();
  EXPECT_TRUE(Shows(233 - 5 * 5, 144, " 4 / "));
}

TEST_F(StatusScreenTest, QAndWChangeTheMemberAndZLeaves) {
  r().Level(0) = 0;
  Key('Q');
  EXPECT_EQ(g.menus.MenuMember, 3);
  Key('W');
  EXPECT_EQ(g.menus.MenuMember, 1);
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
}

}  // namespace
}  // namespace qrzt
