// The command window: the defend and row-change pop-ups, the row moves,
// the pass-turn key, the closing delay, the eligibility test that drops a
// served member, the broken control link and the capture command's label.
#include "battle/input/command_window.h"

#include <gtest/gtest.h>

#include "input_fixture.h"
#include "platform/keyboard.h"

namespace qrzt::input_testing {
namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Arrows before the confirm decide what is queued for the member itself.
TEST_F(InputFixture, PopupConfirmQueuesDefendOrRowChangeOnTheMemberItself) {
  struct Case {
    const char* name;
    std::initializer_list<int> arrows;
    int popup;
    int action;
  };
  const Case cases[] = {
      {"left opens defend", {VkLeft}, 1, 3},
      {"left twice keeps defend", {VkLeft, VkLeft}, 1, 3},
      {"right opens row change", {VkRight}, 2, 4},
      {"left then right closes, right again opens row change", {VkLeft, VkRight, VkRight}, 2, 4},
      {"the pop-up follows the row", {VkRight, VkDown}, 2, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    OpenFor(2);
    // The highlighted command is greyed: the pop-up still queues.
    g.battle.BattleAbilitySlots(2, 0) = 0;
    for (int vk : c.arrows) EXPECT_EQ(Key(vk), SoundInputCursor) << c.name;
    EXPECT_EQ(Cur(Popup), c.popup) << c.name;
    EXPECT_EQ(Key('X'), SoundInputCursor) << c.name;
    EXPECT_EQ(Queued(), (std::array<int, 4>{2, c.action, 0, 2})) << c.name;
    EXPECT_EQ(g.battle.ActionQueue.Kind(0), 0) << c.name;
    // Closed in the same call: the head moves on and the delay starts.
    EXPECT_EQ(g.battle.InputQueue[0], 4) << c.name;
    EXPECT_EQ(Cur(CommandRow), 8) << c.name;
  }
}

TEST_F(InputFixture, RowsWrapAndTheClosingDelayTakesThreeCalls) {
  OpenFor(0);
  g.battle.InputQueue = {0, 1, 4, 4};
  Key(VkUp);
  EXPECT_EQ(Cur(CommandRow), 4);
  EXPECT_EQ(g.battle.BattleListMemory(0, 0), 4);
  Key(VkDown);
  EXPECT_EQ(Cur(CommandRow), 1);
  g.battle.BattleAbilitySlots(0, 0) = kAttackCommand;
  Key('X');  // the attack: one enemy, the cursor on slot 4
  Key('X');
  EXPECT_EQ(Queued(), (std::array<int, 4>{0, 1, 0, 4}));
  EXPECT_EQ(Cur(CommandRow), 8);
  Key({});
  EXPECT_EQ(Cur(CommandRow), 7);
  Key({});
  EXPECT_EQ(Cur(CommandRow), 6);
  Key({});
  EXPECT_EQ(Cur(CommandRow), 0);
}

TEST_F(InputFixture, PassingTheTurnSendsTheMemberToTheBackWithoutANewGreeting) {
  OpenFor(0);
  g.battle.InputQueue = {0, 1, 4, 4};
  g.battle.BattleListMemory(0, 1) = 5;
  EXPECT_EQ(Key('S'), 0);
  EXPECT_EQ(g.battle.InputQueue, (std::array<int16_t, 4>{1, 0, 4, 4}));
  EXPECT_EQ(g.battle.BattleListMemory(0, 1), 0);
  EXPECT_EQ(Cur(CommandRow), 8);

  // A single waiting member gets its window back without the greeting.
  SetUp();
  OpenFor(3);
  g.battle.BattleVars.WindowMember() = 0;
  EXPECT_EQ(Key({}), SoundMemberWindow);
  Key('S');
  EXPECT_EQ(g.battle.InputQueue[0], 3);
  for (int i = 0; i < 3; ++i) Key({});
  g.battle.CursorState[CommandRow] = 1;
  EXPECT_EQ(Key({}), 0);
}

TEST_F(InputFixture, AServedOrUnableHeadIsDroppedAtOnceWithoutTheDelay) {
  struct Case {
    const char* name;
    void (*make)(Game&);
  };
  const Case cases[] = {
      {"gauge below full", [](Game& g) { g.battle.FighterRecord.Gauge(1) = 6399; }},
      {"an ordinary entry queued", [](Game& g) { g.battle.ActionQueue.Actor(0) = 1; }},
      {"confused", [](Game& g) { g.statuses.FighterStatus(1, StatusConfusion) = 5; }},
      {"fallen", [](Game& g) { g.battle.FighterRecord.Hp(1) = 0; }},
  };
  for (const Case& c : cases) {
    SetUp();
    OpenFor(1);
    g.battle.InputQueue = {1, 2, 4, 4};
    c.make(g);
    Key({});
    EXPECT_EQ(g.battle.InputQueue, (std::array<int16_t, 4>{2, 4, 4, 4})) << c.name;
    EXPECT_EQ(Cur(CommandRow), 0) << c.name;
  }
}

TEST_F(InputFixture, ABrokenControlLinkIsClearedOnBothSidesAndTheMemberKeepsTheHead) {
  OpenFor(0);
  g.statuses.FighterStatus(0, StatusControlLink) = 20005;
  g.statuses.FighterStatus(5, StatusControlLink) = 20001;
  g.battle.FighterRecord.Hp(5) = 0;  // the commanded enemy fell
  g.battle.BattleListMemory(0, 2) = 3;
  Key({});
  EXPECT_EQ(g.statuses.FighterStatus(0, StatusControlLink), 0);
  EXPECT_EQ(g.statuses.FighterStatus(5, StatusControlLink), 0);
  EXPECT_EQ(g.battle.BattleListMemory(0, 2), 0);
  EXPECT_EQ(g.battle.InputQueue, (std::array<int16_t, 4>{0, 0, 4, 4}));
  EXPECT_EQ(Cur(CommandRow), 7);  // the delay started at 8 and ran once
}

TEST_F(InputFixture, TheCaptureCommandFollowsTheCapturedMonster) {
  OpenFor(0);
  g.battle.BattleAbilitySlots(0, 2) = 92;
  g.party.PartyRecord.CapturedMonster(0) = 7;
  Key({});
  EXPECT_EQ(g.battle.BattleAbilitySlots(0, 2), 93);
  g.party.PartyRecord.CapturedMonster(0) = 0;
  Key({});
  EXPECT_EQ(g.battle.BattleAbilitySlots(0, 2), 92);
}

// A command whose category names a list opens it with the position
// remembered for its row.
TEST_F(InputFixture, ConfirmOpensTheListOfTheCommandsCategory) {
  struct Case {
    int command;
    int window;
  };
  const Case cases[] = {{kMagicCommand, WindowActions},     {kItemCommand, WindowItems},
                        {kToolCommand, WindowCommandItems}, {kRecipeCommand, WindowRecipes},
                        {kWeaponCommand, WindowWeapons},    {kAttackCommand, WindowTargets}};
  for (const Case& c : cases) {
    SetUp();
    OpenFor(0, c.command, 2);
    g.battle.BattleListMemory(0, 2) = 0;
    g.battle.BattleListMemory(0, 6) = 1;
    Key('X');
    EXPECT_EQ(Cur(WindowCode), c.window) << c.command;
    if (c.window != WindowTargets) {
      EXPECT_EQ(Cur(ListPosition), 1) << c.command;
    }
  }
}

}  // namespace
}  // namespace qrzt::input_testing
