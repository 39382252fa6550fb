// The job screen: X changes the job at once; leaving after a change
// re-equips (or strips) the member and goes on to the ability setting or
// the equipment screen, with the command slots fitted to the new job; Q and
// W switch members until a change; the battle sprites are loaded again only
// when a member's look has changed.
#include <gtest/gtest.h>

#include "frame/inventory.h"
#include "menu_fixture.h"
#include "menus/menu_common.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using menu_testing::MenuFixture;
using platform::VkDown;

class JobScreenTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    g.menus.MenuState = MenuJobs;
    g.menus.MenuMember = 0;
    g.menus.CursorState[2] = 0;
    g.menus.ListScroll = 0;
    g.menus.JobBeforeChange = 0;
    for (int j = 1; j <= 4; ++j) g.party.JobLevels(0, j) = 1;
    g.party.LearnedAbilities(0, 125) = 1;
  }
  PartyRecordTable& r() { return g.party.PartyRecord; }
};

TEST_F(JobScreenTest, ChoosingTheCurrentJobAgainStillCountsAsAChange) {
  EXPECT_EQ(Key('X'), 904);
  EXPECT_EQ(r().Job(0), 1);
  EXPECT_EQ(g.frame.ReloadPartySprites, 1);
  EXPECT_EQ(Key('Z'), 906);
  EXPECT_EQ(g.menus.MenuState, MenuAbilities);  // member 0 has learned an ability
  EXPECT_EQ(g.menus.CursorState[2], 2);
  EXPECT_EQ(g.menus.JobBeforeChange, 0);
}

TEST_F(JobScreenTest, LeavingWithoutAChangeGoesBackToTheMainMenu) {
  Key(VkDown);
  EXPECT_EQ(Key('Z'), 905);
  EXPECT_EQ(g.menus.MenuState, MenuMain);
  EXPECT_EQ(r().Job(0), 1);
}

// Without learned abilities the equipment screen follows, after the
// configured re-equip: with CfgAutoEquip 1 every piece goes back.
TEST_F(JobScreenTest, WithoutAbilitiesTheEquipmentFollowsStrippedWhenSoConfigured) {
  g.party.LearnedAbilities(0, 125) = 0;
  g.settings.ConfigValues[CfgAutoEquip] = 1;
  r().LeftHand(0) = 702;
  r().Accessory(0) = 801;
  g.inventory.Inventory.Fill(0);
  Key(VkDown);
  Key('X');
  EXPECT_EQ(r().Job(0), 2);
  Key('Z');
  EXPECT_EQ(g.menus.MenuState, MenuEquipment);
  for (int slot = 0; slot <= 4; ++slot) EXPECT_EQ(r()(0, 23 + slot), 0) << slot;
  for (int item : {101, 702, 551, 401, 801}) EXPECT_EQ(g.inventory.Inventory.Count(item), 1) << item;
}

// A slot keeps a learned command unless the old job fixed it there or the
// new job fixes one there.
TEST_F(JobScreenTest, TheCommandSlotsFollowTheNewJob) {
  JobData& jobs = g.db.JobTable;
  jobs.DefaultCommands(3, 1) = 0;
  jobs.DefaultCommands(3, 2) = 0;
  r().Commands(0, 1) = 40;  // learned, not fixed by job 1
  r().Commands(0, 2) = 41;  // not learned
  g.party.LearnedAbilities(0, 40) = 1;
  Key(VkDown);
  Key(VkDown);
  Key('X');
  ASSERT_EQ(r().Job(0), 3);
  Key('Z');
  EXPECT_EQ(r().Commands(0, 0), jobs.DefaultCommands(3, 0));
  EXPECT_EQ(r().Commands(0, 1), 40);
  EXPECT_EQ(r().Commands(0, 2), 0);
  EXPECT_EQ(r().Commands(0, 3), jobs.DefaultCommands(3, 3));
}

TEST_F(JobScreenTest, QAndWSwitchMembersOnlyUntilAJobChanges) {
  r().Level(3) = 0;
  Key('Q');
  EXPECT_EQ(g.menus.MenuMember, 2);
  Key('W');
  EXPECT_EQ(g.menus.MenuMember, 0);
  Key('X');
  Key('W');
  EXPECT_EQ(g.menus.MenuMember, 0);
}

// A row that held a job of the member before a switch is empty for a
// member with fewer jobs: X there changes nothing.
TEST_F(JobScreenTest, AnEmptyRowGivesNoJob) {
  g.menus.CursorState[2] = 3;
  Key('W');
  ASSERT_EQ(g.menus.MenuMember, 1);
  ASSERT_EQ(g.lists.MenuList[3], 0);
  Key('X');
  EXPECT_EQ(r().Job(1), 1);
  EXPECT_EQ(PartyEdited(g), 0);
}

// The sprite sheets are loaded again only after a member's job (or
// character) has changed, not on every frame of the screen.
TEST_F(JobScreenTest, TheBattleSpritesAreLoadedOnlyWhenTheyChange) {
  Frame();
  const auto sheet = g.display.BattleCharaSheets[static_cast<size_t>(r().Character(0))];
  ASSERT_NE(sheet, nullptr);
  Frame();
  Frame();
  EXPECT_EQ(g.display.BattleCharaSheets[static_cast<size_t>(r().Character(0))], sheet);
  Key(VkDown);
  Key('X');
  EXPECT_NE(g.display.BattleCharaSheets[static_cast<size_t>(r().Character(0))], sheet);
}

TEST(JobLevelText, MasterOrLevelPointsAndTheNextLevelsPoints) {
  Game g;
  g.party.JobLevels(1, 5) = 8;
  EXPECT_EQ(JobLevelText(g, 1, 5), "ＭＡＳＴＥＲ！");
  g.party.JobLevels(1, 5) = 3;
  g.party.JobPoints(1, 5) = 27;
  g.db.JobTable.LevelPoints(5, 3) = 120;
  EXPECT_EQ(JobLevelText(g, 1, 5), "J-LV  3   27/ 120");
}

}  // namespace
}  // namespace qrzt
