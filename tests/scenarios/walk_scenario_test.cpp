// Walking on a sample map through the frame loop on a headless game: an
// input script takes the leader round a wall, onto a door's tile and back
// while a walker patrols its route; the final state is checked, the same
// seed gives the same run, and two frames are kept as pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "modes/startup.h"
#include "platform/picture.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

constexpr int kDoorEvent = 50;
constexpr int kDoorX = 9;
constexpr int kDoorY = 11;

// Map 1 (20 x 15, chip set 1): a wall stands in column 7 from row 7 down.
// The leader starts at (4, 11). A step begins on a frame whose keys are
// read at rest and takes 8 frames; a blocked step only turns the leader.
constexpr const char* kWalk = R"(# frames 0 and 1 load the map and its chip set
2-18 Right     # two steps to (6, 11); the third is blocked by the wall
19-66 Up       # six steps up to (6, 5), past the wall's top
67-82 Right    # two steps to (8, 5)
83-130 Down    # six steps down to (8, 11)
131-139 Right  # onto the door at (9, 11); on arrival (frame 139) its event is touched
140-147 Left   # and back to (8, 11)
)";
constexpr int kFrames = 160;
constexpr int kShotWalking = 47;  // walking up beside the wall
constexpr int kShotDoor = 139;    // standing on the door

struct Outcome {
  int16_t x, y, facing;
  int32_t steps;
  int16_t encounter_steps, encounter_threshold;
  int16_t walker_x, walker_y;
  int32_t touch_latch_on_door;
  uint32_t rnd_state;
};

Outcome Walk(const fs::path& shot_dir) {
  auto game = testing_support::StartedGame(7);
  Game& g = *game;
  if (!shot_dir.empty()) {
    g.host.options.shots = {{kShotWalking, shot_dir / "walk-beside-wall.png"},
                            {kShotDoor, shot_dir / "walk-on-door.png"}};
  }
  g.host.script = InputScript::Parse(kWalk, "walk");
  // Straight into the field of map 1, as a loaded game would be.
  testing_support::PlaceInField(g, 1, 4, 11);
  g.field.WalkerTable.Facing(0) = 1;
  g.party.PartyRecord.Character(0) = 3;
  g.party.PartyRecord.Hp(0) = 30;
  Outcome out{};
  for (int frame = 0; frame < kFrames; ++frame) {
    EXPECT_TRUE(RunFrame(g));
    if (frame == 1) {
      // The map is in: a door, an object walked onto, whose event starts on arrival.
      EXPECT_EQ(g.frame.GameMode, ModeField);
      g.field.EventGrid(kDoorX, kDoorY, 0) = kDoorEvent;
      EventTableT& t = g.field.EventTable;
      t.EventSprite(kDoorEvent) = 1010;
      t.EventTrigger(kDoorEvent) = TriggerStep;
      t.EventPassage(kDoorEvent) = 2;
    }
    if (frame == kShotDoor) out.touch_latch_on_door = g.GameVars[TouchLatch];
  }
  EXPECT_EQ(g.frame.GameMode, ModeField);
  const WalkerTableT& w = g.field.WalkerTable;
  out.x = g.play.MapX;
  out.y = g.play.MapY;
  out.facing = w.Facing(0);
  out.steps = g.play.PlayRecord[1];
  out.encounter_steps = g.world.EncounterSteps;
  out.encounter_threshold = g.world.EncounterThreshold;
  out.walker_x = w.X(1);
  out.walker_y = w.Y(1);
  out.rnd_state = g.rnd.State();
  // The walker carries its event: event 3 stands where walker 1 is.
  EXPECT_EQ(g.field.EventGrid(w.X(1), w.Y(1), 0), 3);
  EXPECT_EQ(w.X(0), out.x);
  EXPECT_EQ(w.Y(0), out.y);
  EXPECT_EQ(g.field.StepOffsetX, 0);
  EXPECT_EQ(g.field.StepOffsetY, 0);
  EXPECT_EQ(g.GameVars[TouchLatch], 0);  // stepping off cleared it
  return out;
}

TEST(WalkScenario, TheLeaderWalksRoundAWallOntoADoorAndBack) {
  const fs::path dir = testing_support::ScratchRoot() / "walk";
  fs::create_directories(dir);
  const Outcome a = Walk(dir);
  EXPECT_EQ(a.x, 8);
  EXPECT_EQ(a.y, 11);
  EXPECT_EQ(a.facing, 3);            // the last step was to the left
  EXPECT_EQ(a.steps, 18);            // 2 + 6 + 2 + 6 + 1 + 1; the blocked try is no step
  EXPECT_EQ(a.encounter_steps, 36);  // two a step; map 1 has no random battles
  EXPECT_EQ(a.encounter_threshold, 10000);
  EXPECT_EQ(a.touch_latch_on_door, 1);
  // The patrol of walker 1 (a 6 by 2 rectangle from (10, 8)) has moved it.
  EXPECT_GE(a.walker_x, 9);
  EXPECT_LE(a.walker_x, 15);
  EXPECT_GE(a.walker_y, 6);
  EXPECT_LE(a.walker_y, 8);
  EXPECT_FALSE(a.walker_x == 10 && a.walker_y == 8);
  EXPECT_TRUE(fs::exists(dir / "walk-beside-wall.png"));
  EXPECT_TRUE(fs::exists(dir / "walk-on-door.png"));
  // The same seed and input give the same run.
  const Outcome b = Walk({});
  EXPECT_EQ(b.x, a.x);
  EXPECT_EQ(b.steps, a.steps);
  EXPECT_EQ(b.walker_x, a.walker_x);
  EXPECT_EQ(b.walker_y, a.walker_y);
  EXPECT_EQ(b.rnd_state, a.rnd_state);
}

// On a map with random battles the count reaches the threshold; the battle
// starts only at rest, and once it is over the walk goes on with a new
// threshold. The battle itself is not this walk's concern: the test ends it
// as soon as it opens, leaving what the battle end leaves (the encounter
// counters cleared, the battle over).
TEST(WalkScenario, ARandomBattleStartsAtRestAndTheFieldResumes) {
  auto game = testing_support::StartedGame(11);
  Game& g = *game;
  g.host.script = InputScript::Parse("2-185 Right\n186-369 Left\n370-553 Right\n", "pace");
  testing_support::PlaceInField(g, 525, 5, 10);  // 30 x 31, encounters 10..30 steps
  g.party.PartyRecord.Character(0) = 3;
  g.party.PartyRecord.Hp(0) = 30;
  int battles = 0;
  int16_t previous = g.frame.GameMode;
  for (int frame = 0; frame < 560; ++frame) {
    ASSERT_TRUE(RunFrame(g));
    const int16_t mode = g.frame.GameMode;
    if (frame == 1) {
      EXPECT_GE(g.world.EncounterThreshold, 20);
      EXPECT_LE(g.world.EncounterThreshold, 60);
    }
    if (mode == ModeEncounter && previous != ModeEncounter) {
      ++battles;
      EXPECT_EQ(g.field.StepOffsetX, 0);
      EXPECT_GE(g.world.EncounterSteps, g.world.EncounterThreshold);
    }
    if (previous == ModeEncounter) {
      EXPECT_EQ(mode, ModeBattleOpening);
      g.world.EncounterSteps = 0;
      g.world.EncounterThreshold = 0;
      g.frame.GameMode = ModeBattleOver;
    }
    if (previous == ModeBattleOpening) {
      EXPECT_EQ(mode, ModeField);
      EXPECT_EQ(g.world.EncounterSteps, 0);
      EXPECT_GE(g.world.EncounterThreshold, 20);
      EXPECT_LE(g.world.EncounterThreshold, 60);
    }
    previous = mode;
  }
  EXPECT_GE(battles, 1);
  EXPECT_EQ(g.frame.GameMode, ModeField);
}

}  // namespace
}  // namespace qrzt
