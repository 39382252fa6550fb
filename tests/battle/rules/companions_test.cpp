// Companions: the party-wide test and the periodic help with its draws.
#include "battle/rules/resistances/companions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/game.h"
#include "pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::DrawsBetween;
using testing_support::Near;
using testing_support::PinDraws;
using testing_support::Roll;
using testing_support::Within;

// Slot 1 is the only member given the helper status in SetUp. The revival and gauge-fill cases
// rely on this slot being skipped when a 0..2 roll is mapped to another member.
constexpr int kHelped = 1;  // the member whose companions act

// Each test starts with a fresh Game at battle speed 4, all four party slots alive at 100 HP, and
// only slot 1 carrying the helper status. Cases that need a fallen slot or another speed change
// these values themselves.
class CompanionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At speed 4 the time factor (12 - speed) / 8 is exactly 1, so delays and durations come out
    // unscaled unless a case changes the speed.
    g->settings.ConfigValues[CfgBattleSpeed] = 4;
    for (int m = 0; m < 4; ++m) fr().Hp(m) = 100;
    // The PartyHasHelper test shows that this one value on slot 1 is seen from every party slot
    // 0..3, but not from enemy slots.
    g->statuses.FighterStatus(kHelped, StatusHelper) = 20008;
  }
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  int16_t& status(int f, int s) { return g->statuses.FighterStatus(f, s); }

  // Each test owns its Game, so statuses, HP and the random generator never carry over from one
  // test to the next.
  std::unique_ptr<Game> g = std::make_unique<Game>();
};

// Slots 0 and 3 both answer 1 for the blessing because the check covers the whole party, not the
// asking slot. The gauge fill answers 0 because the status value does not give it. Slots 4 and 11
// answer 0 even though the party has the helper.
TEST_F(CompanionsTest, PartyHasHelperAnswersForTheWholePartyOnly) {
  EXPECT_EQ(PartyHasHelper(*g, 0, HelperBlessing), 1);
  EXPECT_EQ(PartyHasHelper(*g, 3, HelperBlessing), 1);
  EXPECT_EQ(PartyHasHelper(*g, 3, HelperGaugeFill), 0);
  EXPECT_EQ(PartyHasHelper(*g, 4, HelperBlessing), 0);
  EXPECT_EQ(PartyHasHelper(*g, 11, HelperBlessing), 0);
}

// Durations scale by t = (12 - speed) / 8 and are rounded half to even. At speed 1, the barrier's
// 600 becomes 825 and haste's 500 becomes 687.5, which rounds to 688. At speed 5, 437.5 rounds to
// 438; at speed 7, 312.5 rounds to 312. Float writes 20000 at any speed.
TEST_F(CompanionsTest, BlessingsLastByBattleSpeed) {
  struct Case {
    std::string name;
    int speed;
    int blessing;  // 1..5
    int status;
    int ticks;
  } cases[] = {
      {"barrier 8 at speed 4: 600", 4, 1, StatusPhysicalBarrier, 600},
      {"barrier 8 at speed 1: 1.375 x 600", 1, 1, StatusPhysicalBarrier, 825},
      {"barrier 7 at speed 7: 0.625 x 600", 7, 2, StatusMagicBarrier, 375},
      {"haste at speed 1: 687.5 to the even 688", 1, 3, StatusHaste, 688},
      {"haste at speed 5: 437.5 to 438", 5, 3, StatusHaste, 438},
      {"haste at speed 7: 312.5 to 312", 7, 3, StatusHaste, 312},
      {"float lasts", 1, 4, StatusFloat, 20000},
  };
  for (const Case& c : cases) {
    g->settings.ConfigValues[CfgBattleSpeed] = static_cast<int16_t>(c.speed);
    status(2, c.status) = 20000;  // a lasting value is overwritten too
    // Slow is preset so the test can show that only haste (blessing 3) clears it, while the other
    // blessings leave the 50 untouched.
    status(2, StatusSlow) = 50;
    // Draws: slot 2, the blessing, the delay.
    ASSERT_TRUE(PinDraws(g->rnd, {Roll(2, 4), Roll(c.blessing - 1, 5), Within(0.5, 1e-3)}));
    // With speed 1, t is 1.375; with speed 7 it is 0.625. The 0.2 tolerance covers the 1e-3 draw
    // window: 120 x 1e-3 x 1.375 is about 0.165.
    const float t = (12.0f - static_cast<float>(c.speed)) / 8.0f;
    // Delay (0.5 x 120 + 30) x t.
    EXPECT_NEAR(HelperEffect(*g, kHelped, HelperBlessing), 90 * t, 0.2) << c.name;
    EXPECT_EQ(status(2, c.status), c.ticks) << c.name;
    EXPECT_EQ(status(2, StatusSlow), c.blessing == 3 ? 0 : 50) << c.name;
  }
}

// Blessing 5 (roll 4) takes an extra Roll(150, 600) between the blessing draw and the delay draw.
// At speed 4 that gives 150 + 500 = 650 ticks of regen on slot 0.
TEST_F(CompanionsTest, RegenBlessingDrawsItsOwnPart) {
  // Int(0.25 x 600) + 1.0 x 500 = 650.
  ASSERT_TRUE(PinDraws(g->rnd, {Roll(0, 4), Roll(4, 5), Roll(150, 600), Within(0.0, 0.05)}));
  const float delay = HelperEffect(*g, kHelped, HelperBlessing);  // Rnd x 120 + 30
  // A delay draw in 0..0.05 gives a delay between 30 and 0.05 x 120 + 30 = 36.
  EXPECT_GE(delay, 30.0f);
  EXPECT_LT(delay, 36.0f);
  EXPECT_EQ(status(0, StatusRegen), 650);
}

// When a fallen slot is drawn, only the slot and delay draws are taken, with no blessing draw. The
// delay still comes back, at about 30 for a Rnd near 0.
TEST_F(CompanionsTest, FallenSlotGetsNoBlessingAndNoBlessingDraw) {
  fr().Hp(3) = 0;
  // The generator is captured after pinning, so DrawsBetween counts only HelperEffect's own draws.
  // EXPECT is used because gtest's ASSERT cannot appear in a lambda that returns a value.
  const Random start = [&] {
    EXPECT_TRUE(PinDraws(g->rnd, {Roll(3, 4), Within(0.0, 1e-3)}));
    return g->rnd;
  }();
  EXPECT_NEAR(HelperEffect(*g, kHelped, HelperBlessing), 30, 0.2);
  EXPECT_EQ(DrawsBetween(start, g->rnd), 2);
  for (int s : {StatusRegen, StatusFloat, StatusMagicBarrier, StatusPhysicalBarrier, StatusHaste})
    EXPECT_EQ(status(3, s), 0);
}

// A boost adds 1 to slot 0's matching bonus column but never takes it past 40. Only two draws are
// taken, the slot and the delay. At Rnd 0.5, vitality's delay comes out at 45, while strength and
// magic come out at 55.
TEST_F(CompanionsTest, BoostsStopAtFortyAndSkipTheFallen) {
  struct Case {
    std::string name;
    int kind;
    int slot_hp;
    int bonus_before, bonus_after;
    double delay;  // at Rnd 0.5
  } cases[] = {
      {"strength +1", HelperStrength, 100, 10, 11, 55},
      {"vitality at 39 reaches 40", HelperVitality, 100, 39, 40, 45},
      {"magic at 40 stays", HelperMagic, 100, 40, 40, 55},
      {"a fallen slot gets nothing", HelperStrength, 0, 10, 10, 55},
  };
  for (const Case& c : cases) {
    fr().Hp(0) = c.slot_hp;
    // The reference is bound to the column for the case's kind, so one assignment and one check
    // serve all three boosts.
    int32_t& bonus = c.kind == HelperStrength   ? fr().StrengthBonus(0)
                     : c.kind == HelperVitality ? fr().VitalityBonus(0)
                                                : fr().MagicBonus(0);
    bonus = c.bonus_before;
    ASSERT_TRUE(PinDraws(g->rnd, {Roll(0, 4), Within(0.5, 1e-3)}));
    EXPECT_NEAR(HelperEffect(*g, kHelped, c.kind), c.delay, 0.2) << c.name;
    EXPECT_EQ(bonus, c.bonus_after) << c.name;
  }
}

// The 0..2 roll is mapped onto slots 0, 2 and 3, skipping the helped slot 1. Revival raises the
// chosen fallen slot to 1 HP. Gauge fill raises the chosen slot's gauge from 2000 to 6400. Both
// delays come to 120 at their pinned draws.
TEST_F(CompanionsTest, RevivalAndGaugeFillPickAnotherMember) {
  struct Case {
    int roll;  // Int(Rnd x 3)
    int slot;
  } cases[] = {{0, 0}, {1, 2}, {2, 3}};  // the helped member is slot 1
  for (const Case& c : cases) {
    // All four slots, the helped one included, are fallen; the roll still picks among the other
    // three.
    for (int m = 0; m < 4; ++m) fr().Hp(m) = 0;
    ASSERT_TRUE(PinDraws(g->rnd, {Roll(0, 4), Roll(c.roll, 3), Within(0.0, 1e-3)}));
    // (0 x 100 + 120) x 1.
    EXPECT_NEAR(HelperEffect(*g, kHelped, HelperRevival), 120, 0.2);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(fr().Hp(m), m == c.slot ? 1 : 0) << c.roll;

    fr().Gauge(c.slot) = 2000;
    ASSERT_TRUE(PinDraws(g->rnd, {Roll(0, 4), Roll(c.roll, 3), Within(0.5, 1e-3)}));
    EXPECT_NEAR(HelperEffect(*g, kHelped, HelperGaugeFill), 120, 0.2);  // 0.5 x 160 + 40
    EXPECT_EQ(fr().Gauge(c.slot), 6400);
  }
  // A revival with nobody fallen still returns its delay, at speed 1 scaled.
  for (int m = 0; m < 4; ++m) fr().Hp(m) = 30;
  // Speed 1 gives t = 1.375. A draw near 0.999 gives 0.999 x 100 + 120, about 220, which scales to
  // about 302.5.
  g->settings.ConfigValues[CfgBattleSpeed] = 1;
  ASSERT_TRUE(PinDraws(g->rnd, {Roll(0, 4), Roll(0, 3), Within(0.999, 1e-3)}));
  EXPECT_NEAR(HelperEffect(*g, kHelped, HelperRevival), 220 * 1.375, 0.2);
  // Slot 0 is alive at 30 HP, so the revival leaves it unchanged.
  EXPECT_EQ(fr().Hp(0), 30);
}

// Each of these kinds takes exactly one draw and returns a delay of 0.
TEST_F(CompanionsTest, KindsThatDoNotActDrawOnceAndReturnZero) {
  for (int kind : {1, 6, 7, 12, 14, 99}) {
    const Random before = g->rnd;
    EXPECT_EQ(HelperEffect(*g, kHelped, kind), 0.0f) << kind;
    EXPECT_EQ(DrawsBetween(before, g->rnd), 1) << kind;
  }
}

}  // namespace
}  // namespace qrzt
