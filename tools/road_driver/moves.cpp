/*
 * Field moves built on the autopilot's keys and frames. Face turns the leader by holding an arrow
 * only until the facing changes. TalkTo and ExamineAhead use Face before pressing the check key.
 * StepOnto holds an arrow until the party's tile changes, and lets it go whenever something else
 * takes over. The inn helpers walk to the counter and then wait for the rest mode and the quiet
 * morning after it.
 */
#include "moves.h"

#include <vector>

#include "frame/game.h"
#include "frame/modes.h"
#include "path_search.h"
#include "platform/keyboard.h"

namespace qrzt::road {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

void Face(Autopilot& p, Game& g, int vk) {
  // way is 1..4, and any key that is not down, left or right counts as up. (facing + 1) / 2 folds
  // facings 1..8 into those four, so facings 3 and 4 both give 2, left.
  const int way = vk == VkDown ? 1 : vk == VkLeft ? 2 : vk == VkRight ? 3 : 4;  // facing 1..8 in pairs
  const auto facing = [&] { return (g.field.WalkerTable.Facing(0) + 1) / 2 == way; };
  if (facing()) return;
  p.Hold(vk);
  // The arrow is let go as soon as the facing matches, within 30 frames.
  for (int f = 0; f < 30 && !facing(); ++f) p.Frame();
  p.Release(vk);
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  if (!facing()) throw Failure("the leader does not turn (" + p.Where() + ")");
}

void TalkTo(Autopilot& p, Game& g, int x, int y, const std::function<bool()>& done, const std::string& what) {
  struct Side {
    int dx, dy, vk;  // where to stand, and the way to face from there
  };
  static constexpr Side kSides[] = {{0, 1, VkUp}, {-1, 0, VkRight}, {1, 0, VkLeft}, {0, -1, VkDown}};
  const Side* best = nullptr;
  size_t best_steps = 0;
  for (const Side& s : kSides) {
    const int sx = x + s.dx, sy = y + s.dy;
    const bool here = g.play.MapX == sx && g.play.MapY == sy;
    const std::vector<int> keys = PathTo(g, sx, sy);
    // A side counts when the party already stands on it or a path reaches it. Standing there gives
    // an empty path of size 0, so that side wins.
    if (!here && keys.empty()) continue;
    // Strict less-than keeps the earlier side in kSides on a tie, so from below is preferred.
    if (best == nullptr || keys.size() < best_steps) best = &s, best_steps = keys.size();
  }
  if (best == nullptr)
    throw Failure("no side of (" + std::to_string(x) + ", " + std::to_string(y) + ") to speak from (" + p.Where() +
                  ")");
  p.WalkTo(x + best->dx, y + best->dy);
  Face(p, g, best->vk);
  p.Use(best->vk, done, what);
}

void ExamineAhead(Autopilot& p, Game& g, int vk) {
  constexpr int kTries = 4;
  // Only a Failure from Face or Examine is retried, after the field is quiet again. The fourth
  // failure is rethrown, and other exceptions pass straight through.
  for (int tries = 1;; ++tries) {
    p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "the field quiet before examining");
    try {
      Face(p, g, vk);
      p.Examine();
      return;
    } catch (const Failure&) {
      if (tries == kTries) throw;
    }
  }
}

void StepOnto(Autopilot& p, Game& g, int vk) {
  const int x = g.play.MapX, y = g.play.MapY;
  const auto moved = [&] { return g.play.MapX != x || g.play.MapY != y; };
  // While anything other than the idle field runs, the arrow is let go and play goes on until the
  // field is idle or the party has moved; the loop is capped at 600 frames.
  for (int f = 0; f < 600 && !moved(); ++f) {
    if (p.Idle()) {
      p.Hold(vk);
      p.Frame();
    } else {
      p.Release(vk);
      p.Play([&] { return p.Idle() || moved(); }, "a battle before the step");
    }
  }
  // Lets go of the arrow in case it is still held when the loop ends.
  p.Release(vk);
  if (!moved()) throw Failure("a step onto a scene's tile (" + p.Where() + ")");
}

namespace {

void TheNight(Autopilot& p, Game& g) {
  p.Play([&] { return g.frame.GameMode == ModeRest; }, "a night at the inn");
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "the morning");
}

}  // namespace

void StayAtInn(Autopilot& p, Game& g, int x, int y, int vk) {
  p.WalkTo(x, y);
  ExamineAhead(p, g, vk);
  TheNight(p, g);
}

// No check key here: the walk alone onto (x, y) is what opens the stay.
void StayAtInnOnStep(Autopilot& p, Game& g, int x, int y) {
  p.WalkTo(x, y);
  TheNight(p, g);
}

}  // namespace qrzt::road
