// The scripted scenes that bring fighters onto the field: their ends and
// sounds, the moves frame by frame, the revivals and the rescue's lines
// and changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/abilities/effect_texts.h"
#include "animations/abilities/type5_frames.h"
#include "battle/battle_state.h"
#include "battle/display/fighter_drawing.h"
#include "battle/rules/pinned_draws.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/queue/availability.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::PlayedSound;
using testing_support::Roll;

constexpr int kWalkIn = 1808, kSlideIn = 832, kRise = 1813, kStandUp = 846, kRescue = 833;

class ScenesTest : public testing_support::Type5Frames {
 protected:
  FighterRecordTable& Fr() { return g.battle.FighterRecord; }
  FighterFlagsTable& Flags() { return g.battle.FighterFlags; }
  int32_t Step(int id, int f) {
    int32_t frame = f;
    AttackAnimation05(g, id, kEnemy, frame);
    return frame;
  }
};

TEST_F(ScenesTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    int id, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {kWalkIn, 38, {{1, 228}}}, {kSlideIn, 25, {{1, 228}}}, {kRise, 25, {{1, 167}}},
      {kStandUp, 20, {}},        {kRescue, 315, {}},
  };
  for (const Case& c : cases) {
    for (int target : {kMember, kEnemy}) {
      SCOPED_TRACE(std::to_string(c.id) + " on " + std::to_string(target));
      Reset();
      const auto run = Play(5, c.id, target, 400);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
    }
  }
}

TEST_F(ScenesTest, TwoFightersWalkInTheSecondKeptBesideTheFirst) {
  // Both down: brought in on frame 14; slot 4 from -90 to 100, slot 5 set
  // to -80, -70, ... and left at 90 once there (frame 32), so slot 4
  // passes it. Seen after frames 15, 16, 31, 32, 33 and 34.
  Place(4, 150, 50, 32, 32);
  Place(5, 50, 90, 32, 32);
  Fr().Hp(4) = Fr().Hp(5) = 0;
  g.statuses.FighterStatus(5, StatusPoison) = 20000;
  std::vector<int> x4, x5;
  for (int f = 1; f <= 38; ++f) {
    Step(kWalkIn, f);
    if (f == 15 || f == 16 || (f >= 31 && f <= 34)) {
      x4.push_back(Fr().X(4));
      x5.push_back(Fr().X(5));
    }
  }
  EXPECT_EQ(x4, (std::vector<int>{-90, -80, 70, 80, 90, 100}));
  EXPECT_EQ(x5, (std::vector<int>{-80, -70, 80, 90, 90, 90}));
  EXPECT_EQ(Fr().X(4), 100);
  // HP 8000, in the battle, statuses cleared, rows 35 and 100.
  EXPECT_EQ(Fr().Hp(4), 8000);
  EXPECT_EQ(Fr().Hp(5), 8000);
  EXPECT_EQ(Fr().Y(4), 35);
  EXPECT_EQ(Fr().Y(5), 100);
  EXPECT_EQ(g.statuses.FighterStatus(5, StatusPoison), 0);
}

TEST_F(ScenesTest, AnActiveFighterKeepsItsHpAndStatusesButStillFollows) {
  // Slot 5 active at 50: on frame 15 it jumps to -80 (slot 4, out of the
  // battle, was brought in at -100); with slot 4 active at 150 it stays
  // put and slot 5, left of 90, is set to 160.
  struct Case {
    const char* name;
    int x4, absent4;
    int x4_after15, x5_after15;
  } cases[] = {{"slot 4 out of the battle", 150, 20000, -90, -80}, {"both active", 150, 0, 150, 160}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Place(4, c.x4, 50, 32, 32);
    Place(5, 50, 90, 32, 32);
    Flags().Absent(4) = static_cast<int16_t>(c.absent4);
    g.statuses.FighterStatus(5, StatusPoison) = 20000;
    for (int f = 1; f <= 15; ++f) Step(kWalkIn, f);
    EXPECT_EQ(Fr().X(4), c.x4_after15);
    EXPECT_EQ(Fr().X(5), c.x5_after15);
    EXPECT_EQ(Fr().Hp(5), 100);
    EXPECT_EQ(Fr().Y(5), 90);
    EXPECT_EQ(g.statuses.FighterStatus(5, StatusPoison), 20000);
  }
}

TEST_F(ScenesTest, TwoFightersSlideInAndJoinOnTen) {
  Place(4, -150, 50, 32, 32);
  Place(5, -160, 90, 32, 32);
  Flags().Absent(4) = Flags().Absent(5) = 20000;
  for (int f = 1; f <= 25; ++f) {
    Step(kSlideIn, f);
    EXPECT_EQ(Flags().Absent(4), f < 10 ? 20000 : 0) << f;
    EXPECT_EQ(Flags().Absent(5), f < 10 ? 20000 : 0) << f;
  }
  EXPECT_EQ(Fr().X(4), 40);
  EXPECT_EQ(Fr().X(5), 30);
}

TEST_F(ScenesTest, TwoFiguresRiseOutOfTheGround) {
  // The figure at (240, 20) of the tenth monster sheet, 120 x 100: its
  // bottom 5 rows painted apart.
  constexpr uint16_t kKey = 0x0001, kBody = 0x5151, kFeet = 0x7171;
  auto sheet = platform::MakeSurface(400, 200);
  platform::Fill(*sheet, {0, 0, 400, 200}, kKey);
  platform::Fill(*sheet, {240, 20, 360, 115}, kBody);
  platform::Fill(*sheet, {240, 115, 360, 120}, kFeet);
  sheet->SetColorKey(kKey);
  g.display.EnemySheets[9] = sheet;
  Frame(kRise, kEnemy, 1);
  EXPECT_EQ(Painted(kFeet) + Painted(kBody), 0);
  // Frame 2: rows 115..119 at y 165, from x 45 (second copy) to 179.
  Frame(kRise, kEnemy, 2);
  EXPECT_EQ(Painted(kFeet), 135 * 5);
  EXPECT_EQ(Painted(kBody), 0);
  EXPECT_EQ(At(45, 165), kFeet);
  EXPECT_EQ(At(179, 169), kFeet);
  EXPECT_NE(At(45, 164), kFeet);
  Frame(kRise, kEnemy, 21);
  EXPECT_EQ(Painted(kFeet) + Painted(kBody), 135 * 100);
  EXPECT_EQ(At(45, 70), kBody);
  // On the end frame, slots 7 and 5 join where they stand.
  Place(5, 30, 30, 32, 32);
  Fr().Hp(5) = Fr().Hp(7) = 0;
  Flags().Absent(5) = Flags().Absent(7) = 20000;
  g.statuses.FighterStatus(7, StatusPoison) = 20000;
  EXPECT_FALSE(Frame(kRise, kEnemy, 24));
  EXPECT_EQ(Fr().Hp(7), 0);
  EXPECT_TRUE(Frame(kRise, kEnemy, 25));
  EXPECT_EQ(At(45, 70), kBody);
  for (int s : {5, 7}) {
    EXPECT_EQ(Fr().Hp(s), 20000) << s;
    EXPECT_EQ(Flags().Absent(s), 0) << s;
  }
  EXPECT_EQ(g.statuses.FighterStatus(7, StatusPoison), 0);
  EXPECT_EQ(Fr().X(5), 30);
  EXPECT_EQ(Fr().X(7), 100);
}

TEST_F(ScenesTest, FallenEnemiesStandUpByTheActorsHp) {
  // Fallen: slots 4, 5, 8 (out of the battle) and 9. The actor at 5000 HP
  // revives three: the 2nd of 4 (slot 5), the 3rd of 3 (slot 9), the 1st
  // of 2 (slot 4); each draw of a choice is followed by its gauge's.
  const DrawRange any = {0, 1};
  for (int s : {4, 5, 8, 9}) {
    Place(s, 20 * s, 20, 16, 16);
    Fr().Hp(s) = 0;
  }
  Flags().Absent(8) = 20000;
  Fr().Hp(kMember) = 5000;
  ASSERT_TRUE(testing_support::PinDraws(g.rnd, {Roll(1, 4), any, Roll(2, 3), any, Roll(0, 2), any}));
  for (int f = 1; f <= 20; ++f) {
    ASSERT_EQ(Step(kStandUp, f) == 0, f == 20);
    for (int s : {4, 5, 9}) EXPECT_EQ(Fr().X(s), 20 * s + (f % 2 == 1 ? 1000 : 0)) << s << " on " << f;
    EXPECT_EQ(Fr().X(8), 160);
  }
  for (int s : {4, 5, 9}) {
    EXPECT_EQ(Fr().Hp(s), 1200) << s;
    EXPECT_GE(Fr().Gauge(s), 2000) << s;
    EXPECT_LE(Fr().Gauge(s), 3000) << s;
  }
  EXPECT_EQ(Fr().Hp(8), 0);
  EXPECT_EQ(Flags().Absent(8), 20000);
}

TEST_F(ScenesTest, RevivalsCountFromTheActorsHpAndStopWhenNoneIsLeft) {
  struct Case {
    int actor_hp, fallen, revived;
  } cases[] = {{9000, 3, 1}, {8999, 3, 2}, {2999, 6, 4}, {100, 2, 2}, {100, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actor_hp);
    Reset();
    for (int s = 4; s <= 9; ++s) {
      Place(s, 20 * s, 20, 16, 16);
      Fr().Hp(s) = s - 4 < c.fallen ? 0 : 50;
    }
    Fr().Hp(kMember) = c.actor_hp;
    Step(kStandUp, 1);
    int revived = 0;
    for (int s = 4; s <= 9; ++s) revived += Fr().Hp(s) == 1200 ? 1 : 0;
    EXPECT_EQ(revived, c.revived);
  }
}

TEST_F(ScenesTest, AnEmptySlotStoodUpIsStillNoFighterAfterwards) {
  // Slot 9 holds no enemy (no data row, place 0): its HP of 0 counts.
  for (int s = 4; s <= 8; ++s) Place(s, 20 * s, 20, 16, 16);
  Fr().DataId(9) = 0;
  Fr().Hp(kMember) = 10000;
  for (int f = 1; f <= 20; ++f) Step(kStandUp, f);
  ASSERT_EQ(Fr().Hp(9), 1200);
  EXPECT_EQ(Fr().X(9), 0);
  EXPECT_EQ(IsTargetable(g, 9), 0);
  testing_support::ClearField(g);
  DrawEnemyFighter(g, 9, 0);
  EXPECT_EQ(Painted(testing_support::kField), 320 * 240);
}

TEST_F(ScenesTest, TheRescuerWaitsTalksAndStrikesFirst) {
  Place(4, 150, 50, 32, 32);
  Flags().Absent(4) = 20000;
  Fr().Hp(kEnemy) = 0;
  std::vector<int> line_starts;
  std::string last;
  for (int f = 1; f <= 315; ++f) {
    g.frame.MessageText.clear();
    ASSERT_EQ(Step(kRescue, f) == 0, f == 315);
    if (g.frame.MessageText != last) line_starts.push_back(f);
    last = g.frame.MessageText;
    if (f == 1) {
      EXPECT_EQ(Fr().X(4), 50);
    }
    if (f == 119) {
      EXPECT_EQ(Flags().Absent(4), 20000);
      EXPECT_EQ(Fr().Hp(kEnemy), 0);
    }
    if (f == 120) {
      EXPECT_EQ(Flags().Absent(4), 0);
      EXPECT_EQ(Fr().Hp(kEnemy), 1);
      EXPECT_EQ(g.frame.MusicRequest, 185);
      EXPECT_EQ(g.battle.BattleVars.ScriptStep(), 2);
      const ActionQueueTable& q = g.battle.ActionQueue;
      EXPECT_EQ(q.Actor(0), 4);
      EXPECT_EQ(q.ActionId(0), 260);
      EXPECT_EQ(q.TargetGroup(0), 1);
      EXPECT_EQ(q.Target(0), 1);
      EXPECT_EQ(q.Kind(0), QueueCounter);
      EXPECT_EQ(q.KeepGauge(0), 1);
    }
  }
  EXPECT_EQ(Fr().X(4), 150);
  // Eight lines, a silence from 110 to 139, none on the end frame.
  EXPECT_EQ(line_starts, (std::vector<int>{1, 40, 75, 110, 140, 175, 210, 245, 280, 315}));
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(abilities::EffectText(kRescue, k).empty()) << k;
  EXPECT_EQ(abilities::EffectText(kRescue, 3).substr(0, 12), "？？？？");
}

}  // namespace
}  // namespace qrzt
