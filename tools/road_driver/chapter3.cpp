// The third chapter's road: in the military kingdom, the king's first
// audience, the laboratory with its
// armoured corps and its doctor, out by the castle's back garden, and the
// king's second audience, which sends the party to an island in the south.
#include <functional>
#include <string>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "platform/keyboard.h"
#include "shared_routes.h"
#include "stretches.h"

namespace qrzt::road {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// The king's tile, faced from below, and the audience it plays.
void SpeakToTheKing(Autopilot& p, const std::function<bool()>& done, const std::string& what) {
  p.WalkTo(15, 11);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return done() && p.Idle(); }, what, 30000);
}

// Up the town to the castle gate, through the courtyard to the king, whose
// first audience opens the laboratory.
void TheFirstAudience(Autopilot& p, Game&) {
  Follow(p, kIntoTheWarCourtyard);
  Follow(p, kIntoTheWarThroneRoom);
  SpeakToTheKing(
      p, [&] { return p.Flag(flags::kLabOpen) == 1; }, "the first audience");
  Follow(p, Reversed(kIntoTheWarThroneRoom, 696));
}

// Into the laboratory, through its entrance hall and passage to the hall of
// the armoured corps, whose second is fought; the captain's fragment gives
// a job.
void TheArmouredCorps(Autopilot& p, Game&) {
  constexpr Leg kToTheCorpsHall[] = {{42, 7, 701, 24, 36}, {19, 4, 703, 5, 10}, {21, 24, 705, 4, 20}};
  Follow(p, kToTheCorpsHall);
  p.WalkTo(16, 13);
  p.Play([&] { return p.Flag(flags::kCorpsCaptainGone) == 1 && p.Idle(); },
         "the corps' second fought and the corps gone", 30000);
}

// The corridor and the doctor's room: his masterpiece fought, his master
// strikes him down; out by the back passage and the castle's back garden
// onto the world map.
void TheDoctor(Autopilot& p, Game& g) {
  constexpr Leg kToTheDoctor[] = {{20, 7, 707, 12, 27}, {12, 3, 708, 10, 17}};
  Follow(p, kToTheDoctor);
  p.WalkTo(10, 14);
  p.Play([&] { return p.Flag(flags::kDoctorDead) == 1 && p.Flag(flags::kAdviserInDoctorsRoom) == 0 && p.Idle(); },
         "the masterpiece and the doctor's master", 30000);
  p.Through(10, 5, 709, 9, 15);
  p.WalkTo(9, 1);
  p.Play([&] { return g.play.CurrentMapId == 118 && p.Idle(); }, "the garden and out", 8000);
}

// Back into the town and up to the king, whose second audience brings the
// knights' captain home and names an island in the south; out of the town
// by its southern edge, onto the bird where it was left.
void TheSecondAudience(Autopilot& p, Game&) {
  p.Walk(VkDown, 1);
  p.Play([&] { return p.At(690, 15, 47); }, "into the kingdom's town again");
  Follow(p, kIntoTheWarCourtyard);
  Follow(p, kIntoTheWarThroneRoom);
  SpeakToTheKing(
      p, [&] { return p.Flag(flags::kCaptainReturned) == 1 && p.Flag(flags::kSecretUnitInHall) == 0; },
      "the second audience");
  Follow(p, Reversed(kIntoTheWarThroneRoom, 696));
  Follow(p, kOutOfTheWarCourtyard);
  p.Through(15, 48, 118, 56, 42);
}

// Aboard the new airship, parked beside the town's gate, south into the
// next sector to the channel that cuts into the island's mountains; down on
// its shore, and up their pass on foot into the island's caves.
void ToTheIsland(Autopilot& p, Game& g) {
  constexpr int kNewAirship = 4;
  p.WalkTo(55, 40);
  for (int f = 0; f < 40 && g.GameVars[Vehicle] != kNewAirship; ++f) p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == kNewAirship && p.Idle() && g.GameVars[HopCounter] > 16; },
         "the new airship climbs");
  p.Through(50, 90, 123);
  // Down on the first tile of the pass that takes a landing.
  for (const int y : {35, 34, 33, 32, 31, 30}) {
    p.WalkTo(52, y);
    for (int f = 0; f < 150 && g.GameVars[Vehicle] == kNewAirship; ++f) {
      if (g.GameVars[HopCounter] >= 0 && g.frame.KeyWait == 0 && f % 4 == 0) {
        p.Press(Autopilot::kCheck);
      } else {
        p.Frame();
      }
    }
    if (g.GameVars[Vehicle] == 0) break;
  }
  p.Play([&] { return g.GameVars[Vehicle] == 0 && p.Idle() && g.frame.KeyWait == 0; }, "down on the pass");
  p.WalkTo(52, 29);
  p.Play([&] { return p.At(714, 14, 18); }, "into the island's caves");
}

}  // namespace

void ChapterThree(std::vector<Stretch>& road) {
  road.push_back({"the-war-kings-audience", TheFirstAudience, [](Checkpoint& c) {
                    c.Map(696, 15, 5);
                    c.Flags({flags::kLabOpen});
                  }});
  road.push_back({"the-armoured-corps", TheArmouredCorps, [](Checkpoint& c) {
                    c.Map(705, 16, 13);
                    c.Flags({flags::kCorpsSecondGone, flags::kCorpsSecondBeaten, flags::kCorpsCaptainGone});
                    c.Job(17);
                  }});
  road.push_back({"the-doctor", TheDoctor, [](Checkpoint& c) {
                    c.Map(118, 56, 39);
                    c.Flags({flags::kDoctorDead});
                    c.Flags({flags::kBackGardenDue}, 0);
                  }});
  road.push_back({"the-war-kings-errand", TheSecondAudience, [](Checkpoint& c) {
                    c.Map(118, 56, 42);
                    c.Flags({flags::kCaptainReturned});
                    c.Flags({flags::kSecretUnitInHall}, 0);
                  }});
  road.push_back({"to-the-island", ToTheIsland, [](Checkpoint& c) { c.Map(714, 14, 18); }});
}

}  // namespace qrzt::road
