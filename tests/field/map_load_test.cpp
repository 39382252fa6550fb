// Map loading: the map and chip attribute files, the world sectors, the
// marker chips, the walkers, the world return point and the world music,
// on fixtures and on the sample data.
#include "field/map_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "field/conditions.h"
#include "field/encounter.h"
#include "field/map_files.h"
#include "frame/database.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "platform/files.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

TEST(MapFiles, NamesCarryTheBlankOfTheNumberText) {
  EXPECT_EQ(MapFileName(504), "mapdata\\map 504.map");
  EXPECT_EQ(MapFileName(1), "mapdata\\map 1.map");
  EXPECT_EQ(ChipsetPictureName(4), "mapdata\\chipset4.bmp");
  EXPECT_EQ(ChipsetPictureName(13), "mapdata\\chipset13.bmp");
  EXPECT_EQ(ChipsetPictureName(123), "mapdata\\chipset12.bmp");  // two digits at most
  EXPECT_EQ(ChipAttributeFileName(4), "mapdata\\mapchip 4.dat");
  EXPECT_EQ(ChipAttributeFileName(13), "mapdata\\mapchip 13.dat");
}

class MapFileTest : public testing::Test {
 protected:
  std::unique_ptr<Game> g_ = std::make_unique<Game>();
  FieldState& f_ = g_->field;

  // A w x h map whose tile (x, y) is x + 10 y, then the given tail.
  static std::string MapText(int w, int h, const std::string& tail) {
    std::string s = std::to_string(w) + "," + std::to_string(h) + "\r\n";
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y) s += std::to_string(x + 10 * y) + (y + 1 < h ? "," : "\r\n");
    }
    return s + tail;
  }
  void Read(const std::string& text) { ReadMapFile(f_, g_->world, text, "map 9.map"); }
};

TEST_F(MapFileTest, SizeTilesChipsetAndEncountersAreRead) {
  f_.MapTiles.Fill(-7);
  Read(MapText(30, 20, "0\r\n4\r\n5,25\r\n5,101\r\n3,102\r\n0,0\r\n9,9\r\n"));
  EXPECT_EQ(f_.MapLastX, 29);
  EXPECT_EQ(f_.MapLastY, 19);
  EXPECT_EQ(f_.MapTiles(29, 19), 29 + 190);
  EXPECT_EQ(f_.MapTiles(3, 2), 23);
  EXPECT_EQ(f_.MapTiles(30, 0), -7);  // beyond the map's size tiles keep their values
  EXPECT_EQ(f_.MapTiles(0, 20), -7);
  EXPECT_EQ(f_.ChipsetId, 4);
  EXPECT_EQ(g_->world.EncounterRange[0], 5);
  EXPECT_EQ(g_->world.EncounterRange[1], 25);
  EXPECT_EQ(f_.LocalEncounterTable(0, 1), 101);
  EXPECT_EQ(f_.LocalEncounterTable(1, 0), 3);
  EXPECT_EQ(f_.LocalEncounterTable(1, 1), 102);
  EXPECT_EQ(f_.LocalEncounterTable(2, 0), 0);
  EXPECT_EQ(f_.LocalEncounterTable(3, 0), 0);  // the reading stopped at weight 0
}

TEST_F(MapFileTest, AMaximumOfZeroReadsNoList) {
  f_.LocalEncounterTable(0, 0) = 0;
  Read(MapText(2, 2, "0\r\n1\r\n0,0\r\n"));  // the file ends after the two values
  EXPECT_EQ(f_.LocalEncounterTable(0, 0), 0);
  EXPECT_EQ(g_->world.EncounterRange[1], 0);
}

TEST_F(MapFileTest, WhatTheTablesHaveNoRoomForIsClampedAndReported) {
  // A map of 120 x 3: the first 100 columns are used.
  testing::internal::CaptureStderr();
  Read(MapText(120, 3, "0\r\n2\r\n0,0\r\n"));
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("map 9.map"), std::string::npos) << report;
  EXPECT_EQ(f_.MapLastX, 99);
  EXPECT_EQ(f_.MapLastY, 2);
  EXPECT_EQ(f_.MapTiles(99, 2), 99 + 20);
  EXPECT_EQ(f_.ChipsetId, 2);  // the columns beyond were read past
  // 120 formation pairs: 99 are kept and the list ends in the last row.
  std::string list;
  for (int i = 0; i < 120; ++i) list += "1," + std::to_string(i + 1) + "\r\n";
  testing::internal::CaptureStderr();
  Read(MapText(1, 1, "0\r\n2\r\n5,9\r\n" + list));
  report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("more than 100"), std::string::npos) << report;
  EXPECT_EQ(f_.LocalEncounterTable(98, 1), 99);
  EXPECT_EQ(f_.LocalEncounterTable(99, 0), 0);
  EXPECT_EQ(f_.LocalEncounterTable(99, 1), 0);
}

TEST_F(MapFileTest, DamagedFilesNameTheFileAndWhatIsWrong) {
  const struct {
    std::string text, expect;
  } cases[] = {
      {"", "end of file"},
      {"0,5\r\n", "size"},
      {"2,2\r\n1,2\r\n3\r\n", "end of file"},
      {"2,2\r\n1,2\r\nx,4\r\n0\r\n1\r\n0,0\r\n", "x"},
      {MapText(1, 1, "0\r\n1\r\n3,9\r\n5,5\r\n"), "end of file"},  // a list without its end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Read(c.text);
      ADD_FAILURE() << "read on";
    } catch (const platform::FileError& e) {
      EXPECT_NE(std::string(e.what()).find("map 9.map"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
  std::string attributes;
  for (int c = 0; c < 479; ++c) attributes += "\"c\",0,0\r\n";
  EXPECT_THROW(ReadChipAttributeFile(f_, attributes, "mapchip 1.dat"), platform::FileError);
  attributes += "\"last\",1003,1111\r\n";
  ReadChipAttributeFile(f_, attributes, "mapchip 1.dat");
  EXPECT_EQ(f_.ChipAttr[479], 1003);
  EXPECT_EQ(f_.ChipPass[479], 1111);
}

// A map file whose size line says less than its tiles hold reads a tile as
// the chip set: it is refused naming the map file, not the chip set's
// picture it would ask for.
TEST(MapFiles, ASizeThatDoesNotMatchTheTilesIsRefusedNamingTheMapFile) {
  const fs::path dir = testing_support::TestScratchDir("map-size");
  fs::create_directories(dir / "mapdata");
  // 3 x 2 tiles of chip 258 under a size of 2 x 2: the unused value and the
  // chip set read are tiles, 258.
  std::ofstream(dir / "mapdata" / "map 600.map", std::ios::binary)
      << "2,2\r\n258,258,258\r\n258,258,258\r\n0\r\n5\r\n0,0\r\n";
  auto game = std::make_unique<Game>();
  game->host.data = platform::DataFolder(dir);
  try {
    LoadMapFile(*game, 600);
    ADD_FAILURE() << "read on";
  } catch (const platform::FileError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.rfind(
                  (dir / "mapdata" / "map 600.map").string() + ": names chip set 258, which has no picture", 0),
              0u)
        << message;
  }
  testing_support::RemoveScratchDir(dir);
}

// Maps loaded from the sample data set.
class LoadMapTest : public testing::Test {
 protected:
  void SetUp() override {
    g_->host.data = platform::DataFolder(testing_support::SampleDataDir());
    LoadWorldMaps(*g_);
  }
  // A map change to id at (x, y), as the field carries it out.
  void Warp(int32_t id, int32_t x, int32_t y) {
    auto& v = g_->GameVars;
    v[WarpMap] = id;
    v[WarpX] = x;
    v[WarpY] = y;
    v[WarpFacing] = 5;
    LoadMap(*g_, 0);
  }
  std::unique_ptr<Game> g_ = std::make_unique<Game>();
  FieldState& f_ = g_->field;
};

TEST_F(LoadMapTest, ATownMapIsReadWithItsChipset) {
  f_.MapLoaded = 0;
  g_->play.CurrentMapId = 510;
  g_->play.MapX = 12;
  g_->play.MapY = 13;
  f_.EventGrid(40, 40, 3) = 77;
  g_->events.ScriptText[900] = "old";
  g_->events.ShopTable.ShopKind(3) = 2;
  LoadMap(*g_, 510);
  EXPECT_EQ(f_.MapLoaded, 1);
  EXPECT_EQ(g_->play.CurrentMapId, 510);
  EXPECT_EQ(f_.PreviousMapId, 510);
  EXPECT_GT(f_.MapLastX, 10);
  EXPECT_EQ(f_.MapTiles(f_.MapLastX / 2, f_.MapLastY / 2), 66);  // the rug in the middle of the sample room
  // The per-map tables were erased; event 499 sits at (0, 0) and is invisible.
  EXPECT_EQ(f_.EventGrid(40, 40, 3), 0);
  EXPECT_EQ(g_->events.ScriptText[900], "");
  EXPECT_EQ(g_->events.ShopTable.ShopKind(3), 0);
  EXPECT_EQ(f_.EventGrid(0, 0, 0), 499);
  EXPECT_EQ(f_.EventTable.EventSprite(499), 1001);
  // The leader stands where the party is.
  EXPECT_EQ(f_.WalkerTable.X(0), 12);
  EXPECT_EQ(f_.WalkerTable.Y(0), 13);
  // Mode 11 loads the chip set.
  g_->frame.GameMode = ModeMapEntered;
  MapEnteredFrame(*g_);
  EXPECT_EQ(g_->frame.GameMode, ModeField);
  ASSERT_TRUE(g_->display.ChipsetSheet);
  EXPECT_EQ(g_->display.ChipsetSheet->Width(), 480);
  EXPECT_EQ(f_.ChipPass[8], 1111);
}

TEST_F(LoadMapTest, WorldSectorsComeFromTheWorldMapOrTheirFile) {
  f_.MapLoaded = 1;
  g_->play.CurrentMapId = 510;
  // By a warp the sector's map file is read, and the world music starts.
  Warp(103, 50, 60);
  EXPECT_EQ(g_->play.CurrentMapId, 103);
  EXPECT_EQ(f_.ChipsetId, 13);
  EXPECT_EQ(f_.MapTiles(37, 42), g_->world.WorldTileMap(200 + 37, 42, 0));
  EXPECT_EQ(g_->frame.MusicRequest, 18);
  EXPECT_EQ(g_->world.EncounterRange[0], 15);
  EXPECT_EQ(g_->world.EncounterRange[1], 40);
  // Walking over an edge cuts the neighbour out of the world map; there is
  // no file for it in this folder, and the music stays.
  const fs::path dir = testing_support::ScratchDir("no-sector-files");
  g_->host.data = platform::DataFolder(dir);
  g_->frame.MusicRequest = 77;
  f_.LocalEncounterTable(0, 0) = 4;
  g_->GameVars[SectorFromWorld] = 1;
  Warp(148, 10, 10);  // world 1, sector column 2, row 4
  EXPECT_EQ(f_.MapTiles(99, 0), g_->world.WorldTileMap(299, 400, 1));
  EXPECT_EQ(f_.MapLastX, 99);
  EXPECT_EQ(g_->GameVars[SectorFromWorld], 0);
  EXPECT_EQ(g_->frame.MusicRequest, 77);
  EXPECT_EQ(f_.LocalEncounterTable(0, 0), 4);  // kept between sectors
}

TEST_F(LoadMapTest, TheSecondWorldTakesTheFirstWorldsWarps) {
  f_.MapLoaded = 1;
  g_->EventFlags[flags::kSecondWorld] = 1;
  Warp(103, 50, 60);
  EXPECT_EQ(g_->play.CurrentMapId, 128);
  EXPECT_EQ(g_->GameVars[WarpMap], 128);
}

TEST_F(LoadMapTest, TheWorldMusicDependsOnWorldVehicleAndFlag) {
  const struct {
    int16_t sector, vehicle, flag233, before, music;
  } cases[] = {
      {101, 4, 0, 5, 64},  {101, 0, 0, 5, 18}, {101, 1, 0, 5, 68},
      {130, 0, 0, 5, 188}, {130, 0, 1, 5, 54}, {130, 3, 1, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sector * 100 + c.vehicle);
    g_->play.CurrentMapId = 510;
    f_.MapLoaded = 1;
    g_->GameVars[Vehicle] = c.vehicle;
    g_->EventFlags[flags::kLaterWorldTheme] = c.flag233;
    g_->frame.MusicRequest = c.before;
    Warp(c.sector, 50, 50);
    EXPECT_EQ(g_->frame.MusicRequest, c.music);
  }
}

TEST_F(LoadMapTest, LeavingTheWorldRecordsTheReturnPoint) {
  f_.MapLoaded = 1;
  Warp(112, 66, 37);
  Warp(525, 10, 10);
  EXPECT_EQ(g_->world.WorldReturnMap, 112);
  EXPECT_EQ(g_->world.WorldReturnX, 66);
  EXPECT_EQ(g_->world.WorldReturnY, 37);
  EXPECT_EQ(f_.WalkerTable.X(0), 10);
  Warp(526, 3, 4);
  EXPECT_EQ(g_->world.WorldReturnMap, 112);
  EXPECT_EQ(g_->world.WorldReturnX, 66);
}

TEST_F(LoadMapTest, TestMapsAreBuiltInCode) {
  f_.MapLoaded = 1;
  Warp(105, 89, 19);
  EXPECT_EQ(f_.EventGrid(88, 18, 0), 1);
  EXPECT_EQ(f_.EventTable.EventSprite(1), 1001);
  EXPECT_EQ(g_->events.ScriptTable.ScriptCode(1), OpWarp);
  EXPECT_EQ(g_->events.ScriptText[1], "0301 037 030 3 1");
  Warp(301, 37, 30);
  EXPECT_EQ(f_.EventGrid(0, 17, 0), 1);
  EXPECT_EQ(f_.EventGrid(39, 39, 0), 1);
  EXPECT_EQ(f_.EventGrid(20, 20, 0), 0);
  EXPECT_EQ(g_->events.ScriptText[1], "0105 089 019 1 1");
  Warp(1, 7, 7);
  EXPECT_EQ(g_->EventFlags[0], 1);
  EXPECT_EQ(g_->events.ScriptText[1], "0105 089 011 7 1");
  EXPECT_EQ(f_.WalkerTable.Sprite(12), 9);
  EXPECT_EQ(f_.WalkerTable.FixedSprite(12), 1);
  EXPECT_EQ(f_.WalkerTable.X(1), 10);  // the walker event's walker
  EXPECT_EQ(f_.WalkerTable.Speed(1), 4);
  EXPECT_EQ(f_.WalkerRouteState[1], 6);
}

// Walker events placed by hand the way an area script places them, then
// spawned as the loader does after the script.
TEST_F(LoadMapTest, WalkersArePlacedForTheirEvents) {
  f_.MapLastX = 29;
  f_.MapLastY = 29;
  EventTableT& t = f_.EventTable;
  const auto event = [&](int e, int x, int y, int layer, int16_t trigger) {
    f_.EventGrid(x, y, layer) = static_cast<int16_t>(e);
    t.EventTrigger(e) = trigger;
    t.EventSprite(e) = static_cast<int16_t>(100 + e);
  };
  event(1, 3, 4, 0, 1151);  // slot 1, move type 1, starts without wandering
  t.EventFacing(1) = 7;
  t.EventSpeed(1) = 2;
  t.EventAltSprite(1) = 44;
  t.EventTalkBob(1) = 1;
  event(2, 5, 6, 2, 1002);  // two walker events on one tile: the higher wins
  event(3, 5, 6, 1, 1003);
  event(4, 7, 8, 0, 1004);  // its condition fails: no walker
  t.EventCondition(4) = 9;
  f_.ConditionTable.ConditionKind(9) = CondFlagSet;
  f_.ConditionText[9] = "0200";
  event(5, 9, 9, 0, 1050);    // slot 0 is the leader's
  event(6, 9, 10, 0, 1017);   // slot 17 does not exist
  event(7, 40, 40, 0, 1007);  // outside the map's size
  testing::internal::CaptureStderr();
  SpawnWalkers(*g_);
  const std::string report = testing::internal::GetCapturedStderr();
  const WalkerTableT& w = f_.WalkerTable;
  EXPECT_EQ(w.X(1), 3);
  EXPECT_EQ(w.Y(1), 4);
  EXPECT_EQ(w.Sprite(1), 101);  // the look of the event numbered like the slot
  EXPECT_EQ(w.MoveType(1), 1);
  EXPECT_EQ(w.WanderTimer(1), 0);
  EXPECT_EQ(w.Facing(1), 7);
  EXPECT_EQ(w.Speed(1), 4);
  EXPECT_EQ(w.AltSprite(1), 44);
  EXPECT_EQ(w.TalkBob(1), 1);
  EXPECT_EQ(w.X(2), 5);
  EXPECT_GE(w.WanderTimer(2), 3);
  EXPECT_LE(w.WanderTimer(2), 7);
  EXPECT_EQ(w.X(3), 0);  // the lower event placed nothing
  EXPECT_EQ(w.X(4), 0);
  EXPECT_EQ(w.X(7), 0);
  EXPECT_EQ(w.X(0), 0);  // the leader's row is untouched
  EXPECT_NE(report.find("slot 0"), std::string::npos) << report;
  EXPECT_NE(report.find("slot 17"), std::string::npos) << report;
  const int16_t facing = w.Facing(2);
  EXPECT_TRUE(facing == 1 || facing == 3 || facing == 5 || facing == 7) << facing;
}

TEST_F(LoadMapTest, MarkerChipsOfChipsetFiveBecomeTilesAndObjects) {
  const fs::path dir = testing_support::ScratchDir("marker-maps");
  fs::create_directories(dir / "mapdata");
  // Map 707: 10 x 100 on chip set 5 with markers at column 2 and 3 and one
  // in the last row.
  std::string text = "10,100\r\n";
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 100; ++y) {
      int16_t chip = 7;
      if (x == 2 && y == 10) chip = 469;
      if (x == 3 && y == 20) chip = 450;
      if (x == 4 && y == 99) chip = 472;
      text += std::to_string(chip) + (y < 99 ? "," : "\r\n");
    }
  }
  std::ofstream(dir / "mapdata" / "map 707.map", std::ios::binary) << text << "0\r\n5\r\n0,0\r\n";
  // The chip set's files are there (the map load asks only that they exist).
  std::ofstream(dir / "mapdata" / "chipset5.bmp");
  std::ofstream(dir / "mapdata" / "mapchip 5.dat");
  g_->host.data = platform::DataFolder(dir);
  f_.MapLoaded = 1;
  testing::internal::CaptureStderr();
  Warp(707, 5, 5);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(f_.MapTiles(2, 10), 258);
  EXPECT_EQ(f_.EventGrid(2, 11, 0), 494);
  EXPECT_EQ(f_.EventGrid(2, 12, 0), 498);
  EXPECT_EQ(f_.MapTiles(3, 20), 438);
  EXPECT_EQ(f_.MapTiles(3, 22), 438);
  EXPECT_EQ(f_.MapTiles(4, 99), 258);
  EXPECT_NE(report.find("(4, 99)"), std::string::npos) << report;
  EXPECT_EQ(f_.EventTable.EventSprite(494), 1073);
  EXPECT_EQ(f_.EventTable.EventSprite(498), 1069);
  EXPECT_EQ(f_.EventTable.EventTrigger(495), 1);
  EXPECT_EQ(f_.EventTable.EventSprite(499), 1001);  // reserved again at the end
}

TEST_F(LoadMapTest, MissingFilesEndWithTheirNames) {
  f_.MapLoaded = 1;
  try {
    Warp(1499, 1, 1);
    ADD_FAILURE() << "loaded";
  } catch (const platform::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("map 1499.map"), std::string::npos) << e.what();
  }
  try {
    LoadMapChipset(*g_, 99);
    ADD_FAILURE() << "loaded";
  } catch (const platform::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("chipset99.bmp"), std::string::npos) << e.what();
  }
}

TEST_F(LoadMapTest, Map1001MovesItsEdgeChipsAndChoosesItsMusic) {
  f_.MapLoaded = 1;
  g_->GameVars[Vehicle] = 4;
  Warp(1001, 50, 50);
  // Sheet columns 0..2 of rows 0..6 move three columns right at the edges
  // (sea 0 and shallows 1 of the sample), not in the middle.
  EXPECT_EQ(f_.ChipsetId, 13);
  EXPECT_EQ(f_.MapTiles(0, 0), 3);
  EXPECT_EQ(f_.MapTiles(99, 50), 3);
  EXPECT_EQ(f_.MapTiles(5, 50), 4);
  EXPECT_EQ(f_.MapTiles(50, 93), 4);
  EXPECT_EQ(f_.MapTiles(50, 40), 0);
  EXPECT_EQ(f_.MapTiles(50, 50), 6);
  EXPECT_EQ(g_->frame.MusicRequest, 8);
  g_->GameVars[Vehicle] = 0;
  Warp(1001, 50, 50);
  EXPECT_EQ(g_->frame.MusicRequest, 31);
}

}  // namespace
}  // namespace qrzt
