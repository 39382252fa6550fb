/*
 * Draws one frame of a type-4 creature effect. AttackAnimation04 finds the action's Row in kRows
 * by binary search and wraps the game and the caller's frame counter in an EffectContext and a
 * Call. It then runs the row's group, which draws and returns the end value E. Next it draws the
 * row's creature on the frames CreatureShows allows, and resets the counter at E + 10. Blit,
 * Stretch, Rnd and Tint give the groups the back buffer, the random source and the battle flash
 * colour.
 */
#include "animations/enemy_specials/type4.h"

#include <algorithm>
#include <array>

#include "animations/enemy_specials/type4_groups.h"
#include "frame/random.h"

namespace qrzt {

namespace creatures {

void Blit(Call& c, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x,
          int32_t y) {
  BltFastClipped(c.e.g.display.BackBuffer, x, y, w, h, sheet, sx, sy, 1);
}

void Stretch(Call& c, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t x,
             int32_t y, int32_t w, int32_t h) {
  BltStretch(c.e.g.display.BackBuffer, x, y, w, h, sheet, sx, sy, sw, sh, 1);
}

double Rnd(Call& c) { return RandomTimes(c.e.g.rnd, 1); }

void Tint(Call& c, int32_t r, int32_t g, int32_t b) {
  // Only the upper bound is clamped: PictureStreams on frame 30 asks for blue 10 * 30 + 1 = 301,
  // which becomes 255.
  c.e.g.battle.BattleFlashColor =
      static_cast<int32_t>(platform::Rgb(std::min(r, 255), std::min(g, 255), std::min(b, 255)));
}

}  // namespace creatures

namespace {

using namespace creatures;

// The creature picture of the closing step, drawn on the frames it shows.
using Creature = void (*)(Call& c, int32_t end);

void Sprites(Call& c, int32_t) {
  const int32_t f = c.frame;
  // o picks one of two 60-pixel cells: inside frames 20 to 59 the pose at 180 shows when f / 2 is
  // odd, so frames 22 and 23 use 180 and 24 and 25 use 240; elsewhere it stays at 240.
  const int32_t o = f >= 20 && f < 60 && (f / 2) % 2 == 1 ? 0 : 60;
  Stretch(c, Monsters(c, 2), 180 + o, 0, 60, 60, 210, 83, 60, 60);
}
void Flasher(Call& c, int32_t) { Stretch(c, Monsters(c, 4), 360, 70, 40, 50, 220, 90, 40, 50); }
void Thunderer(Call& c, int32_t) { Stretch(c, Monsters(c, 0), 100, 230, 70, 80, 210, 70, 70, 80); }
void Charger(Call& c, int32_t) {
  if (c.frame < 10) Blit(c, Monsters(c, 3), 0, 320, 100, 160, 230, 20);
}
void Dropper(Call& c, int32_t end) {
  // Only past E, so it appears only while blinking out, on the odd frames E + 1 to E + 9.
  if (c.frame > end) Blit(c, Monsters(c, 3), 160, 360, 80, 80, 200, 70);
}
void Slasher(Call& c, int32_t) { Blit(c, Monsters(c, 4), 380, 370, 75, 100, 210, 56); }
void Dasher(Call& c, int32_t) { DashingCreature(c); }
void Flockmaster(Call& c, int32_t) { Stretch(c, Monsters(c, 0), 300, 0, 100, 100, 210, 63, 100, 100); }
void Streamer(Call& c, int32_t) { Blit(c, Monsters(c, 8), 130, 0, 130, 120, 180, 50); }
void Sprayer(Call& c, int32_t) { Blit(c, Monsters(c, 2), 180, 470, 60, 60, 220, 80); }
void Giant(Call& c, int32_t) { Blit(c, Monsters(c, 9), 120, 0, 120, 120, 180, 40); }
void Sparker(Call& c, int32_t) { Blit(c, Monsters(c, 3), 100, 240, 60, 80, 220, 60); }

struct Row {
  int16_t id;
  Group group;
  // Handed to the group; Quiet takes it as E itself (100 for 165, 50 for 172), PartyBars as its
  // variant.
  int32_t param;
  Creature creature;  // nullptr: no creature in the closing step
};

// Every id of the family with its group, by rising id.
// clang-format off
constexpr std::array kRows = std::to_array<Row>({
    {155, Sparks, 0, Sprites},
    {156, DrainingOrbs, 0, nullptr},
    {157, Flashes, 0, Flasher},
    {158, OrbSwirl, 0, nullptr},
    {159, SwayingPillars, 0, nullptr},
    {160, ThreeBolts, 0, Thunderer},
    {161, GrowingEllipse, 0, nullptr},
    {162, StreakedBand, 0, nullptr},
    {163, ChargeAndPush, 0, Charger},
    {164, DropAndQuake, 0, Dropper},
    {165, Quiet, 100, nullptr},
    {166, DashesAndSlashes, 0, Slasher},
    {167, PartyBars, 0, nullptr},
    {168, InstantFall, 0, Dasher},
    {169, TwoFlocks, 0, Flockmaster},
    {170, RedSky, 0, nullptr},
    {171, PictureStreams, 0, Streamer},
    {172, Quiet, 50, nullptr},
    {901, ParticleSpray, 0, Sprayer},
    {905, Quiet, 100, Giant},
    {906, BoltsAndSparks, 0, Sparker},
    {1331, PartyBars, 1, nullptr},
    {1332, PartyBars, 2, nullptr},
});
// clang-format on

constexpr bool Sorted() {
  for (size_t i = 1; i < kRows.size(); ++i)
    if (kRows[i - 1].id >= kRows[i].id) return false;
  return true;
}
static_assert(Sorted(), "one row per id, by rising id");

const Row* FindRow(int32_t id) {
  const auto it =
      std::lower_bound(kRows.begin(), kRows.end(), id, [](const Row& r, int32_t v) { return r.id < v; });
  // lower_bound gives the first row with id >= action; only an exact match counts, so 900 lands on
  // 901 and yields nullptr.
  return it != kRows.end() && it->id == id ? &*it : nullptr;
}

// The creature blinks in on the odd frames below 10, stands from 11 to
// E - 1 and blinks out on the odd frames after E.
bool CreatureShows(int32_t f, int32_t end) {
  const bool odd = f % 2 != 0;
  // With E = 60: frames 1, 3, ..., 9 show, then every frame from 11 to 59, then 61, 63, ..., 69;
  // frames 10 and 60 never show.
  return (f < 10 && odd) || (end < f && f < end + 10 && odd) || (10 < f && f < end);
}

}  // namespace

bool AttackAnimation04(Game& g, int32_t action, int32_t target, int32_t& frame) {
  // An id that no group lists keeps the end value 0: it draws nothing and
  // closes at frame 10 like any other.
  int32_t end = 0;
  if (const Row* row = FindRow(action)) {
    EffectContext e(g, action, target, frame);
    // frame is held by reference, so a group that renumbers c.frame changes what CreatureShows and
    // the end test below read.
    Call c{e, frame};
    end = row->group(c, row->param);
    // Drawn after the group, so the creature lies over the group's sprites.
    if (row->creature && CreatureShows(frame, end)) row->creature(c, end);
  }
  // Runs whether or not a row was found.
  if (frame == end + 10) {
    frame = 0;
    g.battle.BattleVars.HidePartySprites() = 0;
    g.battle.BattleFlashColor = 0;
    g.battle.BattleVars.GifOverride() = 0;
  }
  return true;
}

}  // namespace qrzt
