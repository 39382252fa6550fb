// Whole battles played through the frame loop on a headless game: a forced
// encounter from the field opens, the party fights with scripted keys, and
// the game returns to the field (or the title) with the state the battle
// left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/new_game.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "scenarios/menu_scenario_support.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

class BattleScenario : public testing::Test {
 protected:
  void SetUp() override {
    game = testing_support::StartedGame(5);
    Game& g = *game;
    g.settings.NormalPlay = 1;
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    testing_support::PlaceInField(g, g.play.CurrentMapId, g.play.MapX, g.play.MapY);
    for (int f = 0; f < 3; ++f) Frame();
    ASSERT_EQ(g.frame.GameMode, ModeField);
  }

  Game& G() { return *game; }
  void Frame() { ASSERT_TRUE(RunFrame(*game)); }
  void Press(std::initializer_list<int> keys) {
    for (const int vk : keys) game->host.keys.Press(vk);
    Frame();
    for (const int vk : keys) game->host.keys.Release(vk);
    Frame();
  }
  // Starts a forced encounter with the formation as an event's battle
  // command leaves it: the encounter flash begins on the next field frame
  // (outside an event the field clears the event's variables first).
  void Encounter(int formation) {
    G().GameVars[ForcedFormation] = formation;
    G().world.EncounterSteps = G().world.EncounterThreshold;
    G().field.EncounterFlashCount = 21;
  }
  void Shot(const std::string& name) {
    const fs::path dir = testing_support::ScratchRoot() / "battle-shots";
    fs::create_directories(dir);
    platform::SavePng(*G().display.BackBuffer, dir / (name + ".png"));
  }

  // Runs frames, holding the keys `keys` names for the mode and frame,
  // until the game is back in the field after a battle; fails after a bound.
  void PlayUntilField(const std::function<std::vector<int>(int mode, int frame)>& keys) {
    for (int f = 0; f < 3000; ++f) {
      const int mode = G().frame.GameMode;
      modes.insert(mode);
      if (mode == ModeField && modes.count(ModeBattle)) return;
      const std::vector<int> held = keys(mode, f);
      for (const int vk : held) G().host.keys.Press(vk);
      Frame();
      for (const int vk : held) G().host.keys.Release(vk);
    }
    FAIL() << "the battle did not end";
  }

  std::unique_ptr<Game> game;
  std::set<int> modes;
};

// The frame of a hit whose damage number is half way up, on an enemy.
bool EnemyNumberShown(const Game& g) {
  for (int t = 4; t < 12; ++t)
    if (g.battle.HitState.NumberFrame(t) == 6 && g.battle.HitState.Amount(t) > 0) return true;
  return false;
}

// The tens digit of a two-digit amount on screen as the number's frame 5
// draws it: the digit's 8 x 8 cell of the system sheet, its key pixels left
// out, at (X + W / 2 - 8, Y + H - 22).
bool NumberDrawn(const Game& g) {
  for (int t = 4; t < 12; ++t) {
    const HitStateTable& hs = g.battle.HitState;
    if (hs.NumberFrame(t) != 6 || hs.Amount(t) < 10 || hs.Amount(t) > 99) continue;
    const FighterRecordTable& r = g.battle.FighterRecord;
    const int x = r.X(t) + r.Width(t) / 2 - 8, y = r.Y(t) + r.Height(t) - 22;
    const platform::Surface& sheet = *g.display.SystemSheet;
    const auto key = sheet.ColorKey();
    int differ = 0;
    for (int dy = 0; dy < 8; ++dy)
      for (int dx = 0; dx < 8; ++dx) {
        const uint16_t p = sheet.Pixel(72 + 8 * (hs.Amount(t) / 10) + dx, 246 + dy);
        if (!(key && p == *key) && g.display.BackBuffer->Pixel(x + dx, y + dy) != p) ++differ;
      }
    return differ == 0;
  }
  return false;
}

TEST_F(BattleScenario, AForcedEncounterIsFoughtWithAttacksAndWon) {
  Game& g = G();
  const int32_t gold = g.play.PlayRecord[0];
  const int32_t exp0 = g.party.PartyRecord.Exp(0);
  const int16_t map = g.play.CurrentMapId, x = g.play.MapX, y = g.play.MapY;
  // Formation 1: enemies 2 and 3, level 1, 23 HP each, 7 experience and
  // 15 gold each.
  Encounter(1);
  bool hit_shot = false, victory_shot = false;
  for (int f = 0; f < 3000 && !(modes.count(ModeBattleWon) && g.frame.GameMode == ModeField); ++f) {
    const int mode = g.frame.GameMode;
    modes.insert(mode);
    if (mode != ModeField && f % 2 == 0) g.host.keys.Press('X');
    Frame();
    g.host.keys.Release('X');
    if (mode == ModeBattleOpening && g.battle.ScreenFrame == 10) Shot("forced-opening");
    if (!hit_shot && EnemyNumberShown(g)) {
      Shot("forced-hit");
      hit_shot = true;
      EXPECT_TRUE(NumberDrawn(g)) << "the hit's amount is drawn over the enemy";
    }
    if (!victory_shot && g.frame.GameMode == ModeBattleWon && g.battle.ScreenFrame == 40) {
      Shot("forced-victory");
      victory_shot = true;
      EXPECT_NE(g.battle.VictoryMessages[0].find("ＥＸＰ"), std::string::npos) << g.battle.VictoryMessages[0];
    }
  }
  EXPECT_TRUE(hit_shot && victory_shot);
  for (int m : {ModeBattleOpening, ModeBattleFill, ModeBattle, ModeBattleWon}) EXPECT_TRUE(modes.count(m)) << m;
  ASSERT_EQ(g.frame.GameMode, ModeField);
  // Both enemies' gold and experience (shared by the living members).
  EXPECT_EQ(g.play.PlayRecord[0], gold + 30);
  EXPECT_GT(g.party.PartyRecord.Exp(0), exp0);
  EXPECT_EQ(g.play.CurrentMapId, map);
  EXPECT_EQ(g.play.MapX, x);
  EXPECT_EQ(g.play.MapY, y);
  for (int m = 0; m < 4; ++m) EXPECT_GT(g.party.PartyRecord.Hp(m), 0) << m;
  // The field's next frame ends the event scope the battle command ran in.
  Frame();
  Shot("forced-last");
  EXPECT_EQ(g.GameVars[ForcedFormation], 0);
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.play.MonsterRecords(2, 1), 1);
  EXPECT_EQ(g.play.MonsterRecords(3, 1), 1);
}

// Holding Q runs away; the escape screen closes with X. Nothing is won and
// no enemy counts as defeated. Formation 201: enemies 402 and 403 of level
// 21, 1343 HP each, too strong to fall before the party gets away.
TEST_F(BattleScenario, HoldingQRunsAwayToTheField) {
  Game& g = G();
  const int32_t exp0 = g.party.PartyRecord.Exp(0);
  Encounter(201);
  bool shot = false;
  PlayUntilField([&](int mode, int f) -> std::vector<int> {
    if (mode == ModeBattleEscaped && !shot && g.battle.ScreenFrame == 20) {
      Shot("escape");
      shot = true;
    }
    if (mode == ModeBattle || mode == ModeBattleFill) return {'Q'};
    if (mode == ModeBattleEscaped && f % 2 == 0) return {'X'};
    return {};
  });
  EXPECT_TRUE(modes.count(ModeBattleEscaped));
  EXPECT_FALSE(modes.count(ModeBattleWon));
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.party.PartyRecord.Exp(0), exp0);
  EXPECT_EQ(g.play.MonsterRecords(402, 1), 0);
  EXPECT_EQ(g.battle.EscapeProgress, 0);
}


// Formation 899's level-90 enemies attack members left at 1 HP: the party
// falls, the wipe-out screen runs, and the game goes back to the title.
TEST_F(BattleScenario, AWipeOutReturnsToTheTitle) {
  Game& g = G();
  for (int m = 0; m < 4; ++m) g.party.PartyRecord.Hp(m) = 1;
  Encounter(899);
  for (int f = 0; f < 3000 && g.frame.GameMode != ModeTitleStart && g.frame.GameMode != ModeTitle; ++f) {
    modes.insert(g.frame.GameMode);
    const bool tap = g.frame.GameMode == ModeBattleLost && f % 20 == 0;
    if (tap) g.host.keys.Press('X');
    Frame();
    if (tap) g.host.keys.Release('X');
  }
  EXPECT_TRUE(modes.count(ModeBattle));
  EXPECT_TRUE(modes.count(ModeBattleLost));
  EXPECT_FALSE(modes.count(ModeBattleWon));
  EXPECT_TRUE(g.frame.GameMode == ModeTitleStart || g.frame.GameMode == ModeTitle) << g.frame.GameMode;
  for (int m = 0; m < 4; ++m) EXPECT_EQ(g.battle.FighterRecord.Hp(m), 0) << m;
}

}  // namespace
}  // namespace qrzt
