// Scripted enemy speech: every speech's end frame through the dispatcher,
// the line windows of each timing form, and the battle changes of the
// speeches worked through.
#include "animations/standard/battle_talk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/type0.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;

constexpr int kType0 = 0;

class BattleTalkTest : public ::testing::Test, public AnimationBattle {
 protected:
  // Frame f of the speech through the type-0 entry; returns the line shown.
  std::string Frame(int id, int f) {
    g.frame.MessageText.clear();
    int32_t frame = f;
    AttackAnimation00(g, id, kEnemy, frame);
    ended_ = frame == 0;
    return g.frame.MessageText;
  }
  bool ended_ = false;
};

TEST_F(BattleTalkTest, EverySpeechEndsOnItsFrame) {
  const std::map<int, int> ends = {
      {1001, 95},  {1002, 95},  {1003, 65},  {1004, 65},  {1005, 125}, {1006, 65}, {1007, 155}, {1008, 65},
      {1009, 185}, {1010, 75},  {1011, 40},  {1012, 40},  {1013, 40},  {1014, 40}, {1015, 110}, {1016, 320},
      {1017, 389}, {1018, 100}, {1019, 275}, {1020, 250}, {1021, 40},  {1022, 40}, {1023, 75},  {1024, 40},
      {1025, 40},  {1026, 100}, {1027, 110}, {1028, 40},  {1029, 40},  {1030, 40}, {1031, 40},  {1032, 40},
      {1033, 40},  {1034, 40},  {1035, 75},  {1036, 130}, {1037, 40},  {1038, 1},  {1039, 40},  {1040, 280},
      {1041, 40},  {1042, 40},  {1043, 80},  {1044, 40},  {1045, 40},  {1046, 40}, {1047, 40},  {1048, 40},
      {1049, 40},  {1050, 40},  {1051, 180}, {1052, 40},  {1053, 75},  {1054, 50}, {1055, 50},  {1056, 110},
      {1057, 51},  {1058, 51},  {1059, 70},  {1060, 40},  {1061, 40},  {1062, 40}, {1063, 75},  {1064, 75},
      {1065, 110}, {1066, 40},  {1067, 40},  {1068, 40},  {1069, 40},
  };
  for (int id = kFirstSpeech; id <= kLastSpeech; ++id) {
    SCOPED_TRACE("id " + std::to_string(id));
    Reset();
    EXPECT_EQ(Play(kType0, id, kEnemy, 400).end, ends.at(id));
  }
}

// Each timing form: the frames a line starts and stops, and the texts that
// are built at run time.
TEST_F(BattleTalkTest, LinesShowInTheirWindows) {
  g.battle.BattleVars.RememberedAction() = 331;
  g.db.ActionTexts.DisplayName(331) = "かぜ";
  g.party.PartyNames(0, 0) = "ルカ";
  struct Case {
    int id, frame;
    std::string line;  // "" none; "*" the speech's k-th line
    int k;
  } cases[] = {
      {1001, 4, "", 0},
      {1001, 5, "*", 0},
      {1001, 34, "*", 0},
      {1001, 35, "*", 1},
      {1001, 94, "*", 2},
      {1010, 39, "*", 0},
      {1010, 40, "*", 1},
      {1010, 74, "*", 1},
      {1010, 75, "", 0},
      {1027, 5, "", 0},
      {1027, 6, "*", 0},
      {1027, 41, "*", 1},
      {1027, 110, "*", 2},
      {1026, 10, "", 0},
      {1026, 30, "*", 0},
      {1026, 31, "*", 1},
      {1026, 71, "ＭＰが足りない", 0},
      {1036, 111, "", 0},
      {1028, 1, "*", 0},
      {1033, 1, "かぜをラーニング", 0},
      {1051, 6, "老剣士「……ルカ？」", 0},
      {1057, 6, "魔物の姿が変わっていく！", 0},
      {1017, 40, "", 0},
      {1017, 75, "*", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id) + " frame " + std::to_string(c.frame));
    const std::string want = c.line == "*" ? EffectLine(g, c.id, c.k) : c.line;
    if (c.line == "*") {
      EXPECT_FALSE(want.empty());
    }
    EXPECT_EQ(Frame(c.id, c.frame), want);
  }
}

TEST_F(BattleTalkTest, TransformationsAndEndingsChangeTheBattle) {
  // The actor becomes enemy 152 on the end frame only.
  g.battle.CurrentAction.Actor() = 5;
  Frame(1001, 94);
  EXPECT_EQ(g.battle.FighterRecord.DataId(5), kEnemyId);
  Frame(1001, 95);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(g.battle.FighterRecord.DataId(5), 152);
  // A change of form and its way back leave the first enemy id.
  Reset();
  Play(kType0, 1054, kEnemy);
  EXPECT_EQ(g.battle.FighterRecord.DataId(kEnemy), kEnemyId + 1);
  EXPECT_EQ(g.battle.FighterRecord.Gauge(kEnemy), 6300);
  Play(kType0, 1055, kEnemy);
  EXPECT_EQ(g.battle.FighterRecord.DataId(kEnemy), kEnemyId);
  // The held gauge is the target's; the first member's is left alone.
  Reset();
  g.battle.FighterRecord.Gauge(0) = 1500;
  Frame(1003, 10);
  EXPECT_EQ(g.battle.FighterRecord.Gauge(kEnemy), 6399);
  EXPECT_EQ(g.battle.FighterRecord.Gauge(0), 1500);
  // The other form: the slots change places at the end.
  Reset();
  Play(kType0, 1057, kEnemy);
  EXPECT_EQ(g.battle.FighterFlags.Absent(4), 20000);
  EXPECT_EQ(g.battle.FighterFlags.Absent(5), 0);
  EXPECT_EQ(g.battle.FighterRecord.Gauge(5), 6300);
  // A shiver and a flicker leave the fighters where they were.
  Reset();
  Play(kType0, 1013, kEnemy);
  EXPECT_EQ(g.battle.FighterRecord.X(kEnemy), 60);
  Play(kType0, 1019, kEnemy, 400);
  EXPECT_EQ(g.battle.FighterRecord.X(4), 0);
  EXPECT_EQ(g.battle.FighterRecord.X(5), 0);
}

TEST_F(BattleTalkTest, ActionsQueuedBySpeeches) {
  // Five counters for the actor in the order queued, on the first frame.
  g.battle.CurrentAction.Actor() = 4;
  Frame(1038, 1);
  EXPECT_TRUE(ended_);
  const int want[] = {115, 197, 198, 199, 1039};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(g.battle.ActionQueue.Actor(i), 4) << i;
    EXPECT_EQ(g.battle.ActionQueue.ActionId(i), want[i]) << i;
    EXPECT_EQ(g.battle.ActionQueue.Target(i), 4) << i;
  }
  // The learned action is answered only for the listed ones; either way it
  // is forgotten.
  struct Case {
    int learned;
    bool queued;
  } cases[] = {{331, true}, {500, false}};
  for (const Case& c : cases) {
    Reset();
    g.battle.BattleVars.RememberedAction() = c.learned;
    Frame(1033, 39);
    EXPECT_EQ(g.battle.ActionQueue.Actor(0), ActionQueueTable::Empty);
    Frame(1033, 40);
    EXPECT_EQ(g.battle.ActionQueue.ActionId(0), c.queued ? c.learned : 0) << c.learned;
    EXPECT_EQ(g.battle.BattleVars.RememberedAction(), 0);
  }
}

TEST_F(BattleTalkTest, TheDrumsSoundTwentyNineTimes) {
  const auto run = Play(kType0, 1017, kEnemy, 400);
  int drums = 0;
  for (const auto& s : run.sounds) drums += s.sound == 266 ? 1 : 0;
  EXPECT_EQ(drums, 29);
  EXPECT_EQ(run.sounds.front().frame, 35);
  EXPECT_EQ(run.sounds.back().frame, 315);
}

// The transformation takes its long branch only when its flicker lands on
// the awaited form; it then keeps that branch whatever the id shows.
TEST_F(BattleTalkTest, TheTransformationHasTwoOutcomes) {
  struct Case {
    int first_id, end, music;
  } cases[] = {{792, 110, 111}, {kEnemyId, 80, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_id);
    Reset();
    g.frame.MusicRequest = 5;
    g.battle.AnimWork[0] = 1;  // left over from before: set again on frame 1
    g.battle.FighterRecord.DataId(kEnemy) = c.first_id;
    EXPECT_EQ(Play(kType0, 1043, kEnemy).end, c.end);
    EXPECT_EQ(g.battle.FighterRecord.DataId(kEnemy), c.first_id + 1);
    EXPECT_EQ(g.battle.FighterRecord.Hp(kEnemy), 100 + 1000000);
    EXPECT_EQ(g.frame.MusicRequest, c.first_id == 792 ? c.music : 5);
  }
}

}  // namespace
}  // namespace qrzt
