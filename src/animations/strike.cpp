/*
 * Chooses and draws the strike style of a physical attack, one frame per call. StrikeStyle takes
 * the style from the enemy table for enemy actors, or from the held weapon's graphic for party
 * attacks with action 1 or 2. An action listed in kActionStyles overrides either.
 * AttackAnimation01 finds the style's row in kStyles and plays its sound and any script step on
 * frame 1. It then builds a Strike from the frame and both centres, and the row's function draws
 * it; a true result resets the caller's frame to 0. Several styles also switch the critical flash
 * and clear the critical-hit mark on set frames.
 */
#include "animations/strike.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "animations/hit_marks.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"

namespace qrzt {

namespace {

// Actions with a style of their own, whoever performs them, by action id.
struct ActionStyle {
  int16_t action, style;
};

// Kept in strictly rising action order so StrikeStyle can binary-search it. For example, action
// 896 always gets style 26, whatever the actor or weapon.
constexpr std::array<ActionStyle, 188> kActionStyles = {{
    {18, 0},    {262, 0},    {294, 36},   {301, 1},    {302, 1},   {303, 1},   {304, 1},   {305, 1},   {331, 1},
    {363, 26},  {364, 1},    {365, 1},    {366, 1},    {367, 1},   {370, 1},   {371, 1},   {388, 2},   {397, 35},
    {579, 26},  {704, 0},    {710, 0},    {713, 0},    {714, 0},   {715, 2},   {716, 2},   {717, 2},   {723, 1},
    {730, 0},   {741, 19},   {751, 1},    {806, 1},    {810, 5},   {811, 0},   {812, 0},   {813, 0},   {818, 0},
    {820, 1},   {822, 14},   {829, 16},   {830, 1},    {839, 2},   {851, 2},   {870, 2},   {878, 2},   {879, 6},
    {883, 6},   {893, 26},   {896, 26},   {898, 30},   {1206, 0},  {1211, 33}, {1214, 36}, {1215, 36}, {1216, 36},
    {1218, 30}, {1219, 33},  {1222, 27},  {1228, 1},   {1233, 0},  {1234, 36}, {1235, 36}, {1236, 36}, {1237, 34},
    {1238, 34}, {1239, 34},  {1240, 26},  {1241, 27},  {1242, 26}, {1246, 34}, {1260, 15}, {1324, 20}, {1325, 17},
    {1326, 20}, {1327, 18},  {1328, 19},  {1329, 20},  {1333, 1},  {1334, 1},  {1343, 17}, {1344, 3},  {1345, 28},
    {1346, 1},  {1357, 1},   {1359, 14},  {1360, 0},   {1373, 2},  {1374, 2},  {1375, 2},  {1391, 18}, {1398, 0},
    {1409, 0},  {1410, 5},   {1411, 36},  {1416, 45},  {1417, 0},  {1418, 0},  {1419, 0},  {1420, 36}, {1421, 36},
    {1422, 1},  {1426, 1},   {1427, 1},   {1435, 45},  {1436, 45}, {1455, 32}, {1456, 35}, {1457, 35}, {1458, 33},
    {1461, 12}, {1462, 14},  {1463, 16},  {1464, 15},  {1471, 28}, {1472, 27}, {1473, 26}, {1474, 29}, {1481, 4},
    {1489, 16}, {1490, 14},  {1491, 0},   {1495, 33},  {1496, 34}, {1497, 35}, {1498, 32}, {1506, 45}, {1512, 28},
    {1525, 36}, {1526, 36},  {1527, 36},  {1536, 17},  {1537, 45}, {1538, 19}, {1541, 26}, {1543, 45}, {1546, 1},
    {1547, 26}, {1557, 36},  {1558, 45},  {1559, 0},   {1573, 45}, {1574, 1},  {1577, 28}, {1582, 2},  {1583, 14},
    {1584, 3},  {1585, 11},  {1589, 29},  {1590, 27},  {1702, 12}, {1757, 36}, {1758, 1},  {1760, 18}, {1761, 15},
    {1762, 12}, {1768, 101}, {1769, 102}, {1770, 101}, {1771, 5},  {1772, 36}, {1774, 36}, {1775, 46}, {1778, 5},
    {1779, 17}, {1780, 33},  {1781, 28},  {1788, 26},  {1797, 46}, {1798, 0},  {1799, 1},  {1804, 4},  {1805, 4},
    {1810, 36}, {1814, 1},   {1818, 36},  {1821, 33},  {1822, 34}, {1836, 6},  {1837, 34}, {1838, 30}, {1844, 36},
    {1911, 36}, {1912, 36},  {1913, 36},  {1920, 3},   {1921, 1},  {1944, 36}, {1972, 36}, {1974, 2},
}};

// A strict rise rules out duplicate actions as well as disorder.
constexpr bool SortedById() {
  for (size_t i = 1; i < kActionStyles.size(); ++i)
    if (kActionStyles[i - 1].action >= kActionStyles[i].action) return false;
  return true;
}
static_assert(SortedById(), "one row per action, by rising id");

// The action that also moves the battle script on.
constexpr int32_t kScriptStepAction = 896;

// One frame of one strike.
struct Strike {
  int32_t f;  // the frame drawn
  int32_t style;
  int32_t target;
  int32_t m, t;    // the target's centre
  int32_t ma, ta;  // the actor's centre
};

// Both bounds are inclusive.
bool In(int32_t f, int32_t lo, int32_t hi) { return f >= lo && f <= hi; }

// Frame spans: up to two ranges (0, 0 = none).
struct Spans {
  int16_t lo1, hi1, lo2, hi2;
  // The second range counts only when lo2 is above 0. kEightSparks' small_a {1, 4, 9, 14} covers
  // frames 1 to 4 and 9 to 14.
  bool Has(int32_t f) const { return In(f, lo1, hi1) || (lo2 > 0 && In(f, lo2, hi2)); }
};

// The white flash: on and off frames, the frame that spends the critical
// mark (0 = never).
struct FlashTiming {
  std::array<int16_t, 4> on, off;
  int16_t spent;
};

void Flash(Game& g, int32_t f, const FlashTiming& timing) {
  // Zero entries are unused slots. With kFlash4And8 the flash turns on at frames 4 and 8 and off
  // at 5 and 9, and the critical mark is cleared on frame 10.
  for (int16_t on : timing.on)
    if (on > 0 && f == on) CriticalFlashOn(g);
  for (int16_t off : timing.off)
    if (off > 0 && f == off) CriticalFlashOff(g);
  if (timing.spent > 0 && f == timing.spent) g.battle.BattleVars.CriticalHit() = 0;
}

constexpr FlashTiming kFlash4And8 = {{4, 8, 0, 0}, {5, 9, 0, 0}, 10};

// ---- Four sparks around the target, once or twice.
struct SparkTiming {
  Spans small_a, large_a;  // at (m - 14, t - 15) and (m + 4, t + 10)
  Spans small_b, large_b;  // at (m + 10, t - 4) and (m - 10, t + 8)
  FlashTiming flash;
  int16_t end;
};
constexpr SparkTiming kFourSparks = {{1, 4, 0, 0}, {5, 8, 0, 0}, {3, 8, 0, 0}, {1, 2, 0, 0}, kFlash4And8, 12};
constexpr SparkTiming kEightSparks = {
    {1, 4, 9, 14}, {5, 8, 15, 16}, {3, 8, 13, 18}, {1, 2, 9, 12}, {{4, 8, 12, 16}, {5, 9, 13, 17}, 18}, 20};

void Spark(Game& g, int32_t f, const Spans& small, const Spans& large, int32_t x, int32_t y) {
  if (small.Has(f)) DrawHitMark(g, kSmallSpark, x, y, Transfer::Stretched);
  if (large.Has(f)) DrawHitMark(g, kLargeSpark, x - 4, y - 4, Transfer::Stretched);
}

// Each timing pair drives two opposite positions, so the four sparks come in two pairs. The strike
// ends on k.end, which is frame 12 or 20.
bool DrawSparks(Game& g, const Strike& s, const SparkTiming& k) {
  Spark(g, s.f, k.small_a, k.large_a, s.m - 14, s.t - 15);
  Spark(g, s.f, k.small_a, k.large_a, s.m + 4, s.t + 10);
  Spark(g, s.f, k.small_b, k.large_b, s.m + 10, s.t - 4);
  Spark(g, s.f, k.small_b, k.large_b, s.m - 10, s.t + 8);
  Flash(g, s.f, k.flash);
  return s.f == k.end;
}
bool FourSparks(Game& g, const Strike& s) { return DrawSparks(g, s, kFourSparks); }
bool EightSparks(Game& g, const Strike& s) { return DrawSparks(g, s, kEightSparks); }

// A short strike: flash on frame 2, closed on frame 3, ends on 7.
bool ShortStrikeEnd(Game& g, int32_t f) {
  if (f == 2) CriticalFlashOn(g);
  if (f == 3) CriticalFlashClose(g);
  return f == 7;
}

// ---- A horizontal slash moving left.
bool Slash(Game& g, const Strike& s) {
  const int32_t y = s.t - 3;
  if (s.f == 1) DrawHitMark(g, {0, 53, 30, 5}, s.m + 2, y, Transfer::Stretched);
  if (s.f == 2) DrawHitMarkSized(g, {0, 48, 45, 5}, s.m - 15, y, 48, 5);
  if (s.f == 3) DrawHitMark(g, {0, 53, 30, 5}, s.m - 26, y, Transfer::Stretched);
  return ShortStrikeEnd(g, s.f);
}

// ---- A diagonal slash moving down-left: small, large, small cell.
bool DiagonalSlash(Game& g, const Strike& s) {
  // Styles 2 and 3 use the first two columns, stretched. Styles 11 to 21 are clipped and step 18
  // and 30 pixels per style, so style 12 uses small x 36 and large x 60.
  SheetCell small{0, 30, 18, 18}, large{0, 0, 30, 30};
  Transfer how = Transfer::Clipped;
  if (s.style == 2 || s.style == 3) {
    how = Transfer::Stretched;
    small.x = s.style == 2 ? 18 : 0;
    large.x = s.style == 2 ? 30 : 0;
  } else {
    small.x = static_cast<int16_t>(18 * (s.style - 10));
    large.x = static_cast<int16_t>(30 * (s.style - 10));
  }
  // One cell per frame at three positions, moving down and to the left across the target's centre.
  if (s.f == 1) DrawHitMark(g, small, s.m + 2, s.t - 22, how);
  if (s.f == 2) DrawHitMark(g, large, s.m - 15, s.t - 15, how);
  if (s.f == 3) DrawHitMark(g, small, s.m - 26, s.t + 6, how);
  return ShortStrikeEnd(g, s.f);
}

// ---- A claw drawn from the top.
bool Claw(Game& g, const Strike& s) {
  const int32_t x = s.m - 16, y = s.t - 24;
  // Frames 1 to 3 reveal 7, 14 and 21 rows of the claw from the top. Frame 4 shows all 48 rows,
  // and frame 5 shows the second cell.
  if (In(s.f, 1, 3)) DrawHitMark(g, {64, 58, 32, static_cast<int16_t>(7 * s.f)}, x, y, Transfer::Stretched);
  if (s.f == 4) DrawHitMark(g, {64, 58, 32, 48}, x, y, Transfer::Stretched);
  if (s.f == 5) DrawHitMark(g, {96, 58, 32, 48}, x, y, Transfer::Stretched);
  if (s.f == 2) CriticalFlashOn(g);
  if (s.f == 3) CriticalFlashClose(g);
  return s.f == 9;
}

// ---- A strike falling onto the target: a column of the sheet unrolled
// downward, then cut away from the top.
bool FallingColumn(Game& g, const Strike& s) {
  // Styles 26 to 29 use 32-wide columns starting at sheet x 128, so style 28 starts at x 192.
  // Styles 32 to 35 use 40-wide columns starting at x 256, so style 33 starts at x 296.
  const bool narrow = s.style <= 29;
  const int32_t w = narrow ? 32 : 40;
  const int32_t x0 = narrow ? 128 + 32 * (s.style - 26) : 256 + 40 * (s.style - 32);
  const int32_t y0 = narrow ? 58 : 48;
  const int32_t left = narrow ? s.m - 16 : s.m - 20;
  const int32_t top = narrow ? s.t - 20 : s.t - 29;
  const int32_t full = narrow ? 40 : 58;
  const auto column = [&](int32_t sy, int32_t h, int32_t y) {
    DrawHitMark(
        g, {static_cast<int16_t>(x0), static_cast<int16_t>(sy), static_cast<int16_t>(w), static_cast<int16_t>(h)},
        left, y, Transfer::Clipped);
  };
  // Frames 1 and 2 unroll 20 and 40 rows, and frames 3 and 4 show the full column. Frames 5 and 6
  // start 20 and 40 rows lower on both sheet and screen, which cuts the top away.
  if (In(s.f, 1, 2)) column(y0, 20 * s.f, top);
  if (In(s.f, 3, 4)) column(y0, full, top);
  if (In(s.f, 5, 6)) column(y0 + 20 * (s.f - 4), 12 * (9 - s.f), top + 20 * (s.f - 4));
  // Narrow styles also show a 15 x 15 cell near the centre on frames 2 to 5, one sheet column per
  // style.
  if (narrow && In(s.f, 2, 5)) {
    DrawHitMark(g, {static_cast<int16_t>(15 * (s.style - 26)), 130, 15, 15}, s.m - 14, s.t - 8, Transfer::Clipped);
  }
  if (s.f == 5) CriticalFlashOn(g);
  if (s.f == 6) CriticalFlashClose(g);
  return s.f == 7;
}

// ---- Four quick hits: a large spark, then a burst, in four places.
bool QuickHits(Game& g, const Strike& s) {
  DrawQuickHits(g, s.f, s.m, s.t);
  Flash(g, s.f, kFlash4And8);
  return s.f == 18;
}

// ---- A volley of twelve missiles from the actor to the target.
bool Volley(Game& g, const Strike& s) {
  static constexpr std::array<std::array<SheetCell, 2>, 3> kCells = {{
      {{{164, 169, 11, 18}, {150, 169, 14, 19}}},
      {{{164, 150, 11, 18}, {150, 150, 14, 19}}},
      {{{189, 188, 11, 18}, {175, 188, 14, 19}}},
  }};
  BattleState& b = g.battle;
  // Only styles 38 to 40 reach this function, and they select rows 0 to 2.
  const auto& cells = kCells[static_cast<size_t>(s.style - 38)];
  const float vx = static_cast<float>(s.m - s.ma) / 50.0f;
  // The vertical step per position is kept in AnimMotionSpan. It is 0 when vx is 0.
  b.AnimMotionSpan = vx != 0 ? static_cast<float>(s.t - s.ta) / 50.0f : 0.0f;
  DisplayState& d = g.display;
  for (int32_t i = 0; i <= 3; ++i) {
    for (int32_t j = -1; j <= 1; ++j) {
      const int32_t gf = 2 * s.f - 5 * i + 5 * j;
      const float line = static_cast<float>(s.ta) + b.AnimMotionSpan * static_cast<float>(gf);
      // This is written before the skip test, so after the loop AnimMotionRate holds the value for
      // i 3, j 1, whatever was drawn.
      b.AnimMotionRate = static_cast<double>(line) + 8 * std::sin(10 * Mod(gf, 12) * 3.141592 / 180);
      // Position gf advances 2 per frame, offset by 5 per i and per j. Only positions 1..50 are
      // drawn, and the slot with i 0, j -1 is never drawn.
      if (gf <= 0 || gf > 50 || i + j == -1) continue;
      const float xf = static_cast<float>(s.ma) + vx * static_cast<float>(gf) + static_cast<float>(5 * j);
      const int32_t x = RoundHalfEven(xf);
      const int32_t y = RoundHalfEven(b.AnimMotionRate - 6 + 15 * j);
      // The parity of i + j picks the narrow or the wide cell.
      const SheetCell& c = cells[static_cast<size_t>(Mod(i + j, 2))];
      BltStretch(d.BackBuffer, x, y, c.w, c.h, d.EffectSheets[0], c.x, c.y, c.w, c.h, 1);
    }
  }
  if (s.f == 5) CriticalFlashOn(g);
  if (s.f == 6) CriticalFlashClose(g);
  return s.f >= 50;
}

// ---- A knock-back without sprites: the target moves 10 pixels and back.
bool KnockBack(Game& g, const Strike& s) {
  // This is a reference into the fighter record. Frames 1 and 2 push the target 10 pixels in
  // total, and frame 20 takes them back, so the shift remains unless frame 20 is drawn.
  int32_t& x = g.battle.FighterRecord.X(s.target);
  if (s.f == 1 || s.f == 2) x += 5;
  if (s.f == 4 || s.f == 8) CriticalFlashOn(g);
  if (s.f == 5 || s.f == 9) CriticalFlashOff(g);
  if (s.f != 20) return false;
  x -= 10;
  return true;
}

// ---- A thrown weapon flying from the actor to the target.
bool ThrownWeapon(Game& g, const Strike& s) {
  BattleState& b = g.battle;
  // ProjectileInFlight is 1 from frame 1 until the frame the weapon is drawn landed.
  if (s.f == 1) b.BattleVars.ProjectileInFlight() = 1;
  const int32_t dx = s.m - s.ma - 9;
  const int32_t dy = s.t - s.ta - 9;
  // Styles 101 and 102 use sheet x 0 and 18.
  const int16_t x0 = static_cast<int16_t>(18 * (s.style - 101));
  const bool leftward = dx < 0;
  // With dx 120 or -120, flight and arrival are both 4. Frames 1 to 4 draw the weapon moving 8
  // pixels a frame; frame 4 turns the flash on and frame 5 closes it, besides the kFlash4And8
  // timing. The strike ends on frame 11.
  const float flight = leftward ? -(static_cast<float>(dx) / 24.0f + 1) : static_cast<float>(dx) / 24.0f - 1;
  const int32_t arrival = leftward ? -(dx / 24) - 1 : dx / 24 - 1;
  if (static_cast<float>(s.f) <= flight) {
    // The weapon in flight. The vertical step is worked out only here, where
    // dx is never 0: with no horizontal distance the weapon lands at once.
    const float vy = static_cast<float>(dy) / std::fabs(static_cast<float>(dx) / 8.0f);
    const int32_t x = leftward ? s.ma - 8 * s.f : s.ma + 8 * s.f;
    const int32_t y = RoundHalfEven(s.ta + 3 + static_cast<double>(vy * static_cast<float>(s.f)));
    DrawHitMark(g, {x0, static_cast<int16_t>(leftward ? 106 : 118), 18, 12}, x, y, Transfer::Stretched);
  } else {
    if (leftward) {
      DrawHitMarkSized(g, {static_cast<int16_t>(x0 + 4), 106, 12, 14}, s.m, s.t - 6, 14, 12);
    } else {
      DrawHitMark(g, {x0, 118, 14, 12}, s.m - 14, s.t - 6, Transfer::Stretched);
    }
    b.BattleVars.ProjectileInFlight() = 0;
  }
  if (s.f == arrival) CriticalFlashOn(g);
  if (s.f == arrival + 1) CriticalFlashClose(g);
  Flash(g, s.f, kFlash4And8);
  return s.f > arrival + 6;
}

// The drawing of each style, with the sound of its first frame.
struct StyleRow {
  int16_t first, last;
  int16_t sound;
  bool (*draw)(Game& g, const Strike& s);  // true on the last frame
};

// Every style in a row's inclusive first..last range uses that row's function, and the row's sound
// plays on frame 1.
constexpr std::array<StyleRow, 16> kStyles = {{
    {0, 0, 193, FourSparks},
    {5, 5, 195, FourSparks},
    {30, 30, 255, EightSparks},
    {1, 1, 149, Slash},
    {6, 6, 300, Slash},
    {46, 46, 255, Slash},
    {2, 3, 129, DiagonalSlash},
    {11, 16, 129, DiagonalSlash},
    {17, 21, 233, DiagonalSlash},
    {4, 4, 133, Claw},
    {26, 29, 231, FallingColumn},
    {32, 35, 129, FallingColumn},
    {36, 37, 194, QuickHits},
    {38, 40, 302, Volley},
    {45, 45, 131, KnockBack},
    {101, 102, 230, ThrownWeapon},
}};

// Linear search; the first matching range wins, and a style in no range gives null.
const StyleRow* RowOf(int32_t style) {
  for (const StyleRow& row : kStyles)
    if (style >= row.first && style <= row.last) return &row;
  return nullptr;
}

}  // namespace

int32_t StrikeStyle(const Game& g, int32_t action) {
  const BattleState& b = g.battle;
  const int32_t actor = b.CurrentAction.Actor();
  int32_t style = 0;
  // Slots 4 to 11 are enemies and 0 to 3 are party members. Any other actor keeps style 0 unless
  // the action is listed.
  if (actor >= 4 && actor <= 11) {
    style = g.db.EnemyTable.StrikeStyleOr0(b.FighterRecord.DataId(actor));
  } else if (actor >= 0 && actor <= 3 && (action == 1 || action == 2)) {
    const auto& pr = g.party.PartyRecord;
    // Action 1 uses the right-hand item and action 2 the left. An empty hand (item 0 or below)
    // keeps style 0.
    const int32_t item = action == 1 ? pr.RightHand(actor) : pr.LeftHand(actor);
    if (item > 0) style = g.db.WeaponGraphicTable.StrikeStyleOr0(g.db.ItemTable.WeaponGraphicOr0(item));
  }
  const auto* row = std::lower_bound(kActionStyles.begin(), kActionStyles.end(), action,
                                     [](const ActionStyle& r, int32_t id) { return r.action < id; });
  if (row != kActionStyles.end() && row->action == action) return row->style;
  return style;
}

bool AttackAnimation01(Game& g, int32_t action, int32_t target, int32_t& frame) {
  // Out-of-range targets and styles with no row return false without writing frame.
  if (target < 0 || target > 11) return false;
  const BattleState& b = g.battle;
  const int32_t actor = b.CurrentAction.Actor();
  const int32_t style = StrikeStyle(g, action);
  const StyleRow* row = RowOf(style);
  if (row == nullptr) return false;
  const int32_t f = frame;
  // The sound and the script step happen on every call made with frame 1.
  if (f == 1) {
    if (action == kScriptStepAction) ++g.battle.BattleVars.ScriptStep();
    PlaySound(g, row->sound);
  }
  // An actor outside 0..11 gives centre 0, 0 for ma and ta.
  const bool actor_known = actor >= 0 && actor <= 11;
  const Strike s{f,
                 style,
                 target,
                 CentreX(g, target),
                 CentreY(g, target),
                 actor_known ? CentreX(g, actor) : 0,
                 actor_known ? CentreY(g, actor) : 0};
  // frame is written only here, and only to 0, when the style's last frame has been drawn.
  if (row->draw(g, s)) frame = 0;
  return true;
}

}  // namespace qrzt
