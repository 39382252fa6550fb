// A started game with a new game's party standing in a hand-set running
// battle: members 0..3 on the right with full gauges, four enemies in
// slots 4..7 (two columns of two), a key lock of 4 frames (8 after a
// confirm), and commands, actions and items whose table rows the fixture
// writes itself. Each Key call holds the keys for one call of the command
// input with the lock run out and answers the sound it played.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "battle/input/command_window.h"
#include "frame/game.h"
#include "modes/new_game.h"
#include "support/started_game.h"

namespace qrzt::input_testing {

// Commands (AbilityTable rows) the fixture gives a category.
constexpr int kAttackCommand = 201;  // category 1: the action itself
constexpr int kMagicCommand = 11;    // category 0: white magic level 1, actions 101..103
constexpr int kItemCommand = 202;    // category 2
constexpr int kToolCommand = 203;    // category 3
constexpr int kRecipeCommand = 204;  // category 5
constexpr int kWeaponCommand = 205;  // category 6
constexpr int kEnemyId = 1990;       // enemies 1990..1993, speed 10 unless set
// Equip types the members' job may and may not take.
constexpr int kAllowedEquip = 50, kForbiddenEquip = 51;

class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g.settings.NormalPlay = 1;
    StartNewGame(g);
    g.statuses = StatusState{};
    g.battle = BattleState{};
    g.menus = MenusState{};
    g.frame.GameMode = ModeBattle;
    g.settings.KeyRepeatFrames = 4;
    g.settings.ConfigValues[CfgKeyWait] = 2;
    BattleState& b = g.battle;
    b.InputQueue = {4, 4, 4, 4};
    for (int q = 0; q < 21; ++q) b.ActionQueue.Actor(q) = ActionQueueTable::Empty;
    for (int m = 0; m < 4; ++m) {
      PlaceFighter(m, 240, 60 + 30 * m, 16, 24);
      b.FighterRecord.Gauge(m) = 6400;
      b.FighterRecord.Mp(m) = 50;
      for (int k = 0; k < 4; ++k) b.BattleAbilitySlots(m, k) = 0;
      b.BattleAbilitySlots(m, 0) = kAttackCommand;
      const int job = g.party.PartyRecord.Job(m);
      g.db.JobEquipTable(kAllowedEquip, job - 1) = 1;
      g.db.JobEquipTable(kForbiddenEquip, job - 1) = 0;
      g.party.PartyRecord.RightHand(m) = 0;
      g.party.PartyRecord.LeftHand(m) = 0;
    }
    for (int s = 4; s <= 7; ++s) {
      const int id = kEnemyId + s - 4;
      for (int c = 0; c < 92; ++c) g.db.EnemyTable(id, c) = 0;
      g.db.EnemyTable.Speed(id) = 10;
      b.FighterRecord.DataId(s) = id;
      PlaceFighter(s, 40 + 50 * ((s - 4) / 2), 60 + 50 * (s % 2), 32, 32);
    }
    Command(kAttackCommand, 1);
    Command(kItemCommand, 2);
    Command(kToolCommand, 3);
    Command(kRecipeCommand, 5);
    Command(kWeaponCommand, 6);
    Command(kMagicCommand, 0);
    Action(1, 1, 0);
    for (int s = 0; s < 3; ++s) g.party.LearnedSpells[static_cast<size_t>(s)] = 1;
    for (int a = 101; a <= 103; ++a) Action(a, 1, 2);
  }

  void PlaceFighter(int slot, int x, int y, int w, int h) {
    FighterRecordTable& r = g.battle.FighterRecord;
    r.X(slot) = x, r.Y(slot) = y, r.Width(slot) = w, r.Height(slot) = h, r.Hp(slot) = 100;
  }

  void Command(int row, int category) {
    for (int c = 0; c < 5; ++c) g.db.AbilityTable(row, c) = 0;
    g.db.AbilityTable.Category(row) = static_cast<int16_t>(category);
    g.db.AbilityTexts.Name(row) = "cmd" + std::to_string(row);
  }

  void Action(int id, int target_type, int mp_cost) {
    for (int c = 0; c < 21; ++c) g.db.ActionTable(id, c) = 0;
    g.db.ActionTable.Target(id) = static_cast<int16_t>(target_type);
    g.db.ActionTable.MpCost(id) = static_cast<int16_t>(mp_cost);
    g.db.ActionTexts.Name(id) = "act" + std::to_string(id);
  }

  // An item row: kind (2 weapon, 3 shield), type, the action it performs
  // and its equip type.
  void Item(int id, int kind, int type, int action, int equip = kAllowedEquip) {
    for (int c = 0; c < 34; ++c) g.db.ItemTable(id, c) = 0;
    g.db.ItemTable.Kind(id) = kind;
    g.db.ItemTable.Type(id) = type;
    g.db.ItemTable.Action(id) = action;
    g.db.ItemTable.EquipType(id) = equip;
    g.db.ItemTexts.Name(id) = "item" + std::to_string(id);
  }

  // Item `id` at list position q with `count` in stock.
  void Stock(int q, int id, int count) {
    g.inventory.Inventory.Slot(q) = static_cast<int16_t>(id);
    g.inventory.Inventory.Count(id) = static_cast<int16_t>(count);
  }

  // Member m waits at the head and its window opens on command row `row`
  // holding `command`.
  void OpenFor(int m, int command = kAttackCommand, int row = 1) {
    g.battle.InputQueue = {static_cast<int16_t>(m), 4, 4, 4};
    g.battle.BattleAbilitySlots(m, row - 1) = static_cast<int16_t>(command);
    g.battle.CursorState[CommandRow] = static_cast<int16_t>(row);
    g.battle.BattleVars.WindowMember() = m + 1;
  }

  // Member 0 confirms command row 1, whose command is the action itself.
  void ChooseAction(int action, int type) {
    Action(action, type, 0);
    Command(kAttackCommand, action);
    OpenFor(0);
    Key('X');
  }

  int16_t& Cur(BattleCursorSlot s) { return g.battle.CursorState[static_cast<size_t>(s)]; }

  // One call of the command input with the keys held; the sound it played.
  int Key(std::initializer_list<int> keys) {
    g.frame.KeyWait = 0;
    for (int c : kSoundChannels) g.music.lib.LoadWave(c, "none");
    for (int vk : keys) g.host.keys.Press(vk);
    BattleCommand(g);
    for (int vk : keys) g.host.keys.Release(vk);
    for (int c : kSoundChannels) {
      const std::filesystem::path played = g.music.lib.Channel(c).file;
      if (played != "none") return std::stoi(played.stem().string());
    }
    return 0;
  }
  int Key(int vk) { return Key({vk}); }
  // Several keys one after another, one call each.
  void Keys(std::initializer_list<int> sequence) {
    for (int vk : sequence) Key(vk);
  }

  // The first used queue entry as (actor, action, group, target).
  std::array<int, 4> Queued(int q = 0) const {
    const ActionQueueTable& a = g.battle.ActionQueue;
    return {a.Actor(q), a.ActionId(q), a.TargetGroup(q), a.Target(q)};
  }

  std::unique_ptr<Game> game_ = testing_support::StartedGame(11);
  Game& g = *game_;

 private:
  static constexpr int kSoundChannels[] = {3, 4, 5};
};

}  // namespace qrzt::input_testing
