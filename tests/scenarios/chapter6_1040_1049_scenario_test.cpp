// The rich man's mansion played through the frame loop: the treasure taken
// in the last room wakes its guardian, which is fought and leaves the seal
// token; the master, met first after that, confesses at once; and in the
// hall the youngest brother stands with the old ones.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class MansionTreasureScenario : public testing_support::RoadPlay {
 protected:
  MansionTreasureScenario() : RoadPlay(31, "chapter6-mansion-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
};

TEST_F(MansionTreasureScenario, TheTreasureItsGuardianAndTheMastersConfession) {
  // From the last corridor into the treasure's room.
  PlaceInField(g, 1048, 11, 7);
  Frame();
  Play([&] { return At(1048, 11, 7); }, "in the last corridor");
  Through(11, 5, 1049, 14, 22);
  WalkTo(14, 14);
  g.field.WalkerTable.Facing(0) = 7;
  Examine();
  Play([&] { return Flag(flags::kRichMansGuardianShown) == 1 && state.MessageOpen() == 1; },
       "the guardian shows itself");
  EXPECT_EQ(g.inventory.Inventory.Count(873), 1);
  Shot("mansion-guardian");
  Play([&] { return Idle() && g.party.KeyItems[11] == 1; }, "the battle and the seal token", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(flags::kRichMansTreasureTaken), 1);
  EXPECT_EQ(Flag(flags::kRichMansGuardianShown), 0);  // it blinked out and stays away
  EXPECT_EQ(GetActiveEventAt(g, 14, 13), 11);
  EXPECT_EQ(g.GameVars[InputLock], 0);

  // Back through the inner part to the master, who confesses.
  Through(14, 23, 1048, 11, 6);
  PlaceInField(g, 1044, 31, 31);
  Frame();
  Play([&] { return At(1044, 31, 31); }, "at the inner part's way back");
  Through(32, 31, 1043, 14, 6);
  WalkTo(14, 12);
  g.field.WalkerTable.Facing(0) = 7;
  Examine();
  Play([&] { return Idle() && Flag(flags::kRichMansConfession) == 1; }, "the master's confession");
  EXPECT_EQ(Flag(flags::kRichMansTreasureAsked), 0);  // the first talk never came
  EXPECT_EQ(GetActiveEventAt(g, 14, 11), 14);

  // In the hall the youngest brother and the traveller have come.
  Through(8, 19, 1040, 13, 5);
  EXPECT_EQ(GetActiveEventAt(g, 26, 26), 23);
  EXPECT_EQ(GetActiveEventAt(g, 26, 24), 21);
}

}  // namespace
}  // namespace qrzt
