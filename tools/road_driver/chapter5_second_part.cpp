// The fifth chapter's second part: the airship lands before the summoners'
// village, whose sealed gate the four fangs open; through the village and
// the guards' hall to the master, whose farewell names the lost land; north
// to the ship graveyard, through the wrecks to the hangar where the party
// wins its ship back; to the resort town, down its well to the guardian's
// crystal shard; and to the bard's cave, his song and the knight's spirit's
// shard. The world is crossed by airship and ship, sector by sector.
#include "frame/game.h"
#include "frame/state.h"
#include "frame/story_flags.h"
#include "platform/keyboard.h"
#include "shared_routes.h"
#include "stretches.h"
#include "travel.h"

namespace qrzt::road {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// From the shop hall into the guards' hall, and down the caves below it to
// the passage before the master's chamber; the way back retraces them.
constexpr Leg kIntoTheGuardsHall[] = {{29, 20, 894, 10, 18, Back::Down}};
constexpr Leg kDownTheCaves[] = {
    {10, 43, 895, 8, 9, Back::Up}, {30, 8, 897, 5, 17, Back::Down}, {12, 1, 898, 6, 34, Back::Down}};

// The airship comes down on its own tile below the village's entrance, the
// bard tells of the seals, and the opened gate leads into the village, on
// through the shop hall to the hall where the guards stop the party.
void TheSummonersGate(Autopilot& p, Game& g) {
  if (g.GameVars[Vehicle] != 0) Land(p, g);
  Follow(p, kIntoTheSummonersVillage[0]);
  p.WalkTo(25, 43);
  p.Use(
      VkUp, [&] { return p.Flag(flags::kBardMet) == 1 && p.Idle(); }, "the bard's talk");
  p.WalkTo(24, 41);
  p.WalkTo(25, 40);
  Follow(p, kIntoTheSummonersVillage[1]);
  Follow(p, kIntoTheShopHall);
  Follow(p, kIntoTheGuardsHall);
  p.WalkTo(10, 14);
  p.Play([&] { return p.Flag(flags::kSummonersGuardsBeaten) == 1 && p.Idle(); }, "the guards' ambush and battle",
         12000);
}

// Down the caves to the master's chamber: her greeting, her battle, the lost
// land named and her fading away, the party sent back to the passage.
void TheSummonersMaster(Autopilot& p, Game& g) {
  Follow(p, kDownTheCaves);
  p.Through(6, 1, 899, 14, 22);
  p.WalkTo(14, 19);
  p.Play([&] { return p.Flag(flags::kSummonerVanished) == 1 && p.At(898, 6, 2) && g.GameVars[HideLeader] == 0; },
         "the master's scene, her battle and her farewell", 40000);
}

// Back up through the caves, the guards' hall, the shop hall and the
// village and the forecourt to the world, and aboard the airship.
void BackToTheAirship(Autopilot& p, Game& g) {
  Follow(p, Reversed(kDownTheCaves, 894));
  Follow(p, Reversed(kIntoTheGuardsHall, 893));
  Follow(p, Reversed(kIntoTheShopHall, 890));
  Follow(p, Reversed(kIntoTheSummonersVillage, 148));
  Board(p, g, 45, 56);
}

// North over the sea to the ship graveyard, down through the cliff's cave
// and the wrecks to the last one.
void TheWrecks(Autopilot& p, Game& g) {
  Travel(p, g, 138, 85, 60);
  Land(p, g);
  constexpr Leg kToTheLastWreck[] = {
      {86, 59, 564, 16, 21}, {14, 12, 900, 12, 16}, {14, 7, 901, 13, 25}, {20, 8, 903, 14, 36},
      {30, 27, 904, 27, 29}, {31, 9, 905, 13, 27},  {13, 5, 906, 11, 25},
  };
  Follow(p, kToTheLastWreck);
  p.WalkTo(14, 11);
}

// Into the hangar, where the party sees its ship; the guardian's ambush on
// the way to it; and aboard, out onto the world.
void TheHangar(Autopilot& p, Game& g) {
  p.Walk(VkUp, 1);
  p.Play([&] { return g.play.CurrentMapId == 907 && p.Flag(flags::kWreckShipSeen) == 1 && p.Idle(); },
         "the ship is found");
  p.WalkTo(11, 19);
  p.Walk(VkUp, 1);
  p.Play(
      [&] {
        return p.Flag(flags::kHangarAmbushPlayed) == 1 && p.Flag(flags::kHangarGuardianShown) == 0 && p.Idle();
      },
      "the guardian's ambush", 20000);
  p.WalkTo(11, 13);
  p.Use(
      VkUp, [&] { return g.play.CurrentMapId == 139 && p.Idle(); }, "aboard, out onto the world");
  p.Play([&] { return g.GameVars[Vehicle] == 1; }, "the party sails its ship", 1);
}

// From the resort town's field into the town, and down the well's floors
// below it to the deepest; the ways back retrace them.
constexpr Leg kIntoTheResort[] = {{81, 26, 1230, 40, 37, Back::Right}};
constexpr Leg kDownTheWell[] = {
    {20, 37, 1233, 40, 4, Back::Up}, {35, 47, 1234, 10, 2, Back::Up}, {10, 37, 1235, 15, 2, Back::Up}};

// West over the sea to where the airship waits, the ship brought ashore
// beside it; south-west to the resort town, and down its well to the
// guardian of the deepest chamber and its crystal shard.
void TheResortWell(Autopilot& p, Game& g) {
  Travel(p, g, 138, 87, 61);
  p.TurnUp();
  // The ship comes ashore on the tile ahead.
  for (int f = 0; f < 40 && g.GameVars[Vehicle] != 0; ++f) p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == 0 && p.Idle(); }, "ashore");
  Board(p, g, 85, 60);
  Travel(p, g, 141, 80, 27);
  Land(p, g);
  Follow(p, kIntoTheResort);
  p.WalkTo(14, 22);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return g.play.CurrentMapId == 1232 && p.Idle(); }, "down the well");
  Follow(p, kDownTheWell);
  p.WalkTo(6, 6);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.Flag(flags::kResortWellBeastBeaten) == 1 && p.Idle(); }, "the guardian and its shard",
         20000);
}

// Back up the well and out of the town to the airship.
void OutOfTheWell(Autopilot& p, Game& g) {
  Follow(p, Reversed(kDownTheWell, 1232));
  p.Through(7, 1, 1230, 14, 22);
  Follow(p, Reversed(kIntoTheResort, 141));
  Board(p, g, 80, 27);
}

// From the field into the bard's cave, and down its labyrinth from the
// bard's room to the deepest floor; the way back retraces them.
constexpr Leg kIntoTheBardsCave[] = {{58, 67, 980, 9, 27, Back::Down}};
constexpr Leg kDownTheLabyrinth[] = {
    {16, 14, 981, 19, 2, Back::Up}, {30, 9, 982, 5, 3, Back::Up},   {5, 38, 983, 5, 3, Back::Up},
    {5, 38, 986, 24, 2, Back::Up},  {5, 1, 987, 9, 13, Back::Down},
};

// East to the bard's cave: the bard's old song and a song of the party's
// own; down the labyrinth to the deepest floor, where the knight's spirit
// asks for a battle and leaves a crystal shard with a job.
void TheBardsCave(Autopilot& p, Game& g) {
  Travel(p, g, 144, 57, 68);
  Land(p, g);
  Follow(p, kIntoTheBardsCave);
  p.WalkTo(8, 11);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return p.Flag(flags::kBardsSongHeard) == 1 && p.Idle(); }, "the bard's song");
  Follow(p, kDownTheLabyrinth);
  p.WalkTo(9, 8);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return p.Flag(flags::kKnightSpiritShardTaken) == 1 && p.Idle(); },
         "the knight's spirit, its battle and its shard", 20000);
}

// Back up the labyrinth and out to the airship.
void OutOfTheBardsCave(Autopilot& p, Game& g) {
  Follow(p, Reversed(kDownTheLabyrinth, 980));
  Follow(p, Reversed(kIntoTheBardsCave, 144));
  Board(p, g, 57, 68);
}

}  // namespace

void ChapterFiveSecondPart(std::vector<Stretch>& road) {
  road.push_back({"the-summoners-gate", TheSummonersGate, [](Checkpoint& c) {
                    c.Map(894, 10, 14);
                    c.Flags({flags::kBardMet, flags::kSummonersGuardsBeaten});
                  }});
  road.push_back({"the-summoners-master", TheSummonersMaster, [](Checkpoint& c) {
                    c.Map(898, 6, 2);
                    c.Flags({flags::kSummonerVanished});
                    c.Flags({flags::kMasterChamberFigures}, 0);
                  }});
  road.push_back({"back-to-the-airship", BackToTheAirship, [](Checkpoint& c) { c.Map(148, 45, 56); }});
  road.push_back({"the-wrecks", TheWrecks, [](Checkpoint& c) { c.Map(906, 14, 11); }});
  road.push_back({"the-hangar", TheHangar, [](Checkpoint& c) {
                    c.Map(139, 12, 62);
                    c.Flags({flags::kWreckShipSeen, flags::kHangarAmbushPlayed, flags::kWreckShipBoarded});
                  }});
  road.push_back({"the-resort-well", TheResortWell, [](Checkpoint& c) {
                    c.Map(1235, 6, 5);
                    c.Flags({flags::kResortWellOpened, flags::kResortWellBeastBeaten});
                    c.Job(28);
                  }});
  road.push_back({"out-of-the-well", OutOfTheWell, [](Checkpoint& c) { c.Map(141, 80, 27); }});
  road.push_back({"the-bards-cave", TheBardsCave, [](Checkpoint& c) {
                    c.Map(987, 9, 8);
                    c.Flags({flags::kBardsSongHeard, flags::kKnightSpiritFreed, flags::kKnightSpiritShardTaken});
                    c.Job(30);
                  }});
  road.push_back({"out-of-the-bards-cave", OutOfTheBardsCave, [](Checkpoint& c) { c.Map(144, 57, 68); }});
}

}  // namespace qrzt::road
