// The seventh chapter's later places played through the frame loop on the
// sample data. The mansion girl's inner world: the arrival and the pet's
// welcome, three floors down to the innermost path, the impostor unmasked
// and fought, the nightmare fought, the girl freed and the party woken in
// the port town with a seal token and a spell. The cave of the sealed
// tablet: down through the cave to the tablet, its monster fought, the ride
// through the passing maps to the hole behind it, the hidden town and its
// king's trial. Screenshots of the pet's welcome, the impostor's unmasking
// and the freed girl are kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class Chapter7LateRoadScenario : public testing_support::RoadPlay {
 protected:
  Chapter7LateRoadScenario() : RoadPlay(17, "chapter7-late-road-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // Faces up and examines what stands ahead.
  void ExamineAbove() {
    for (int f = 0; f < 20 && g.field.WalkerTable.Facing(0) != 7 && g.field.WalkerTable.Facing(0) != 8; ++f) {
      Press(platform::VkUp);
    }
    Play([&] { return Idle(); }, "facing up");
    Examine();
  }
};

TEST_F(Chapter7LateRoadScenario, ThroughTheGirlsInnerWorldToTheNightmareAndBackToThePortTown) {
  // The party comes in from the bedside, as the mansion's warp puts it, and
  // takes its first step onto the arrival tile.
  PlaceInField(g, 1140, 11, 25);
  Play([&] { return At(1140, 11, 25); }, "the inner world");
  g.host.keys.Press(platform::VkUp);
  Play([&] { return g.play.MapY == 24; }, "onto the arrival tile");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return state.MessageOpen() == 1 && g.GameVars[LeaderOverride] == 4; }, "the pet comes running");
  Shot("pet-welcomes");
  Play([&] { return Flag(flags::kPetInSpiritWorld) == 1 && Idle(); }, "the welcome ends");
  EXPECT_EQ(g.GameVars[LeaderOverride], 0);

  Through(24, 25, 1141, 29, 10);
  Through(23, 8, 1142, 25, 13);
  Through(30, 45, 1143, 18, 36);
  Through(18, 2, 1145, 11, 26);

  WalkTo(11, 21);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return g.play.MapY == 20; }, "onto the first scene's tile");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return Flag(111) == 1 && state.MessageOpen() == 1; }, "the pet calls out");
  Play([&] { return state.Command() >= 54 && state.MessageOpen() == 1; }, "the impostor unmasked");
  Shot("impostor-unmasked");
  Play([&] { return Flag(113) == 1 && Idle(); }, "the impostor fought", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(111), 0);
  EXPECT_EQ(Flag(112), 1);

  WalkTo(11, 16);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return g.play.MapY == 15; }, "onto the second scene's tile");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return Flag(flags::kMansionGirlCured) == 1 && Flag(123) == 1 && state.MessageOpen() == 1; },
       "the nightmare fought", 30000);
  EXPECT_EQ(g.party.KeyItems[11], 1);
  EXPECT_EQ(g.GameVars[ConditionCounter], 1);
  Play([&] { return state.Command() >= 220 && state.MessageOpen() == 1; }, "the girl speaks");
  Shot("girl-freed");
  Play([&] { return g.play.CurrentMapId == 516 && Idle(); }, "woken in the port town", 20000);

  EXPECT_EQ(g.play.MapX, 17);
  EXPECT_EQ(g.play.MapY, 10);
  for (const int flag : {110, 112, 113, 121, 122, 123, 124, 125, 128}) EXPECT_EQ(Flag(flag), 1) << flag;
  for (const int flag : {111, 129, 130, 131}) EXPECT_EQ(Flag(flag), 0) << flag;
  EXPECT_EQ(g.party.LearnedSpells[952 - kFirstSpellItem], 1);  // the spell the girl gave
  EXPECT_EQ(g.party.KeyItems[11], 1);
  EXPECT_EQ(g.GameVars[ConditionCounter], 1);
  EXPECT_EQ(g.GameVars[LeaderOverride], 0);
  EXPECT_EQ(g.frame.MusicRequest, 141);
}

TEST_F(Chapter7LateRoadScenario, DownTheTabletCaveThroughTheHiddenWayToTheKingsTrial) {
  PlaceInField(g, 1150, 23, 6);
  Play([&] { return At(1150, 23, 6); }, "the cave's mouth");
  // Along the west wall, away from where the dragon roams.
  WalkTo(9, 20);
  Through(9, 37, 1151, 23, 16);
  Through(23, 13, 1152, 9, 16);
  Through(37, 29, 1153, 18, 29);

  // The tablet, examined from the one cell below it.
  WalkTo(18, 16);
  ExamineAbove();
  Play([&] { return g.play.CurrentMapId == 1154; }, "the tablet's monster fought", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(g.party.LearnedTechniques[35], 1);
  Play([&] { return g.play.CurrentMapId == 1159 && Flag(flags::kHoleFound) == 1 && Idle(); },
       "carried behind the tablet");
  EXPECT_EQ(g.play.MapX, 18);
  EXPECT_EQ(g.play.MapY, 16);

  Through(18, 6, 1160, 9, 36);
  Through(9, 5, 1161, 19, 22);
  EXPECT_EQ(g.frame.MusicRequest, 110);
  Through(19, 1, 1162, 19, 30);
  Through(14, 2, 1163, 5, 27);
  Through(10, 1, 1164, 9, 17);

  // Three denials, then the trial.
  WalkTo(9, 7);
  for (const int flag : {83, 84, 85}) {
    ExamineAbove();
    Play([&] { return Flag(flag) == 1 && Idle(); }, "a denial");
  }
  ExamineAbove();
  Play([&] { return Flag(flags::kHiddenKingBeaten) == 1 && Idle(); }, "the king's trial", 20000);
  EXPECT_EQ(g.party.LearnedSpells[969 - kFirstSpellItem], 1);  // the king as a summon
  EXPECT_EQ(g.GameVars[InputLock], 0);
  EXPECT_TRUE(At(1164, 9, 7));
  // Now he only speaks.
  ExamineAbove();
  Play([&] { return Idle(); }, "the king's last words");
  EXPECT_EQ(Flag(flags::kHiddenKingBeaten), 1);
}

}  // namespace
}  // namespace qrzt
