// The sixth chapter: the past world. The passage below the lost land takes
// the ship along to the deck, the flying beast and the crash; across the
// past world's field into the guardian's cave and down to its guardian;
// and north to where the airship rests.
#include "frame/game.h"
#include "frame/state.h"
#include "platform/keyboard.h"
#include "stretches.h"

namespace qrzt::road {

// The world travel of the fifth chapter's second part.
void Travel(Autopilot& p, Game& g, int sector, int x, int y);
void Land(Autopilot& p, Game& g);

namespace {

using platform::VkUp;

// East to the lost land, down beside the great object and into the
// passage beneath it: the deck's scene, the
// beast's battle, the crash and the landing on the past world's field.
void ThePassage(Autopilot& p, Game& g) {
  Travel(p, g, 150, 61, 45);
  Land(p, g);
  p.WalkTo(62, 45);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return g.play.CurrentMapId == 1030; }, "the passage takes the ship along");
  p.Play([&] { return p.At(1001, 13, 29); }, "the beast, the crash and the field", 40000);
}

// Across the field and down the guardian's cave to its chamber: the laugh,
// the guardian's battle and its seal token; north to the airship's resting
// place, and out onto the field below the airship.
void TheGuardiansCave(Autopilot& p, Game& g) {
  p.Through(84, 50, 1015, 5, 6);
  p.Through(44, 15, 1016, 32, 13);
  p.Through(28, 48, 1017, 39, 29);
  p.Through(41, 19, 1018, 33, 13);
  p.Through(3, 15, 1019, 6, 4);
  p.WalkTo(20, 13);
  p.WalkTo(20, 12);
  p.Play([&] { return p.Idle() && p.Flag(88) == 1; }, "the laugh");
  p.WalkTo(20, 11);
  p.WalkTo(20, 10);
  p.Play([&] { return p.Idle() && p.Flag(90) == 1; }, "the guardian's battle and its token", 30000);
  p.Through(20, 2, 1024, 13, 20);
  p.WalkTo(13, 12);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(1001, 86, 47); }, "out onto the field below the airship", 6000);
  (void)g;
}

}  // namespace

void ChapterSix(std::vector<Stretch>& road) {
  road.push_back({"the-passage", ThePassage, [](Checkpoint& c) {
                    c.Map(1001, 13, 29);
                    c.Flags({218, 11, 22});
                  }});
  road.push_back({"the-guardians-cave", TheGuardiansCave, [](Checkpoint& c) {
                    c.Map(1001, 86, 47);
                    c.Flags({218, 11, 22, 88, 90, 95});
                  }});
}

}  // namespace qrzt::road
