// The wipe-out, escape and forced-end screens: where each hands the game
// over, on which frame, and the money of an escape.
#include "battle/engine/ending_screens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/rules/pinned_draws.h"
#include "battle_fixture.h"
#include "frame/game.h"
#include "frame/story_flags.h"

namespace qrzt {
namespace {

using testing_support::BattleFixture;
using testing_support::PinDraws;
using testing_support::Within;

using Screen = void (*)(Game&, int16_t&);

// Calls the screen as the frame driver does, holding X throughout when
// asked; returns the number of calls until the game left the screen's mode
// (0 when it stayed for the whole limit).
int RunScreen(BattleFixture& f, Screen screen, int16_t mode, bool hold_x, int limit = 120) {
  f.g.frame.GameMode = mode;
  if (hold_x) f.g.host.keys.Press('X');
  int16_t& n = f.g.battle.ScreenFrame;
  n = 0;
  for (int call = 1; call <= limit; ++call) {
    ++n;
    screen(f.g, n);
    if (f.g.frame.GameMode != mode) return call;
  }
  return 0;
}

TEST(EndingScreens, WhereEachScreenHandsTheGameOver) {
  struct Case {
    std::string name;
    Screen screen;
    int16_t mode;
    std::function<void(BattleFixture&)> setup;
    bool hold_x;
    int calls;      // calls until the mode changed, 0 never
    int16_t next;   // the mode then
    int16_t music;  // MusicRequest afterwards
  };
  const Case cases[] = {
      {"a wipe-out waits at frame 15 for a key", WipeoutScreen, ModeBattleLost, [](BattleFixture&) {}, false, 0,
       ModeBattleLost, 16},
      {"a wipe-out returns to the title at frame 50", WipeoutScreen, ModeBattleLost, [](BattleFixture&) {}, true,
       49, ModeTitleStart, 16},
      {"an event battle that may be lost continues in the field", WipeoutScreen, ModeBattleLost,
       [](BattleFixture& f) { f.g.battle.EventBattle[0] = 1; }, true, 49, ModeBattleOver, 21},
      {"a battle of kind 7 continues and plays no defeat music", WipeoutScreen, ModeBattleLost,
       [](BattleFixture& f) {
         f.g.battle.BattleKind = 7;
         f.g.GameVars[KeepFieldMusic] = 1;
       },
       true, 49, ModeBattleOver, 40},
      {"an escape ends at the first key after frame 40", EscapeScreen, ModeBattleEscaped, [](BattleFixture&) {},
       true, 41, ModeBattleOver, 21},
      {"an escape without a key stays", EscapeScreen, ModeBattleEscaped, [](BattleFixture&) {}, false, 0,
       ModeBattleEscaped, 40},
      {"a forced end ends by itself at frame 41", ForcedEndScreen, ModeBattleForcedEnd, [](BattleFixture&) {},
       false, 41, ModeBattleOver, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    f.g.frame.MusicRequest = 40;
    f.g.frame.SavedMusic = 21;
    f.g.events.EventState[0] = 5;
    c.setup(f);
    EXPECT_EQ(RunScreen(f, c.screen, c.mode, c.hold_x), c.calls);
    EXPECT_EQ(f.g.frame.GameMode, c.next);
    EXPECT_EQ(f.g.frame.MusicRequest, c.music);
    if (c.next == ModeTitleStart) {
      EXPECT_EQ(f.g.events.EventState[0], 0);
      EXPECT_EQ(f.g.music.MusicResume, 0);
      EXPECT_EQ(f.g.battle.BattleVars.LoadMark(), 0);
    }
  }
}

TEST(EscapeScreen, TheMoneyPickedUpOrDropped) {
  struct Case {
    std::string name;
    int32_t forced_end, purse;
    bool ability_228;
    double second_roll;
    int32_t escape_gold, purse_after;
    std::string text;
  };
  // Enemies worth 1000 and a first roll of 0.5: R((0.5 x 35 + 5) x 1000) \ 100 = 225.
  const Case cases[] = {
      {"found, but only ability 228 picks it up", 0, 500, false, 0.5, 225, 500, "逃げだした……………"},
      {"picked up with ability 228", 0, 500, true, 0.5, 225, 725, "逃げながら 225Ｇ入手！"},
      {"picked up near the limit stops at 99,999,999", 0, kMaxGold - 100, true, 0.5, 225, kMaxGold,
       "逃げながら 225Ｇ入手！"},
      {"after the escape action a roll above 30 drops what the purse holds", 1, 100, false, 0.31, -100, 0,
       " 100Ｇ落っことした！"},
      {"after the escape action a roll of 30 or less picks up with the plain text", 1, 500, true, 0.28, 225, 725,
       "逃げだした……………"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    f.Enemy(4, 1, 0, 600);
    f.Enemy(5, 2, 0, 400);
    f.g.battle.FighterFlags.Absent(5) = 1;  // an absent enemy's money counts here
    f.g.battle.BattleVars.ForcedEnd() = c.forced_end;
    f.g.play.PlayRecord[0] = c.purse;
    f.g.EventFlags[flags::kOldManTalked] = 1;
    if (c.ability_228) f.Give(2, 228);
    f.g.frame.GameMode = ModeBattleEscaped;
    int16_t n = 0;
    for (int i = 0; i < 5; ++i) EscapeScreen(f.g, ++n);
    ASSERT_TRUE(PinDraws(f.g.rnd, {Within(0.5, 1e-4), Within(c.second_roll, 0.01)}));
    EscapeScreen(f.g, ++n);  // frame 6 settles the money
    EXPECT_EQ(f.g.battle.BattleVars.EscapeGold(), c.escape_gold);
    EXPECT_EQ(f.g.play.PlayRecord[0], c.purse_after);
    EXPECT_EQ(f.g.play.BattleCounts[0], 1);
    EXPECT_EQ(f.g.EventFlags[flags::kOldManTalked], 0);
    EXPECT_EQ(EscapeText(f.g), c.text);
    EXPECT_EQ(f.g.battle.FighterRecord.X(0), 225 + 6 * 3);  // the able members run right
  }
}

}  // namespace
}  // namespace qrzt
