// The world-map sectors: entrances with their layered variants, the
// obstacles and walls, the tile changes, the zone barrier and the parked
// vehicles, each on both sides of the flags that choose them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "events/script_text.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class WorldSectorsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(WorldSectorsTest, TheHomeSectorHasTheCaveTownAndPortEntrances) {
  Enter(g, 112);
  ExpectConditions(g, {{1, CondFlagSet, "0001"}});
  ExpectEvents(g, {{1, 32, 65, 0, 1001, 2, 0, 1},
                   {2, 19, 63, 0, 1001, 2, 0, 5},
                   {2, 20, 63, 0, 1001, 2, 0, 5},
                   {12, 20, 63, 1, 1001, 2, 1, 8},
                   {3, 67, 36, 0, 1001, 2, 0, 12},
                   {4, 66, 58, 0, 1001, 2, 0, 16},
                   {5, 88, 72, 0, 1001, 2, 0, 20},
                   {10, 38, 60, 0, 1001, 2, 0, 24},
                   {399, 63, 33, 0, 1034, 1000, 0, 0}});
  // The cave: place first, then the caption; the town without a caption
  // until the homecoming (its layer-1 twin is the standard form).
  ExpectCommands(g, {{1, OpPlaceVisited, "001", Chain},
                     {2, OpCaption, "ミナモの洞窟", Add},
                     {3, OpWarp, "0508 009 004 2 1", Add},
                     {4, OpMusic, "184", Last},
                     {5, OpPlaceVisited, "002", Chain},
                     {6, OpWarp, "0510 037 030 4 1", Add},
                     {7, OpMusic, "056", Last},
                     {8, OpCaption, "リトの村", Add},
                     {9, OpPlaceVisited, "002", Chain},
                     {10, OpWarp, "0510 037 030 4 1", Add},
                     {11, OpMusic, "056", Last},
                     {14, OpWarp, "0516 027 047 8 1", Add},
                     {26, OpWarp, "1088 026 028 7 1", Add}});
  EXPECT_EQ(CellsOf(g, 399), 17);
  EXPECT_EQ(CellsOf(g, 13), 0);
}

TEST_F(WorldSectorsTest, TheChangedHomeSectorWallsItsNewEntrancesAndTheRocksGoWithFlag78) {
  Enter(g, 137, {flags::kSecondWorld});
  ExpectEvents(g, {{10, 74, 68, 0, 1001, 2, 0, 24},
                   {11, 85, 70, 0, 1001, 2, 0, 28},
                   {13, 80, 67, 0, 1000, 1, 0, 0},
                   {399, 85, 69, 0, 1034, 1000, 0, 0}});  // the rock replaces a wall cell
  ExpectCommands(g, {{26, OpWarp, "0820 013 034 5 1", Add}, {30, OpWarp, "0824 049 025 3 1", Add}});
  EXPECT_EQ(CellsOf(g, 13), 19);
  Enter(g, 137, {flags::kSecondWorld, 78});
  EXPECT_EQ(CellsOf(g, 13), 20);
  EXPECT_EQ(CellsOf(g, 399), 0);
  EXPECT_EQ(g.field.EventGrid(38, 60, 0), 0);
}

TEST_F(WorldSectorsTest, LayeredEntrancesOfTheIslandStartAtCommandZero) {
  Enter(g, 111);
  ExpectEvents(g, {{21, 85, 75, 0, 1001, 2, 0, 0}});
  ExpectCommands(g, {{0, OpCaption, "忘れられた島", Add},
                     {1, OpPlaceVisited, "034", Chain},
                     {2, OpWarp, "1087 011 021 7 1", Add},
                     {3, OpMusic, "137", Last}});
  Enter(g, 136, {flags::kSecondWorld});
  ExpectConditions(g, {{1, CondFlagSet, "148"}, {2, CondFlagSet, "149"}});
  ExpectEvents(g,
               {{21, 85, 75, 0, 1001, 2, 0, 0}, {22, 85, 75, 1, 1001, 2, 1, 4}, {23, 85, 75, 2, 1001, 2, 2, 8}});
  ExpectCommands(g, {{3, OpMusic, "101", Last}, {7, OpMusic, "053", Last}, {11, OpMusic, "101", Last}});
}

TEST_F(WorldSectorsTest, TheForestSectorsEntrancesByFlag) {
  Enter(g, 113);
  ExpectConditions(g, {{1, CondFlagSet, "0050"}, {2, CondFlagSet, "0039"}, {3, CondFlagSet, "0040"}});
  ExpectEvents(g, {{11, 29, 78, 1, 1001, 2, 2, 9},
                   {12, 29, 78, 2, 1001, 2, 3, 11},
                   {3, 74, 60, 0, 1001, 2, 0, 15},
                   {5, 86, 59, 1, 1001, 2, 1, 23}});
  ExpectCommands(g, {{9, OpWarp, "0549 008 019 6 1", Add},
                     {10, OpMusic, "189", Last},
                     {24, OpPlaceVisited, "010", Chain},
                     {25, OpWarp, "0564 016 021 8 1", Add}});
  ExpectEmpty(g, {{{50, 50, 0}}, {{49, 50, 0}}, {{56, 12, 0}}});
  EXPECT_EQ(CellsOf(g, 399), 22);

  Enter(g, 113, {304});  // the tower's later destination, first world
  ExpectEvents(g, {{6, 50, 50, 0, 1001, 2, 0, 27}, {7, 49, 50, 0, 1001, 2, 0, 0}});
  ExpectCommands(g, {{29, OpWarp, "1275 022 088 8 1", Add}});

  Enter(g, 138, {flags::kSecondWorld});  // the walls replace the inert cells beside it
  ExpectCommands(
      g,
      {{29, OpWarp, "1251 022 088 8 1", Add}, {34, OpMusic, "136", Last}, {37, OpWarp, "1430 011 027 7 1", Add}});
  ExpectEvents(g,
               {{10, 49, 50, 0, 1000, 1, 0, 0}, {10, 51, 50, 0, 1000, 1, 0, 0}, {10, 50, 49, 0, 1000, 1, 0, 0}});
  EXPECT_EQ(CellsOf(g, 7), 0);
}

TEST_F(WorldSectorsTest, TheCavePassagesEntrancesSetTheFlagOfTheWayTaken) {
  Enter(g, 109);
  ExpectCommands(g, {{11, OpMusic, "025", Chain},
                     {12, OpWarp, "0612 009 016 7 1", Last},
                     {13, OpCaption, "白砂の洞窟", Add},
                     {15, OpSetFlag, "2042 1", Add},
                     {16, OpWarp, "0937 012 006 1 1", Add},
                     {18, OpCaption, "白砂の洞窟", Add},
                     {20, OpSetFlag, "2042 0", Add},
                     {21, OpSetFlag, "2016 0", Add},
                     {22, OpSetFlag, "2024 1", Add},
                     {23, OpWarp, "0930 020 007 1 1", Add},
                     {24, OpMusic, "123", Last}});
  EXPECT_EQ(CellsOf(g, 2), 4);
  Enter(g, 134, {flags::kSecondWorld});
  ExpectCommands(g, {{16, OpWarp, "0938 012 006 1 1", Add}});
}

TEST_F(WorldSectorsTest, TheVolcanoEntranceGivesWayToRockOnceFlag103IsSet) {
  Enter(g, 115);
  ExpectConditions(g, {{1, CondFlagSet, "103"}});
  ExpectEvents(g, {{1, 30, 45, 0, 1001, 2, 0, 1}, {1, 32, 47, 0, 1001, 2, 0, 1}, {2, 31, 46, 1, 1001, 2, 1, 0}});
  EXPECT_EQ(CellsOf(g, 1), 9);
  g.field.MapTiles.Fill(7);
  Enter(g, 115, {103});
  EXPECT_EQ(CellsOf(g, 1), 0);
  ExpectConditions(g, {{1, CondFlagSet, "103"}});
  EXPECT_EQ(g.field.MapTiles(30, 45), 399);
  EXPECT_EQ(g.field.MapTiles(32, 45), 401);
  EXPECT_EQ(g.field.MapTiles(31, 46), 430);
  EXPECT_EQ(g.field.MapTiles(32, 47), 461);
  EXPECT_EQ(g.field.MapTiles(33, 47), 7);
}

TEST_F(WorldSectorsTest, TheZoneBarrierBlocksZone24UntilFlag369) {
  // Sector 140 is column 4, row 2 of the second world.
  g.world.WorldZoneMap(400 + 32, 200 + 46, 1) = 24;
  g.world.WorldZoneMap(400 + 10, 200 + 10, 1) = 24;
  g.world.WorldZoneMap(400 + 91, 200 + 46, 1) = 24;  // outside x 10..90
  Enter(g, 140, {flags::kSecondWorld});
  ExpectEvents(g, {{10, 32, 46, 0, 1351, 1000, 0, 0}, {10, 10, 10, 0, 1351, 1000, 0, 0}});
  EXPECT_EQ(CellsOf(g, 10), 2);
  EXPECT_EQ(CellsOf(g, 21), 0);
  Enter(g, 140, {flags::kSecondWorld, 369});
  EXPECT_EQ(CellsOf(g, 10), 0);
  ExpectEvents(g, {{21, 32, 46, 0, 1001, 2, 0, 1}});
  ExpectCommands(g, {{2, OpPlaceVisited, "033", Chain}, {3, OpWarp, "0910 009 017 1 1", Add}});
}

TEST_F(WorldSectorsTest, TheFloatingObjectAndTheWorkshopBySector123sFlags) {
  g.field.MapTiles.Fill(7);
  Enter(g, 123, {172, 147});
  ExpectEvents(g, {{14, 51, 28, 0, 1059, 1, 0, 1},
                   {15, 52, 28, 0, 1060, 1, 0, 1},
                   {16, 51, 29, 0, 1084, 1, 0, 1},
                   {17, 52, 29, 0, 1085, 1, 0, 1},
                   {18, 51, 30, 0, 1109, 1, 0, 1},
                   {19, 52, 30, 0, 1110, 1, 0, 1}});
  ExpectCommands(g, {{3, OpWarp, "0730 029 026 3 1", Add}, {4, OpSpecial, "07", Add}, {5, OpMusic, "122", Last}});
  EXPECT_EQ(g.field.MapTiles(45, 21), 0);
  EXPECT_EQ(g.field.MapTiles(59, 37), 0);
  EXPECT_EQ(g.field.MapTiles(60, 37), 7);
  EXPECT_EQ(CellsOf(g, 1), 0);

  g.field.MapTiles.Fill(7);
  Enter(g, 123, {147});
  EXPECT_EQ(g.field.MapTiles(52, 29), 240);
  ExpectEvents(g, {{1, 52, 29, 0, 1001, 2, 0, 1}});
  EXPECT_EQ(CellsOf(g, 14), 0);

  Enter(g, 123);
  EXPECT_EQ(CellsOf(g, 1) + CellsOf(g, 14), 0);
  Enter(g, 148, {flags::kSecondWorld});
  ExpectCommands(g, {{1, OpCaption, " 世界のへそ", Add}});
}

TEST_F(WorldSectorsTest, TheLastObjectHasTwoDestinations) {
  Enter(g, 150);
  EXPECT_EQ(CellsOf(g, 14), 0);
  Enter(g, 150, {flags::kSecondWorld, 11, 22});
  ExpectEvents(g, {{19, 63, 44, 0, 1110, 1, 0, 1}});
  ExpectCommands(g, {{3, OpWarp, "1001 002 036 5 1", Add}});
  Enter(g, 150, {flags::kSecondWorld, 11});
  ExpectCommands(
      g, {{1, OpPlaceVisited, "056", Chain}, {2, OpLockInput, "0", Add}, {3, OpWarp, "1029 021 020 0 1", Last}});
}

TEST_F(WorldSectorsTest, OtherSectorBlocks) {
  Enter(g, 142);  // reachable in the first world only by a warp
  ExpectEvents(g, {{1, 35, 17, 0, 1001, 2, 0, 1}, {2, 42, 13, 0, 1001, 2, 0, 5}});
  EXPECT_EQ(CellsOf(g, 3), 0);
  Enter(g, 142, {flags::kSecondWorld});
  ExpectCommands(g, {{9, OpCaption, "駆け鳥の聖域", Add}, {11, OpWarp, "0650 016 025 7 1", Add}});
  Enter(g, 107);
  ExpectEvents(g, {{498, 26, 22, 0, 1034, 1000, 0, 0}, {4, 33, 35, 0, 1001, 2, 0, 5}});
  ExpectCommands(g, {{5, OpWarp, "0940 032 015 1 1", Add}, {8, OpSpecial, "16", Add}, {9, OpMusic, "108", Last}});
  EXPECT_EQ(CellsOf(g, 399), 15);
  Enter(g, 108);
  ExpectConditions(g, {{1, CondFlagSet, "0065"}});
  ExpectEvents(g, {{2, 10, 79, 1, 1001, 2, 1, 5}, {3, 10, 78, 0, 1000, 1, 0, 0}});
  ExpectCommands(g, {{7, OpWarp, "0591 018 024 7 1", Add}});
  Enter(g, 114);
  EXPECT_EQ(CellsOf(g, 3), 1 + 4 + 15 + 1);
  ExpectCommands(g, {{3, OpWarp, "0573 030 041 7 1", Last}, {6, OpWarp, "0573 030 007 1 1", Last}});
  Enter(g, 139, {flags::kSecondWorld});
  ExpectEvents(g, {{3, 37, 47, 0, 1001, 2, 0, 0}, {11, 37, 46, 0, 1001, 2, 0, 25}});
  Enter(g, 146, {flags::kSecondWorld});
  ExpectCommands(
      g, {{7, OpWarp, "1090 029 041 7 1", Add}, {8, OpKeepFieldMusic, "1", Add}, {9, OpMusic, "099", Last}});
  Enter(g, 106);
  ExpectCommands(
      g, {{1, OpWarp, "0631 016 024 7 1", Add}, {2, OpCaption, "ほのおの山", Add}, {4, OpMusic, "230", Last}});
}

TEST_F(WorldSectorsTest, ParkedVehiclesBoardFromEverySectorTheyStandOn) {
  const struct { int v, x, y; } parked[] = {{1, 32, 65}, {2, 40, 40}, {3, 50, 50}, {4, 60, 60}, {6, 70, 70}};
  for (const auto& p : parked) {
    g.field.ParkedVehicles(p.v - 1, 0, 0) = 145;
    g.field.ParkedVehicles(p.v - 1, 0, 1) = static_cast<int16_t>(p.x);
    g.field.ParkedVehicles(p.v - 1, 0, 2) = static_cast<int16_t>(p.y);
  }
  g.field.ParkedVehicles(2, 8, 0) = 145;  // a last copy of the boat
  g.field.ParkedVehicles(2, 8, 1) = 51;
  g.field.ParkedVehicles(2, 8, 2) = 50;
  Enter(g, 145);  // no block of its own
  ExpectConditions(g, {{99, CondVehicle, "0001"},
                       {98, CondVehicle, "0002"},
                       {97, CondVehicle, "0003"},
                       {96, CondVehicle, "0004"}});
  ExpectEvents(g, {{101, 32, 65, 0, 56, 1, 0, 900},
                   {121, 32, 65, 1, 1001, 1, 99, 0},
                   {102, 40, 40, 0, 57, 1, 0, 905},
                   {103, 50, 50, 0, 1046, 3, 0, 910},
                   {103, 51, 50, 0, 1046, 3, 0, 910},
                   {123, 51, 50, 1, 1001, 2, 97, 0},
                   {104, 60, 60, 0, 1054, 3, 0, 915},
                   {124, 60, 60, 1, 1001, 2, 96, 0},
                   {106, 70, 70, 0, 0, 1, 0, 925}});
  EXPECT_EQ(g.field.EventTable.EventPassage(103), 3);
  ExpectCommands(g, {{900, OpBoardVehicle, "001", Last},
                     {910, OpBoardVehicle, "003", Last},
                     {915, OpBoardVehicle, "004", Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(905), 0);
  EXPECT_EQ(CellsOf(g, 122), 0);

  // On an entrance's cell the vehicle replaces the entrance on layer 0.
  g.field.ParkedVehicles(0, 0, 0) = 112;
  Enter(g, 112);
  ExpectEvents(g, {{101, 32, 65, 0, 56, 1, 0, 900}});
  ExpectCommands(g, {{1, OpPlaceVisited, "001", Chain}});
}

// Every entrance that shows a caption names the place it leads into: the
// caption is the name of the place its warp enters (by what the maps behind
// it are), one text per place, and the place it marks visited carries that
// name. Entered under each flag set that decides which entrances a sector
// builds.
TEST_F(WorldSectorsTest, EveryEntranceCaptionNamesThePlaceItLeadsInto) {
  // The first map of each place an entrance leads into, and the place's name.
  const std::map<int, std::string> kNameOfPlaceAt = {
      {508, "ミナモの洞窟"},      // the starting cave
      {510, "リトの村"},          // the party's home town
      {516, "カルネ港"},          // the port town
      {536, "カルネの屋敷"},      // the port town's mansion
      {537, "学者の町トゥーレ"},  // the researcher's town
      {1088, "ウミネコの岬"},     // the spot where the boy's key item lies
      {820, "水晶の洞窟"},        // the cave of sector 137 with the crystal that turns into a monster
      {824, "水晶の洞窟"},        //   and its second mouth
      {549, "ホロの森"},          // the forest clearing with the hidden temple
      {552, "風車の町セラ"},      // the castle town
      {563, "船の墓場"},          // the ship graveyard
      {564, "船の墓場"},          //   its cliff once the way is open
      {1251, "さいはての岬"},     // the gate on the cape of the timed crossing
      {1275, "さいはての岬"},     //   the cape of the outer world, later
      {1240, "闘技場"},           // the colosseum
      {1430, "隊商の野営地"},     // the travelling caravan's camp
      {573, "運河の水門"},        // the canal crossing
      {574, "飛空艇の工房"},      // the airship engineer's workshop
      {830, "竜の巣穴"},          // the cave down to a dragon's lair
      {1170, "封印の塔"},         // the tower of the seal guardian
      {1174, "封印の塔"},         //   entered on its fifth floor
      {1181, "さいはての塔"},     // the last tower
      {1435, "守護者の城"},       // the guardians' castle
      {1450, "石の迷宮"},         // the looping temple passage, west end
      {1454, "石の迷宮"},         //   east end
      {590, "古代の塔"},          // the sealed tower of the inland sea
      {591, "古代の塔"},          //   once opened
      {870, "古代の塔"},          //   drained, in the second world
      {1432, "たましいの祠"},     // the island shrine of the monsters' souls
      {711, "みなしごの家"},      // the orphanage's grounds
      {811, "みなしごの家"},      //   in the second world
      {940, "霧の湖"},            // the dial-locked dungeon, landed on from the water
      {580, "魔道士の町ノーラ"},  // the coast town of mages
      {602, "オルディア王国"},    // the forest kingdom's town
      {612, "川辺の家"},          // the lone house by the river
      {930, "白砂の洞窟"},        // the cave passage of the assassins' ambush
      {937, "白砂の洞窟"},        //   its other mouth
      {938, "白砂の洞窟"},        //   and in the second world
      {631, "ほのおの山"},        // the volcano
      {641, "火守りの村"},        // the village by the volcano
      {620, "黒霧の森"},          // the sacred forest
      {910, "炎の神殿"},          // the ruins of copied floors
      {1087, "忘れられた島"},     // the hut of the boy who loves riding birds
      {1080, "駆け鳥の森"},       // that boy's riding-bird forest
      {1230, "常夏の町"},         // the resort town
      {1150, "石板の洞窟"},       // the cave of the sealed tablet
      {1085, "海賊の隠れ家"},     // the old man's hut
      {650, "駆け鳥の聖域"},      // the riding birds' ruins
      {980, "時の回廊"},          // the bard's cave
      {1433, "古井戸の底"},       // where the old man tells the party's records
      {670, "ささやきの森"},      // the forest of speaking trees
      {713, "風鳴りの砂漠"},      // the desert of the swordsman's spirit
      {690, "城下町バルガン"},    // the military kingdom's town
      {850, "王家の塔"},          // the tower of the royal line
      {729, "墓標の丘"},          // the hall of graves of the unseen knight
      {964, "墓標の丘"},          //   the same hilltop in the second world
      {1090, "光の聖域"},         // the sanctuary
      {790, "月影の洞窟"},        // the witch's dwelling in a cave
      {730, "浮遊大陸"},          // the floating land, landed on by airship
      {714, "南の島"},            // the island passages
      {780, " 世界のへそ"},       // the old friends' house on the risen continent
      {782, "しおさいの町"},      // the town of the risen continent
      {891, "召喚士の隠れ里"},    // the summoners' village
      {1001, "虚空の門"},         // the past world
  };
  std::map<int, std::string> caption_of_place;
  std::set<int> entered;
  const auto enter_every_sector = [&](std::initializer_list<int> set) {
    for (int16_t id = 101; id <= 150; ++id) {
      Enter(g, id, set);
      for (int e = 0; e < kEventCount; ++e) {
        std::string caption;
        int place = 0, map = 0;
        for (int i = g.field.EventTable.EventScript(e), steps = 0; steps < 20; ++steps) {
          const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
          switch (g.events.ScriptTable.ScriptCode(i)) {
            case OpCaption: caption = text; break;
            case OpPlaceVisited: place = ArgField(text, 1, 3); break;
            case OpWarp: map = ArgField(text, 1, 4); break;
            default: break;
          }
          i = g.events.ScriptTable.ScriptNext(i);
          if (i == 0) break;
        }
        if (caption.empty()) continue;
        SCOPED_TRACE("sector " + std::to_string(id) + ", event " + std::to_string(e) + ", place " +
                     std::to_string(place) + ", into map " + std::to_string(map));
        const auto name = kNameOfPlaceAt.find(map);
        ASSERT_NE(name, kNameOfPlaceAt.end()) << "an entrance into a map of no place: " << caption;
        EXPECT_EQ(caption, name->second) << caption << " where the place is " << name->second;
        const auto [known, first] = caption_of_place.try_emplace(place, caption);
        EXPECT_EQ(known->second, caption) << "another caption for the same place";
        entered.insert(map);
      }
    }
  };
  enter_every_sector({});
  enter_every_sector({flags::kSecondWorld});
  enter_every_sector({flags::kSecondWorld, 304});
  enter_every_sector({304});
  enter_every_sector({172});
  enter_every_sector({147});
  enter_every_sector({11, 22});
  enter_every_sector({11});
  for (const auto& [map, name] : kNameOfPlaceAt)
    EXPECT_TRUE(entered.contains(map)) << "no entrance into map " << map;
}

}  // namespace
}  // namespace qrzt
