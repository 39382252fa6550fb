// The field frame's own steps: map changes, the event continuation, the
// encounter flash, the map-change wipe, the sector wrap, the puzzles and
// the music variants.
#include "modes/field_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/game.h"
#include "frame/music.h"
#include "frame/story_flags.h"
#include "support/paths.h"

namespace qrzt {
namespace {

class FieldFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    g.host.data = platform::DataFolder(testing_support::SampleDataDir());
    OpenDisplay(g, 320, 240, false);
    OpenMixer(g);
    g.frame.GameMode = ModeField;
    g.field.MapLoaded = 1;
    g.play.CurrentMapId = 510;
    g.play.MapX = 20;
    g.play.MapY = 20;
    g.field.MapLastX = 39;
    g.field.MapLastY = 39;
    g.world.EncounterThreshold = 10000;
  }
  void TearDown() override { CloseMixer(g); }
  std::string LastSound(int channel) const { return g.music.lib.Channel(channel).file.filename().string(); }

  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::array<int32_t, 100>& v = g.GameVars;
};

TEST_F(FieldFrameTest, AMapChangeWaitsForTheRunningEventToEnd) {
  v[WarpMap] = 511;
  v[WarpX] = 5;
  v[WarpY] = 6;
  v[WarpFacing] = 7;
  v[WarpNow] = 1;
  g.events.EventState.Command() = 12;
  g.events.EventState.Wait() = 5;  // the event waits: nothing ends it this frame
  FieldFrame(g);
  EXPECT_EQ(g.play.CurrentMapId, 510);
  EXPECT_EQ(g.frame.GameMode, ModeField);
  g.events.EventState.Command() = 0;
  FieldFrame(g);
  EXPECT_EQ(g.play.CurrentMapId, 511);
  EXPECT_EQ(g.play.MapX, 5);
  EXPECT_EQ(g.play.MapY, 6);
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 7);
  EXPECT_EQ(g.frame.GameMode, ModeMapEntered);
  for (const int slot : {WarpMap, WarpX, WarpY, WarpFacing, WarpNow, TouchLatch}) EXPECT_EQ(v[slot], 0) << slot;
}

TEST_F(FieldFrameTest, TheFirstFrameAfterALoadEntersTheCurrentMap) {
  g.field.MapLoaded = 0;
  g.play.CurrentMapId = 512;
  v[WarpMap] = 600;
  FieldFrame(g);
  EXPECT_EQ(g.play.CurrentMapId, 512);
  EXPECT_EQ(g.field.MapLoaded, 1);
  EXPECT_EQ(v[WarpMap], 0);
  EXPECT_EQ(g.frame.GameMode, ModeMapEntered);
}

TEST_F(FieldFrameTest, IdleFramesClearTheEventSlotsAndChoicesJump) {
  for (int slot = 0; slot <= 31; ++slot) v[static_cast<size_t>(slot)] = 9;
  g.events.EventState = {1, 2, 3, 0, 0, 0, 6, 7, 8, 9, 10};
  FieldFrame(g);
  for (int slot = 0; slot <= 30; ++slot) EXPECT_EQ(v[static_cast<size_t>(slot)], 0) << slot;
  EXPECT_EQ(v[31], 9);
  EXPECT_EQ(g.events.EventState.Command(), 0);
  EXPECT_EQ(g.events.EventState.TileY(), 0);
  EXPECT_EQ(g.events.EventState.Layer(), 6);
  // A second answer continues at the choice's target instead of the next command.
  g.events.EventState.Pending() = 40;
  v[ChoiceAnswer] = 1;
  v[ChoiceTarget] = 90;
  FieldFrame(g);
  EXPECT_EQ(g.events.EventState.Command(), 90);
  EXPECT_EQ(g.events.EventState.Pending(), 0);
  // A wait or an open message holds the event, and so does the encounter flash.
  g.events.EventState.Pending() = 41;
  g.events.EventState.MessageOpen() = 1;
  FieldFrame(g);
  EXPECT_EQ(g.events.EventState.Pending(), 41);
  g.events.EventState.MessageOpen() = 0;
  g.field.EncounterFlashCount = 5;
  FieldFrame(g);
  EXPECT_EQ(g.events.EventState.Pending(), 41);
}

TEST_F(FieldFrameTest, TheEncounterFlashStartsAtRestAndZoomsBeforeTheBattle) {
  g.world.EncounterThreshold = 30;
  g.world.EncounterSteps = 30;
  g.field.StepOffsetX = 6;
  FieldFrame(g);
  EXPECT_EQ(g.field.EncounterFlashCount, 0);  // not while sliding
  g.field.StepOffsetX = 0;
  std::string zooms;
  for (int frame = 0; frame < 21 && g.frame.GameMode == ModeField; ++frame) {
    FieldFrame(g);
    if (g.frame.GameMode == ModeField) zooms += std::to_string(v[FieldZoom]);
  }
  EXPECT_EQ(zooms, "01234543210123465432");
  EXPECT_EQ(LastSound(4), "901.wav");
  EXPECT_EQ(g.frame.GameMode, ModeEncounter);
  EXPECT_EQ(v[FieldZoom], 0);
  EXPECT_EQ(g.field.EncounterFlashCount, 0);
}

TEST_F(FieldFrameTest, TheMenuKeyLeavesWithTheMainMenuCursor) {
  g.frame.GameMode = ModeMenu;  // as the field input sets it
  v[FieldZoom] = 3;
  FieldFrame(g);
  EXPECT_EQ(g.menus.CursorState[0], 2);
  EXPECT_EQ(v[FieldZoom], 0);
}

TEST_F(FieldFrameTest, TheWipeClosesChangesTheMapAndOpens) {
  g.field.MapTiles.Fill(7);
  v[PendingVehicle] = 2;
  g.play.CurrentMapId = 130;  // world 1
  g.events.CaptionText = "港町";
  int16_t& step = g.music.WipeStep;
  step = 1;
  std::string sounds;
  for (int s = 2; s <= 22; ++s) {
    FieldFrame(g);
    if (s == 2 || s == 19) sounds += LastSound(5) + " ";
    if (s == 13) {
      EXPECT_EQ(v[HideLeader], 1);
      EXPECT_EQ(g.field.MapTiles(3, 3), 0);
      EXPECT_EQ(v[Vehicle], 4);
      EXPECT_EQ(v[HopCounter], 10);  // 9, then one frame of climbing
      EXPECT_EQ(g.frame.MusicRequest, 54);
      EXPECT_EQ(v[PendingVehicle], 0);
    }
    if (s == 14 || s == 15) {
      EXPECT_EQ(v[WarpNow], s == 15 ? 1 : 0);
    }
    if (s == 17) {
      EXPECT_EQ(g.display.BackBuffer->Pixel(150, 120), 0);  // the whole view is dark
    }
    if (s == 21) {
      EXPECT_EQ(v[HideLeader], 0);
      EXPECT_EQ(v[CaptionPending], 1);
    }
  }
  EXPECT_EQ(sounds, "804.wav 805.wav ");
  EXPECT_EQ(step, 0);
  // A silent wipe plays nothing and is silent only once.
  g.music.lib.LoadWave(5, "none.wav");
  v[SilentWipe] = 1;
  step = 1;
  for (int s = 2; s <= 22; ++s) FieldFrame(g);
  EXPECT_EQ(LastSound(5), "none.wav");
  EXPECT_EQ(v[SilentWipe], 0);
}

TEST_F(FieldFrameTest, WalkingOverASectorEdgeAsksForTheNeighbour) {
  const struct {
    int16_t id, x, y;
    int32_t to;
    int16_t new_x, new_y;
  } cases[] =
      {
          {101, 9, 50, 105, 89, 50},  {105, 90, 50, 101, 10, 50}, {103, 50, 9, 123, 50, 89},
          {121, 50, 90, 101, 50, 10}, {107, 50, 9, 102, 50, 89},  {126, 9, 50, 130, 89, 50},
          {112, 9, 9, 107, 89, 89},  // both: left, then up from the same sector
      };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    v[WarpMap] = 0;
    g.play.CurrentMapId = c.id;
    g.play.MapX = c.x;
    g.play.MapY = c.y;
    g.field.WalkerTable.Facing(0) = 3;
    FieldFrame(g);
    EXPECT_EQ(v[WarpMap], c.to);
    EXPECT_EQ(g.play.MapX, c.new_x);
    EXPECT_EQ(g.play.MapY, c.new_y);
    EXPECT_EQ(v[WarpX], c.new_x);
    EXPECT_EQ(v[WarpY], c.new_y);
    EXPECT_EQ(v[WarpFacing], 3);
    EXPECT_EQ(v[WarpNow], 1);
    EXPECT_EQ(v[SectorFromWorld], 1);
  }
  // The next frame enters the neighbour, cut from the world map.
  LoadWorldMaps(g);
  v[WarpMap] = 105;
  v[WarpX] = 89;
  v[WarpY] = 50;
  v[WarpNow] = 1;
  v[SectorFromWorld] = 1;
  g.play.CurrentMapId = 101;
  FieldFrame(g);
  EXPECT_EQ(g.play.CurrentMapId, 105);
  EXPECT_EQ(g.play.MapX, 89);
  EXPECT_EQ(g.field.MapTiles(0, 0), g.world.WorldTileMap(400, 0, 0));
}

TEST_F(FieldFrameTest, FloorPanelsLightUpAndResetOnChipsetFour) {
  FieldState& f = g.field;
  f.ChipsetId = 4;
  f.MapTiles.Fill(7);
  f.MapTiles(20, 20) = 103;
  f.MapTiles(21, 20) = 105;
  f.MapTiles(22, 20) = 105;
  const auto step_onto = [&](int x) {
    g.play.MapX = static_cast<int16_t>(x);
    f.StepOffsetX = 10;  // the frame's slide brings the leader halfway into the tile
    FieldFrame(g);
  };
  step_onto(20);
  EXPECT_EQ(f.MapTiles(20, 20), 102);
  EXPECT_EQ(v[FloorPuzzleCount], 6);
  EXPECT_EQ(LastSound(5), "817.wav");
  step_onto(21);
  EXPECT_EQ(f.MapTiles(21, 20), 104);
  EXPECT_EQ(v[FloorPuzzleCount], 5);
  EXPECT_EQ(LastSound(5), "818.wav");
  step_onto(23);  // a plain tile: every panel goes back
  EXPECT_EQ(v[FloorPuzzleCount], 0);
  EXPECT_EQ(f.MapTiles(20, 20), 103);
  EXPECT_EQ(f.MapTiles(21, 20), 105);
  EXPECT_EQ(LastSound(5), "819.wav");
  step_onto(20);
  step_onto(21);
  step_onto(22);
  EXPECT_EQ(LastSound(5), "820.wav");  // no panel left unlit
  EXPECT_EQ(v[FloorPuzzleCount], 4);
  // Not on other chip sets, nor when the slide is not halfway.
  f.ChipsetId = 2;
  f.MapTiles(30, 20) = 103;
  step_onto(30);
  EXPECT_EQ(f.MapTiles(30, 20), 103);
}

TEST_F(FieldFrameTest, TheWorldMusicFollowsTheFirstMember) {
  const struct {
    int16_t music, character, flag233, result;
  } cases[] = {
      {18, 0, 0, 89},   {89, 1, 0, 18},   {18, 2, 0, 195}, {195, 3, 0, 14}, {18, 5, 0, 18},
      {155, 2, 0, 188}, {188, 3, 0, 157}, {157, 0, 1, 54}, {82, 7, 1, 54},  {20, 0, 1, 20},
  };
  for (const auto& c : cases) {
    g.frame.MusicRequest = c.music;
    g.party.PartyRecord.Character(0) = c.character;
    g.EventFlags[flags::kLaterWorldTheme] = c.flag233;
    FieldFrame(g);
    EXPECT_EQ(g.frame.MusicRequest, c.result) << c.music << " " << c.character;
  }
}

TEST_F(FieldFrameTest, ALandingAirshipEndsItsDescentOnTheTile) {
  // A step started in the frame the descent ends is cut short: the party
  // lands on the whole tile.
  v[Vehicle] = 4;
  v[HopCounter] = -1;
  g.host.keys.Press(platform::VkRight);
  FieldFrame(g);
  g.host.keys.Release(platform::VkRight);
  EXPECT_EQ(g.play.MapX, 21);
  EXPECT_EQ(v[HopCounter], 0);
  EXPECT_EQ(v[Vehicle], 0);
  EXPECT_EQ(g.field.StepOffsetX, 0);
  EXPECT_EQ(g.field.StepOffsetY, 0);
  v[HopCounter] = 16;
  FieldFrame(g);
  FieldFrame(g);
  EXPECT_EQ(v[HopCounter], 17);
}

TEST_F(FieldFrameTest, TheCrossingPuzzleSetsItsFlagByTheWayItIsCrossed) {
  g.EventFlags[flags::kBirdRoundTheWorld] = 1;
  v[Vehicle] = 3;
  g.play.CurrentMapId = 136;
  g.play.MapX = 82;
  g.world.EncounterThreshold = 10000;
  // Down over rows 45, 46, 47: the flag is set; back up: it is cleared.
  const auto cross = [&](std::initializer_list<int> rows) {
    for (const int y : rows) {
      g.play.MapY = static_cast<int16_t>(y);
      FieldFrame(g);
    }
  };
  cross({45, 46, 47});
  EXPECT_EQ(g.EventFlags[flags::kBirdWentRound], 1);
  cross({46, 45});
  EXPECT_EQ(g.EventFlags[flags::kBirdWentRound], 0);
}

}  // namespace
}  // namespace qrzt
