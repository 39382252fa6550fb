#include "battle/display/damage_numbers.h"

#include <array>
#include <cstdlib>

#include "battle/battle_state.h"
#include "frame/display.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int kHeldAtLargest = 971;  // a trait: HP held at 99,999, no number shown

// The ten-thousands digit's own jump, frames 1..14 (rests at -8 after).
constexpr std::array<int32_t, 14> kLeadLift = {-10, -16, -34, -28, -22, -16, -10, -4, -14, -19, -9, -4, -8, -8};
// The jump of the other digits from the frame after their delay: rising,
// top, falling, a small hop (rests at -8 before and after).
constexpr std::array<int32_t, 11> kJump = {-10, -16, -22, -28, -22, -16, -10, -9, -14, -14, -9};

int32_t Digits(int32_t v) {
  int32_t n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

}  // namespace

int32_t DigitLift(int32_t position, int32_t n) {
  if (n > 20) n = 20;
  if (n < 1) n = 1;
  if (position == 0) return n <= 14 ? kLeadLift[static_cast<size_t>(n - 1)] : -8;
  const int32_t k = n - position;  // frames since the delay of position - 1 ran out
  return k >= 0 && k < static_cast<int32_t>(kJump.size()) ? kJump[static_cast<size_t>(k)] : -8;
}

void DrawDamageNumber(Game& g, int32_t fighter, int32_t frame, int32_t amount) {
  if (fighter < 0 || fighter > 11) return;
  BattleState& b = g.battle;
  FighterRecordTable& r = b.FighterRecord;
  BattleVarsTable& v = b.BattleVars;
  DisplayState& d = g.display;
  const int32_t ox = v.PopupOffsetX(), oy = v.PopupOffsetY();
  r.X(fighter) += ox;
  r.Y(fighter) += oy;
  const int32_t X = r.X(fighter), Y = r.Y(fighter), W = r.Width(fighter), H = r.Height(fighter);
  // Amounts beyond five digits show as the largest five-digit one, so the
  // ten-thousands digit stays on the digit row.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(amount));
  const int32_t shown = magnitude > kLargestShownAmount ? kLargestShownAmount : static_cast<int32_t>(magnitude);
  const int32_t row = amount < 0 ? 1 : 0;
  const std::array<int32_t, 5> digit = {shown / 10000, (shown / 1000) % 10, (shown / 100) % 10, (shown / 10) % 10,
                                        shown % 10};
  const int32_t length = Digits(shown) + 1;
  const bool held = HasAbility(g, fighter, kHeldAtLargest) == 1;
  if (held) r.Hp(fighter) = kLargestShownAmount;
  if (fighter <= 3 && b.GoldGained[static_cast<size_t>(fighter)] > 0 && frame <= 20)
    BltFastClipped(d.BackBuffer, X + 4, Y - 5, 24, 8, d.SystemSheet, 320, 262, 1);
  if (!held) {
    const int32_t set = v.AmountIsMp() == 1 ? 80 : 0;
    const int32_t cx = X + W / 2;
    for (int32_t p = 0; p <= 4; ++p) {
      if (!(length > 5 - p)) continue;
      const int32_t x = p == 0 ? cx - 20 : cx + 4 * length - 44 + 8 * p;
      BltStretch(d.BackBuffer, x, Y + H + DigitLift(p, frame), 8, 8, d.SystemSheet,
                 72 + 8 * digit[static_cast<size_t>(p)] + set, 246 + 8 * row, 8, 8, 1);
    }
  }
  r.X(fighter) -= ox;
  r.Y(fighter) -= oy;
  v.PopupOffsetX() = 0;
  v.PopupOffsetY() = 0;
}

}  // namespace qrzt
