// What every counted step does to the party: regeneration and poison, gold
// from carried items, and the discovery rolls with the table of each level.
#include "field/leader_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/game.h"
#include "frame/music.h"
#include "support/paths.h"
#include "walk_fixture.h"

namespace qrzt {
namespace {

using namespace testing_support;

class LeaderStepsTest : public testing::Test {
 protected:
  void SetUp() override {
    g.host.data = platform::DataFolder(testing_support::SampleDataDir());
    OpenMixer(g);
  }
  void TearDown() override { CloseMixer(g); }
  std::string LastSound(int channel) const { return g.music.lib.Channel(channel).file.filename().string(); }

  std::unique_ptr<Game> game_ = RoomGame();
  Game& g = *game_;
  std::array<int32_t, 100>& v = g.GameVars;
};

TEST_F(LeaderStepsTest, RegenerationAndPoisonKeepHpBetweenOneAndTheMaximum) {
  AbleMember(g, 0, 995, 451);  // regenerates 11 a step, capped at 1000
  AbleMember(g, 1, 5);         // poisoned: loses 6, never below 1
  g.statuses.FighterStatus(1, StatusPoison) = 30;
  AbleMember(g, 2, 0);  // not able: left alone
  g.statuses.FighterStatus(2, StatusPoison) = 30;
  AbleMember(g, 3, 100, 526);  // loses 6 without the sound
  StepEffects(g);
  EXPECT_EQ(g.party.PartyRecord.Hp(0), 1000);
  EXPECT_EQ(g.party.PartyRecord.Hp(1), 1);
  EXPECT_EQ(g.party.PartyRecord.Hp(2), 0);
  EXPECT_EQ(g.party.PartyRecord.Hp(3), 94);
  EXPECT_EQ(LastSound(3), "233.wav");
  // Riding, nothing happens at all.
  v[Vehicle] = 2;
  StepEffects(g);
  EXPECT_EQ(g.party.PartyRecord.Hp(3), 94);
}

TEST_F(LeaderStepsTest, GoldPerStepFromCarriedItems) {
  AbleMember(g, 0, 10);
  g.world.EncounterThreshold = 60;
  InventoryTable& inv = g.inventory.Inventory;
  struct Case {
    int16_t n90, n1114, n1115, n1116, n1117;
    int32_t gold_before, gold_after;
  };
  const Case cases[] = {
      {0, 0, 2, 0, 0, 3, 0},     // costs 10: held at 0
      {2, 0, 0, 0, 0, 10, 16},   // item 90 gives 3 each
      {0, 3, 1, 1, 0, 100, 82},  // 3 + 5 + 10
      {0, 3, 1, 1, 1, 100, 98},  // each 1117 cancels one of each: 2 + 0 + 0
      {0, 0, 1, 0, 2, 100, 100},
      {2, 0, 0, 0, 0, 99999998, 99999999},  // item 90 stops at the most gold
      {2, 0, 0, 0, 0, 99999999, 99999999},
      // Gold already past the most is neither lowered nor wrapped.
      {30000, 0, 0, 0, 0, 2147480000, 2147480000},
  };
  for (const Case& c : cases) {
    inv.Count(90) = c.n90;
    inv.Count(1114) = c.n1114;
    inv.Count(1115) = c.n1115;
    inv.Count(1116) = c.n1116;
    inv.Count(1117) = c.n1117;
    g.play.PlayRecord[0] = c.gold_before;
    StepEffects(g);
    EXPECT_EQ(g.play.PlayRecord[0], c.gold_after) << c.n1114 << c.n1115 << c.n1116 << c.n1117;
  }
  // With ability 450 item 90 gives nothing, but the costs remain; on a map
  // without random battles there is neither.
  AbleMember(g, 0, 10, 450);
  inv.Count(90) = 5;
  inv.Count(1114) = 1;
  inv.Count(1115) = 0;
  inv.Count(1116) = 0;
  inv.Count(1117) = 0;
  g.play.PlayRecord[0] = 50;
  StepEffects(g);
  EXPECT_EQ(g.play.PlayRecord[0], 49);
  g.world.EncounterThreshold = 10000;
  StepEffects(g);
  EXPECT_EQ(g.play.PlayRecord[0], 49);
}

TEST_F(LeaderStepsTest, DiscoveryRollsThreeTimesAndLogsWhatItFinds) {
  AbleMember(g, 0, 10, 455);
  g.world.EncounterThreshold = 60;
  g.play.FoundItemLog(0, 0) = 77;
  g.play.FoundItemLog(0, 1) = 2;
  g.play.FoundItemLog(98, 0) = 78;
  PinRoll(g.rnd, 1, 75);  // the first roll finds
  Random expected = g.rnd;
  expected.Next();
  const int r = RandomBelow(expected, 100);
  expected.Next();  // the two other rolls are drawn too
  expected.Next();
  const int16_t item = FoundItemFor(0, r, g.frame.FrameCycle);
  const int16_t before = g.inventory.Inventory.CountOr0(item);
  g.db.ItemTexts.Name(item) = "薬草";  // nameless items are not kept
  StepEffects(g);
  EXPECT_EQ(g.rnd.State(), expected.State());
  EXPECT_EQ(g.inventory.Inventory.CountOr0(item), before + 1);
  EXPECT_EQ(g.play.FoundItemLog(0, 0), item);
  EXPECT_EQ(g.play.FoundItemLog(0, 1), 0);
  EXPECT_EQ(g.play.FoundItemLog(1, 0), 77);
  EXPECT_EQ(g.play.FoundItemLog(1, 1), 2);
  EXPECT_EQ(g.play.FoundItemLog(99, 0), 78);
  EXPECT_EQ(LastSound(4), "908.wav");
  // Without the abilities the three rolls are still drawn, and find nothing.
  AbleMember(g, 0, 10);
  g.party.PartyRecord.Abilities(0, 1) = 0;
  PinRoll(g.rnd, 1, 75);
  Random three = g.rnd;
  for (int i = 0; i < 3; ++i) three.Next();
  StepEffects(g);
  EXPECT_EQ(g.rnd.State(), three.State());
  EXPECT_EQ(g.play.FoundItemLog(0, 0), item);
  EXPECT_EQ(g.play.FoundItemLog(1, 0), 77);
}

TEST(FoundItems, TheTableOfEachLevelWithItsGates) {
  struct Case {
    int level, r, cycle;
    int16_t item;
  };
  const Case cases[] = {
      {0, 0, 0, 1},     {0, 1, 1, 37},    {0, 1, 2, 1},     {0, 4, 6, 180},   {0, 4, 7, 1},   {0, 5, 0, 181},
      {0, 11, 0, 576},  {0, 19, 0, 2},    {0, 22, 0, 1},    {0, 33, 0, 212},  {0, 45, 0, 10}, {0, 59, 0, 15},
      {0, 63, 0, 16},   {0, 71, 0, 31},   {0, 75, 0, 33},   {0, 78, 0, 41},   {0, 85, 0, 56}, {0, 99, 0, 261},
      {1, 6, 0, 1},     {1, 7, 0, 2},     {1, 16, 4, 229},  {1, 16, 5, 1},    {1, 38, 0, 16}, {1, 62, 0, 21},
      {1, 75, 0, 56},   {1, 79, 0, 61},   {1, 92, 0, 1},    {1, 99, 4, 1286}, {1, 99, 3, 1},  {2, 9, 0, 1},
      {2, 36, 0, 1},    {2, 39, 0, 23},   {2, 46, 0, 1206}, {2, 59, 0, 32},   {2, 64, 0, 14}, {2, 80, 0, 54},
      {2, 88, 0, 1111}, {2, 94, 0, 1284}, {2, 99, 0, 814},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoundItemFor(c.level, c.r, c.cycle), c.item) << c.level << " " << c.r << " " << c.cycle;
  }
}

}  // namespace
}  // namespace qrzt
