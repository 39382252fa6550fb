// The effect groups of animation type 4, one function a group. A group draws
// its part of one frame and returns its end value E, which the closing step
// of the procedure reads; the parameter is the group's per-id value, 0 where
// the group has none.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::creatures {

// One call: the effect's context and the frame number itself, which a few
// groups renumber for the rest of the call (what they leave there is what
// the closing step sees).
struct Call {
  EffectContext& e;
  int32_t& frame;
};

using Group = int32_t (*)(Call& c, int32_t param);

// Angles are turned into radians with this factor.
constexpr double kDegree = 0.01745328888888889;

// Transfers with the colour key: a clipped blit of a w x h cell of `sheet`
// to (x, y), and an unclipped stretch of (sx, sy, sw, sh) onto (x, y, w, h).
void Blit(Call& c, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x,
          int32_t y);
void Stretch(Call& c, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t x,
             int32_t y, int32_t w, int32_t h);
inline const platform::SurfaceRef& Monsters(Call& c, int n) {
  return c.e.g.display.EnemySheets[static_cast<size_t>(n)];
}
inline const platform::SurfaceRef& Effects(Call& c, int n) {
  return c.e.g.display.EffectSheets[static_cast<size_t>(n)];
}
// A fresh random number in [0, 1).
double Rnd(Call& c);
// The battlefield's tint.
void Tint(Call& c, int32_t r, int32_t g, int32_t b);

// Sparks over the target.
int32_t Sparks(Call& c, int32_t);
// Two flyers swoop toward the target, then orbs drain from it to the party.
int32_t DrainingOrbs(Call& c, int32_t);
// Yellow and white flashes.
int32_t Flashes(Call& c, int32_t);
// A blue tint and a swirl of orbs; draws its own creature.
int32_t OrbSwirl(Call& c, int32_t);
// Four light pillars sway across the field; draws its own creature.
int32_t SwayingPillars(Call& c, int32_t);
// An ellipse grows while the creature flies in and out.
int32_t GrowingEllipse(Call& c, int32_t);
// A band with streaks while the creature passes.
int32_t StreakedBand(Call& c, int32_t);
// Nothing of its own; the parameter is E.
int32_t Quiet(Call& c, int32_t end);

// Three bolts crackle from above the creature.
int32_t ThreeBolts(Call& c, int32_t);
// Bolts from three sides and twinkling sparks; ends itself at frame 100.
int32_t BoltsAndSparks(Call& c, int32_t);
// A white spray fanning out; ends itself at frame 75.
int32_t ParticleSpray(Call& c, int32_t);
// The creature charges and pushes the target back.
int32_t ChargeAndPush(Call& c, int32_t);
// The creature drops; the screen and the enemies shake.
int32_t DropAndQuake(Call& c, int32_t);
// The enemies fall at once unless their resistance holds.
int32_t InstantFall(Call& c, int32_t);
// The creature of the instant fall dashes left with its afterimages.
void DashingCreature(Call& c);
// Scrolling dashes and slash sprites on every targetable enemy.
int32_t DashesAndSlashes(Call& c, int32_t);
// Particles, a blinking party and growing bars on the party; the parameter
// picks the particle and the bars (0, 1 or 2).
int32_t PartyBars(Call& c, int32_t variant);
// A blue tint and two flocks.
int32_t TwoFlocks(Call& c, int32_t);
// A red sky of action-picture sprites and a dashing creature.
int32_t RedSky(Call& c, int32_t);
// A blue tint and six streams of action-picture sprites.
int32_t PictureStreams(Call& c, int32_t);

}  // namespace qrzt::creatures
