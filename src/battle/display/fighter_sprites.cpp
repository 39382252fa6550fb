/*
 * Draws one fighter or one called monster on the back buffer. DrawEnemySprite does most of the
 * work. It snapshots the fighter's record box and may overwrite it with a small changed-form box.
 * It then works out growth, fall stage and bobbing, and either stretches the sheet or splits it
 * into bands. It puts the saved box back before the fall sound and the countdown, so callers find
 * the record as it was. DrawPartySprite records the pose and hands off to DrawMemberSprite.
 * DrawCalledMonsterIdle counts down a timer that packs frames and a monster index, and draws on
 * odd frames.
 */
#include "battle/display/fighter_sprites.h"

#include <array>

#include "battle/battle_state.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int kNoFallColumn = 87;     // EnemyTable: not 0 = the enemy never sinks
constexpr int kWaitsForScript = 988;  // a trait: does not sink before its script starts
constexpr int kChangedFormEnemy = 9;  // the small creature every changed enemy becomes
constexpr int kFallSound = 801;
// Eight bands of 30 rows cover screen rows 0..239 in DrawBands.
constexpr int kBandHeight = 30;

// The enemy row of each called monster 1..13.
constexpr std::array<int32_t, 14> kCalledMonsters = {0,   159, 172, 252, 293, 564, 419,
                                                     544, 241, 206, 381, 368, 509, 735};

// The part of a fighter's record that the changed form rewrites while it draws.
struct SpriteBox {
  // Mirrors the record's DataId, X, Y, Width and Height columns.
  int32_t data, x, y, w, h;
};

// Paired with PutBox: every return in DrawEnemySprite after the snapshot puts the box back, so the
// changed form's rewrite never outlives one draw.
SpriteBox KeepBox(const Game& g, int32_t f) {
  const FighterRecordTable& r = g.battle.FighterRecord;
  return {r.DataId(f), r.X(f), r.Y(f), r.Width(f), r.Height(f)};
}

void PutBox(Game& g, int32_t f, const SpriteBox& b) {
  FighterRecordTable& r = g.battle.FighterRecord;
  r.DataId(f) = b.data;
  r.X(f) = b.x;
  r.Y(f) = b.y;
  r.Width(f) = b.w;
  r.Height(f) = b.h;
}

// The enemy sheet of an enemy row (-1 when it has none).
int32_t SheetOf(const Game& g, int32_t enemy) { return g.db.EnemyTable.Get(enemy, 0) - 1; }

// May give null; each caller skips drawing when it does.
const SurfaceRef* EnemySheet(const Game& g, int32_t s) { return EnemySheetOrNull(g.display, s); }

// The fall stage an enemy drawn in `mode` is at.
int32_t FallStage(const Game& g, int32_t fighter, int32_t mode) {
  // The stage squeezes the sprite: at stage 3 it is drawn 7H/10 tall and pushed down by 3H/10.
  if (mode != EnemyFalling) return 0;
  int32_t f = 0;
  if (g.db.EnemyTable.Get(g.battle.FighterRecord.DataId(fighter), kNoFallColumn) == 0)
    f = g.battle.HitState.FallCounter(fighter);
  // Trait 988 holds the stage at 0 while the battle script is still at step 0.
  if (HasAbility(g, fighter, kWaitsForScript) == 1 && g.battle.BattleVars.ScriptStep() == 0) f = 0;
  return f;
}

// A triangle wave 0..6..0, one step a unit.
int32_t Triangle(int32_t v) {
  // For example, 15 wraps to 3, 9 gives 12 - 9 = 3, and 6 is the peak.
  v %= 12;
  return v > 6 ? 12 - v : v;
}

// The sprite cut into 30-row bands of the screen, shifted alternately left
// and right by k; from k 21 to 99 alternate bands blink.
void DrawBands(Game& g, const SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t x, int32_t y, int32_t w,
               int32_t h, int32_t k) {
  for (int32_t i = 0; i <= 7; ++i) {
    const int32_t top = kBandHeight * i, bottom = top + kBandHeight;
    // Bands the sprite does not reach are skipped.
    if (y + h < top || y >= bottom) continue;
    // When k is from 21 to 99, a band is drawn only while its index plus the frame cycle is even,
    // so neighbouring bands swap each frame.
    if (!(k >= 100 || k <= 20 || (g.frame.FrameCycle + i) % 2 == 0)) continue;
    const int32_t shift = i % 2 == 1 ? k : -k;
    // For y 40 and h 50, band 1 (rows 30..60) takes 20 rows from the sprite's top; band 2 (rows
    // 60..90) takes 30 rows starting 20 rows into the sheet.
    if (y >= top) {
      const int32_t rows = y + h <= bottom ? h : bottom - y;
      BltFastClipped(g.display.BackBuffer, x + shift, y, w, rows, sheet, sx, sy, 1);
    } else {
      const int32_t rows = y + h <= bottom ? y + h - top : kBandHeight;
      BltFastClipped(g.display.BackBuffer, x + shift, top, w, rows, sheet, sx, sy + top - y, 1);
    }
  }
}

// The action countdown over the fighter's box: tens only from 10 up.
void DrawCountdown(Game& g, int32_t fighter) {
  const int32_t counter = g.statuses.FighterStatus(fighter, StatusActionCountdown);
  if (counter <= 0) return;
  // Counter 1..21 shows 1, and 22..41 shows 2 (integer division truncates (counter - 2) / 20).
  const int32_t n = (counter - 2) / 20 + 1;
  const FighterRecordTable& r = g.battle.FighterRecord;
  const int32_t x = r.X(fighter) + r.Width(fighter) / 2, y = r.Y(fighter) + 2;
  DisplayState& d = g.display;
  // Each digit is an 8x8 cell at x 72 + 8 * digit on row 246 of the system sheet.
  if (n / 10 > 0) BltStretch(d.BackBuffer, x + 5, y, 8, 8, d.SystemSheet, 72 + 8 * (n / 10), 246, 8, 8, 1);
  BltStretch(d.BackBuffer, x + 13, y, 8, 8, d.SystemSheet, 72 + 8 * (n % 10), 246, 8, 8, 1);
}

}  // namespace

int32_t GetFighterCenter(const Game& g, int32_t fighter, int32_t axis) {
  const FighterRecordTable& r = g.battle.FighterRecord;
  // Adds the record column `axis` to half of column axis + 2, the size on that axis.
  return r.Get(fighter, axis) + r.Get(fighter, axis + 2) / 2;
}

// Slots outside 0..11 are ignored before the pose is recorded.
void DrawPartySprite(Game& g, int32_t fighter, int32_t x, int32_t y, int32_t pose) {
  if (fighter < 0 || fighter > 11) return;
  g.battle.FighterFlags.Pose(fighter) = static_cast<int16_t>(pose);
  DrawMemberSprite(g, fighter, x, y, pose);
}

void DrawEnemySprite(Game& g, int32_t fighter, int32_t x, int32_t y, int32_t mode) {
  if (fighter < 0 || fighter > 11) return;
  BattleState& b = g.battle;
  FighterRecordTable& r = b.FighterRecord;
  int32_t s = SheetOf(g, r.DataId(fighter));
  b.FighterFlags.Pose(fighter) = static_cast<int16_t>(mode);
  // Subtracting dx and dy later places the box at (x, y), while keeping any offset the changed
  // form gives it from the original box.
  const int32_t dx = r.X(fighter) - x, dy = r.Y(fighter) - y;
  // Acting adds one growth step unless column 0 of the current action's row is 3.
  const int32_t g1 = mode == EnemyActing && g.db.ActionTable.Get(b.CurrentAction.ActionId(), 0) != 3 ? 1 : 0;
  const int32_t f = FallStage(g, fighter, mode);
  // The pose is already recorded, so a party slot keeps it even though nothing is drawn.
  if (fighter < 4) return;
  const int32_t growth = b.FighterFlags.Growth(fighter);
  // Each step widens the sprite by 8 px and moves it 4 px left and up; growth 20003 while acting
  // gives e 4, so 32 px wider.
  const int32_t e = g1 + (growth > 20000 ? growth - 20000 : 0);

  const SpriteBox kept = KeepBox(g, fighter);
  // Centred on the old box and standing on its bottom edge, drawn from sheet 0.
  if (g.statuses.FighterStatus(fighter, StatusChangedForm) > 0) {
    r.DataId(fighter) = kChangedFormEnemy;
    r.X(fighter) = kept.x + kept.w / 2 - 8;
    r.Y(fighter) = kept.y + kept.h - 15;
    r.Width(fighter) = 15;
    r.Height(fighter) = 15;
    s = 0;
  }
  const int32_t X = r.X(fighter), Y = r.Y(fighter), W = r.Width(fighter), H = r.Height(fighter);
  const int32_t sx = g.db.EnemyTable.Get(r.DataId(fighter), 1), sy = g.db.EnemyTable.Get(r.DataId(fighter), 2);
  const SurfaceRef* sheet = EnemySheet(g, s);
  SurfaceRef& back = g.display.BackBuffer;
  const int16_t blink = b.FighterFlags.HitBlink(fighter);

  if (g.statuses.FighterStatus(fighter, StatusShrunk) > 0) {
    // The shrunk form: half size, no bands, no fall sound, no countdown.
    if (sheet) {
      if (f == 0) {
        // With e 0 the half-size sprite sits at W/4 and H/4, inside the full box.
        BltStretch(back, X - dx + (W - 4 * e) / 4, Y - dy + (H - 4 * e) / 4, (W + 8 * e) / 2, (H + 8 * e) / 2,
                   *sheet, sx, sy, W, H, 1);
      } else {
        BltStretch(back, X - dx + (W - 4 * e) / 4, Y - dy + ((H * f * 4) / 10) / 4, W / 2,
                   ((H * (10 - f)) / 10 + 8 * e) / 2, *sheet, sx, sy, W, H, 1);
      }
    }
    PutBox(g, fighter, kept);
    return;
  }
  if (blink == 0 && sheet) {
    int32_t a = 0, bob = 0;
    // Only battle kinds 4 and 5 bob. The wave moves every 5 frames, is shifted by 2 per slot, and
    // the vertical wave runs 4 steps ahead.
    if (b.BattleKind == 4 || b.BattleKind == 5) {
      bob = Triangle(2 * fighter + g.frame.FrameCycle / 5);
      a = Triangle(2 * fighter + g.frame.FrameCycle / 5 + 4);
    }
    BltStretch(back, X - dx - 4 * e + bob, Y - dy + (H * f) / 10 - 4 * e + a, W + 8 * e,
               (H * (10 - f)) / 10 + 8 * e, *sheet, sx, sy, W, H, 1);
  } else if (blink >= 20001 && blink <= 22001 && sheet) {
    DrawBands(g, *sheet, sx, sy, X, Y, W, H, blink - 20000);
  }
  PutBox(g, fighter, kept);
  // Needs a draw on exactly stage 3 (plain) or stage 8 (blink 20001..20100).
  if ((blink == 0 && f == 3) || (blink >= 20001 && blink <= 20100 && f == 8)) PlaySound(g, kFallSound);
  DrawCountdown(g, fighter);
}

void DrawCalledMonster(Game& g, int32_t index, int32_t cx, int32_t cy) {
  if (index < 1 || index > 13) return;
  // Entry 0 is never read, because index 0 was rejected above.
  const int32_t row = kCalledMonsters[static_cast<size_t>(index)];
  const EnemyData& t = g.db.EnemyTable;
  const SurfaceRef* sheet = EnemySheet(g, t.Sheet(row) - 1);
  if (!sheet) return;
  const int32_t w = t.SpriteRect(row, 2), h = t.SpriteRect(row, 3);
  BltFastClipped(g.display.BackBuffer, cx - w / 2, cy - h / 2, w, h, *sheet, t.SpriteRect(row, 0),
                 t.SpriteRect(row, 1), 1);
}

void DrawCalledMonsterIdle(Game& g) {
  BattleState& b = g.battle;
  if (b.CurrentAction.ActionId() == 21 || b.FighterRecord.DataId(4) == 795) return;
  int32_t& timer = b.BattleVars.CalledMonsterTimer();
  const int32_t t = timer;
  // Timer 503 draws monster 3 and leaves 403. Timer 103 draws monster 3 and leaves 0, because 3 <
  // 100, and 0 then draws nothing.
  timer = t - 100 < 100 ? 0 : t - 100;
  // Drawing only on odd frames makes it blink.
  if (g.frame.FrameCycle % 2 == 1) DrawCalledMonster(g, t % 100, 95, 95);
}

}  // namespace qrzt
