// Saving and loading slots: the adjustments of a load on older saves, the
// scratch snapshot, writes that never leave a half-written slot, and the
// file naming the slot used last.
#include "modes/saves.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "frame/save_test_support.h"
#include "platform/files.h"

namespace qrzt {
namespace {

using namespace testing_saves;

class SavesTest : public SaveFolderTest {};

TEST_F(SavesTest, TheAdjustmentsOfALoadOnAnOlderSave) {
  Game& g = *g_;
  PartyRecordTable& p = g.party.PartyRecord;
  for (int m = 0; m < 4; ++m) {
    p.Character(m) = m == 3 ? 5 : m;  // member 3 a guest character: left alone
    p.Level(m) = 10;
    for (int c : {3, 5, 6, 7, 8, 9}) p(m, c) = 10000;
  }
  for (int f : {2030, 2041, 2051, 2059, 2064, 2006}) g.EventFlags[static_cast<size_t>(f)] = 0;
  for (int f : {497, 499, 936, 990, 1034, 11, 1020, 2040, 127, 2029}) g.EventFlags[static_cast<size_t>(f)] = 1;
  g.play.ItemGotCount[1276] = 1;  // clears the other meaning of flag 2030 in the old game
  g.play.ItemGotCount[1275] = 1;
  p.Abilities(1, 3) = 455;
  g.party.LearnedAbilities(2, 455) = 1;
  g.party.JobLevels(0, 24) = 3;
  g.party.LearnedAbilities(0, 258) = 1;
  g.party.JobLevels(1, 3) = 1;
  g.party.ChargeGauge = {0, 5, 0, 600};
  g.play.MonsterRecords(577, 1) = 0;
  g.inventory.Inventory.Slot(0) = 40;
  g.inventory.Inventory.Count(40) = 3;
  g.play.BattleCounts[0] = 10;
  g.GameVars[Countdown] = 1801;
  g.GameVars[PictureRequest] = 12000;
  g.frame.MusicRequest = 40;
  g.settings.ConfigValues[CfgBattleSpeed] = 0;
  g.settings.StartupConfig = {1, 6, 2};
  SaveGame(g, 3);

  auto loaded = SaveTestGame(dir_);
  Game& l = *loaded;
  l.frame.MusicRequest = 12;
  l.settings.StartupConfig = {1, 6, 2};
  LoadGame(l, 3);
  const PartyRecordTable& q = l.party.PartyRecord;
  EXPECT_EQ(q.HpBase(0), 9400);
  EXPECT_EQ(q.MpBase(0), 14000);
  EXPECT_EQ(q.SpeedBase(1), 9800);
  EXPECT_EQ(q.MagicBase(2), 10100);
  EXPECT_EQ(q.StrengthBase(3), 10000);
  for (int f : {497, 499, 936, 990, 127, 132, 133, 2029}) EXPECT_EQ(l.EventFlags[static_cast<size_t>(f)], 0) << f;
  for (int f : {2030, 2037, 2038, 2041, 2051, 2059, 2064}) EXPECT_EQ(l.EventFlags[static_cast<size_t>(f)], 1) << f;
  EXPECT_EQ(l.play.MonsterRecords(1021, 3), 1);
  EXPECT_EQ(l.play.MonsterRecords(332, 0), 1);
  EXPECT_EQ(q.Abilities(1, 3), 454);
  EXPECT_EQ(l.party.LearnedAbilities(2, 454), 1);
  EXPECT_EQ(l.party.LearnedAbilities(2, 455), 0);
  EXPECT_EQ(l.party.LearnedAbilities(0, 215), 1);
  EXPECT_EQ(l.party.LearnedAbilities(0, 258), 0);
  EXPECT_EQ(l.party.LearnedTechniques[30], 1);
  EXPECT_EQ(l.party.RecipeBook(64, 0), 1);
  EXPECT_EQ(l.inventory.Inventory.Count(1278), 1);  // flag 2040 with guard 2059 clear
  EXPECT_EQ(l.play.ItemGotCount[40], 3);
  EXPECT_EQ(l.party.ChargeGauge, (std::array<int16_t, 4>{300, 5, 300, 600}));
  EXPECT_EQ(l.settings.ConfigValues[CfgBattleSpeed], 4);  // the default settings
  EXPECT_EQ(l.GameVars[Countdown], 0);
  EXPECT_EQ(l.GameVars[PictureRequest], 0);
  EXPECT_EQ(l.frame.MusicRequest, 12);
  EXPECT_EQ(l.frame.SavedMusic, 40);
  EXPECT_EQ(l.play.PlayRecord[3], 3);
  EXPECT_EQ(l.db.ItemTable.Attack(117), 6);
  EXPECT_EQ(l.battle.BattleVars.NewGameMark(), 0);
  EXPECT_EQ(l.battle.BattleVars.LoadMark(), 1);

  // Saved and loaded again, the growth values are not changed a second time.
  SaveGame(l, 3);
  auto again = SaveTestGame(dir_);
  LoadGame(*again, 3);
  EXPECT_EQ(again->party.PartyRecord.data, l.party.PartyRecord.data);
  EXPECT_EQ(again->inventory.Inventory.Count(1278), 1);
}

TEST_F(SavesTest, TheScratchSaveRecordsSlot99AndKeepsTheMusic) {
  g_->frame.MusicRequest = 31;
  SaveGame(*g_, 99);
  EXPECT_TRUE(fs::exists(dir_ / "S99.dat"));
  EXPECT_FALSE(fs::exists(dir_ / "S.dat"));  // only a slot records the last slot
  auto l = SaveTestGame(dir_);
  l->frame.MusicRequest = 5;
  LoadGame(*l, 99);
  EXPECT_EQ(l->play.PlayRecord[3], 99);
  EXPECT_EQ(l->frame.MusicRequest, 5);
  EXPECT_EQ(l->frame.SavedMusic, 31);
}

TEST_F(SavesTest, AFailedWriteLeavesTheOldSlotWhole) {
  Game& g = *g_;
  g.party.PartyNames(0, 0) = "まえの";
  SaveGame(g, 1);
  const std::vector<uint8_t> old = FileBytes(Slot(1));
  g.party.PartyNames(0, 0) = "あとの";
  // The temporary file cannot be made: the write fails before the rename.
  const fs::path blocker = dir_ / ("S1.dat.tmp-" + std::to_string(::getpid()));
  fs::create_directories(blocker / "inside");
  EXPECT_THROW(SaveGame(g, 1), platform::FileError);
  EXPECT_EQ(FileBytes(Slot(1)), old);
  EXPECT_EQ(g.play.LastSlot, 2);  // from the first save only
  fs::remove_all(blocker);

  // A shorter save replaces a longer one whole: no stale bytes stay behind.
  g.party.PartyNames(0, 0) = std::string(2000, 'L');
  SaveGame(g, 1);
  g.party.PartyNames(0, 0) = "み";
  SaveGame(g, 1);
  EXPECT_EQ(FileBytes(Slot(1)).size(), static_cast<size_t>(ItemOffset(82)) + 2);
}

TEST_F(SavesTest, TheLastSlotFile) {
  Game& g = *g_;
  g.play.PlayRecord[3] = 7;
  SaveGame(g, 2);
  EXPECT_EQ(g.play.PlayRecord[3], 2);
  EXPECT_EQ(g.play.LastSlot, 3);
  EXPECT_EQ(FileBytes(dir_ / "S.dat"), (std::vector<uint8_t>{3, 0}));
  EXPECT_EQ(I32At(FileBytes(Slot(2)), static_cast<size_t>(ItemOffset(18) + 12)), 7);
  g.play.LastSlot = 0;
  ReadLastSlot(g);
  EXPECT_EQ(g.play.LastSlot, 3);

  // A damaged S.dat is reported and read as no slot.
  for (const std::vector<uint8_t>& bad :
       {std::vector<uint8_t>{1}, std::vector<uint8_t>{9, 0}, std::vector<uint8_t>{0xFF, 0xFF}}) {
    WriteBytes(dir_ / "S.dat", bad);
    g.play.LastSlot = 2;
    ReadLastSlot(g);
    EXPECT_EQ(g.play.LastSlot, 0);
  }
  fs::remove(dir_ / "S.dat");
  g.play.LastSlot = 2;
  ReadLastSlot(g);
  EXPECT_EQ(g.play.LastSlot, 0);
}

}  // namespace
}  // namespace qrzt
