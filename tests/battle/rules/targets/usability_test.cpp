// Usability of actions and commands, MP costs with the abilities that
// change them, the items of the item-using commands and the two ability
// lookups.
#include "battle/rules/targets/usability.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/game.h"

namespace qrzt {
namespace {

// Checks when an action, a command or an item use is allowed, and what MP an action costs. The
// fixture gives all twelve slots X 100, HP 50 and MP 10, prices action 120 at 5 MP and puts the
// game in battle mode, so a plain row passes. Helpers write statuses, the running action's origin,
// the trigger's target, abilities into a member's typed slots, and items into a hand. The
// table-driven tests replace the Game for each row, rerun SetUp, apply the row's setup and compare
// the returned value. The money attack and the ability lookups are tested step by step.
constexpr int kMember = 1;
// Enemy slot 6. It has no commands, may not use a sword art, and computes no cost for the money
// attack.
constexpr int kEnemy = 6;
constexpr int kSpell = 120;  // costs 5 MP

class UsabilityTest : public ::testing::Test {
 public:
  // MP 10 clears the 5-MP cost with room to spare; rows lower it to 4 or 0 to reach the MP test.
  void SetUp() override {
    for (int f = 0; f < 12; ++f) {
      fr().X(f) = 100;
      fr().Hp(f) = 50;
      fr().Mp(f) = 10;
    }
    g->db.ActionTable.MpCost(kSpell) = 5;
    // ActionMpCost applies the abilities only in this mode. The field-menu row switches to
    // ModeMenu and gets the bare cost.
    g->frame.GameMode = ModeBattle;
  }
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  // The target group and target of the action that triggered a second part.
  void Trigger(int16_t group, int16_t target) {
    g->battle.TriggerTarget[0] = group;
    g->battle.TriggerTarget[1] = target;
  }
  BattleVarsTable& vars() { return g->battle.BattleVars; }
  PartyRecordTable& pr() { return g->party.PartyRecord; }
  ItemData& items() { return g->db.ItemTable; }
  int16_t& status(int f, int s) { return g->statuses.FighterStatus(f, s); }
  // Going by the rows, origin 1 is a reaction, 2 a periodic status action, 3 a counter and 4 an
  // entry of kind 4. Of these, 1, 2 and 4 skip the MP test and 3 does not.
  void Origin(int kind) { g->battle.CurrentAction.Origin() = static_cast<int16_t>(kind); }
  // A typed ability set in the member's slot of type 1.
  void Give(int ability) {
    // SlotType 1 matches the slot index 1 written below; GiveTwo pairs type 2 with slot 2 the same
    // way.
    g->db.AbilityTable.SlotType(ability) = 1;
    pr().Abilities(kMember, 1) = ability;
  }
  void GiveTwo(int a, int b) {
    Give(a);
    g->db.AbilityTable.SlotType(b) = 2;
    pr().Abilities(kMember, 2) = b;
  }
  // Sets the item's kind and type, then stores its id in the hand passed by reference. The rows
  // treat kind 2 as a weapon and kind 3 as a shield.
  void Hold(int item, int kind, int type, int32_t& hand) {
    items().Kind(item) = kind;
    items().Type(item) = type;
    hand = item;
  }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

// expect is the 0 or 1 the tested function returns.
struct UseCase {
  std::string name;
  std::function<void(UsabilityTest&)> setup;
  int fighter, action;
  int expect;
};

TEST_F(UsabilityTest, CanUseAction) {
  using T = UsabilityTest;
  // With 4 MP against a cost of 5, the action fails in an ordinary turn and in a counter. It
  // passes in a reaction, in an entry of kind 4, or with the CounterChoice override. MpExemptSlot
  // 11 lets member 1 pass at 0 MP, and 12 does not. While NoEscape is set, 310 is refused even as
  // class 3, 760 and 847 are refused too, and 313 passes. For sword arts, 1722 with weapon type 13
  // and 1727 with type 28 pass, and 1720 with type 14 fails.
  const UseCase cases[] = {
      {"a plain case", [](T&) {}, kMember, kSpell, 1},
      // Statuses.
      {"silence blocks an action marked for it",
       [](T& t) { t.status(kMember, StatusSilence) = 9, t.g->db.ActionTable.BlockedByStatus32(kSpell) = 1; },
       kMember, kSpell, 0},
      {"silence leaves an unmarked action", [](T& t) { t.status(kMember, StatusSilence) = 9; }, kMember, kSpell,
       1},
      {"a changed form blocks an action marked for it",
       [](T& t) { t.status(kMember, StatusChangedForm) = 9, t.g->db.ActionTable.BlockedByStatus40(kSpell) = 1; },
       kMember, kSpell, 0},
      // The MP test by the running action's kind.
      {"4 MP for a 5-MP action in an ordinary turn", [](T& t) { t.fr().Mp(kMember) = 4; }, kMember, kSpell, 0},
      {"in a counter", [](T& t) { t.fr().Mp(kMember) = 4, t.Origin(3); }, kMember, kSpell, 0},
      {"in a reaction the MP is not tested", [](T& t) { t.fr().Mp(kMember) = 4, t.Origin(1); }, kMember, kSpell,
       1},
      {"nor in an entry of kind 4", [](T& t) { t.fr().Mp(kMember) = 4, t.Origin(4); }, kMember, kSpell, 1},
      {"the scene's override skips the MP test",
       [](T& t) { t.fr().Mp(kMember) = 4, t.vars().CounterChoice() = 1; }, kMember, kSpell, 1},
      {"the exempt slot passes with 0 MP", [](T& t) { t.fr().Mp(kMember) = 0, t.vars().MpExemptSlot() = 11; },
       kMember, kSpell, 1},
      {"another exempt slot does not help", [](T& t) { t.fr().Mp(kMember) = 0, t.vars().MpExemptSlot() = 12; },
       kMember, kSpell, 0},
      // Fallen fighters.
      {"a fallen member may not react",
       [](T& t) {
         // A fallen member that is itself the current action's actor, in an action of origin 1, is
         // refused.
         t.fr().Hp(kMember) = 0, t.Origin(1);
         t.g->battle.CurrentAction.Actor() = kMember;
       },
       kMember, kSpell, 0},
      {"unless it has ability 999",
       [](T& t) {
         // Ability 999 in slot 1 lets the same fallen actor pass.
         t.fr().Hp(kMember) = 0, t.Origin(1), t.Give(999);
         t.g->battle.CurrentAction.Actor() = kMember;
       },
       kMember, kSpell, 1},
      // Reserved items.
      {"a reserved item that ran out", [](T& t) { t.g->battle.PendingItems(kMember, 1) = 500; }, kMember, kSpell,
       0},
      {"a reserved item in stock",
       [](T& t) {
         // The same reservation of item 500 as the row above, now with one in stock.
         t.g->battle.PendingItems(kMember, 1) = 500;
         t.g->inventory.Inventory.Count(500) = 1;
       },
       kMember, kSpell, 1},
      // Acting, and the passes of periodic and class-3 actions.
      {"an asleep fighter", [](T& t) { t.status(kMember, StatusSleep) = 9; }, kMember, kSpell, 0},
      {"a periodic status action passes asleep and without MP",
       [](T& t) { t.status(kMember, StatusSleep) = 9, t.fr().Mp(kMember) = 0, t.Origin(2); }, kMember, kSpell, 1},
      {"a class-3 action passes asleep",
       [](T& t) { t.status(kMember, StatusSleep) = 9, t.g->db.ActionTable.Class(kSpell) = 3; }, kMember, kSpell,
       1},
      // Second parts.
      {"a second part with its trigger's target active", [](T& t) { t.g->battle.TriggerTarget[1] = kEnemy; },
       kMember, 405, 1},
      {"a second part with its trigger's target down",
       [](T& t) { t.g->battle.TriggerTarget[1] = kEnemy, t.fr().Hp(kEnemy) = 0; }, kMember, 405, 0},
      {"a second part whose trigger's target is out of range", [](T& t) { t.g->battle.TriggerTarget[1] = 40; },
       kMember, 430, 0},
      // After an action on a whole side the target is the side's code (0 the
      // party, 1 the enemies), not the slot of that number.
      {"a second part after an action on the party's side with member 0 down",
       [](T& t) { t.Trigger(1, 0), t.fr().Hp(0) = 0; }, kMember, 405, 1},
      {"a second part after an action on the enemies' side with member 1 down",
       [](T& t) { t.Trigger(1, 1), t.fr().Hp(1) = 0; }, 0, 405, 1},
      {"a second part after an action on the enemies' side with one enemy left",
       [](T& t) {
         // Group 1 with target 1 means the enemy side, so the one living enemy in slot 6 is
         // enough.
         t.Trigger(1, 1);
         for (int f = 4; f < 12; ++f) t.fr().Hp(f) = f == kEnemy ? 50 : 0;
       },
       kMember, 405, 1},
      {"a second part after an action on the enemies' side with every enemy down",
       [](T& t) {
         // With every enemy slot at 0 HP the side has no one left, and the second part is refused.
         t.Trigger(1, 1);
         for (int f = 4; f < 12; ++f) t.fr().Hp(f) = 0;
       },
       kMember, 405, 0},
      {"a second part after an action on a side of no code", [](T& t) { t.Trigger(1, 2); }, kMember, 405, 0},
      // The per-action table.
      {"escape 760 counts as 310", [](T& t) { t.vars().NoEscape() = 1; }, kMember, 760, 0},
      {"escape 847 is refused too", [](T& t) { t.vars().NoEscape() = 1; }, kMember, 847, 0},
      {"a class-3 escape is still refused",
       [](T& t) { t.vars().NoEscape() = 1, t.g->db.ActionTable.Class(310) = 3; }, kMember, 310, 0},
      {"313 has no escape test", [](T& t) { t.vars().NoEscape() = 1; }, kMember, 313, 1},
      {"escape allowed", [](T&) {}, kMember, 310, 1},
      {"a sword art with a class-13 weapon in the left hand",
       [](T& t) { t.Hold(700, 2, 13, t.pr().LeftHand(kMember)); }, kMember, 1722, 1},
      {"a sword art with a class-28 weapon in the right hand",
       [](T& t) { t.Hold(700, 2, 28, t.pr().RightHand(kMember)); }, kMember, 1727, 1},
      {"a sword art with another weapon", [](T& t) { t.Hold(700, 2, 14, t.pr().RightHand(kMember)); }, kMember,
       1720, 0},
      {"a sword art is never an enemy's", [](T&) {}, kEnemy, 1722, 0},
      {"1725 is no sword art", [](T&) {}, kMember, 1725, 1},
      {"a recipe without its ingredient",
       [](T& t) {
         // With the same resolving action and recipe entry, action 1599 is refused while nothing
         // is stocked. The next row stocks item 1505, and action 1603 passes.
         t.g->battle.ResolvingAction = 1603;
         t.g->db.RecipeTable(3, 0) = 5;
       },
       kMember, 1599, 0},
      {"a recipe with its ingredient",
       [](T& t) {
         t.g->battle.ResolvingAction = 1603;
         t.g->db.RecipeTable(3, 0) = 5;
         t.g->inventory.Inventory.Count(1505) = 1;
       },
       kMember, 1603, 1},
  };
  // Each row gets a fresh Game, so statuses and table entries from earlier rows do not carry over.
  for (const UseCase& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(CanUseAction(*g, c.fighter, c.action), c.expect) << c.name;
  }
}

// Origin 2 lets CanUseAction skip the MP test, but the strict variant still refuses 4 MP against
// the cost of 5. The StrictUse variable reads 0 after the strict call.
TEST_F(UsabilityTest, StrictVariantTestsMpAndFallenAlways) {
  fr().Mp(kMember) = 4;
  Origin(2);  // a periodic action would pass
  EXPECT_EQ(CanUseAction(*g, kMember, kSpell), 1);
  EXPECT_EQ(CanUseActionStrict(*g, kMember, kSpell), 0);
  EXPECT_EQ(vars().StrictUse(), 0);
  fr().Mp(kMember) = 10;
  EXPECT_EQ(CanUseActionStrict(*g, kMember, kSpell), 1);
}

TEST_F(UsabilityTest, MoneyAttackCostIsComputedOnceAndTheGoldTestedEveryTime) {
  // Level 30, three active enemies (the others absent): 3 x 60 x 30 = 5400.
  pr().Level(kMember) = 30;
  // With slots 7 to 11 absent, enemies 4, 5 and 6 are the three active ones counted in the cost.
  for (int f = 7; f < 12; ++f) g->battle.FighterFlags.Absent(f) = 1;
  // PlayRecord[0] is the gold tested against the cost, and 5000 falls short of 5400.
  g->play.PlayRecord[0] = 5000;
  EXPECT_EQ(CanUseAction(*g, kMember, 1220), 0);
  EXPECT_EQ(vars().MoneyCost(), 5400);
  // The kept cost is not computed again (an enemy down leaves it 5400), but
  // the gold is tested against it on every check: still refused with 5000,
  // usable once the gold reaches the cost.
  fr().Hp(4) = 0;
  // Both checks keep 5400 and stay refused, though only two enemies are active now.
  EXPECT_EQ(CanUseAction(*g, kMember, 1220), 0);
  EXPECT_EQ(CanUseAction(*g, kMember, 1220), 0);
  EXPECT_EQ(vars().MoneyCost(), 5400);
  g->play.PlayRecord[0] = 5399;
  EXPECT_EQ(CanUseAction(*g, kMember, 1220), 0);
  g->play.PlayRecord[0] = 5400;
  EXPECT_EQ(CanUseAction(*g, kMember, 1220), 1);
  EXPECT_EQ(vars().MoneyCost(), 5400);
  // Enough gold.
  vars().MoneyCost() = 0;
  g->play.PlayRecord[0] = 3600;  // two active enemies now: 3600
  // A kept cost of 0 is computed again: 2 x 60 x 30 = 3600, which the gold exactly meets.
  EXPECT_EQ(CanUseAction(*g, kMember, 1220), 1);
  EXPECT_EQ(vars().MoneyCost(), 3600);
  // An enemy using it computes nothing.
  vars().MoneyCost() = 0;
  // For an enemy actor the cost stays 0 and the action is usable.
  EXPECT_EQ(CanUseAction(*g, kEnemy, 1220), 1);
  EXPECT_EQ(vars().MoneyCost(), 0);
}

TEST_F(UsabilityTest, ActionMpCost) {
  using T = UsabilityTest;
  // Action 130 costs 10 and 131 costs 3. Abilities 520 and 241 each double the cost and stack to
  // 40, but 241 with 240 stays at 20. 239 and 273 take three quarters, rounded up by Int(x +
  // 0.99), so 10 becomes 8. 240 and 274 halve the same way, so 3 becomes 2, and 240 wins over 239.
  // Action 274's cost follows the play time in PlayRecord[2]: 1 at 59 minutes, 6 just before 4
  // hours, and 3 at 3 hours with 240.
  struct Case {
    std::string name;
    std::function<void(T&)> setup;
    int action, expect;
  } cases[] = {
      {"no ability", [](T&) {}, 130, 10},
      {"520 doubles", [](T& t) { t.Give(520); }, 130, 20},
      {"241 doubles", [](T& t) { t.Give(241); }, 130, 20},
      {"520 and 241: 10 x 2 x 2", [](T& t) { t.GiveTwo(520, 241); }, 130, 40},
      {"241 ends the calculation before 240", [](T& t) { t.GiveTwo(241, 240); }, 130, 20},
      {"240 halves", [](T& t) { t.Give(240); }, 130, 5},
      {"274 halves", [](T& t) { t.Give(274); }, 130, 5},
      {"239: Int(7.5 + 0.99)", [](T& t) { t.Give(239); }, 130, 8},
      {"273 as 239", [](T& t) { t.Give(273); }, 130, 8},
      {"240 wins over 239", [](T& t) { t.GiveTwo(239, 240); }, 130, 5},
      {"520 and 239: Int(15 + 0.99)", [](T& t) { t.GiveTwo(520, 239); }, 130, 15},
      {"3 MP with 240: Int(1.5 + 0.99)", [](T& t) { t.Give(240); }, 131, 2},
      {"the field menu ignores the abilities", [](T& t) { t.GiveTwo(520, 241), t.g->frame.GameMode = ModeMenu; },
       130, 10},
      {"274 after 59 minutes: 1", [](T& t) { t.g->play.PlayRecord[2] = 59 * 60; }, 274, 1},
      {"274 after 3 hours: 6", [](T& t) { t.g->play.PlayRecord[2] = 3 * 3600 + 3599; }, 274, 6},
      {"274 after 3 hours with 240: 3", [](T& t) { t.g->play.PlayRecord[2] = 3 * 3600, t.Give(240); }, 274, 3},
  };
  for (const Case& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    // Set after SetUp, which prices only action 120, and before the row's setup so the row's
    // abilities act on these costs.
    g->db.ActionTable.MpCost(130) = 10;
    g->db.ActionTable.MpCost(131) = 3;
    c.setup(*this);
    // Every row prices the action for member 1, whose typed slots hold the row's abilities.
    EXPECT_EQ(ActionMpCost(*g, kMember, c.action, 0), c.expect) << c.name;
  }
}

TEST_F(UsabilityTest, CanUseCommand) {
  using T = UsabilityTest;
  // Command 0 is an empty slot and is refused. 36 needs a weapon with EquipFlags 10 in either
  // hand; flags 101, or a shield with 10, fail it. 86 passes with a shield in hand, and 90 fails
  // with none. 80 needs a charge of at least 120 and fails while ChargeMode is set, even at 600.
  // While CommandsBlocked is set, category 3 is refused and category 4 passes. On map 1112, 30 is
  // treated as 2 and passes, 60 fails and 103 passes. Map 1115 allows 78 and map 1116 allows 60.
  const UseCase cases[] = {
      {"an empty slot", [](T&) {}, kMember, 0, 0},
      {"a plain command", [](T&) {}, kMember, 5, 1},
      {"36 without a weapon", [](T&) {}, kMember, 36, 0},
      {"36 with a weapon that takes enchantments in the left hand",
       [](T& t) { t.Hold(700, 2, 1, t.pr().LeftHand(kMember)), t.items().EquipFlags(700) = 10; }, kMember, 36, 1},
      {"36 with a weapon without the flag",
       [](T& t) { t.Hold(700, 2, 1, t.pr().RightHand(kMember)), t.items().EquipFlags(700) = 101; }, kMember, 36,
       0},
      {"40 with a shield carrying the flag",
       [](T& t) { t.Hold(700, 3, 1, t.pr().RightHand(kMember)), t.items().EquipFlags(700) = 10; }, kMember, 40, 0},
      {"86 with a shield", [](T& t) { t.Hold(701, 3, 1, t.pr().RightHand(kMember)); }, kMember, 86, 1},
      {"90 without a shield", [](T&) {}, kMember, 90, 0},
      {"silence and a command of equip type 1",
       [](T& t) { t.status(kMember, StatusSilence) = 9, t.g->db.AbilityTable.EquipType(5) = 1; }, kMember, 5, 0},
      {"a changed form and a command blocked by it",
       [](T& t) { t.status(kMember, StatusChangedForm) = 9, t.g->db.AbilityTable.BlockedByStatus40(5) = 1; },
       kMember, 5, 0},
      {"80 with a charge of 120", [](T& t) { t.g->party.ChargeGauge[kMember] = 120; }, kMember, 80, 1},
      {"80 with a charge of 119", [](T& t) { t.g->party.ChargeGauge[kMember] = 119; }, kMember, 80, 0},
      {"80 while charging",
       [](T& t) { t.g->party.ChargeGauge[kMember] = 600, t.g->battle.FighterFlags.ChargeMode(kMember) = 1; },
       kMember, 80, 0},
      {"category 3 while blocked",
       [](T& t) { t.vars().CommandsBlocked() = 1, t.g->db.AbilityTable.Category(5) = 3; }, kMember, 5, 0},
      {"category 4 while blocked",
       [](T& t) { t.vars().CommandsBlocked() = 1, t.g->db.AbilityTable.Category(5) = 4; }, kMember, 5, 1},
      {"the command lock leaves command 2", [](T& t) { t.status(kMember, StatusCommandLock) = 9; }, kMember, 2, 1},
      {"the command lock blocks command 5", [](T& t) { t.status(kMember, StatusCommandLock) = 9; }, kMember, 5, 0},
      {"map 1112: 30 counts as 2", [](T& t) { t.g->play.CurrentMapId = 1112; }, kMember, 30, 1},
      {"map 1112: 60 is refused", [](T& t) { t.g->play.CurrentMapId = 1112; }, kMember, 60, 0},
      {"map 1112: 103 is allowed", [](T& t) { t.g->play.CurrentMapId = 1112; }, kMember, 103, 1},
      {"map 1115: 78 is allowed", [](T& t) { t.g->play.CurrentMapId = 1115; }, kMember, 78, 1},
      {"map 1116: 60 is allowed", [](T& t) { t.g->play.CurrentMapId = 1116; }, kMember, 60, 1},
      {"an enemy slot has no commands", [](T&) {}, kEnemy, 5, 0},
  };
  // A fresh Game per row keeps map ids, gauges and table entries apart.
  for (const UseCase& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(CanUseCommand(*g, c.fighter, c.action), c.expect) << c.name;
  }
}

TEST_F(UsabilityTest, CanUseWithCommand) {
  constexpr int kItem = 900;
  using T = UsabilityTest;
  // For item 900, command 2 needs item type 2 and command 66 type 4. Command 67 reads the ones
  // digit of EquipFlags: 21 passes and 12 fails. Command 91 needs at least 4 in stock and refuses
  // item type 10 even with 9 in stock. With 91, flags 10 pass alone and flags 20 pass only with
  // ability 770. Command 3 refuses the item outright.
  struct Case {
    std::string name;
    std::function<void(T&)> setup;
    int command, expect;
  } cases[] = {
      {"2 takes type 2", [](T& t) { t.items().Type(kItem) = 2; }, 2, 1},
      {"2 refuses type 3", [](T& t) { t.items().Type(kItem) = 3; }, 2, 0},
      {"66 takes type 4", [](T& t) { t.items().Type(kItem) = 4; }, 66, 1},
      {"67 takes ones digit 1", [](T& t) { t.items().EquipFlags(kItem) = 21; }, 67, 1},
      {"67 refuses ones digit 2", [](T& t) { t.items().EquipFlags(kItem) = 12; }, 67, 0},
      {"91 with 3 in stock",
       [](T& t) { t.items().EquipFlags(kItem) = 10, t.g->inventory.Inventory.Count(kItem) = 3; }, 91, 0},
      {"91 with 4 in stock",
       [](T& t) { t.items().EquipFlags(kItem) = 10, t.g->inventory.Inventory.Count(kItem) = 4; }, 91, 1},
      {"91 with tens digit 2 needs ability 770",
       [](T& t) { t.items().EquipFlags(kItem) = 20, t.g->inventory.Inventory.Count(kItem) = 4; }, 91, 0},
      {"91 with tens digit 2 and ability 770",
       [](T& t) {
         t.items().EquipFlags(kItem) = 20, t.g->inventory.Inventory.Count(kItem) = 4;
         // Ability 770 in the member's slot 1 lets the tens digit 2 pass.
         t.Give(770);
       },
       91, 1},
      {"91 refuses type 10",
       [](T& t) {
         t.items().EquipFlags(kItem) = 10, t.items().Type(kItem) = 10;
         t.g->inventory.Inventory.Count(kItem) = 9;
       },
       91, 0},
      {"another command never", [](T&) {}, 3, 0},
  };
  for (const Case& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(CanUseWithCommand(*g, kMember, kItem, c.command), c.expect) << c.name;
  }
  // An item id beyond the table is never usable (it would read as type 0).
  EXPECT_EQ(CanUseWithCommand(*g, kMember, 5000, 2), 0);
  EXPECT_EQ(CanUseWithCommand(*g, kMember, -1, 2), 0);
}

TEST_F(UsabilityTest, AbilityLookups) {
  // Only index 6 of the battle ability slots counts; the same member's entry at index 1 does not.
  g->battle.BattleAbilitySlots(kMember, 6) = 300;
  g->battle.BattleAbilitySlots(kMember, 1) = 301;  // a command slot does not count
  items().GrantedAbility(800) = 302;
  items().GrantedAbility(801) = 303;
  // The accessory's granted ability counts, while item 801's in the right hand does not. An enemy
  // slot returns 0.
  pr().Accessory(kMember) = 800;
  pr().RightHand(kMember) = 801;  // the hands do not count
  EXPECT_EQ(HasSetOrWornAbility(*g, kMember, 300), 1);
  EXPECT_EQ(HasSetOrWornAbility(*g, kMember, 301), 0);
  EXPECT_EQ(HasSetOrWornAbility(*g, kMember, 302), 1);
  EXPECT_EQ(HasSetOrWornAbility(*g, kMember, 303), 0);
  EXPECT_EQ(HasSetOrWornAbility(*g, kEnemy, 300), 0);

  // EnemyHasCounter searches the innate abilities of the given enemy id, so id 56 misses, and ids
  // 2000 and -1, outside the table, return 0.
  g->db.EnemyTable.InnateAbilities(55, 3) = 1234;
  EXPECT_EQ(EnemyHasCounter(*g, 55, 1234), 1);
  EXPECT_EQ(EnemyHasCounter(*g, 56, 1234), 0);
  EXPECT_EQ(EnemyHasCounter(*g, 2000, 0), 0);
  EXPECT_EQ(EnemyHasCounter(*g, -1, 0), 0);
}

}  // namespace
}  // namespace qrzt
