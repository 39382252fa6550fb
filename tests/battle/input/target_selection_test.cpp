// Target selection: where the cursor starts by target type, the entry a
// confirm queues, the moves over enemy columns and sides, the store
// command's two records, a commanded enemy, and where a cancel leads.
// Enemies stand in slots 4..7: columns (4 above 5) and (6 above 7).
#include "battle/input/target_selection.h"

#include <gtest/gtest.h>

#include "battle/input/command_window.h"
#include "input_fixture.h"
#include "platform/keyboard.h"

namespace qrzt::input_testing {
namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

constexpr int kTestAction = 120;

// Each case rebuilds the fixture and rewrites this one action's target type, so the only thing
// that varies between cases is the type, the start side and the battle kind.
TEST_F(InputFixture, TheCursorStartsByTargetType) {
  struct Case {
    int type;
    int start_on_party;
    int battle_kind;
    int cursor;
  };
  // Slots 4 and 5 cannot be targeted; member 0 is absent.
  const Case cases[] = {
      {TargetOneFoe, 0, 0, 7},   // first targetable enemy
      {TargetOneAlly, 0, 0, 2},  // first present member
      {TargetAllFoes, 0, 0, 13},  {TargetAllAllies, 0, 0, 14},   {TargetChoice, 0, 0, 7},
      {TargetChoice, 1, 0, 2},    {TargetChoiceSingle, 0, 9, 7},  // kind 9 starts from slot 5
      {TargetEveryone, 0, 0, 15},
  };
  // The cursor numbers party slot s as s + 1 and enemy slot s as s + 1, with 13, 14 and 15 for
  // whole sides. So the first targetable enemy, slot 6, is cursor 7, and the first present member,
  // slot 1, is cursor 2.
  for (const Case& c : cases) {
    SetUp();
    g.battle.FighterRecord.Hp(4) = 0;
    g.battle.FighterRecord.Hp(5) = 0;
    g.battle.FighterFlags.Absent(0) = 1;
    g.battle.BattleKind = static_cast<int16_t>(c.battle_kind);
    g.battle.InputQueue = {1, 4, 4, 4};
    Action(kTestAction, c.type, 0);
    // Among the kind-0 cases, only TargetChoice with 1 here moves the start from the enemy side
    // (7) to the party side (2).
    g.db.ActionTable.StartOnParty(kTestAction) = static_cast<int16_t>(c.start_on_party);
    Command(kAttackCommand, kTestAction);
    OpenFor(1);
    // The first confirm picks the command, and the window is then expected to switch to target
    // choice.
    Key('X');
    EXPECT_EQ(Cur(WindowCode), WindowTargets) << c.type;
    EXPECT_EQ(Cur(TargetCursor), c.cursor) << c.type;
  }
}

TEST_F(InputFixture, WithoutATargetTheWindowFallsBackAndASelfActionQueuesAtOnce) {
  // With every enemy slot at 0 HP, a one-foe action has nothing to aim at.
  for (int s = 4; s <= 7; ++s) g.battle.FighterRecord.Hp(s) = 0;
  ChooseAction(kTestAction, TargetOneFoe);
  // The window falls back to the command list and nothing is selected or queued.
  EXPECT_EQ(Cur(WindowCode), WindowCommands);
  EXPECT_EQ(g.battle.Input.SelectedAction, 0);
  EXPECT_EQ(g.battle.ActionQueue.Actor(0), ActionQueueTable::Empty);

  // The fixture is reset so that the enemies are alive again for the self-target half.
  SetUp();
  ChooseAction(kTestAction, TargetSelf);
  // A self-target action skips the target window and queues group 0, target 0 at once.
  EXPECT_EQ(Queued(), (std::array<int, 4>{0, kTestAction, 0, 0}));
  EXPECT_EQ(Cur(CommandRow), 8);
}

TEST_F(InputFixture, ConfirmQueuesTheGroupAndTargetOfTheCursor) {
  struct Case {
    int cursor;
    int group;
    int target;
  };
  // Slot cursors map to group 0 with target cursor − 1 (3 to 2, 7 to 6). Cursor 13 gives group 1,
  // target 1, cursor 14 gives group 1, target 0, and cursor 15 gives group 2.
  const Case cases[] = {{3, 0, 2}, {7, 0, 6}, {13, 1, 1}, {14, 1, 0}, {15, 2, 0}};
  for (const Case& c : cases) {
    SetUp();
    ChooseAction(kTestAction, TargetChoice);
    Cur(TargetCursor) = static_cast<int16_t>(c.cursor);
    Key('X');
    EXPECT_EQ(Queued(), (std::array<int, 4>{0, kTestAction, c.group, c.target})) << c.cursor;
  }
}

// The cursor after each key, from the start of the type (slot 4).
TEST_F(InputFixture, MovesCrossColumnsAndSidesByType) {
  struct Case {
    const char* name;
    int type;
    std::initializer_list<int> keys;
    int cursor;
  };
  // Every case starts at cursor 5 (slot 4). Cursor 8 is slot 7, the only fighter left in its
  // column, and cursors 1 and 4 are members 0 and 3.
  const Case cases[] = {
      {"down then up inside a column", TargetOneFoe, {VkDown, VkUp}, 5},
      {"left to the next column, on its targetable fighter", TargetOneFoe, {VkLeft}, 8},
      {"left past the last column stays", TargetOneFoe, {VkLeft, VkLeft}, 8},
      {"right from the lowest column stays", TargetOneFoe, {VkRight}, 5},
      {"choice: left past the last column is all enemies", TargetChoice, {VkLeft, VkLeft}, 13},
      {"choice: right from all enemies is the highest enemy", TargetChoice, {VkLeft, VkLeft, VkRight}, 8},
      {"choice: right from the lowest column is the first member", TargetChoice, {VkRight}, 1},
      {"choice: right from a member is all members", TargetChoice, {VkRight, VkRight}, 14},
      {"choice: left from all members is the first member", TargetChoice, {VkRight, VkRight, VkLeft}, 1},
      {"single choice has no sides", TargetChoiceSingle, {VkLeft, VkLeft}, 8},
      {"single choice: left from a member is the first enemy", TargetChoiceSingle, {VkRight, VkLeft}, 5},
      {"one ally: up wraps", TargetOneAlly, {VkUp}, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    g.battle.FighterRecord.Hp(6) = 0;  // column (6, 7) holds only slot 7
    ChooseAction(kTestAction, c.type);
    // Every key must answer with the cursor sound, including the cases where the cursor does not
    // move.
    for (int vk : c.keys) EXPECT_EQ(Key(vk), SoundInputCursor) << c.name;
    EXPECT_EQ(Cur(TargetCursor), c.cursor) << c.name;
  }
}

TEST_F(InputFixture, AFallenEnemyUnderTheCursorGivesWayOrCancels) {
  ChooseAction(kTestAction, TargetOneFoe);
  g.battle.FighterRecord.Hp(4) = 0;
  // A frame without keys is enough: the cursor leaves fallen slot 4 (cursor 5) for slot 5 (cursor
  // 6).
  Key({});
  EXPECT_EQ(Cur(TargetCursor), 6);
  for (int s = 5; s <= 7; ++s) g.battle.FighterRecord.Hp(s) = 0;
  // Once no enemy is left, the same keyless frame cancels back to the command list.
  EXPECT_EQ(Key({}), SoundInputCancel);
  EXPECT_EQ(Cur(WindowCode), WindowCommands);
}

TEST_F(InputFixture, TheStoreCommandKeepsTwoRecordsAndQueuesTheirReplay) {
  Action(kTestAction, TargetOneFoe, 0);
  Command(kStoreCommand, 0);
  g.battle.BattleAbilitySlots(0, 1) = kStoreCommand;
  // The list is the store command's own; the target window takes the record.
  OpenFor(0, kStoreCommand, 2);
  Cur(WindowCode) = WindowTargets;
  g.battle.Input.SelectedAction = kTestAction;
  Cur(TargetCursor) = 6;
  Key('X');
  EXPECT_EQ(Cur(WindowCode), WindowActions);
  EXPECT_EQ(Cur(CommandRow), 2);
  // The first record holds the action in field 1 and the slot 5 chosen by cursor 6 in field 3. The
  // window returns to the action list at the same row.
  EXPECT_EQ(g.battle.StoredActions(0, 1), kTestAction);
  EXPECT_EQ(g.battle.StoredActions(0, 3), 5);
  Cur(WindowCode) = WindowTargets;
  Cur(TargetCursor) = 13;
  Key('X');
  // The second confirm queues the replay action, and the second record, kept in row 4, holds group
  // 1, target 1 from cursor 13.
  EXPECT_EQ(Queued(), (std::array<int, 4>{0, kStoredReplayAction, 0, 0}));
  const int second[4] = {0, kTestAction, 1, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(g.battle.StoredActions(4, k), second[k]);
}

TEST_F(InputFixture, AMemberCommandingAnEnemyQueuesTheLinkActionAndPassesItsChoice) {
  // Member 0's link value names slot 5, and slot 5's link value names slot 0.
  g.statuses.FighterStatus(0, StatusControlLink) = 20005;
  g.statuses.FighterStatus(5, StatusControlLink) = 20000;
  // Enemy slot 5 reads table row kEnemyId + 1, and its action column 2 is the one offered at row
  // 3.
  g.db.EnemyTable.ActionId(kEnemyId + 1, 2) = kTestAction;  // shown in row 3
  Action(kTestAction, TargetAllAllies, 0);
  OpenFor(0, kAttackCommand, 3);
  Key('X');
  EXPECT_EQ(g.battle.Input.SelectedAction, kTestAction);
  Key('X');
  // The member queues action 20 for itself, while the enemy's choice is passed through its
  // statuses.
  EXPECT_EQ(Queued(), (std::array<int, 4>{0, 20, 0, 0}));
  EXPECT_EQ(g.statuses.FighterStatus(5, StatusControlLink), 20003);
  // The group and target are kept as 20000 plus the value. Group 1, target 0 is the all-allies
  // pair of cursor 14.
  EXPECT_EQ(g.statuses.FighterStatus(5, StatusControlGroup), 20001);
  EXPECT_EQ(g.statuses.FighterStatus(5, StatusControlTarget), 20000);
}

TEST_F(InputFixture, CancelReturnsToTheWindowTheChoiceCameFrom) {
  struct Case {
    int category;
    int window;
  };
  // Categories 0, 2 and 3 lead back to their own list windows, and 1, 4 and 5 lead back to the
  // commands.
  const Case cases[] = {{0, WindowActions},      {4, WindowCommands}, {2, WindowItems},
                        {3, WindowCommandItems}, {5, WindowCommands}, {1, WindowCommands}};
  for (const Case& c : cases) {
    SetUp();
    Command(kAttackCommand, c.category);
    OpenFor(0);
    Cur(WindowCode) = WindowTargets;
    g.battle.Input.SelectedAction = 1;
    Cur(TargetCursor) = 5;
    EXPECT_EQ(Key('Z'), SoundInputCancel) << c.category;
    EXPECT_EQ(Cur(WindowCode), c.window) << c.category;
  }
}

}  // namespace
}  // namespace qrzt::input_testing
