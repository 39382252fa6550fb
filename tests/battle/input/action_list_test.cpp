// The action list: entries refused for MP or emptiness, the hand-over to
// target selection, self actions queued at once, the moves and scrolling,
// and the list position remembered per command row.
#include <gtest/gtest.h>

#include "battle/input/command_window.h"
#include "battle/input/target_selection.h"
#include "input_fixture.h"
#include "platform/keyboard.h"

namespace qrzt::input_testing {
namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;

// The magic command opens the list of actions 101, 102, 103 on row 1.
TEST_F(InputFixture, AnEntryIsTakenOnlyWhenTheMemberCanPayForIt) {
  struct Case {
    const char* name;
    int position;
    int cost;
    int window;
  };
  const Case cases[] = {
      {"cost within the MP", 1, 50, WindowTargets},
      {"cost above the MP", 1, 51, WindowActions},
      {"an empty cell", 4, 0, WindowActions},
  };
  for (const Case& c : cases) {
    SetUp();
    Action(102, TargetOneFoe, c.cost);
    OpenFor(0, kMagicCommand);
    Key('X');
    ASSERT_EQ(Cur(WindowCode), WindowActions) << c.name;
    ASSERT_EQ(g.lists.MenuList[1], 102) << c.name;
    Cur(ListPosition) = static_cast<int16_t>(c.position);
    EXPECT_EQ(Key('X'), SoundInputCursor) << c.name;
    EXPECT_EQ(Cur(WindowCode), c.window) << c.name;
  }
}

TEST_F(InputFixture, ASelfActionFromTheListIsQueuedAtOnce) {
  Action(103, TargetSelf, 0);
  OpenFor(1, kMagicCommand);
  Key('X');
  Cur(ListPosition) = 2;
  Key('X');
  EXPECT_EQ(Queued(), (std::array<int, 4>{1, 103, 0, 1}));
  EXPECT_EQ(Cur(CommandRow), 8);
}

// Three columns: the cursor stays inside its row and scrolls only within
// the list's last row.
TEST_F(InputFixture, MovesStayInsideTheColumnsAndRememberTheRow) {
  OpenFor(0, kMagicCommand, 3);
  Key('X');
  Keys({VkRight, VkRight, VkRight});
  EXPECT_EQ(Cur(ListPosition), 2);
  Key(VkLeft);
  Keys({VkDown, VkDown, VkDown, VkDown});
  EXPECT_EQ(Cur(ListPosition), 10);
  EXPECT_EQ(g.menus.ListScroll, g.lists.MenuListCount > 3 ? 1 : 0);
  EXPECT_EQ(g.battle.BattleListMemory(0, 3), g.menus.ListScroll);
  EXPECT_EQ(g.battle.BattleListMemory(0, 7), 10);
  // Cancel, then the same row again: the list opens where it was left.
  EXPECT_EQ(Key('Z'), SoundInputCancel);
  EXPECT_EQ(Cur(WindowCode), WindowCommands);
  Key('X');
  EXPECT_EQ(Cur(ListPosition), 10);
}

}  // namespace
}  // namespace qrzt::input_testing
