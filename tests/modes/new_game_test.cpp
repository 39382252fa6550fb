// The new game: plain from the title, and carried over with chosen blocks
// of a finished game.
#include "modes/new_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/game.h"
#include "frame/story_flags.h"
#include "party/member_stats.h"

namespace qrzt {
namespace {

// Items of each carry-over class: weapon, armour, accessory, ingredient,
// material, other.
constexpr int kWeapon = 120, kShield = 300, kAccessory = 800, kIngredient = 1510, kMaterial = 1520, kOther = 40;

// A finished game in the live state, with something in every block.
std::unique_ptr<Game> FinishedGame() {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  Database& db = g.db;
  // Every item id from 1 up to kItemIds - 1 gets a non-empty name; item 0 is left as it is.
  for (int i = 1; i < kItemIds; ++i) db.ItemTexts.Name(i) = "品";
  // Kind 2, 3 and 6 and Type 110 and 111 give five of the six carry-over classes; kOther gets
  // neither, and option 9 in ChosenBlocksOfACarryOver is the one that keeps it.
  db.ItemTable.Kind(kWeapon) = 2;
  db.ItemTable.Kind(kShield) = 3;
  db.ItemTable.Kind(kAccessory) = 6;
  db.ItemTable.Type(kIngredient) = 110;
  db.ItemTable.Type(kMaterial) = 111;
  // Level 1 costs 100 experience here, which is why a plain new game shows each level-1 member
  // with a NextLevelExp of 100.
  for (int level = 1; level < 100; ++level) {
    db.LevelHpTable[level] = 10000;
    db.LevelMpTable[level] = 10000;
    db.ExpTable[level] = 100 * level;
  }
  db.PlaceTable.StartState(40) = 2;
  g.settings.StartupConfig = {1, 6, 2};
  g.settings.NormalPlay = 1;

  PartyState& p = g.party;
  // The party in the order 0, 3, 2, 1 of character codes.
  const int characters[4] = {0, 3, 2, 1};
  // Each value is offset by the slot m or by the character code, so after StartNewGame reorders
  // the party a test can tell which old slot a member came from: slot 2 holds character 2 at level
  // 42 with HpBase 20002.
  for (int m = 0; m < 4; ++m) {
    PartyRecordTable& r = p.PartyRecord;
    r.Character(m) = characters[m];
    r.Level(m) = 40 + m;
    r.HpBase(m) = 20000 + m;
    r.MpBase(m) = 30000;
    r.Exp(m) = 5000 + m;
    r.NextLevelExp(m) = 6000 + m;
    r.Job(m) = 7;
    r.Row(m) = 1;
    // Tied to the character, not the slot, so the kept weapon follows the character through the
    // reorder.
    r.RightHand(m) = 150 + characters[m];
    r.Accessory(m) = 810;
    r.Abilities(m, 1) = 300;
    r.CapturedMonster(m) = 9;
    p.PartyNames(m, 0) = "old" + std::to_string(m);
    p.JobLevels(m, 1) = 8;
    p.JobLevels(m, 7) = 5;
    // Job 7's points and the ability 600 + code are per character for the same reason; job 2's 50
    // points and ability 500 are the same for everyone.
    p.JobPoints(m, 7) = 300 + characters[m];
    p.JobPoints(m, 2) = 50;
    p.LearnedAbilities(m, 500) = 1;
    p.LearnedAbilities(m, 600 + characters[m]) = 1;
    // The poison status must be gone after every kind of new game, carried over or not.
    g.statuses.FighterStatus(m, StatusPoison) = 20000;
  }
  p.MemberOrder = {0, 1, 2, 3};
  // Every spell, enemy skill and technique is marked learned, so a carry-over that keeps only some
  // of them shows which.
  p.LearnedSpells.fill(1);
  p.LearnedEnemySkills.fill(1);
  p.LearnedTechniques.fill(1);
  p.KeyItems[3] = 1;
  p.RecipeBook(5, 0) = 1;
  int place = 0;
  // Six inventory slots in class order, five of each, so each carry-over class can be checked by
  // its item's count.
  for (int item : {kWeapon, kShield, kAccessory, kIngredient, kMaterial, kOther}) {
    g.inventory.Inventory.Slot(place++) = static_cast<int16_t>(item);
    g.inventory.Inventory.Count(item) = 5;
  }
  // All flags set: a plain new game must leave exactly 2030, 2041, 2047 to 2049, 2051, 2059 and
  // 2064, and a full carry-over keeps 400 to 1999 but not 399 or 2000.
  g.EventFlags.fill(1);
  g.play.PlayRecord = {5000, 800, 36000, 2};
  g.play.ItemGotCount[kWeapon] = 7;
  g.play.MonsterRecords(10, 0) = 1;
  g.play.MusicHeard[5] = 1;
  g.play.FamilyHuntCounts[2] = 40;
  g.play.BattleCounts[1] = 30;
  g.play.FormationBattleCount[8] = 3;
  g.play.ColosseumWins[2] = 4;
  // A full carry-over raises both of these by one, to 2 and 3, while a plain new game leaves index
  // 5 at 2.
  g.play.CarryOverRecord(0, 30) = 1;
  g.play.CarryOverRecord(0, 5) = 2;
  g.battle.EventBattle = {3, 2, 5};
  g.battle.BattleListMemory(1, 1) = 4;
  g.field.ParkedVehicles(0, 0, 0) = 101;
  g.field.WalkerTable(4, 4) = 9;
  // GameVars full of 7 show which slots a new game clears (GameVars[1] becomes 0) and which it
  // sets (StartValue becomes 31).
  g.GameVars.fill(7);
  g.settings.ConfigValues.fill(3);
  g.world.WorldReturnMap = 112;
  return game;
}

TEST(StartNewGame, APlainNewGameResetsAllButTheLastingRecords) {
  auto game = FinishedGame();
  Game& g = *game;
  // No option chosen is the plain new game from the title.
  g.frame.CarryOverOptions.fill(0);
  g.frame.MusicRequest = 55;
  StartNewGame(g);

  EXPECT_EQ(g.play.CurrentMapId, 504);
  EXPECT_EQ(g.play.MapX, 10);
  EXPECT_EQ(g.play.MapY, 10);
  const PartyRecordTable& r = g.party.PartyRecord;
  // The starting order is 2, 1, 0, 3 whatever order the finished party stood in.
  const int characters[4] = {2, 1, 0, 3};
  for (int m = 0; m < 4; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(r.Character(m), characters[m]);
    EXPECT_EQ(r.Level(m), 1);
    EXPECT_EQ(r.HpBase(m), 9500);
    EXPECT_EQ(r.MpBase(m), 11000);
    EXPECT_EQ(r.SpeedBase(m), 4600);
    EXPECT_EQ(r.Exp(m), 0);
    EXPECT_EQ(r.NextLevelExp(m), 100);
    // HP and MP are compared with the stats computed from the new equipment and level, so they are
    // filled after the reset, not copied.
    EXPECT_EQ(r.Hp(m), GetMemberStat(g, m, StatMaxHp));
    EXPECT_EQ(r.Mp(m), GetMemberStat(g, m, StatMaxMp));
    EXPECT_EQ(r.RightHand(m), 101);
    EXPECT_EQ(r.Head(m), 551);
    EXPECT_EQ(r.Body(m), 401);
    EXPECT_EQ(r.Accessory(m), 0);
    EXPECT_EQ(r.Job(m), 1);
    EXPECT_EQ(r.Commands(m, 0), 1);
    EXPECT_EQ(r.Commands(m, 3), 2);
    EXPECT_EQ(r.Abilities(m, 1), 0);
    EXPECT_EQ(r.CapturedMonster(m), 0);
    EXPECT_EQ(g.party.JobLevels(m, 1), 1);
    EXPECT_EQ(g.party.JobLevels(m, 7), 0);
    EXPECT_EQ(g.party.JobPoints(m, 7), 0);
    EXPECT_EQ(g.party.LearnedAbilities(m, 500), 0);
    // Name slots 0 and 1 agree and are not empty, so the old names "old0" to "old3" are replaced.
    EXPECT_EQ(g.party.PartyNames(m, 0), g.party.PartyNames(m, 1));
    EXPECT_FALSE(g.party.PartyNames(m, 0).empty());
    EXPECT_EQ(g.party.MemberOrder[static_cast<size_t>(m)], m);
    EXPECT_EQ(g.party.ChargeGauge[static_cast<size_t>(m)], 300);
  }
  // Member 0 had Row 1 and is back at 0.
  EXPECT_EQ(r.Row(0), 0);
  // Everything learned, collected and recorded is gone...
  EXPECT_EQ(g.party.LearnedSpells[0], 0);
  EXPECT_EQ(g.party.LearnedTechniques[0], 0);
  EXPECT_EQ(g.party.KeyItems[3], 0);
  EXPECT_EQ(g.party.RecipeBook(5, 0), 0);
  EXPECT_EQ(g.play.PlayRecord, (std::array<int32_t, 4>{100, 0, 0, 0}));
  EXPECT_EQ(g.play.MonsterRecords(10, 0), 0);
  EXPECT_EQ(g.play.MusicHeard[5], 0);
  EXPECT_EQ(g.play.ItemGotCount[kWeapon], 0);
  EXPECT_EQ(g.play.FamilyHuntCounts[2], 0);
  EXPECT_EQ(g.play.BattleCounts[1], 0);
  EXPECT_EQ(g.play.FormationBattleCount[8], 0);
  EXPECT_EQ(g.battle.EventBattle[0], 0);
  EXPECT_EQ(g.battle.BattleListMemory(1, 1), 0);
  EXPECT_EQ(g.statuses.FighterStatus(0, StatusPoison), 0);
  EXPECT_EQ(g.field.ParkedVehicles(0, 0, 0), 0);
  EXPECT_EQ(g.field.WalkerTable(4, 4), 0);
  EXPECT_EQ(g.world.WorldReturnMap, 0);
  // ... but ten of item 1 and one of item 8.
  const InventoryTable& inv = g.inventory.Inventory;
  EXPECT_EQ(inv.Count(1), 10);
  EXPECT_EQ(inv.Count(8), 1);
  for (int item : {kWeapon, kShield, kAccessory, kIngredient, kMaterial, kOther}) EXPECT_EQ(inv.Count(item), 0);
  // The lasting records stay.
  for (int f = 0; f < 3000; ++f) {
    const int16_t expect =
        (f >= 2047 && f <= 2049) || f == 2030 || f == 2041 || f == 2051 || f == 2059 || f == 2064;
    ASSERT_EQ(g.EventFlags[static_cast<size_t>(f)], expect) << f;
  }
  EXPECT_EQ(g.play.ColosseumWins[2], 4);
  EXPECT_EQ(g.play.CarryOverRecord(0, 5), 2);
  // Settings, places and the fixed values of a new game.
  EXPECT_EQ(g.settings.ConfigValues[CfgBattleSpeed], 4);
  EXPECT_EQ(g.settings.ConfigValues[20], 0);
  EXPECT_EQ(g.play.PlaceStatus[40], 1);
  EXPECT_EQ(g.play.PlaceStatus[2], 3);
  EXPECT_EQ(g.play.PlaceStatus[36], 2);
  EXPECT_EQ(g.play.PlaceStatus[41], 0);
  EXPECT_EQ(g.GameVars[StartValue], 31);
  EXPECT_EQ(g.GameVars[NewGameValue], 2);
  EXPECT_EQ(g.GameVars[1], 0);
  EXPECT_EQ(g.battle.BattleVars.NewGameValue1(), 1);
  EXPECT_EQ(g.battle.BattleVars.NewGameValue2(), 7);
  EXPECT_EQ(g.battle.BattleVars.NewGameValue3(), 5);
  EXPECT_EQ(g.battle.BattleVars.NewGameMark(), 1);
  EXPECT_EQ(g.field.WalkerTable.Sprite(0), 1);
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 1);
  EXPECT_EQ(g.frame.ReloadPartySprites, 1);
}

TEST(StartNewGame, ACarryOverOfEverythingKeepsItAndCountsIt) {
  auto game = FinishedGame();
  Game& g = *game;
  // Every option set: each block that a carry-over can keep is kept.
  g.frame.CarryOverOptions.fill(1);
  StartNewGame(g);

  const PartyRecordTable& r = g.party.PartyRecord;
  // Back in the starting order 2, 1, 0, 3 with everything of each member.
  const int old_place[4] = {2, 3, 0, 1};  // where character 2, 1, 0, 3 stood
  for (int m = 0; m < 4; ++m) {
    SCOPED_TRACE(m);
    const int was = old_place[m];
    EXPECT_EQ(r.Level(m), 40 + was);
    EXPECT_EQ(r.HpBase(m), 20000 + was);
    EXPECT_EQ(r.Exp(m), 5000 + was);
    EXPECT_EQ(r.RightHand(m), 150 + r.Character(m));
    EXPECT_EQ(r.Accessory(m), 810);
    EXPECT_EQ(r.Hp(m), GetMemberStat(g, m, StatMaxHp));
    // Even when everything is carried, each member goes back to job 1 with its ability slot
    // cleared.
    EXPECT_EQ(r.Job(m), 1);
    EXPECT_EQ(r.Abilities(m, 1), 0);
    EXPECT_EQ(g.party.JobPoints(m, 7), 300 + r.Character(m));
    EXPECT_EQ(g.party.JobPoints(m, 2), 50);
    EXPECT_EQ(g.party.JobLevels(m, 7), 5);
    EXPECT_EQ(g.party.LearnedAbilities(m, 600 + r.Character(m)), 1);
    EXPECT_EQ(g.party.PartyNames(m, 0), g.party.PartyNames(m, 1));  // names are never kept
  }
  EXPECT_EQ(g.party.JobLevels(0, 1), 1);
  EXPECT_EQ(g.party.JobLevels(1, 1), 8);
  // The experience for the next level stays with the place it was in.
  EXPECT_EQ(r.NextLevelExp(0), 6000);
  for (int s : {0, 17, 18, 35, 36, 53, 54, 71, 90, 98})
    EXPECT_EQ(g.party.LearnedSpells[static_cast<size_t>(s)], 1) << s;
  // Spells 72..89 and 99..117 are cleared; only the other listings of kept
  // spells come back, and 117 is none.
  EXPECT_EQ(g.party.LearnedSpells[117], 0);
  for (int t : {0, 19, 21, 28, 30, 35, 40, 51})
    EXPECT_EQ(g.party.LearnedTechniques[static_cast<size_t>(t)], 1) << t;
  for (int t : {20, 29, 36, 39, 52, 99}) EXPECT_EQ(g.party.LearnedTechniques[static_cast<size_t>(t)], 0) << t;
  const InventoryTable& inv = g.inventory.Inventory;
  for (int item : {kWeapon, kShield, kAccessory, kIngredient, kMaterial, kOther}) EXPECT_EQ(inv.Count(item), 5);
  EXPECT_EQ(inv.Count(1), 10);
  EXPECT_EQ(inv.Count(8), 1);
  // Unlike the plain game's {100, 0, 0, 0}, the whole play record survives.
  EXPECT_EQ(g.play.PlayRecord, (std::array<int32_t, 4>{5000, 800, 36000, 2}));
  EXPECT_EQ(g.EventFlags[400], 1);
  EXPECT_EQ(g.EventFlags[1999], 1);
  EXPECT_EQ(g.EventFlags[399], 0);
  EXPECT_EQ(g.EventFlags[2000], 0);
  EXPECT_EQ(g.EventFlags[flags::kAnnexFangTaken], 0);
  // EventBattle was {3, 2, 5}; after a carry-over indices 0 and 2 both read 1.
  EXPECT_EQ(g.battle.EventBattle[0], 1);
  EXPECT_EQ(g.battle.EventBattle[2], 1);
  EXPECT_EQ(g.play.MonsterRecords(10, 0), 1);
  EXPECT_EQ(g.play.ItemGotCount[kWeapon], 7);
  EXPECT_EQ(g.play.FormationBattleCount[8], 3);
  EXPECT_EQ(g.play.BattleCounts[1], 30);
  EXPECT_EQ(g.play.CarryOverRecord(0, 30), 2);
  EXPECT_EQ(g.play.CarryOverRecord(0, 5), 3);
  // Row 1 of CarryOverRecord gets a 1 at index 11 here, while the chosen-blocks case below sees
  // only index 1 set.
  EXPECT_EQ(g.play.CarryOverRecord(1, 11), 1);
  EXPECT_EQ(g.party.KeyItems[3], 0);
  EXPECT_EQ(g.statuses.FighterStatus(0, StatusPoison), 0);
}

TEST(StartNewGame, ChosenBlocksOfACarryOver) {
  // Jobs without abilities: the jobs stay available at level 1, without points.
  {
    auto game = FinishedGame();
    Game& g = *game;
    g.frame.CarryOverOptions.fill(0);
    // Option 30 is set in every chosen-block case here, beside the one block under test.
    g.frame.CarryOverOptions[30] = 1;
    g.frame.CarryOverOptions[1] = 1;
    StartNewGame(g);
    for (int m = 0; m < 4; ++m) {
      // With option 1 alone, job 7 is open at level 1 but its 300-odd points and the learned
      // ability 500 are gone.
      EXPECT_EQ(g.party.JobLevels(m, 7), 1);
      EXPECT_EQ(g.party.JobLevels(m, 1), 1);
      EXPECT_EQ(g.party.JobPoints(m, 7), 0);
      EXPECT_EQ(g.party.LearnedAbilities(m, 500), 0);
      EXPECT_EQ(g.party.PartyRecord.Level(m), 1);  // levels were not kept
    }
    // PlayRecord[0] is back at 100 while PlayRecord[2] keeps 36000, so the record is not kept or
    // reset as a whole.
    EXPECT_EQ(g.play.PlayRecord[0], 100);
    EXPECT_EQ(g.play.PlayRecord[2], 36000);  // a carry-over keeps the play time
    EXPECT_EQ(g.play.BattleCounts[1], 30);
    // Index 1, the chosen option, is marked in row 1; index 2, not chosen, stays 0.
    EXPECT_EQ(g.play.CarryOverRecord(1, 1), 1);
    EXPECT_EQ(g.play.CarryOverRecord(1, 2), 0);
  }
  // Items by class.
  const struct {
    int option, kept_item;
  } classes[] = {{4, kWeapon}, {5, kShield}, {6, kAccessory}, {7, kIngredient}, {8, kMaterial}, {9, kOther}};
  // Options 4 to 9 each keep only their own class: the matching item keeps its 5 and the other
  // five items drop to 0.
  for (const auto& c : classes) {
    SCOPED_TRACE(c.option);
    auto game = FinishedGame();
    Game& g = *game;
    g.frame.CarryOverOptions.fill(0);
    g.frame.CarryOverOptions[30] = 1;
    g.frame.CarryOverOptions[static_cast<size_t>(c.option)] = 1;
    StartNewGame(g);
    for (int item : {kWeapon, kShield, kAccessory, kIngredient, kMaterial, kOther})
      EXPECT_EQ(g.inventory.Inventory.Count(item), item == c.kept_item ? 5 : 0) << item;
  }
}

}  // namespace
}  // namespace qrzt
