// The monster pages: a monster's page opens, its picture shows up over the
// battlefield while the party blinks out, and the monster acts.
#include <algorithm>
#include <array>
#include <string_view>

#include "animations/effect_drawing.h"
#include "animations/enemy_specials/type8_groups.h"
#include "battle/rules/queue/availability.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"

namespace qrzt::enemy_specials {

namespace {

// A page's picture and windows; the picture is at (x, y), or at that offset
// from the actor's corner when `by_actor` is set.
struct Page {
  // sheet indexes the display's EnemySheets; sx, sy, w and h cut the picture's cell out of that
  // sheet.
  int16_t id, sheet, sx, sy, w, h, x, y;
  bool by_actor;
  int16_t shown_last;               // the picture shows on frames 10..shown_last
  int16_t close_first, close_last;  // the closing blink, 0 0 for none
  // opens is the caption before frame 20 and technique from frame 20 on; OpenPage writes one of
  // them into the message text every frame.
  std::string_view opens, technique;
};

// Looked up by id through PageOf. With no shift, page 1429 shows its picture on frames 10 to 59
// and blinks the party on frames 4 to 13 and again on 61 to 70. The two actor-anchored pages have
// no closing blink.
constexpr std::array kPages = std::to_array<Page>({
    {1428, 4, 120, 430, 90, 50, 180, 100, false, 75, 73, 82, "「ヒカリムシ」のページが開いた！", "　　ひかりの輪"},
    {1429, 6, 240, 160, 48, 40, 220, 100, false, 59, 61, 70, "「コガネドリ」のページが開いた！", "　　こがねの雨"},
    {1430, 3, 380, 210, 50, 50, -50, -5, true, 49, 0, 0, "「モリノヌシ」のページが開いた！", "　　いやしの木の葉"},
    {1431, 7, 100, 300, 100, 100, 180, 60, false, 50, 45, 54, "「ツルギノレイ」のページが開いた！", "　　千の剣"},
    {1432, 2, 420, 391, 16, 16, -16, 5, true, 49, 0, 0, "「ホシノコ」のページが開いた！", "　　ほしくずの恵み"},
    {1433, 0, 380, 150, 35, 35, 200, 105, false, 39, 45, 54, "「ハリネズミ」のページが開いた！", "　　千本針"},
    {1434, 5, 450, 260, 50, 50, 190, 80, false, 49, 45, 54, "「カマキリ」のページが開いた！", "　　めった突き"},
});

constexpr std::string_view kMoneyDoubled = "戦いで得るお金が２倍になった！";

const Page& PageOf(int32_t id) {
  const auto* p = std::find_if(kPages.begin(), kPages.end(), [id](const Page& q) { return q.id == id; });
  // An id missing from the table gets the first page instead of an error, so its picture and
  // captions are those of 1428.
  return p != kPages.end() ? *p : kPages[0];
}

bool IsSlot(int32_t s) { return s >= 0 && s <= 11; }

// The level stat, rounded half to even. A slot outside 0 to 11 counts as level 0, which gives
// NeedleBursts a single burst.
int32_t Level(const Game& g, int32_t s) { return IsSlot(s) ? RoundHalfEven(GetFighterStat(g, s, StatLevel)) : 0; }

// The steps every page takes before its own effect: the caption, the
// monster's picture and the party's blink. `shift` moves the picture's last
// frame and the closing blink later by that many frames.
void OpenPage(EffectContext& e, int32_t shift = 0) {
  Game& g = e.g;
  const Page& p = PageOf(e.id);
  const int32_t f = e.F();
  // Written on every frame, so the caption follows the page even if something else changed the
  // text in between.
  g.frame.MessageText = std::string(f < 20 ? p.opens : p.technique);
  // Page 1429 swaps its technique caption for the money line from frame 40 on; the other pages
  // keep the caption set above.
  if (p.id == 1429 && f >= 40) g.frame.MessageText = std::string(kMoneyDoubled);
  // The shift stretches or cuts the picture's window. NeedleBursts with three bursts shows page
  // 1433 until frame 39 plus 45, which is 84, and a failed Stabbing shows page 1434 only until
  // frame 29.
  if (e.Between(10, p.shown_last + shift)) {
    const int32_t actor = e.Actor();
    // Actor-anchored pages fall back to the bare offsets when the actor is not a slot. With the
    // actor's corner at x 200, page 1432 is drawn at x 184.
    const int32_t x = p.by_actor && IsSlot(actor) ? FX(g, actor) + p.x : p.x;
    const int32_t y = p.by_actor && IsSlot(actor) ? FY(g, actor) + p.y : p.y;
    BlitCell(g, g.display.EnemySheets[static_cast<size_t>(p.sheet)], p.sx, p.sy, p.w, p.h, x, y);
  }
  // A page with no closing blink also skips the opening one, so its party never blinks.
  if (p.close_last == 0) return;
  // Odd frames hide the party and even frames show it. The opening blink ends on frame 13, which
  // is odd, so this function leaves the party hidden until the closing blink. With no shift every
  // listed close_last is even, so the party ends shown.
  if (e.Between(4, 13) || e.Between(p.close_first + shift, p.close_last + shift))
    g.battle.BattleVars.HidePartySprites() = f % 2 == 1 ? 1 : 0;
}

// A slot counts as standing when it is not marked absent and still has HP.
bool StandsOnTheField(const Game& g, int32_t s) {
  return g.battle.FighterFlags.Absent(s) <= 0 && g.battle.FighterRecord.Hp(s) > 0;
}

}  // namespace

void RingOfSparks(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  // The targetable enemies are marked once, on frame 1, so the ring stays on the same enemies for
  // the whole animation.
  if (e.At(1)) {
    ClearAnimWork(g);
    for (int32_t s = 4; s <= 11; ++s)
      if (IsTargetable(g, s) == 1) work[static_cast<size_t>(s)] = 1;
  }
  OpenPage(e);
  for (int32_t k : {22, 32, 42}) e.SoundAt(k, 179);
  // The sparks light up clockwise from the upper left, one a frame.
  constexpr int16_t kDx[8] = {-20, 0, 20, 30, 20, 0, -20, -30};
  constexpr int16_t kDy[8] = {-20, -30, -20, 0, 20, 30, 20, 0};
  for (int32_t s = 4; s <= 11; ++s) {
    if (work[static_cast<size_t>(s)] != 1) continue;
    // The fighter is redrawn first so the sparks land on top of it.
    RedrawFighter(g, s);
    for (int32_t k = 0; k < 8; ++k) {
      // Spark k lights on frame 23 plus k and lives 29 frames, and its cell moves 20 pixels right
      // every ten frames of age. At frame 40 spark 3 is 15 frames old, so it is drawn from column
      // 320, 30 pixels right of the centre.
      const int32_t age = e.F() - 22 - k;
      if (age < 1 || age > 29) continue;
      // The 20-pixel cell is centred on the enemy's centre before the spark's offset is added.
      BlitCell(g, g.display.EffectSheets[0], 300 + 20 * (age / 10), 400, 20, 20, FCX(g, s) - 10 + kDx[k],
               FCY(g, s) - 10 + kDy[k]);
    }
  }
  e.EndAt(88);
}

void CoinRain(EffectContext& e, int32_t) {
  Game& g = e.g;
  OpenPage(e);
  const int32_t f = e.F();
  // Eleven coins stand 21 pixels apart from x 50, and the source row flips between 70 and 76 each
  // frame.
  for (int32_t k = 0; k <= 10; ++k) {
    if (e.Between(25, 45)) {
      // Falling 7 pixels a frame from y 12, the coins reach y 152 on frame 45 and then rest at y
      // 159 through frame 60.
      BlitCell(g, g.display.EffectSheets[0], 344, 70 + 6 * (f % 2), 6, 6, 50 + 21 * k, 12 + 7 * (f - 25));
    } else if (e.Between(46, 60)) {
      BlitCell(g, g.display.EffectSheets[0], 344, 70 + 6 * (f % 2), 6, 6, 50 + 21 * k, 159);
    }
  }
  e.EndAt(71);
}

void FallingLeaves(EffectContext& e, int32_t) {
  Game& g = e.g;
  OpenPage(e);
  e.SoundAt(21, 248);
  constexpr int16_t kAside[8] = {0, 5, 0, -5, 0, -5, 0, 5};
  const int32_t f = e.F();
  for (int32_t m = 0; m <= 3; ++m) {
    if (!StandsOnTheField(g, m)) continue;
    for (int32_t k = 0; k < 8; ++k) {
      // Leaf k starts on frame 21 plus 2k and falls 2 pixels a frame for 19 frames, drifting right
      // when k is even and left when it is odd. At frame 30 leaf 2 is 6 frames old, so it sits 6
      // pixels right and at FY plus 2.
      const int32_t t = f - 20 - 2 * k;
      if (t < 1 || t > 19) continue;
      const int32_t drift = k % 2 == 0 ? t : -t;
      // Each leaf cycles through five cells every three frames, offset by its own start, and takes
      // the row of its parity.
      BlitCell(g, g.display.EffectSheets[3], 16 * (((f + 2 * k) / 3) % 5), 16 * (k % 2), 16, 16,
               FX(g, m) + FW(g, m) / 2 + kAside[k] + drift, FY(g, m) + 2 * t - 10);
    }
  }
  e.EndAt(60);
}

void SwordSlashes(EffectContext& e, int32_t) {
  Game& g = e.g;
  OpenPage(e);
  e.SoundAt(15, 150);
  const platform::SurfaceRef& hits = g.display.HitSheet;
  for (int32_t s = 4; s <= 11; ++s) {
    if (!StandsOnTheField(g, s)) continue;
    const int32_t cx = FCX(g, s), cy = FCY(g, s);
    // Frames 16 to 39 flash a blade over every standing enemy, flipping between two cells each
    // frame.
    if (e.Between(16, 39)) BlitCell(g, g.display.EffectSheets[3], 0, 49 * (e.F() % 2), 32, 49, cx - 16, cy - 30);
    if (e.At(41)) {
      // Played inside the loop, so it sounds once for each standing enemy.
      e.Sound(129);
      StretchCell(g, hits, 18, 30, 18, 18, cx + 2, cy - 22, 18, 18);
    }
    if (e.At(42)) StretchCell(g, hits, 30, 0, 30, 30, cx - 15, cy - 15, 30, 30);
    if (e.At(43)) StretchCell(g, hits, 18, 30, 18, 18, cx - 26, cy + 6, 18, 18);
  }
  e.EndAt(55);
}

void PartySparkles(EffectContext& e, int32_t) {
  Game& g = e.g;
  OpenPage(e);
  e.SoundAt(10, 245);
  e.SoundAt(21, 102);
  const int32_t f = e.F();
  // Each sparkle draws its two offsets on every frame, drawn or not.
  for (int32_t m = 0; m <= 3; ++m) {
    if (!StandsOnTheField(g, m)) continue;
    for (int32_t wave = 0; wave < 2; ++wave) {
      for (int32_t k = 0; k < 3; ++k) {
        // Twelve random draws are made per standing member per frame: two for each of six sparkles
        // in two waves.
        const int32_t rx = e.Random(50), ry = e.Random(50);
        const int32_t x = FX(g, m) + FW(g, m) / 2 - 25 + rx;
        if (wave == 0 && e.Between(21, 27)) {
          // The first wave, near the member's middle, steps through four cells, one every two
          // frames, on frames 21 to 27. The second wave sits near the feet on frames 24 to 31.
          StretchCell(g, g.display.EffectSheets[0], 200, 12 * ((f - 20) / 2), 12, 12, x,
                      FY(g, m) + FH(g, m) / 2 - 25 + ry, 12, 12);
        }
        if (wave == 1 && e.Between(24, 31)) {
          StretchCell(g, g.display.EffectSheets[0], 200, 12 * ((f - 24) / 2), 12, 12, x,
                      FY(g, m) + FH(g, m) - 25 + ry, 12, 12);
        }
      }
    }
  }
  e.EndAt(50);
}

void NeedleBursts(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  // One burst for every ten levels of the actor, ten at most.
  const int32_t n = std::min(Level(g, e.Actor()) / 10 + 1, 10);
  if (e.At(1)) {
    ClearAnimWork(g);
    // Each burst picks one targetable enemy at random, repeats allowed, and adds 1000 to its hit
    // amount, so an enemy picked twice gains 2000. The picks are kept in work 1 to n.
    for (int32_t i = 1; i <= n; ++i) {
      int32_t c = 0;
      for (int32_t s = 4; s <= 11; ++s) c += IsTargetable(g, s) == 1 ? 1 : 0;
      const int32_t r = e.Random(c);
      for (int32_t s = 4, counted = 0; s <= 11; ++s) {
        if (IsTargetable(g, s) != 1) continue;
        if (counted++ == r) {
          work[static_cast<size_t>(i)] = s;
          g.battle.HitState.Amount(s) += 1000;
          break;
        }
      }
    }
  }
  // The page's picture and closing blink move 15 frames later for each burst.
  OpenPage(e, 15 * n);
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t s = work[static_cast<size_t>(i)];
    if (!IsSlot(s)) continue;
    // Burst i begins on frame 26 plus 15i. p is its own time, and it sounds on its first and
    // fifteenth frames.
    const int32_t p = e.F() - 25 - 15 * i;
    if (p == 1 || p == 15) e.Sound(220);
    // The needles spread up and down with the enemy's height.
    const double q = (FH(g, s) + 5) / 20.0;
    constexpr int16_t kRows[8] = {5, -5, 10, 0, -4, 3, -12, 2};
    for (int32_t a = 0; a < 2; ++a) {
      for (int32_t b = 0; b < 8; ++b) {
        // Needle b of volley a starts b plus 10a frames late and moves 10 pixels left each frame.
        // It is drawn from 80 right of the centre to 10 left of it.
        const int32_t u = p - b - 10 * a;
        if (u < -3 || u > 6) continue;
        BlitCell(g, g.display.EffectSheets[0], 32, 157, 17, 7, FCX(g, s) + 50 - 10 * u,
                 FCY(g, s) + RoundHalfEven(kRows[b] * q));
      }
    }
  }
  // Four bursts end at frame 120.
  e.EndAt(15 * n + 60);
}

void Stabbing(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  if (e.At(1)) {
    ClearAnimWork(g);
    // work 10 keeps the roll; it succeeds when the scaled random value is at most the actor's
    // level.
    const double r = RandomTimes(g.rnd, 100);
    work[10] = r <= Level(g, e.Actor()) ? 1 : 0;
  }
  if (work[10] != 1) {
    // A failed roll: a shorter showing, and the hit counts as evaded.
    OpenPage(e, -20);
    // Zeroed on every frame of the failed showing, so no damage lands.
    g.battle.HitState.Amount(e.target) = 0;
    if (e.At(40)) {
      e.End();
      g.battle.HitState.Outcome(e.target) = OutcomeEvaded;
    }
    return;
  }
  OpenPage(e);
  const platform::SurfaceRef& hits = g.display.HitSheet;
  // All sixteen strikes reroll their spot every frame into work j and j plus 3, with j being s
  // modulo 3, so each cell of a streak lands somewhere new.
  for (int32_t s = 0; s <= 15; ++s) {
    const size_t j = static_cast<size_t>(s % 3);
    work[j] = RoundHalfEven(RandomTimes(g.rnd, e.W()) + e.X() - 10);
    work[j + 3] = RoundHalfEven(RandomTimes(g.rnd, e.H()) + e.Y());
    const int32_t px = work[j], py = work[j + 3];
    // Strike s draws its three cells on frames 20 plus 2s to 22 plus 2s, so neighbouring strikes
    // overlap and the last one ends on frame 52.
    if (e.At(2 * s + 20)) {
      e.Sound(149);
      StretchCell(g, hits, 0, 53, 30, 5, px + 2, py - 3, 30, 5);
    }
    if (e.At(2 * s + 21)) StretchCell(g, hits, 0, 48, 45, 5, px - 15, py - 3, 48, 5);
    if (e.At(2 * s + 22)) StretchCell(g, hits, 0, 53, 30, 5, px - 26, py - 3, 30, 5);
  }
  e.EndAt(60);
}

}  // namespace qrzt::enemy_specials
