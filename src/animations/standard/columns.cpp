/*
 * Draws columns that run from the top of the battlefield down to the target's feet, each timed by
 * the frame number from c.F() and ended through EndAt. The bolt effects share BoltColumn and
 * SmallImpact, whose cells swap every frame so they flicker. The twin and great bolts add sparks
 * from timed tables, and a non-zero param to the great bolt can also rewrite the actor's data id
 * through MoveToNamesake.
 */
#include "animations/standard/columns.h"

#include <array>

#include "animations/effect_helpers.h"
#include "animations/standard/battle_talk.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int32_t kSacrificeId = 288;
constexpr int32_t kEnemyRows = 2000;

// The flickering bolt column with its left edge at `left`.
void BoltColumn(EffectContext& c, int32_t left, int32_t foot) {
  // m flips between 0 and 1 each frame, so the two cells trade places (100/125, then 125/100) and
  // the shaft flickers.
  const auto m = static_cast<int16_t>(c.F() % 2);
  DrawSegmentColumn(c, left, 25, {static_cast<int16_t>(100 + 25 * m), 0, 25, 50},
                    {static_cast<int16_t>(125 - 25 * m), 0, 25, 50}, foot, 12);
}

// The small impact at the feet, two cells alternating.
void SmallImpact(EffectContext& c, int32_t left, int32_t foot) {
  c.Cell({150, static_cast<int16_t>(25 * (c.F() % 2)), 25, 25}, left, foot - 25);
}

// A timed cell: frames first..last, source cell, drawn size, place from
// (cx, foot).
struct Spark {
  int16_t first, last;
  SheetCell cell;
  int16_t size, dx, dy;
};

// Each spark shows only on frames first..last, stretched to size x size at (cx + dx, foot + dy);
// the first twin spark is a 25-pixel cell at (cx - 32, foot - 30) on frames 27 to 30.
void DrawSparks(EffectContext& c, const Spark* sparks, size_t count) {
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  for (size_t i = 0; i < count; ++i) {
    const Spark& s = sparks[i];
    if (c.Between(s.first, s.last)) c.Stretch(s.cell, cx + s.dx, foot + s.dy, s.size, s.size);
  }
}

constexpr SheetCell kSparkA = {175, 0, 25, 25}, kSparkB = {175, 25, 25, 25};
constexpr std::array<Spark, 6> kTwinSparks = {{
    {27, 30, kSparkA, 25, -32, -30},
    {31, 32, kSparkB, 25, -32, -30},
    {31, 34, kSparkA, 25, 12, -10},
    {35, 36, kSparkB, 25, 12, -10},
    {34, 37, kSparkA, 25, -12, -25},
    {39, 39, kSparkB, 25, -12, -25},
}};
constexpr std::array<Spark, 6> kGreatSparks = {{
    {25, 28, kSparkB, 25, -32, -30},
    {29, 30, kSparkB, 35, -38, -36},
    {29, 30, kSparkB, 25, 12, -10},
    {31, 32, kSparkB, 35, 6, -16},
    {31, 34, kSparkB, 25, -12, -25},
    {35, 36, kSparkB, 35, -18, -31},
}};

// The swing of the twin bolts: 2, 1, 0, -1, -2, 0, 1, ..., 5, 5, 4, 3, 2.
int32_t Swing(int32_t f) {
  // Frames 1..5 give 2 down to -2, which makes the columns cross; frames 6..11 give 0 up to 5,
  // frames 12..14 give 5, 4, 3, and from frame 15 on it stays 2.
  if (f < 6) return 3 - f;
  if (f < 12) return f - 6;
  if (f < 15) return 17 - f;
  return 2;
}

// The actor moves to the neighbouring enemy id when that id bears its name;
// an id at either end of the enemy table has no such neighbour.
void MoveToNamesake(Game& g, int32_t step) {
  auto& fr = g.battle.FighterRecord;
  const int32_t a = g.battle.CurrentAction.Actor();
  // Only actor slots 0..11 are handled, and both the data id and its neighbour must lie inside the
  // enemy table before the names are compared.
  if (a < 0 || a > 11) return;
  const int32_t d = fr.DataId(a), next = d + step;
  if (d < 0 || d >= kEnemyRows || next < 0 || next >= kEnemyRows) return;
  if (g.db.EnemyTexts.Name(next) != g.db.EnemyTexts.Name(d)) return;
  // With equal names the actor takes the neighbour's id (500 with step +1 becomes 501), and the
  // script step restarts at 0.
  fr.DataId(a) = next;
  g.battle.BattleVars.ScriptStep() = 0;
}

}  // namespace

void LightPillarEffect(EffectContext& c, int32_t) {
  const int32_t f = c.F();
  c.SoundAt(1, 114);
  c.SoundAt(10, 114);
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  c.Cell({50, 150, 25, 6}, cx - 12, foot - 3);
  if (f >= 1 && f <= 36) {
    // The source x moves one pixel per frame through 75..80, so the pillar seems to scroll while
    // it shows on frames 1 to 36.
    const SheetCell texture = {static_cast<int16_t>(75 + f % 6), 150, 18, 50};
    DrawSegmentColumn(c, cx - 12, 25, texture, texture, foot, 10);
  }
  if (c.id == kSacrificeId && c.Between(21, 38)) c.g.frame.MessageText = EffectLine(c.g, kSacrificeId, 0);
  c.EndAt(38);
}

void BoltEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 174);
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  if (c.Between(1, 10)) BoltColumn(c, cx - 12, foot);
  if (c.Between(5, 12)) SmallImpact(c, cx - 12, foot);
  c.EndAt(14);
}

void TwinBoltsEffect(EffectContext& c, int32_t) {
  c.SoundAt(1, 177);
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  const int32_t s = Swing(c.F());
  // The columns sit 3 * s pixels either side of cx - 12: at s = 2 they stand at cx - 18 and cx -
  // 6, and at s = -2 they have swapped sides.
  for (const int32_t left : {cx - 12 - 3 * s, cx - 12 + 3 * s}) {
    if (c.Between(1, 30)) BoltColumn(c, left, foot);
    if (c.Between(3, 33)) SmallImpact(c, left, foot);
  }
  DrawSparks(c, kTwinSparks.data(), kTwinSparks.size());
  c.EndAt(43);
}

void GreatBoltEffect(EffectContext& c, int32_t step) {
  const int32_t f = c.F();
  const auto m = static_cast<int16_t>(f % 2);
  c.SoundAt(1, 177);
  const int32_t cx = c.Cx(), foot = c.Y() + c.H();
  if (c.Between(1, 10)) BoltColumn(c, cx - 12, foot);
  if (c.Between(11, 25)) {
    DrawSegmentColumn(c, cx - 25, 50, {static_cast<int16_t>(150 + 50 * m), 50, 50, 50},
                      {static_cast<int16_t>(150 - 50 * m), 50, 50, 50}, foot, 12);
  }
  if (c.Between(5, 10)) SmallImpact(c, cx - 12, foot);
  // On frames 11..30, even frames draw the small impact and odd frames draw the 50-pixel one.
  if (c.Between(11, 30)) {
    if (m == 0) {
      c.Cell({150, 0, 25, 25}, cx - 12, foot - 25);
    } else {
      c.Cell({200, 50, 50, 50}, cx - 25, foot - 50);
    }
  }
  DrawSparks(c, kGreatSparks.data(), kGreatSparks.size());
  c.EndAt(40);
  // This is called on every frame while step is non-zero, not only once.
  if (step != 0) MoveToNamesake(c.g, step);
}

}  // namespace qrzt
