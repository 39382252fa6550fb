// The arrival in the past world: the passage that takes the ship along, the
// deck's scene with its battle, overlay and crash, and the landing that
// opens the past world's field; ids without a block stay empty. And the
// messages of every past-world map fit their window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/event_grid.h"
#include "past_world_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class PastWorldArrivalTest : public PastWorldTest {
 protected:
};

TEST_F(PastWorldArrivalTest, ThePassageTakesTheShipAlongFromCommandZero) {
  Build(1029);
  ExpectEvents(g, {{11, 21, 20, 0, 1081, 1, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectCommands(g, {{0, OpLockInput, "0", Add},
                     {1, OpSpecial, "07", Add},
                     {2, OpWait, "00020", Add},
                     {3, OpWarp, "1030 021 020 0 1", Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(4), 0);
}

TEST_F(PastWorldArrivalTest, TheDecksSceneTheBeastTheBattleAndTheCrash) {
  Build(1030);
  ExpectEvents(g, {{11, 21, 20, 0, 1001, 1, 0, 0},
                   {13, 10, 12, 0, 65, 1901, 0, 74},
                   {15, 12, 16, 0, 13, 1902, 0, 74},
                   {17, 8, 15, 0, 39, 1903, 0, 74},
                   {19, 10, 18, 0, 6, 1904, 0, 74}});
  ExpectCommands(g, {{0, OpFace, "00 7", Chain},
                     {1, OpHideLeader, "0", Chain},
                     {4, OpFace, "03 1", Chain},
                     {5, OpFace, "04 7", Add},
                     {6, OpPanView, "0176 0128 176 128", Add},
                     {8, OpSound, "0813", Add},
                     {12, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {15, OpFace, "02 1", Add},
                     {19, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {22, OpWalkerStep, "4 01 1 1 03 08 1", Add},
                     {23, OpWalkerStep, "1 01 1 1 03 08 1", Add},
                     {27, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {32, OpFace, "02 3", Chain},
                     {34, OpMusic, "086", Chain},
                     // The beast sweeps past: the picture waits, its move
                     // lets the second swoosh sound in the same frame.
                     {35, OpShowOverlay, "003--90,080-000,270-100,085", Add},
                     {36, OpSound, "0166", Add},
                     {37, OpMoveOverlay, "0384 0000 016 000", Chain},
                     {38, OpSound, "0166", Add},
                     {43, OpFace, "04 5", Add},
                     {46, OpBattle, "0273", Add},
                     {47, OpHoldMusic, "0", Add},
                     {50, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {51, OpMusic, "065", Chain},
                     {52, OpSound, "177", Add},
                     {53, OpShake, "999 999", Add},
                     {56, OpWalkerStep, "3 01 0 0 01 04 1", Add},
                     {60, OpFace, "01 1", Chain},
                     {63, OpFace, "04 7", Add},
                     {67, OpHideLeader, "0", Add},
                     {69, OpWait, "00100", Add},
                     {70, OpShake, "000 000", Add},
                     {71, OpPanView, "0000 0000 000 000", Add},
                     {72, OpHoldMusic, "0", Add},
                     {73, OpWarp, "1031 013 029 1 1", Last}});
  // Talking to a member on the deck does nothing: the members name command
  // 74, which nothing writes, not the scene again from command 0.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(74), 0);
  EXPECT_EQ(g.events.ScriptText[74], "");
  // The messages sit where the scene has them, all in the top window; the
  // monster's name comes from a member, the turns that go on carry no token.
  for (const int i : {9, 11, 14, 16, 17, 24, 25, 26, 31, 44, 45, 48, 54, 59, 64, 66}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  }
  ExpectSpeakers(
      g, {{9, "*1「"}, {14, "*2「"}, {24, "*3「"}, {26, "*1「"}, {44, "*4「"}, {45, "*2「"}, {66, "*3「"}});
  for (const int i : {11, 16, 17, 25, 59, 64}) {
    EXPECT_EQ(g.events.ScriptText[static_cast<size_t>(i)].rfind("　", 0), 0u) << i;
  }
}

TEST_F(PastWorldArrivalTest, TheLandingSetsTheArrivalAndOpensTheField) {
  Build(1031);
  ExpectEvents(g, {{11, 13, 29, 0, 1001, 2, 0, 0}});
  for (const int i : {0, 1, 2}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  ExpectCommands(g, {{3, OpLockInput, "0", Add},
                     {4, OpMusic, "031", Chain},
                     {5, OpSetFlag, "0022 1", Add},
                     {6, OpWarp, "1001 013 029 0 0", Last}});
}

TEST_F(PastWorldArrivalTest, IdsWithoutABlockStayEmpty) {
  for (int16_t id = 1032; id <= 1039; ++id) ExpectNothingBuilt(id);
}

// Every message of the past world's maps fits its window's three lines and
// says something, on each side of the flags its maps test while building.
class PastWorldMessagesTest : public PastWorldTest {};

TEST_F(PastWorldMessagesTest, EveryMessageFitsItsWindow) {
  std::vector<int16_t> ids;
  for (int16_t id = 1000; id <= 1079; ++id) ids.push_back(id);
  for (int16_t id = 1110; id <= 1119; ++id) ids.push_back(id);
  for (const int16_t id : ids) {
    for (const bool flags_set : {false, true}) {
      if (flags_set) {
        Build(id, {95, 261});
      } else {
        Build(id);
      }
      for (int i = 0; i < kScriptCount; ++i) {
        const int16_t code = g.events.ScriptTable.ScriptCode(i);
        if (code != OpMessage && code != OpMessageBottom) continue;
        const std::string& text = Text(i);
        size_t breaks = 0;
        for (size_t at = text.find("◆"); at != std::string::npos; at = text.find("◆", at + 1)) ++breaks;
        EXPECT_LE(breaks, 2u) << "map " << id << " command " << i << ": " << text;
        EXPECT_FALSE(text.empty() || text.rfind("◆", 0) == 0) << "map " << id << " command " << i;
      }
    }
  }
}

}  // namespace
}  // namespace qrzt
