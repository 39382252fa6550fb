// Whole battles played through the frame loop on a headless game: a forced
// encounter from the field opens, the party fights with scripted keys (the
// attack, a spell from its list, a tool from the item list, running away),
// and the game returns to the field (or the title) with the state the
// battle left behind; a colosseum match lost alone goes on in the field;
// and one battle is won through the real program. Screens are shot under
// the scratch folder (battle-shots, menu-shots) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/input/command_window.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/targets/usability.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/save_file.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "scenarios/menu_scenario_support.h"
#include "scripts/script_writer.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

class BattleScenario : public testing::Test {
 protected:
  void SetUp() override {
    game = testing_support::StartedGame(5);
    menu_scenario::StandardPartyInField(*game);
    ASSERT_EQ(game->frame.GameMode, ModeField);
  }

  Game& G() { return *game; }
  void Frame() { ASSERT_TRUE(RunFrame(*game)); }
  void Press(std::initializer_list<int> keys) {
    for (const int vk : keys) game->host.keys.Press(vk);
    Frame();
    for (const int vk : keys) game->host.keys.Release(vk);
    Frame();
  }
  void Encounter(int formation) { menu_scenario::ForceEncounter(G(), formation); }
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

  // Runs frames until `done` holds; false after the bound.
  bool RunUntil(const std::function<bool()>& done, int bound = 1500) {
    for (int f = 0; f < bound && !done(); ++f) {
      modes.insert(G().frame.GameMode);
      Frame();
    }
    return done();
  }
  // Waits until no key lock runs, then holds the key for one frame.
  void Tap(int vk) {
    ASSERT_TRUE(RunUntil([&] { return G().frame.KeyWait == 0; }, 200));
    G().host.keys.Press(vk);
    Frame();
    G().host.keys.Release(vk);
  }
  int16_t Window() { return G().battle.CursorState[WindowCode]; }
  // Waits until member m's command window is open and takes keys; a member
  // standing before it passes its turn with S.
  void OpenWindowOf(int m) {
    const BattleState& b = G().battle;
    for (int f = 0; f < 3000; ++f) {
      const int16_t row = b.CursorState[CommandRow];
      const bool open = G().frame.GameMode == ModeBattle && row >= 1 && row <= 4 && b.InputQueue[0] < 4 &&
                        Window() == WindowCommands && G().frame.KeyWait == 0;
      if (open && b.InputQueue[0] == m) {
        Frame();  // the window drawn once more, still untouched
        return;
      }
      if (open) {
        Tap('S');
      } else {
        Frame();
      }
    }
    FAIL() << "member " << m << " got no command window";
  }
  // Runs the action of actor `actor` with the id to its end; false after a
  // bound.
  bool RunAction(int actor, int action) {
    const CurrentActionRecord& a = G().battle.CurrentAction;
    const auto running = [&] {
      return a.Actor() == actor && a.ActionId() == action && G().battle.ActionPhase != PhaseIdle;
    };
    return RunUntil(running) && RunUntil([&] { return !running(); });
  }
  // Attacks with whoever is at the head until the battle is won and the
  // game is back in the field.
  void WinWithAttacks() {
    PlayUntilField([](int mode, int f) -> std::vector<int> {
      if (mode != ModeField && f % 2 == 0) return {'X'};
      return {};
    });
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
  // Formation 1: enemies 2 and 3, level 1, 27 HP each, 7 experience and
  // 15 gold each. Their strikes hurt: member 1 comes in healed.
  g.party.PartyRecord.Hp(1) = g.party.PartyRecord.Hp(0);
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

// Member 0 casts from its black magic list: command 19 lists the spells
// 18..26 three to a row, of which 18..20 and 24 are learned. Spell 24 is
// action 125, 2 MP, aimed at one enemy; the cursor goes two rows down to it.
TEST_F(BattleScenario, ASpellChosenFromTheListStrikesAnEnemy) {
  Game& g = G();
  g.party.PartyRecord.Commands(0, 1) = 19;
  g.party.LearnedSpells[24] = 1;
  const int32_t gold = g.play.PlayRecord[0];
  Encounter(1);
  OpenWindowOf(0);
  Shot("spell-command-window");
  Tap(platform::VkDown);
  Tap('X');
  ASSERT_EQ(Window(), WindowActions);
  EXPECT_EQ(g.lists.MenuList[6], 125);
  Tap(platform::VkDown);
  Tap(platform::VkDown);
  Shot("spell-action-list");
  Tap('X');
  ASSERT_EQ(Window(), WindowTargets);
  EXPECT_EQ(g.battle.CursorState[TargetCursor], 5) << "the first enemy, slot 4";
  Shot("spell-target");
  const int32_t mp = g.battle.FighterRecord.Mp(0);
  const int32_t cost = ActionMpCost(g, 0, 125);
  const int32_t hp = g.battle.FighterRecord.Hp(4);
  Tap('X');
  ASSERT_TRUE(RunAction(0, 125)) << "the spell was cast";
  EXPECT_EQ(g.battle.FighterRecord.Mp(0), mp - cost);
  EXPECT_LT(g.battle.FighterRecord.Hp(4), hp);
  WinWithAttacks();
  EXPECT_TRUE(modes.count(ModeBattleWon));
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.play.PlayRecord[0], gold + 30);
  EXPECT_EQ(g.party.PartyRecord.Mp(0), mp - cost);
}

// Member 1, at 5 HP, takes tool 1 (HP + 100) from the item list of its
// fourth command: picked and confirmed, the healing tool's cursor starts on
// member 0 and Down goes to member 1, so X straight through heals a member.
TEST_F(BattleScenario, AnItemFromTheItemListIsUsedUp) {
  Game& g = G();
  GainItem(g, 1);
  const int16_t count = g.inventory.Inventory.Count(1);
  int p = 0;
  while (p < 8 && g.inventory.Inventory.Slot(p) != 1) ++p;
  ASSERT_LT(p, 8) << "tool 1 is in the list's first four rows";
  g.party.PartyRecord.Hp(1) = 40;  // low, and alive through an enemy strike or two
  Encounter(1);
  OpenWindowOf(1);
  Tap(platform::VkUp);
  Tap('X');
  ASSERT_EQ(Window(), WindowItems);
  for (int i = 0; i < p / 2; ++i) Tap(platform::VkDown);
  if (p % 2) Tap(platform::VkRight);
  Tap('X');
  Shot("item-list");
  Tap('X');
  ASSERT_EQ(Window(), WindowTargets);
  EXPECT_EQ(g.battle.CursorState[TargetCursor], 1) << "member 0";
  Tap(platform::VkDown);
  EXPECT_EQ(g.battle.CursorState[TargetCursor], 2) << "member 1";
  Tap('X');
  ASSERT_TRUE(
      RunUntil([&] { return g.battle.CurrentAction.Actor() == 1 && g.battle.CurrentAction.ActionId() == 501; }));
  const int32_t hp = g.battle.FighterRecord.Hp(1);
  ASSERT_TRUE(RunAction(1, 501));
  EXPECT_EQ(g.battle.FighterRecord.Hp(1), hp + 100);
  EXPECT_EQ(g.inventory.Inventory.Count(1), count - 1);
  WinWithAttacks();
  EXPECT_TRUE(modes.count(ModeBattleWon));
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.inventory.Inventory.Count(1), count - 1);
  // The member's battle HP, healed, is its HP in the field.
  EXPECT_EQ(g.party.PartyRecord.Hp(1), g.battle.FighterRecord.Hp(1));
  EXPECT_GT(g.party.PartyRecord.Hp(1), 5);
}

// The colosseum's entry on test map 1, followed by the match as the
// colosseum's own event runs it (the entry, a short wait, the match, its
// result, which sends a lost match on to command 90): member 0, at 1 HP, is
// chosen to fight rank 0 (fee 500, formation 474, level-48 enemies) alone.
// The lost match ends in the field: the member keeps 0 HP, nothing is won,
// the field music comes back, the event goes on with its message and the
// party walks on.
TEST_F(BattleScenario, ALostColosseumMatchGoesOnInTheField) {
  Game& g = G();
  testing_support::PlaceInField(g, 1, 6, 5);
  for (int f = 0; f < 3; ++f) Frame();
  ScriptWriter w(g, 1);
  w.JumpTo(900);
  w.Event(9).At(6, 4).Sprite(5).Trigger(TriggerExamine).Commands();
  w.Add(ColosseumEntry());
  w.Add(Wait(2));
  w.Add(ColosseumBattle());
  w.Add(ColosseumResult());
  w.Last(Message("おめでとう！"));
  w.JumpTo(90);
  w.Last(Message("ざんねん　でした。"));
  g.party.PartyRecord.Hp(0) = 1;
  const int32_t gold = g.play.PlayRecord[0];
  const int16_t field_music = g.frame.MusicRequest;

  Tap('X');
  ASSERT_TRUE(RunUntil([&] { return g.frame.GameMode == ModeColosseumMenu; }, 100));

  Tap('X');
  ASSERT_TRUE(RunUntil([&] { return g.frame.GameMode == ModeColosseumRank; }, 100));
  Tap('X');
  ASSERT_TRUE(RunUntil([&] { return g.frame.GameMode == ModeBattle; }, 300)) << g.frame.GameMode;
  EXPECT_EQ(g.battle.FormationId, 474);
  EXPECT_EQ(g.battle.EventBattle[0], 1);
  for (int m = 1; m < 4; ++m) EXPECT_EQ(g.battle.FighterFlags.Absent(m), 20000) << m;
  ASSERT_TRUE(RunUntil([&] { return g.frame.GameMode == ModeBattleLost; }, 3000));
  ASSERT_TRUE(RunUntil([&] { return g.battle.ScreenFrame == 14; }, 100));
  Shot("colosseum-lost");
  Tap('X');
  ASSERT_TRUE(RunUntil([&] { return g.frame.GameMode != ModeBattleLost; }, 100));
  modes.insert(g.frame.GameMode);
  EXPECT_FALSE(modes.count(ModeBattleWon));
  EXPECT_FALSE(modes.count(ModeTitleStart));
  ASSERT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.party.PartyRecord.Hp(0), 0);
  EXPECT_EQ(g.party.PartyRecord.Hp(1), 5);
  EXPECT_EQ(g.play.PlayRecord[0], gold - 500);
  EXPECT_EQ(g.GameVars[ColosseumWon], 0);
  EXPECT_EQ(g.play.ColosseumWins[0], 0);
  for (const int16_t e : g.battle.EventBattle) EXPECT_EQ(e, 0);
  EXPECT_EQ(g.frame.MusicRequest, field_music);
  ASSERT_TRUE(RunUntil([&] { return g.events.EventState.MessageOpen() == 1; }, 100)) << "the event goes on";
  EXPECT_EQ(g.frame.MessageText, "ざんねん　でした。");
  EXPECT_EQ(g.GameVars[MapDrawMode], 0) << "the field is drawn whole again";
  for (int f = 0; f < 200 && g.events.EventState.MessageOpen() == 1; f += 10) {
    RunUntil([] { return false; }, 9);
    Tap('X');
  }
  ASSERT_TRUE(RunUntil([&] { return g.events.EventState.Command() == 0 && g.frame.KeyWait == 0; }, 200));
  EXPECT_EQ(g.frame.GameMode, ModeField);
  const int16_t x = g.play.MapX;
  for (int f = 0; f < 20; ++f) {
    g.host.keys.Press(platform::VkLeft);
    Frame();
  }
  g.host.keys.Release(platform::VkLeft);
  Shot("colosseum-after");
  EXPECT_LT(g.play.MapX, x) << "the party walks on";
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

// Formation 3's four enemies (6 to 9, 23 HP each) aim every action at
// themselves while the party leaves its windows open: enemy turns and the
// follow-ups their actions chain come one after another, each action runs
// through its phases to the end, and the enemies fall by their own hands.
// The party wins without acting.
TEST_F(BattleScenario, EnemiesStrikingThemselvesFallAndThePartyWins) {
  Game& g = G();
  for (int e = 6; e <= 9; ++e)
    for (int k = 1; k <= 3; ++k) g.db.EnemyTable.ActionTarget(e, k) = 0;
  const int32_t gold = g.play.PlayRecord[0];
  Encounter(3);
  std::set<int> actors;
  int still = 0;
  for (int f = 0; f < 20000 && g.frame.GameMode != ModeBattleWon; ++f) {
    const int16_t phase = g.battle.ActionPhase;
    if (phase != PhaseIdle) actors.insert(g.battle.CurrentAction.Actor());
    modes.insert(g.frame.GameMode);
    Frame();
    still = phase == PhaseReturn && g.battle.ActionPhase == PhaseReturn ? still + 1 : 0;
    ASSERT_LT(still, 10) << "an enemy's return phase stands still";
  }
  ASSERT_EQ(g.frame.GameMode, ModeBattleWon);
  EXPECT_EQ(actors, (std::set<int>{4, 5, 6, 7})) << "every enemy acted";
  // Nobody struck the party: its battle HP is still what it came with.
  for (int m = 0; m < 4; ++m) EXPECT_EQ(g.battle.FighterRecord.Hp(m), g.party.PartyRecord.Hp(m)) << m;
  WinWithAttacks();
  EXPECT_EQ(g.play.PlayRecord[0], gold + 60);
  for (int e = 6; e <= 9; ++e) EXPECT_EQ(g.play.MonsterRecords(e, 1), 1) << e;
}

// Defend and the row change are commands the member carries out in its
// place: it does not step out, defend raises its defending flag, and the
// row change moves it to the other row.
TEST_F(BattleScenario, DefendAndRowChangeTakeEffectInPlace) {
  Game& g = G();
  g.party.PartyRecord.Hp(1) = g.party.PartyRecord.Hp(0);
  Encounter(1);
  ASSERT_TRUE(RunUntil([&] { return g.frame.GameMode == ModeBattle; }));
  struct Case {
    int member;
    int16_t action;
  };
  for (const Case c : {Case{0, 3}, Case{1, 4}}) {
    const int32_t x = g.battle.FighterRecord.X(c.member), row = g.battle.FighterRecord.Row(c.member);
    int32_t furthest = x;
    QueueAction(g, c.member, c.action, 0, c.member, QueueOrdinary, 0);
    const CurrentActionRecord& a = g.battle.CurrentAction;
    const auto running = [&] {
      return a.Actor() == c.member && a.ActionId() == c.action && g.battle.ActionPhase != PhaseIdle;
    };
    ASSERT_TRUE(RunUntil(running, 3000)) << c.action;
    for (int f = 0; f < 200 && running(); ++f) {
      furthest = std::min(furthest, g.battle.FighterRecord.X(c.member));
      Frame();
    }
    ASSERT_FALSE(running()) << c.action << " ends";
    EXPECT_GT(furthest, x - 27) << c.action << ": no step out toward the enemies";
    if (c.action == 3) EXPECT_EQ(g.battle.FighterFlags.Defending(c.member), 1);
    if (c.action == 4) EXPECT_EQ(g.battle.FighterRecord.Row(c.member), 1 - row);
  }
}

// A party poisoned to the last member still gets its turns: each tick's
// animation ends as soon as it starts, so the members act between the
// ticks and win the battle promptly. Formation 1: enemies 2 and 3, 23 HP each.
TEST_F(BattleScenario, APoisonedPartyStillActsAndWins) {
  Game& g = G();
  Encounter(1);
  ASSERT_TRUE(RunUntil([&] { return g.frame.GameMode == ModeBattle; }));
  for (int m = 0; m < 4; ++m) g.statuses.FighterStatus(m, StatusPoison) = 3000;
  std::set<int> acted;
  int ticks = 0, tick_frames = 0, frames = 0, ticking = -1;
  for (; frames < 3000 && g.frame.GameMode == ModeBattle; ++frames) {
    const CurrentActionRecord& a = g.battle.CurrentAction;
    const bool running = g.battle.ActionPhase != PhaseIdle;
    if (running && a.Actor() < 4 && a.ActionId() == 1) acted.insert(a.Actor());
    const int tick = running && a.ActionId() == 6 ? a.Actor() : -1;
    if (tick >= 0) ++tick_frames;
    if (tick >= 0 && tick != ticking) ++ticks;
    ticking = tick;
    if (frames % 2 == 0) g.host.keys.Press('X');
    Frame();
    g.host.keys.Release('X');
  }
  EXPECT_NE(g.frame.GameMode, ModeBattle) << "the battle ended";
  EXPECT_TRUE(modes.count(ModeBattleWon) || g.frame.GameMode == ModeBattleWon);
  EXPECT_LT(frames, 1500) << "within a minute";
  EXPECT_FALSE(acted.empty()) << "members attacked between the ticks";
  EXPECT_GT(ticks, 0);
  // A tick draws nothing and ends at once; what remains is its amount's
  // number over the member (about 30 frames), and nobody steps out.
  EXPECT_LE(tick_frames, 36 * ticks);
}

// The real program, from a save on world sector 105 one to three steps
// short of a random battle: a few steps down start it, X alone fights it
// (each tap an attack, then the victory screen's pages), and the saved
// state at the end holds the defeated enemies and exactly their gold.
TEST(BattleRun, ARandomBattleIsWonThroughTheProgram) {
  menu_scenario::Script s(5);
  s.Wait(10).Repeat("Down", 6, 8).Wait(40).Shot("run-battle").Repeat("X", 600, 3).Wait(30).Shot("run-field");
  const auto run = menu_scenario::Play("battle", s, [](Game& g) {
    menu_scenario::StandardParty(g);
    g.play.CurrentMapId = 105;
    g.play.MapX = 89;
    g.play.MapY = 11;
    g.world.EncounterSteps = 999;
  });
  ASSERT_EQ(run.status, 0) << run.output;
  const SaveImage& start = *run.start;
  const SaveImage& end = *run.end;
  const auto game = testing_support::StartedGame(1, run.dir);
  int32_t defeated = 0, gold = 0;
  for (int id = 1; id < 1000; ++id) {
    const int n = end.MonsterRows0(id, 1) - start.MonsterRows0(id, 1);
    defeated += n;
    gold += n * game->db.EnemyTable.Gold(id);
  }
  EXPECT_GT(defeated, 0);
  EXPECT_EQ(end.PlayRecord[0], start.PlayRecord[0] + gold);
  EXPECT_GT(end.PartyRecord(0, 2), 0) << "the leader stands";
  EXPECT_EQ(end.CurrentMapId, 105);
}

}  // namespace
}  // namespace qrzt
