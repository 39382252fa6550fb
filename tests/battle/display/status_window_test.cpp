// The battle status window: the enemy groups, and each member's time bar
// read off the back buffer by length and colour, with the rules the window
// applies while it draws.
#include "battle/display/status_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../engine/battle_fixture.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using platform::Rgb;
using platform::RgbTo565;
using testing_support::BattleFixture;

TEST(BattleStatusWindow, EnemiesAreGroupedByNameInFourRows) {
  BattleFixture f;
  const char* names[] = {"Imp", "Imp", "Bat", "Imp", "Eel", "Orc", "Ant", "Bat"};
  // Slots 4 to 11 take enemy rows 10 to 17, each with 5 HP, so slot 4 + k carries names[k].
  for (int k = 0; k < 8; ++k) {
    f.Enemy(4 + k, 10 + k);
    f.g.battle.FighterRecord.Hp(4 + k) = 5;
    f.g.db.EnemyTexts.Name(10 + k) = names[k];
  }
  f.g.battle.FighterRecord.Hp(11) = 0;  // the second Bat has fallen
  const std::vector<EnemyGroup> groups = GroupActiveEnemies(f.g);
  // Five names stand; the window shows the first four.
  ASSERT_EQ(groups.size(), 4u);
  // Groups follow first appearance: Imp counts slots 4, 5 and 7, and Ant, the fifth name, is cut
  // off.
  const std::pair<std::string, int> want[] = {{"Imp", 3}, {"Bat", 1}, {"Eel", 1}, {"Orc", 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(groups[i].name, want[i].first);
    EXPECT_EQ(groups[i].count, want[i].second);
  }
}

// The time bar of member m: its length along the top edge at y 182 + 10m
// and its outline colour.
struct Bar {
  int length;
  uint16_t fore;
  friend bool operator==(const Bar&, const Bar&) = default;
};

// The background is read one pixel left of the bar, at x 239. The walk from 240 stops there or at
// 280, so a 7-pixel bar ends at 247. No bar gives length 0 and colour 0.
Bar ReadBar(const platform::Surface& s, int y) {
  const uint16_t background = s.Pixel(239, y);
  int x = 240;
  while (s.Pixel(x, y) != background && x < 280) ++x;
  return {x - 240, x > 240 ? s.Pixel(240, y) : uint16_t{0}};
}

TEST(BattleStatusWindow, TimeBarsByTheMembersState) {
  struct Case {
    std::string name;
    std::function<void(BattleFixture&)> setup;
    Bar bar;  // member 1's bar
    std::function<void(BattleFixture&)> check;
  };
  const uint16_t white = RgbTo565(Rgb(255, 255, 255));
  const Case cases[] = {
      {"an empty gauge shows 7 pixels", [](BattleFixture&) {}, {7, white}, nullptr},
      {"a full gauge is yellow, 32 pixels, and the saved gauge is cleared",
       [](BattleFixture& f) {
         // A gauge of 6400 fills the bar to 32 pixels.
         f.g.battle.FighterRecord.Gauge(1) = 6400;
         f.g.battle.SavedGauge[1] = 3000;
       },
       {32, RgbTo565(Rgb(120, 120, 0))},
       [](BattleFixture& f) { EXPECT_EQ(f.g.battle.SavedGauge[1], 0); }},
      {"haste wins over a full gauge",
       [](BattleFixture& f) {
         f.g.battle.FighterRecord.Gauge(1) = 6400;
         f.g.statuses.FighterStatus(1, StatusHaste) = 9;
         f.g.battle.SavedGauge[1] = 3000;
       },
       {32, RgbTo565(Rgb(223, 0, 0))},
       [](BattleFixture& f) { EXPECT_EQ(f.g.battle.SavedGauge[1], 3000); }},
      {"stop wins over everything",
       [](BattleFixture& f) {
         // A gauge of 3000 reads 15 pixels against the full gauge's 32.
         f.g.battle.FighterRecord.Gauge(1) = 3000;
         f.g.statuses.FighterStatus(1, StatusStop) = 9;
         f.g.statuses.FighterStatus(1, StatusHaste) = 9;
       },
       {15, RgbTo565(Rgb(226, 0, 127))},
       nullptr},
      {"ability 510 shows slow and takes haste away",
       [](BattleFixture& f) {
         f.Give(1, 510);
         f.g.statuses.FighterStatus(1, StatusHaste) = 9;
       },
       {7, RgbTo565(Rgb(102, 110, 176))},
       [](BattleFixture& f) { EXPECT_EQ(f.g.statuses.FighterStatus(1, StatusHaste), 0); }},
      {"a fallen member shows no bar", [](BattleFixture& f) { f.Down(1); }, {0, 0}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh fixture with its own back buffer in battle mode, so no gauge or
    // status carries over.
    BattleFixture f;
    f.g.frame.GameMode = ModeBattle;
    f.g.display.BackBuffer = platform::MakeSurface(320, 240);
    c.setup(f);
    DrawBattleStatus(f.g);
    // Row 192 is 182 + 10 × 1, the top edge of member 1's bar.
    EXPECT_EQ(ReadBar(*f.g.display.BackBuffer, 192), c.bar);
    if (c.check) c.check(f);
  }
}

TEST(BattleStatusWindow, AChargeBarOverTheLowerRows) {
  BattleFixture f;
  f.g.frame.GameMode = ModeBattle;
  f.g.display.BackBuffer = platform::MakeSurface(320, 240);
  // Member 2's charge bar is read at row 204, two rows below its top edge at 202. Row 202 still
  // shows the ordinary empty 7-pixel white bar.
  f.g.battle.FighterFlags.ChargeMode(2) = 1;
  f.g.party.ChargeGauge[2] = 300;  // 3300 \ 200 = 16 pixels
  DrawBattleStatus(f.g);
  EXPECT_EQ(ReadBar(*f.g.display.BackBuffer, 204), (Bar{16, RgbTo565(Rgb(0, 223, 0))}));
  EXPECT_EQ(ReadBar(*f.g.display.BackBuffer, 202), (Bar{7, RgbTo565(Rgb(255, 255, 255))}));
}

}  // namespace
}  // namespace qrzt
