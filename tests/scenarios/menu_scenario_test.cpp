// The field menu and the shops played through the real program from a
// saved game on test map 1: the menu's screens one after another, ending
// with a save to slot 1; and a purchase, a sale and a night at the inn.
// Every screen is shot (build/.../test-tmp/menu-shots) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "menu_scenario_support.h"
#include "modes/saves.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
using menu_scenario::Play;
using menu_scenario::Script;

int Owned(const SaveImage& s, int item) { return s.InventoryRows0(item, 1); }

// Standing on the save point of test map 1.
void OnTheSavePoint(Game& g) {
  menu_scenario::StandardParty(g);
  g.play.MapX = 12;
}

TEST(MenuScenario, EveryScreenOfTheMenuFromJobsToTheSave) {
  Script s;
  s.Tap("S").Shot("menu-main");
  // Member 1 takes job 2; leaving goes on to the abilities, where the first
  // ability slot takes the first ability of the list; leaving after that
  // change re-equips and shows the equipment screen.
  s.Repeat("Up", 2)
      .Tap("X")
      .Tap("Down")
      .Shot("menu-member-choice")
      .Tap("X")
      .Tap("Down")
      .Tap("X")
      .Shot("menu-jobs");
  s.Tap("Z").Repeat("Down", 2).Tap("X").Tap("Down").Shot("menu-ability-list").Tap("X").Shot("menu-abilities");
  s.Tap("Z").Shot("menu-equipment-after-abilities").Tap("Z");
  // Tool 1 (HP + 100) on member 1.
  s.Repeat("Down", 2).Tap("X").Tap("X").Tap("X").Tap("X").Tap("Down").Shot("menu-item-target").Tap("X");
  s.Shot("menu-item-used").Tap("Z").Shot("menu-items").Tap("Z").Tap("Z");
  // White magic 1 from member 0 on member 1.
  s.Tap("Down").Tap("X").Tap("X").Shot("menu-magic").Tap("X").Shot("menu-magic-white").Tap("X");
  s.Tap("Down").Shot("menu-magic-target").Tap("X").Tap("Z").Tap("Z").Tap("Z");
  // Member 0's best equipment.
  s.Tap("Down").Tap("X").Tap("X").Tap("X").Tap("X").Shot("menu-equipment-list").Tap("Z").Tap("Z");
  s.Tap("Right").Tap("X").Shot("menu-equipment").Tap("Z");
  // The status page, then battle speed 5 and the wait mode.
  s.Tap("Down").Tap("X").Tap("X").Shot("menu-status").Tap("Z");
  s.Repeat("Down", 2).Tap("X").Tap("Right").Tap("Down").Tap("Right").Shot("menu-config").Tap("Z");
  // Save to slot 1, back to the field.
  s.Tap("Down").Tap("X", 30).Shot("menu-save").Tap("X", 30).Shot("menu-saved").Tap("Z").Tap("Z");
  const auto run = Play("screens", s, OnTheSavePoint);
  ASSERT_EQ(run.status, 0) << run.output;
  const SaveImage& end = *run.end;

  EXPECT_EQ(end.PartyRecord(1, 13), 2);    // job 2
  EXPECT_EQ(end.PartyRecord(1, 19), 120);  // ability slot of type 1
  EXPECT_EQ(Owned(end, 1), 9);
  // Member 1 was at 5 HP: the tool gave 100, the spell more.
  EXPECT_GT(end.PartyRecord(1, 2), 105);
  EXPECT_LT(end.PartyRecord(0, 4), run.start->PartyRecord(0, 4));  // the spell's MP
  EXPECT_NE(end.PartyRecord(0, 23), 0);                            // the optimum puts a weapon in the right hand
  EXPECT_EQ(end.ConfigValues[CfgBattleSpeed], 5);
  EXPECT_EQ(end.ConfigValues[CfgBattleWait], 1);
  // The save holds the same game.
  ASSERT_TRUE(fs::exists(run.dir / "S0.dat"));
  const auto saved = ReadSaveFile(run.dir / "S0.dat");
  EXPECT_EQ(saved->PartyRecord(1, 13), 2);
  EXPECT_EQ(saved->ConfigValues[CfgBattleSpeed], 5);
  EXPECT_EQ(saved->CurrentMapId, 1);
  EXPECT_EQ(end.MergedGameVar(SaveConfirmOpen), 0);
}

TEST(MenuScenario, BuyAndSellInTheWeaponShopThenRestAtTheInn) {
  Script s;
  // Talk to the weapon shop: its greeting, then the shop.
  s.Tap("X", 40).Tap("X", 30).Shot("shop-top");
  // Two of ware 1 (ぶき１０１ at 120).
  s.Tap("X").Shot("shop-wares").Tap("X").Tap("Right").Shot("shop-quantity").Tap("X").Shot("shop-bought").Wait(12);
  // One tool 1 (price 10) sold for 5.
  s.Tap("Z").Tap("Right").Tap("X").Shot("shop-sell").Tap("X").Shot("shop-sell-quantity").Tap("X").Wait(12);
  s.Tap("Z").Tap("Z");
  // Four steps right, face the inn, a night for 50.
  s.Repeat("Right", 4, 12).Tap("Up").Tap("X", 40).Tap("X", 30).Shot("shop-inn").Tap("X", 30).Shot("shop-rest");
  s.Wait(260).Shot("shop-after-rest");
  const auto run = Play("shops", s);
  ASSERT_EQ(run.status, 0) << run.output;
  const SaveImage& end = *run.end;
  EXPECT_EQ(end.PlayRecord[0], 5000 - 240 + 5 - 50);
  EXPECT_EQ(Owned(end, 101), Owned(*run.start, 101) + 2);
  EXPECT_EQ(Owned(end, 1), Owned(*run.start, 1) - 1);
  EXPECT_EQ(end.MapX, 18);
  // The inn healed the member who was at 5 HP.
  EXPECT_EQ(end.PartyRecord(1, 2), menu_scenario::EndMaxHp(run, 1));
  EXPECT_EQ(end.MergedGameVar(SaveConfirmOpen), 0);
}

}  // namespace
}  // namespace qrzt
