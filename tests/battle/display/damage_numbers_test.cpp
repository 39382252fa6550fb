// Damage numbers: the bounce of each digit by frame, where the digits stand
// and which row and set they come from, the cap at five digits, the money
// mark, the 99,999-HP trait and the one-call popup offsets.
#include "battle/display/damage_numbers.h"

#include <array>

#include "battle/battle_state.h"
#include "display_fixture.h"

namespace qrzt {
namespace {

using display_testing::Box;
using display_testing::DigitColour;
using display_testing::DisplayFixture;
using display_testing::kMoneyColour;

// The lift of each position at frames 1 to 15 (rest -8 after).
TEST(DamageNumberBounce, EachDigitJumpsAFrameAfterItsLeftNeighbour) {
  const std::array<std::array<int32_t, 15>, 5> table = {{
      {-10, -16, -34, -28, -22, -16, -10, -4, -14, -19, -9, -4, -8, -8, -8},
      {-10, -16, -22, -28, -22, -16, -10, -9, -14, -14, -9, -8, -8, -8, -8},
      {-8, -10, -16, -22, -28, -22, -16, -10, -9, -14, -14, -9, -8, -8, -8},
      {-8, -8, -10, -16, -22, -28, -22, -16, -10, -9, -14, -14, -9, -8, -8},
      {-8, -8, -8, -10, -16, -22, -28, -22, -16, -10, -9, -14, -14, -9, -8},
  }};
  for (int p = 0; p <= 4; ++p) {
    for (int n = 1; n <= 15; ++n)
      EXPECT_EQ(DigitLift(p, n), table[p][n - 1]) << "position " << p << " frame " << n;
    EXPECT_EQ(DigitLift(p, 20), -8);
    EXPECT_EQ(DigitLift(p, 300), -8) << "frames after 20 as frame 20";
  }
}

// Enemy slot 5, 40 x 30 at (100, 80): centre x 120, bottom 110.
class DamageNumberTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    PlaceEnemy(5, 30, 100, 80, 40, 30);
  }
  // The box of digit d of set s (0 HP, 1 MP) and row (0 damage, 1 healing).
  Box Digit(int set, int row, int d) const { return Find(DigitColour(set, row, d)); }
};

TEST_F(DamageNumberTest, DigitsStandCentredInTheirRowAndSet) {
  struct Case {
    const char* name;
    int32_t amount, frame, mp;
    int set, row;
    std::array<int, 5> digits;  // -1 where no digit stands
    std::array<int32_t, 5> x;
    std::array<int32_t, 5> lift;
  };
  const Case cases[] = {
      {"0 at frame 1", 0, 1, 0, 0, 0, {-1, -1, -1, -1, 0}, {0, 0, 0, 0, 116}, {0, 0, 0, 0, -8}},
      {"1234 at frame 4", 1234, 4, 0, 0, 0, {-1, 1, 2, 3, 4}, {0, 104, 112, 120, 128}, {0, -28, -22, -16, -10}},
      {"healing 50", -50, 1, 0, 0, 1, {-1, -1, -1, 5, 0}, {0, 0, 0, 112, 120}, {0, 0, 0, -8, -8}},
      {"MP damage 30", 30, 1, 1, 1, 0, {-1, -1, -1, 3, 0}, {0, 0, 0, 112, 120}, {0, 0, 0, -8, -8}},
      {"99999 at frame 3",
       99999,
       3,
       0,
       0,
       0,
       {9, 9, 9, 9, 9},
       {100, 108, 116, 124, 132},
       {-34, -22, -16, -10, -8}},
      // Beyond five digits the number shows as 99999, on the digit row.
      {"123456 shows 99999",
       123456,
       8,
       0,
       0,
       0,
       {9, 9, 9, 9, 9},
       {100, 108, 116, 124, 132},
       {-4, -9, -10, -16, -22}},
      {"healing 2,000,000 shows 99999",
       -2000000,
       8,
       0,
       0,
       1,
       {9, 9, 9, 9, 9},
       {100, 108, 116, 124, 132},
       {-4, -9, -10, -16, -22}},
  };
  for (const Case& c : cases) {
    Clear();
    g.battle.BattleVars.AmountIsMp() = c.mp;
    DrawDamageNumber(g, 5, c.frame, c.amount);
    int shown = 0;
    for (int p = 0; p <= 4; ++p) {
      if (c.digits[p] < 0) continue;
      ++shown;
      // Equal digits share a colour: find this one among the columns.
      platform::Surface kept = *g.display.BackBuffer;
      for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
          if (x < c.x[p] || x >= c.x[p] + 8) g.display.BackBuffer->SetPixel(x, y, 0);
      EXPECT_EQ(Digit(c.set, c.row, c.digits[p]), (Box{c.x[p], 110 + c.lift[p], 8, 8}))
          << c.name << " position " << p;
      *g.display.BackBuffer = kept;
    }
    int drawn = 0;
    for (int d = 0; d <= 9; ++d)
      for (int set = 0; set <= 1; ++set)
        for (int row = 0; row <= 1; ++row) drawn += Digit(set, row, d).w > 0 ? 1 : 0;
    EXPECT_LE(drawn, shown) << c.name << ": no other cells";
  }
}

TEST_F(DamageNumberTest, MoneyMarkTraitAndPopupOffsets) {
  // A member who gained money shows the mark up to frame 20.
  PlaceMember(2, 0, 200, 90);
  g.battle.GoldGained[2] = 120;
  DrawDamageNumber(g, 2, 20, 5);
  EXPECT_EQ(Find(kMoneyColour), (Box{204, 85, 24, 8}));
  Clear();
  DrawDamageNumber(g, 2, 21, 5);
  EXPECT_EQ(Find(kMoneyColour), Box{});

  // The trait holds the enemy at 99,999 HP and shows no digits.
  g.db.EnemyTable.InnateAbilities(30, 0) = 971;
  Clear();
  DrawDamageNumber(g, 5, 1, 7);
  EXPECT_EQ(g.battle.FighterRecord.Hp(5), 99999);
  EXPECT_EQ(Digit(0, 0, 7), Box{});
  g.db.EnemyTable.InnateAbilities(30, 0) = 0;

  // The offsets move the number for one call and are cleared.
  g.battle.BattleVars.PopupOffsetX() = 40;
  g.battle.BattleVars.PopupOffsetY() = -10;
  Clear();
  DrawDamageNumber(g, 5, 1, 7);
  EXPECT_EQ(Digit(0, 0, 7), (Box{156, 92, 8, 8}));
  EXPECT_EQ(g.battle.FighterRecord.X(5), 100);
  EXPECT_EQ(g.battle.FighterRecord.Y(5), 80);
  EXPECT_EQ(g.battle.BattleVars.PopupOffsetX(), 0);
  EXPECT_EQ(g.battle.BattleVars.PopupOffsetY(), 0);
}

}  // namespace
}  // namespace qrzt
