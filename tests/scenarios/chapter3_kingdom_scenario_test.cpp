// The military kingdom of the third chapter played through the frame loop
// on the sample data: from the town through the castle gate and the
// courtyard to the king, whose first audience opens the laboratory; the
// courtyard's guard stands aside, and the party goes through the
// laboratory's halls to the armoured corps, whose second is fought and
// whose captain's fragment gives a job; on to the doctor, whose masterpiece
// is fought before his master strikes him down, and out by the back passage
// and the castle's back garden onto the world map. Back at the castle the
// king's second audience brings the captain home. Screenshots of three
// scenes are kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include <memory>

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

class KingdomScenario : public testing_support::RoadPlay {
 protected:
  KingdomScenario() : RoadPlay(11, "chapter3-kingdom-shots") {}
  void SetUp() override {
    StartNewGame(g);
    // A party of four that has come this far, all healed.
    menu_scenario::StandardParty(g);
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.Level(m) = 14;
      g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    }
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // Faces the tile above and examines it.
  void ExamineAbove() {
    for (int f = 0; f < 4; ++f) {
      g.host.keys.Press(platform::VkUp);
      Frame();
    }
    g.host.keys.Release(platform::VkUp);
    Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the turn ends");
    Examine();
  }
};

TEST_F(KingdomScenario, FromTheTownToTheKingThroughTheLaboratoryAndOut) {
  PlaceInField(g, 690, 28, 18);
  Play([&] { return At(690, 28, 18); }, "the kingdom's town below the castle gate");
  Through(28, 15, 696, 42, 20);
  // The laboratory's guard keeps the door until the king has spoken.
  Through(15, 4, 698, 15, 27);
  WalkTo(15, 11);
  ExamineAbove();
  Play([&] { return state.MessageOpen() == 1 && state.Command() == 12; }, "the king speaks");
  Shot("king-audience", 40);
  Play([&] { return Flag(flags::kLabOpen) == 1 && Idle(); }, "the first audience", 20000);
  Through(15, 28, 696, 15, 5);
  Through(42, 7, 701, 24, 36);

  // Through the entrance hall and the passage to the corps' hall.
  Through(19, 4, 703, 5, 10);
  Through(21, 24, 705, 4, 20);
  WalkTo(16, 13);
  Play([&] { return g.frame.GameMode != ModeField; }, "the corps' second attacks", 8000);
  // The fight itself lasts under a minute of game time (1500 frames).
  int battle_frames = 0;
  Play(
      [&] {
        battle_frames += g.frame.GameMode == ModeBattle ? 1 : 0;
        return Flag(flags::kCorpsSecondBeaten) == 1 && g.frame.GameMode == ModeField;
      },
      "the battle won", 20000);
  EXPECT_TRUE(modes_seen.count(ModeBattle));
  EXPECT_LT(battle_frames, 1500);
  Play([&] { return Flag(flags::kAdviserShown) == 1 && state.MessageOpen() == 1; }, "the fragment handed over",
       20000);
  Shot("corps-fragment", 40);
  Play([&] { return Flag(flags::kCorpsCaptainGone) == 1 && Idle(); }, "the corps leave", 20000);
  EXPECT_TRUE(AllHaveJob(17));
  EXPECT_EQ(Flag(flags::kCorpsSecondGone), 1);
  EXPECT_EQ(Flag(flags::kAdviserShown), 0);

  // The corridor and the doctor's room.
  Through(20, 7, 707, 12, 27);
  Through(12, 3, 708, 10, 17);
  WalkTo(10, 14);
  Play([&] { return g.frame.GameMode != ModeField; }, "the doctor's masterpiece", 8000);
  battle_frames = 0;
  Play(
      [&] {
        battle_frames += g.frame.GameMode == ModeBattle ? 1 : 0;
        return g.frame.GameMode == ModeField;
      },
      "the masterpiece beaten", 20000);
  EXPECT_LT(battle_frames, 1500);
  Play([&] { return Flag(flags::kAdviserInDoctorsRoom) == 1 && state.MessageOpen() == 1; }, "the doctor's master",
       20000);
  Shot("doctors-master", 40);
  Play([&] { return Flag(flags::kAdviserInDoctorsRoom) == 0 && Idle(); }, "the master walks off", 20000);
  EXPECT_EQ(Flag(flags::kDoctorDead), 1);
  EXPECT_EQ(Flag(flags::kBackGardenDue), 1);

  // Out by the back passage and the garden.
  Through(10, 5, 709, 9, 15);
  WalkTo(9, 1);
  Play([&] { return g.play.CurrentMapId == 118 && Idle(); }, "the garden and out", 8000);
  EXPECT_EQ(g.play.MapX, 56);
  EXPECT_EQ(g.play.MapY, 39);
  EXPECT_EQ(Flag(flags::kBackGardenDue), 0);
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

TEST_F(KingdomScenario, TheLastPadThrowsThePartyThroughTheSpinningTrapBackToTheLanding) {
  g.EventFlags[flags::kLanded] = 1;  // the party has landed before
  PlaceInField(g, 703, 36, 27);
  Play([&] { return At(703, 36, 27); }, "the passage by the transport hall's door");
  Through(36, 28, 704, 17, 46);
  WalkTo(34, 5);
  Play([&] { return g.play.CurrentMapId == 706; }, "into the spinning trap", 2000);
  // The trap clears the landing flag, so the landing scene speaks again.
  bool cleared = false, spoke = false;
  Play(
      [&] {
        cleared = cleared || Flag(flags::kLanded) == 0;
        spoke = spoke || (g.play.CurrentMapId == 701 && state.MessageOpen() == 1);
        return spoke && g.play.CurrentMapId == 701 && Idle();
      },
      "thrown back to the entrance hall and landed", 6000);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(g.play.MapX, 42);
  EXPECT_EQ(g.play.MapY, 19);
  EXPECT_EQ(Flag(flags::kLanded), 1);
  EXPECT_EQ(g.GameVars[InputLock], 0);
  EXPECT_EQ(g.GameVars[LeaderOverride], 0);
}

TEST_F(KingdomScenario, TheSecondAudienceBringsTheCaptainHome) {
  g.EventFlags[flags::kLabOpen] = 1;
  g.EventFlags[flags::kDoctorDead] = 1;
  PlaceInField(g, 698, 15, 12);
  Play([&] { return At(698, 15, 12); }, "before the throne");
  WalkTo(15, 11);
  ExamineAbove();
  Play([&] { return Flag(flags::kCaptainReturned) == 1 && Idle(); }, "the second audience", 30000);
  EXPECT_EQ(Flag(flags::kSecretUnitInHall), 0);
  EXPECT_EQ(g.play.PlaceStatus[52], 2);
  // The king only dismisses the party now, and the captain stands by.
  ExamineAbove();
  Play([&] { return Idle(); }, "the dismissal");
  EXPECT_EQ(Flag(flags::kCaptainReturned), 1);
  // Out to the courtyard, whose knight now speaks of the captain's return.
  Through(15, 28, 696, 15, 5);
}

}  // namespace
}  // namespace qrzt
