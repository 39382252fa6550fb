// The resort town's well played through the frame loop on the sample data:
// with the well known, down it from the town, through the three floors to
// the deepest chamber, where the guardian is fought and its crystal shard
// gives every member its job; back up to the town, and the well now takes
// the party straight down.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class ResortWellScenario : public testing_support::RoadPlay {
 protected:
  ResortWellScenario() : RoadPlay(29, "chapter5-resort-well-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
};

TEST_F(ResortWellScenario, DownTheWellToTheGuardiansShard) {
  g.EventFlags[flags::kWellNoteRead] = 1;
  PlaceInField(g, 1230, 14, 22);
  Play([&] { return At(1230, 14, 22); }, "beside the well");
  Press(platform::VkUp);
  for (int f = 0; f < 10; ++f) Frame();  // the turn's key wait
  Examine();
  Play([&] { return g.play.CurrentMapId == 1232 && Idle(); }, "down the well");
  EXPECT_EQ(Flag(flags::kResortWellOpened), 1);
  ASSERT_NO_FATAL_FAILURE(Through(20, 37, 1233, 40, 4));
  ASSERT_NO_FATAL_FAILURE(Through(35, 47, 1234, 10, 2));
  ASSERT_NO_FATAL_FAILURE(Through(10, 37, 1235, 15, 2));

  WalkTo(6, 6);
  Walk(platform::VkUp, 1);
  Play([&] { return Flag(flags::kResortWellBeastBeaten) == 1 && Idle(); }, "the guardian and its shard", 12000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_TRUE(AllHaveJob(28));
  EXPECT_EQ(Flag(96), 0);  // the shard is taken

  // Back up to the town the way the party came.
  ASSERT_NO_FATAL_FAILURE(Through(15, 1, 1234, 10, 36));
  ASSERT_NO_FATAL_FAILURE(Through(10, 1, 1233, 35, 46));
  ASSERT_NO_FATAL_FAILURE(Through(40, 3, 1232, 20, 36));
  ASSERT_NO_FATAL_FAILURE(Through(7, 1, 1230, 14, 22));
  // Now the well takes the party straight down: its first command is the
  // warp, so the check key is pressed until the party is on its way.
  Play([&] { return Idle() && g.frame.KeyWait == 0; }, "settled beside the well");
  g.host.keys.Press(platform::VkUp);  // held until the party has turned to the well
  for (int f = 0; f < 30 && g.field.WalkerTable.Facing(0) != 7; ++f) Frame();
  g.host.keys.Release(platform::VkUp);
  for (int f = 0; f < 10; ++f) Frame();
  for (int f = 0; f < 40 && g.play.CurrentMapId == 1230 && state.Command() == 0; ++f) Press(kCheck);
  Play([&] { return At(1232, 7, 2); }, "straight down the well");
}

}  // namespace
}  // namespace qrzt
