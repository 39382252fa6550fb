// The fourth chapter's road: through the island's caves to the plant
// monster and its job, the corridor where the flying monster strikes and the
// allies come to help, the crystal room whose quake carries everyone away,
// and the landing beside the kingdom's airship.
#include <functional>
#include <string>

#include "frame/game.h"
#include "frame/modes.h"
#include "platform/keyboard.h"
#include "scripts/story_flags.h"
#include "stretches.h"

namespace qrzt::road {

namespace {

using platform::VkUp;

// One step whose tile starts a long scene, played until done holds.
void StepInto(Autopilot& p, Game& g, int vk, const std::function<bool()>& done, const std::string& what) {
  const int map = g.play.CurrentMapId, x = g.play.MapX, y = g.play.MapY;
  p.Hold(vk);
  for (int f = 0; f < 60 && g.play.CurrentMapId == map && g.play.MapX == x && g.play.MapY == y; ++f) p.Frame();
  p.Release(vk);
  p.Play(done, what, 40000);
}

// Through the island's passages to the plant monster's room: the sprout,
// examined from below, is fought and leaves a job.
void ThePlantMonster(Autopilot& p, Game&) {
  p.Through(11, 15, 715, 14, 27);
  p.Through(33, 35, 717, 37, 38);
  p.Through(43, 11, 721, 20, 31);
  p.Through(8, 16, 722, 12, 22);
  p.WalkTo(12, 13);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return p.Flag(171) == 1 && p.Idle(); }, "the plant monster's scene", 30000);
}

// The corridor: the flying monster, the battle lost, the allies' help; the
// crystal room, whose scene ends on the world map beside the airship.
void TheCrystalRoom(Autopilot& p, Game& g) {
  p.Through(12, 7, 725, 17, 32);
  p.WalkTo(17, 25);
  StepInto(
      p, g, VkUp, [&] { return p.Flag(2003) == 1 && p.Idle(); }, "the corridor's scene");
  p.WalkTo(17, 14);
  StepInto(
      p, g, VkUp, [&] { return g.play.CurrentMapId == 123 && p.Idle() && g.music.WipeStep == 0; },
      "the crystal room and the landing");
}

}  // namespace

void ChapterFour(std::vector<Stretch>& road) {
  road.push_back({"the-plant-monster", ThePlantMonster, [](Checkpoint& c) {
                    c.Map(722, 12, 13);
                    c.Flags({flags::kCaptainReturned, 171});
                    c.Job(27);
                  }});
  road.push_back({"the-crystal-room", TheCrystalRoom, [](Checkpoint& c) {
                    c.Map(123, 40, 24);
                    c.Flags({flags::kCaptainReturned, 171, 2003, 172, flags::kAlliesAway});
                  }});
}

}  // namespace qrzt::road
