// The library, the name entry and the colosseum's rank selection played
// through the real program from a saved game on test map 1. Every screen is
// shot (build/.../test-tmp/menu-shots) to be looked at.
#include <gtest/gtest.h>

#include "menu_scenario_support.h"
#include "modes/saves.h"
#include "platform/picture.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

using menu_scenario::Play;
using menu_scenario::Script;

// Monsters 1..14 defeated, monster 3 scanned; ten tracks heard. Beside the
// party's things, a weapon and an armour were obtained once; two items were
// found; one game was carried over with its levels, white magic and
// monster data.
void WithALibrary(Game& g) {
  menu_scenario::StandardParty(g);
  for (int m = 1; m <= 14; ++m) g.play.MonsterRecords(m, 1) = 2;
  g.play.MonsterRecords(3, 0) = 1;
  g.play.MonsterRecords(3, 2) = 1;
  for (int t = 1; t <= 10; ++t) g.play.MusicHeard[static_cast<size_t>(t)] = 1;
  for (int item : {101, 401}) g.play.ItemGotCount[static_cast<size_t>(item)] = 1;
  g.play.FoundItemLog(0, 0) = 560;
  g.play.FoundItemLog(0, 1) = 0;
  g.play.FoundItemLog(1, 0) = 105;
  g.play.FoundItemLog(1, 1) = 2;
  g.play.CarryOverRecord(0, 30) = 1;
  for (int option : {0, 12, 24}) g.play.CarryOverRecord(1, option) = 1;
}

TEST(MenuExtrasScenario, TheLibrarysItemsMonstersAndSoundTest) {
  Script s;
  s.Tap("S").Repeat("Down", 4).Tap("X").Shot("library-menu");
  // The item page (tool 1, tool 2 / tool 3, tool 8 / weapon 101, weapon
  // 105 / weapon 130, armour 401 / ...): a tool opens nothing, the weapon
  // and the armour their detail windows.
  s.Repeat("Down", 2).Tap("X").Tap("X").Shot("library-items").Repeat("Down", 2).Tap("X");
  s.Shot("library-weapon-detail").Tap("Z").Tap("Down").Tap("Right").Tap("X").Shot("library-armour-detail");
  s.Tap("Z").Tap("Z");
  // The monsters: the scanned third one, its data and its help text.
  s.Tap("X").Repeat("Down", 2).Shot("library-monsters").Tap("X").Shot("library-monster-help").Tap("Z");
  // The found items and the carried-over record.
  s.Repeat("Down", 3).Tap("X").Shot("library-found-items").Tap("Z");
  s.Repeat("Down", 4).Tap("X").Shot("library-carry-over").Tap("Z");
  // The sound test: the third track heard plays.
  s.Tap("Down").Tap("X").Repeat("Down", 2).Tap("X").Wait(10).Shot("library-sound-test");
  const auto run = Play("library", s, WithALibrary);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.end->MusicRequest, 3);
}

TEST(MenuExtrasScenario, TheRenamingServiceNamesTheFirstMember) {
  Script s;
  // Talk to the renaming service; the first member.
  s.Tap("X", 30).Shot("rename-service").Tap("X", 20).Shot("name-entry");
  // Take the old name back character by character, then type カ, エ and
  // デ twice (the right block's fourth row) and take one デ back.
  s.Repeat("Z", 3).Tap("Down").Tap("X").Tap("Up").Repeat("Right", 3).Tap("X");
  s.Repeat("Right", 2).Repeat("Down", 4).Repeat("Right", 3).Tap("X").Tap("X").Shot("name-entry-typed").Tap("Z");
  // To the end cell and accept.
  s.Repeat("Down", 3).Tap("Right").Shot("name-entry-end-cell").Tap("X", 30).Shot("name-entry-done");
  const auto run = Play("name-entry", s, [](Game& g) {
    menu_scenario::StandardParty(g);
    g.play.MapX = 8;
    g.party.PartyNames(0, 0) = "ナナシ";
  });
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.end->PartyNames(0, 0), "カエデ");
  EXPECT_EQ(run.end->MapX, 8);
}

// With a win at rank 2 the ranks offered are 0..3; 2500 gold pays for rank
// 2 (2000) but not for rank 3 (3000).
TEST(MenuExtrasScenario, TheColosseumTakesTheFeeOfTheRankChosen) {
  Script s;
  s.Tap("X", 30).Shot("colosseum-fighter").Tap("X").Shot("colosseum-ranks");
  s.Repeat("Down", 3).Tap("X").Shot("colosseum-refused").Tap("Up").Tap("X", 30).Shot("colosseum-paid");
  const auto run = Play("colosseum", s, [](Game& g) {
    menu_scenario::StandardParty(g);
    g.play.MapX = 6;
    g.play.PlayRecord[0] = 2500;
    g.play.ColosseumWins[2] = 1;
  });
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.end->PlayRecord[0], 500);
  EXPECT_EQ(run.end->MergedGameVar(ColosseumWon), 1);
}

// The window colour chosen in the configuration fills the menu's panels:
// the main panel, and the formation's title box over the panel's border.
TEST(MenuExtrasScenario, TheConfiguredWindowColourFillsThePanels) {
  Script s;
  s.Tap("S").Repeat("Down", 5).Tap("X").Repeat("Down", 10).Repeat("Right", 6).Shot("config-window-red");
  s.Tap("Z").Shot("menu-window-colour").Tap("Left").Shot("menu-formation-filled").Tap("Z");
  const auto run = Play("window-colour", s);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(run.end->ConfigValues[CfgWindowRed], 6);
  const uint16_t window = platform::RgbTo565(ConfiguredColor(6, 0, run.end->ConfigValues[CfgWindowBlue]));
  const auto main_menu = platform::LoadPicture(menu_scenario::ShotDir() / "menu-window-colour.png");
  EXPECT_EQ(main_menu->Pixel(200, 30), window);
  const auto formation = platform::LoadPicture(menu_scenario::ShotDir() / "menu-formation-filled.png");
  EXPECT_EQ(formation->Pixel(80, 13), window);
}

}  // namespace
}  // namespace qrzt
