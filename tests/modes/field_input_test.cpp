// The field's keys: the slide and the dash, steps into free and blocked
// tiles, touch and examine events, and the message and choice keys.
#include "modes/field_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/walk_fixture.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/story_flags.h"
#include "support/paths.h"
#include "ui/keys.h"

namespace qrzt {
namespace {

using namespace testing_support;
using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkShift;
using platform::VkUp;

class FieldInputTest : public testing::Test {
 protected:
  void SetUp() override {
    g.host.data = platform::DataFolder(testing_support::SampleDataDir());
    OpenMixer(g);
  }
  void TearDown() override { CloseMixer(g); }

  // One frame with the keys held; the field flushes the keys' earlier
  // presses first.
  void Frame(std::initializer_list<int> keys = {}) {
    for (int vk : keys) g.host.keys.Press(vk);
    FlushKeys(g);
    FieldInput(g);
    for (int vk : keys) g.host.keys.Release(vk);
  }
  std::string LastSound(int channel) const { return g.music.lib.Channel(channel).file.filename().string(); }

  std::unique_ptr<Game> game_ = RoomGame();
  Game& g = *game_;
  FieldState& f = g.field;
  std::array<int32_t, 100>& v = g.GameVars;
};

TEST_F(FieldInputTest, AStepMovesTheTileAtOnceAndSlidesTwoPixelsAFrame) {
  Frame({VkRight});
  EXPECT_EQ(g.play.MapX, 11);
  EXPECT_EQ(f.StepOffsetX, 16);
  EXPECT_EQ(f.WalkerTable.Facing(0), 5);
  EXPECT_EQ(g.play.PlayRecord[1], 1);
  EXPECT_EQ(g.world.EncounterSteps, 2);
  std::vector<int> offsets;
  for (int i = 0; i < 8; ++i) {
    if (i < 7) {
      Frame({VkRight});  // held: no new step until the slide ends
    } else {
      Frame();
    }
    offsets.push_back(f.StepOffsetX);
  }
  EXPECT_EQ(offsets, (std::vector<int>{14, 12, 10, 8, 6, 4, 2, 0}));
  EXPECT_EQ(g.play.MapX, 11);
  EXPECT_EQ(f.WalkerTable.X(0), 11);
  EXPECT_EQ(f.WalkerTable.OffsetX(0), 0);
  Frame({VkUp});
  EXPECT_EQ(g.play.MapY, 9);
  EXPECT_EQ(f.StepOffsetY, -16);
  EXPECT_EQ(f.WalkerTable.Facing(0), 7);
}

TEST_F(FieldInputTest, DashingSnapsTheOffsetToFoursExceptOnTheWorldChipSets) {
  f.StepOffsetX = 14;
  std::vector<int> offsets;
  for (int i = 0; i < 3; ++i) {
    Frame({'Z'});
    offsets.push_back(f.StepOffsetX);
  }
  EXPECT_EQ(offsets, (std::vector<int>{8, 4, 0}));
  f.StepOffsetY = -14;
  Frame({'Z'});
  EXPECT_EQ(f.StepOffsetY, -8);
  for (const int16_t chipset : {13, 23}) {
    f.ChipsetId = chipset;
    f.StepOffsetX = 14;
    Frame({'Z'});
    EXPECT_EQ(f.StepOffsetX, 12) << chipset;
  }
}

TEST_F(FieldInputTest, TheStepCountStopsAtItsEnd) {
  g.play.PlayRecord[1] = INT32_MAX;
  Frame({VkRight});
  EXPECT_EQ(g.play.MapX, 11);
  EXPECT_EQ(g.play.PlayRecord[1], INT32_MAX);
}

TEST_F(FieldInputTest, EachVehicleAndSwitchSlidesAtItsOwnSpeed) {
  struct Case {
    int vehicle, no_encounters, debug_mode;
    int frames;
  };
  const Case cases[] = {{1, 0, 0, 2}, {3, 0, 0, 2}, {4, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (const Case& c : cases) {
    v[Vehicle] = c.vehicle;
    v[NoEncounters] = c.no_encounters;
    g.settings.DebugMode = static_cast<int16_t>(c.debug_mode);
    f.StepOffsetY = 16;
    int frames = 0;
    while (f.StepOffsetY != 0 && frames < 20) {
      FieldInput(g);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << "vehicle " << c.vehicle;
  }
}

TEST_F(FieldInputTest, ASpeedThatDoesNotFitTheOffsetStillComesToRest) {
  // Offset 4 at 16 pixels a frame would swing between 4 and -12 for ever.
  g.settings.DebugMode = 1;
  f.StepOffsetX = 4;
  FieldInput(g);
  FieldInput(g);
  EXPECT_EQ(f.StepOffsetX, 0);
  f.StepOffsetY = -4;
  FieldInput(g);
  FieldInput(g);
  EXPECT_EQ(f.StepOffsetY, 0);
}

TEST_F(FieldInputTest, ABlockedStepOnlyTurnsTheLeaderUnlessItStepsThrough) {
  g.play.MapX = 1;
  f.WalkerTable.X(0) = 1;
  Frame({VkLeft});
  EXPECT_EQ(g.play.MapX, 1);
  EXPECT_EQ(f.WalkerTable.Facing(0), 3);
  EXPECT_EQ(f.StepOffsetX, 0);
  EXPECT_EQ(g.play.PlayRecord[1], 0);
  EXPECT_EQ(g.world.EncounterSteps, 0);
  v[StepThrough] = 1;
  Frame({VkLeft});
  EXPECT_EQ(g.play.MapX, 0);
  EXPECT_EQ(g.play.PlayRecord[1], 1);
  // Not even stepping through leaves the map.
  for (int i = 0; i < 9; ++i) Frame({VkLeft});
  EXPECT_EQ(g.play.MapX, 0);
  // Without turning: the facing stays.
  v[StepThrough] = 0;
  v[StepNoTurn] = 1;
  Frame({VkDown});
  EXPECT_EQ(f.WalkerTable.Facing(0), 3);
}

TEST_F(FieldInputTest, EncounterStepsPerStepFollowThePartysAbilities) {
  struct Case {
    int16_t ability;
    int per_step;
  };
  for (const Case c : {Case{0, 2}, Case{448, 1}, Case{449, 4}, Case{450, 0}}) {
    auto fresh = RoomGame();
    Game& h = *fresh;
    if (c.ability > 0) {
      h.db.AbilityTable.SlotType(c.ability) = 1;
      h.party.PartyRecord.Hp(2) = 5;
      h.party.PartyRecord.Abilities(2, 1) = c.ability;
    }
    h.host.keys.Press(VkDown);
    FieldInput(h);
    EXPECT_EQ(h.world.EncounterSteps, c.per_step) << c.ability;
  }
}

TEST_F(FieldInputTest, AStepOntoAnInvisibleEventCountsNoEncounterStepsAndNoEffects) {
  AbleMember(g, 0, 500);
  g.statuses.FighterStatus(0, StatusPoison) = 20000;
  PlaceEvent(g, 5, 10, 11, 0, LookInvisible, 1);
  g.world.EncounterThreshold = 60;
  Frame({VkDown});
  EXPECT_EQ(g.play.MapY, 11);
  EXPECT_EQ(g.play.PlayRecord[1], 1);
  EXPECT_EQ(g.world.EncounterSteps, 0);
  EXPECT_EQ(g.party.PartyRecord.Hp(0), 500);
  // A scripted step may count nothing either.
  for (int i = 0; i < 8; ++i) FieldInput(g);
  v[StepNoCount] = 1;
  Frame({VkDown});
  EXPECT_EQ(g.play.MapY, 12);
  EXPECT_EQ(g.world.EncounterSteps, 0);
}

TEST_F(FieldInputTest, ATouchEventStartsOncePerArrival) {
  PlaceEvent(g, 6, 10, 11, 3, LookInvisible, 2);
  f.EventTable.EventScript(6) = 42;
  auto& st = g.events.EventState;
  Frame({VkDown});
  for (int i = 0; i < 7; ++i) FieldInput(g);  // the slide
  EXPECT_EQ(st.Command(), 0);
  FieldInput(g);  // the slide ends: at rest on the tile
  EXPECT_EQ(st.Command(), 42);
  EXPECT_EQ(st.TileX(), 10);
  EXPECT_EQ(st.TileY(), 11);
  EXPECT_EQ(st.Layer(), 3);
  EXPECT_EQ(v[TouchLatch], 1);
  st.Command() = 0;  // the event ended
  for (int i = 0; i < 5; ++i) FieldInput(g);
  EXPECT_EQ(st.Command(), 0);
  Frame({VkUp});
  for (int i = 0; i < 7; ++i) FieldInput(g);
  Frame({VkDown});
  EXPECT_EQ(st.Command(), 0);
  for (int i = 0; i < 8; ++i) FieldInput(g);
  EXPECT_EQ(st.Command(), 42);
}

TEST_F(FieldInputTest, NothingIsReadWhileAnEncounterIsDueOrTheEventWaits) {
  g.world.EncounterThreshold = 30;
  g.world.EncounterSteps = 30;
  Frame({VkDown});
  EXPECT_EQ(g.play.MapY, 10);
  g.world.EncounterSteps = 0;
  g.events.EventState.Wait() = 2;
  Frame({VkDown});
  Frame({VkDown});
  EXPECT_EQ(g.play.MapY, 10);
  EXPECT_EQ(g.events.EventState.Wait(), 0);
  g.world.EncounterThreshold = 10000;
  // A finished full-screen effect asks for one frame's wait.
  v[FieldFlashColor] = 1;
  Frame({VkDown});
  EXPECT_EQ(g.play.MapY, 10);
  EXPECT_EQ(v[FieldFlashColor], 0);
  // Key 1 held blocks every other key.
  Frame({'1', VkDown});
  EXPECT_EQ(g.play.MapY, 10);
  // The key lock skips to the tail, which still wraps the count.
  g.frame.KeyWait = -3;
  g.world.EncounterSteps = 1001;
  Frame({VkDown});
  EXPECT_EQ(g.play.MapY, 10);
  EXPECT_EQ(g.world.EncounterSteps, 0);
  g.frame.KeyWait = 0;
  Frame({VkDown});
  EXPECT_EQ(g.play.MapY, 11);
}

TEST_F(FieldInputTest, MessagesCloseAndChoicesAnswerOnlyWithX) {
  auto& st = g.events.EventState;
  st.MessageOpen() = 1;
  g.frame.MessageText = "はい";
  g.events.MessageReveal = 40;
  Frame({'Z'});  // speeds the typing up
  EXPECT_EQ(g.events.MessageReveal, 140);
  EXPECT_EQ(g.frame.KeyWait, -12);
  g.frame.KeyWait = 0;
  v[ChoiceTarget] = 9;
  Frame({'Z'});
  EXPECT_EQ(st.MessageOpen(), 1);  // fully shown, but a choice is not closed with Z
  g.frame.KeyWait = 0;
  Frame({VkDown});
  EXPECT_EQ(v[ChoiceAnswer], 1);
  EXPECT_EQ(LastSound(4), "904.wav");
  g.frame.KeyWait = 0;
  Frame({VkDown});  // while the window is open nothing walks
  EXPECT_EQ(v[ChoiceAnswer], 0);
  EXPECT_EQ(g.play.MapY, 10);
  g.frame.KeyWait = 0;
  Frame({'X'});
  EXPECT_EQ(st.MessageOpen(), 0);
  EXPECT_TRUE(g.frame.MessageText.empty());
  // A caption goes with any of the keys.
  v[CaptionPending] = 1;
  g.events.CaptionText = "町";
  g.frame.KeyWait = 0;
  Frame({VkLeft});
  EXPECT_EQ(v[CaptionPending], 0);
  EXPECT_TRUE(g.events.CaptionText.empty());
  EXPECT_EQ(g.play.MapX, 10);
}

TEST_F(FieldInputTest, MenuWorldViewAndNoEncounterKeys) {
  Frame({'S'});
  EXPECT_EQ(g.frame.GameMode, ModeMenu);
  g.frame.GameMode = ModeField;
  v[NoWorldView] = 1;
  Frame({'A', VkShift});
  EXPECT_EQ(g.frame.GameMode, ModeField);
  v[NoWorldView] = 0;
  Frame({'A', VkShift});
  EXPECT_EQ(g.frame.GameMode, ModeWorldViewStart);
  g.frame.GameMode = ModeField;
  v[NoEncounters] = 1;
  Frame({'E'});
  EXPECT_EQ(v[NoEncounters], 0);
  // The ship takes off with A once the story allows it.
  v[Vehicle] = 1;
  Frame({'A'});
  EXPECT_EQ(v[VehicleFlying], 0);
  g.EventFlags[flags::kShipWardDevice] = 1;
  Frame({'A'});
  EXPECT_EQ(v[VehicleFlying], 1);
}

TEST_F(FieldInputTest, ExaminingTurnsTheCharacterAheadButNotAStepObject) {
  auto& st = g.events.EventState;
  EventTableT& t = f.EventTable;
  // A standing character below the leader, showing its frame 3.
  PlaceEvent(g, 11, 10, 11, 2, 40, 3);
  t.EventScript(11) = 70;
  Frame({'X'});
  EXPECT_EQ(st.Command(), 70);
  EXPECT_EQ(st.TileX(), 10);
  EXPECT_EQ(st.TileY(), 11);
  EXPECT_EQ(st.Layer(), 2);
  EXPECT_EQ(st.TalkFacing(), 7);
  EXPECT_EQ(t.EventTrigger(11), 7);  // now faces the party
  // A walker to the left turns its walker row.
  st = {};
  f.WalkerTable.Facing(0) = 3;
  PlaceEvent(g, 12, 9, 10, 0, 41, 1004);
  Frame({'X'});
  EXPECT_EQ(st.Command(), t.EventScript(12));
  EXPECT_EQ(f.WalkerTable.Facing(4), 5);
  // An object started by stepping on it is not examined from beside it, and
  // the layers below it are not tried.
  st = {};
  f.WalkerTable.Facing(0) = 5;
  PlaceEvent(g, 13, 11, 10, 4, 1020, 2);
  PlaceEvent(g, 14, 11, 10, 1, 42, 1);
  t.EventScript(14) = 80;
  Frame({'X'});
  EXPECT_EQ(st.TileX(), 0);
  EXPECT_EQ(st.TalkFacing(), 3);
  // The party's own tile comes first.
  st = {};
  // A decoration there is not touched, but it is examined.
  PlaceEvent(g, 15, 10, 10, 0, 1020, 9);
  t.EventPassage(15) = 3;
  t.EventScript(15) = 90;
  st.TalkFacing() = 5;
  Frame({'X'});
  EXPECT_EQ(st.Command(), 90);
  EXPECT_EQ(st.TileX(), 10);
  EXPECT_EQ(st.TileY(), 10);
  EXPECT_EQ(st.TalkFacing(), 0);
}

}  // namespace
}  // namespace qrzt
