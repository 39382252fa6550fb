// The forest kingdom's stretch of the second chapter played through the
// frame loop on the sample data. First the king's welcome: from the town's
// north gate into the castle and the throne room, where the first audience
// lets the party into the sacred forest. Then the forest: past the opened
// guards, the three beasts' trials with their battles, the deep forest and
// the crystal chamber's scene in its three parts with the cuts to the
// soldiers' scenes, the fragment's battle and jobs, and the ground where the
// forest was, out onto the world map. Last the bird: after the builder's
// letter, back from the castle the cry is heard before the gate, and in the
// keepers' house the medicine cures the bird, which the granddaughter
// lends. Screenshots of three scenes are kept in the scratch folder.
#include <gtest/gtest.h>

#include <memory>

#include "field/event_grid.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class ForestKingdomScenario : public testing_support::RoadPlay {
 protected:
  ForestKingdomScenario() : RoadPlay(11, "forest-kingdom-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    for (int m = 0; m < 4; ++m) g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // Turns the leader towards a blocked tile, holding the key until the
  // leader faces it (keys are read only once a step's slide has ended).
  void Turn(int vk) {
    const int facing = vk == platform::VkUp ? 7 : vk == platform::VkDown ? 1 : vk == platform::VkLeft ? 3 : 5;
    for (int f = 0; f < 40 && (g.field.WalkerTable.Facing(0) + 1) / 2 != (facing + 1) / 2; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    ASSERT_EQ((g.field.WalkerTable.Facing(0) + 1) / 2, (facing + 1) / 2) << "the turn";
    Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  }
  // Speaks to what stands in the direction vk and plays it out until done.
  void TrialFrom(int vk, int flag, const char* what) {
    Turn(vk);
    Examine();
    Play([&] { return Flag(flag) == 1 && Idle(); }, what, 30000);
  }
};

TEST_F(ForestKingdomScenario, TheKingWelcomesThePartyIntoTheForest) {
  PlaceInField(g, 602, 29, 11);
  Play([&] { return At(602, 29, 11); }, "the town before the north gate");
  // Over the tile before the gate (the cry is not heard yet) and through it.
  Walk(platform::VkUp, 2);
  Play([&] { return At(608, 18, 37); }, "into the castle hall");
  Through(18, 14, 609, 15, 26);
  WalkTo(14, 9);
  Turn(platform::VkUp);
  Examine();
  Play([&] { return Flag(flags::kForestWelcome) == 1 && state.MessageOpen() == 1; }, "the soldier runs in");
  Play([&] { return state.Command() == 32 && state.MessageOpen() == 1; },
       "the king asks whether the party knows him");
  Shot("throne-room-audience", 40);
  Play([&] { return Idle(); }, "the first audience", 12000);
  for (int f = 0; f < 10; ++f) Frame();  // the last pan's few frames
  EXPECT_EQ(g.GameVars[PanY], 0);
  EXPECT_EQ(GetActiveEventAt(g, 14, 8), 11);
  // The soldier, walker 2, has run up to the throne with his stack.
  EXPECT_EQ(g.field.WalkerTable.X(2), 14);
  EXPECT_EQ(g.field.WalkerTable.Y(2), 12);
  Through(15, 27, 608, 18, 15);
}

TEST_F(ForestKingdomScenario, TheForestsTrialsAndTheCrystalChamber) {
  g.EventFlags[flags::kForestWelcome] = 1;
  PlaceInField(g, 620, 49, 57);
  Play([&] { return At(620, 49, 57); }, "the forest's entrance");
  // The guards have stood aside: straight up to the first beast.
  WalkTo(46, 45);
  TrialFrom(platform::VkLeft, flags::kSacredForestFirstBeast, "the first beast's trial");
  EXPECT_TRUE(modes_seen.count(ModeBattle));
  EXPECT_EQ(GetActiveEventAt(g, 45, 45), 13);
  Through(31, 1, 624, 18, 27);
  WalkTo(11, 12);
  TrialFrom(platform::VkLeft, flags::kSacredForestSecondBeast, "the second beast's trial");
  Through(2, 13, 625, 37, 15);
  WalkTo(9, 28);
  TrialFrom(platform::VkLeft, flags::kSacredForestThirdBeast, "the third beast's trial");
  // The beasts come as the books of their summons: the spells are learned.
  for (const int beast : {958, 959, 960})
    EXPECT_EQ(g.party.LearnedSpells[static_cast<size_t>(beast - 901)], 1) << beast;
  Through(1, 29, 628, 37, 14);
  Through(5, 25, 629, 10, 17);

  // One step north starts the scene; the fragment becomes a beast.
  g.host.keys.Press(platform::VkUp);
  Play([&] { return state.Command() != 0; }, "the scene starts");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return Flag(flags::kForestFragmentShown) == 1 && state.MessageOpen() == 1; }, "the fragment offered");
  Shot("crystal-chamber-stranger", 30);
  Play([&] { return g.play.CurrentMapId == 623; }, "the fragment's battle and the soldiers", 30000);
  Play([&] { return g.play.CurrentMapId == 629 && Flag(flags::kForestSoldiersNoticed) == 1; },
       "back from the search", 8000);
  Play([&] { return g.play.CurrentMapId == 622; }, "the seal breaks", 8000);
  Play(
      [&] {
        return g.play.CurrentMapId == 622 && Flag(flags::kForestSecondSweep) == 1 && state.MessageOpen() == 1;
      },
      "the monster's second pass", 8000);
  Shot("forest-monster-pass", 0);
  Play([&] { return g.play.CurrentMapId == 621; }, "the crystal's way out", 12000);
  Play([&] { return At(115, 31, 48); }, "where the forest was, and out", 12000);
  for (int f = 0; f < 40; ++f) Frame();  // the wipe opens on the party
  for (const int f : {92, 93, 94, 100, 102, 103, 104}) EXPECT_EQ(Flag(f), 1) << f;
  EXPECT_EQ(Flag(flags::kForestFragmentShown), 0);
  EXPECT_TRUE(AllHaveJob(26));
  EXPECT_TRUE(AllHaveJob(11));
  EXPECT_EQ(g.GameVars[HideLeader], 0);
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

TEST_F(ForestKingdomScenario, TheBirdsCryAndItsCure) {
  // The letter read, the medicine found in the forest of speaking trees.
  for (const int f : {flags::kForestWelcome, flags::kForestFallen, flags::kLetterRead, flags::kBirdMedicine}) {
    g.EventFlags[static_cast<size_t>(f)] = 1;
  }
  g.party.KeyItems[2] = 1;
  PlaceInField(g, 608, 18, 36);
  Play([&] { return At(608, 18, 36); }, "the castle hall");
  Walk(platform::VkDown, 2);
  Play([&] { return At(602, 29, 10) && Flag(flags::kBirdIll) == 1; }, "the cry before the gate");
  Through(9, 22, 607, 18, 24);
  WalkTo(10, 8);
  g.host.keys.Press(platform::VkLeft);
  Play([&] { return state.Command() != 0; }, "the cure starts");
  g.host.keys.Release(platform::VkLeft);
  Play([&] { return Flag(flags::kBirdLent) == 1 && state.MessageOpen() == 1; }, "the bird cured", 12000);
  Shot("keepers-house-bird", 30);
  Play([&] { return Idle(); }, "the bird lent", 8000);
  EXPECT_EQ(g.party.KeyItems[2], 0);
  const auto& parked = g.field.ParkedVehicles;
  EXPECT_EQ(parked(2, 0, 0), 109);
  EXPECT_EQ(parked(2, 0, 1), 44);
  EXPECT_EQ(parked(2, 0, 2), 22);
  EXPECT_EQ(GetActiveEventAt(g, 9, 8), 27);
  // The grandfather's thanks, once.
  WalkTo(13, 22);
  Turn(platform::VkUp);
  Examine();
  Play([&] { return Flag(2065) == 1 && Idle(); }, "the family's thanks");
  EXPECT_EQ(g.party.RecipeBook(70, 0), 1);
  Through(18, 25, 602, 9, 23);
}

}  // namespace
}  // namespace qrzt
