// The end of the game played through the frame loop on the sample data:
// into the core from the last floor, the leader's thought, the
// confrontation and its battle, the dead raised, the last battle won with
// the battle's commands, and without input through the ending's maps to
// the epilogue; then the cleared game saved from the menu that the epilogue
// opens, the quit choice back to the prologue screen, and the title that
// reads the cleared slot for the carry-over new game. Screenshots of the
// confrontation, the place of light and the epilogue's soldiers are kept in
// the scratch folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "menus/menu_state.h"
#include "modes/new_game.h"
#include "modes/saves.h"
#include "party/member_stats.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
using testing_support::PlaceInField;

class EndOfTheGameScenario : public testing_support::RoadPlay {
 protected:
  EndOfTheGameScenario() : RoadPlay(17, "chapter8-ending-shots") {}
  void SetUp() override {
    // Saves go to a data folder of the test's own.
    data_ = testing_support::LinkedSampleData("chapter8-ending-data");
    g.host.data = platform::DataFolder(data_);
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
    // A party that has come this far: strong, two jobs of the four
    // mastered by the first member.
    for (int m = 0; m < 4; ++m) {
      PartyRecordTable& r = g.party.PartyRecord;
      r.Level(m) = 99;
      r.HpBase(m) = 9000;
      r.StrengthBase(m) = 25000;
      r.SpeedBase(m) = 20000;
      r.VitalityBase(m) = 20000;
    }
    g.party.JobLevels(0, 2) = 8;
    g.party.JobLevels(0, 3) = 8;
    // The growing weapon rides in the bag; each member fights with a heavy
    // blade that strikes with the wielder's vitality.
    GainItem(g, 165);
    for (int m = 0; m < 4; ++m) g.party.PartyRecord.RightHand(m) = 385 - m;
    for (int m = 0; m < 4; ++m) g.party.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
  }
  void TearDown() override { testing_support::RemoveScratchDir(data_); }
  fs::path data_;
};

TEST_F(EndOfTheGameScenario, FromTheCoreThroughTheLastBattleAndTheEndingToTheCarryOver) {
  // The party comes down from the last floor, as its way into the core
  // puts it.
  PlaceInField(g, 1337, 18, 40);
  Play([&] { return At(1337, 18, 40); }, "the core's way in");
  // The leader's thought on the way north, once on this visit.
  WalkTo(18, 33);
  Play([&] { return Flag(flags::kCoreThoughtSeen) == 1 && Idle(); }, "the leader's thought");
  // The confrontation: the figures, the rulers' battle, and on into the
  // hall of the risen.
  WalkTo(18, 29);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return g.play.MapY == 28; }, "a step onto the confrontation's tile");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return Flag(flags::kCoreFiguresShown) == 1 && state.MessageOpen() == 1; },
       "the party stands as four figures");
  Shot("confrontation");
  Play([&] { return g.play.CurrentMapId == 1338; }, "the rulers' battle, then the hall of the risen", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(g.play.MapX, 18);
  EXPECT_EQ(g.play.MapY, 28);
  // The last battle: its foe measured from the party, fought and won.
  Play([&] { return g.play.CurrentMapId == 1339; }, "the dead raised, the allies and the knights", 20000);
  // Two jobs mastered and the growing weapon held raise the foe above the
  // weakest party's.
  EXPECT_GE(g.db.EnemyTable.MaxHp(795), 170000);
  modes_seen.clear();
  Play([&] { return g.play.CurrentMapId == 1340; }, "the last battle", 40000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(flags::kMasterDefeated), 1);
  // The ending plays without input.
  Play([&] { return g.play.CurrentMapId == 1341 && Flag(flags::kMageSpiritShown) == 1; },
       "the master's last act, the light", 20000);
  Shot("place-of-light");
  Play([&] { return g.play.CurrentMapId == 1345; }, "the crystals' light, the allies and the records", 60000);
  Play(
      [&] { return Flag(flags::kShardsLaidDown) == 1 && g.play.CurrentMapId == 1345 && state.MessageOpen() == 1; },
      "the members lay down their shards", 20000);
  Shot("epilogue");
  Play([&] { return g.frame.GameMode == ModeMenu; }, "the epilogue ends in the menu", 20000);

  // The cleared game: the party on its tile, the leader hidden, input free.
  EXPECT_EQ(g.play.MapX, 22);
  EXPECT_EQ(g.play.MapY, 75);
  EXPECT_EQ(Flag(flags::kEpilogueDone), 1);
  EXPECT_EQ(g.GameVars[GameCleared], 1);
  EXPECT_EQ(g.GameVars[InputLock], 0);
  EXPECT_EQ(g.GameVars[HideLeader], 1);
  for (const int flag : {373, 374, 375, 376, 377, 388, 389, 395, 396}) EXPECT_EQ(Flag(flag), 1) << flag;

  // The menu saves the cleared game: it opens on the items, three up past
  // the top is the save; then the first slot.
  for (int f = 0; f < 30; ++f) Frame();
  for (int k = 0; k < 3; ++k) {
    Press(platform::VkUp);
    for (int f = 0; f < 20; ++f) Frame();
  }
  Press('X');
  for (int f = 0; f < 30; ++f) Frame();
  ASSERT_EQ(g.menus.MenuState, MenuSave);
  for (int k = 0; k < 3 && !fs::exists(data_ / "S0.dat"); ++k) {
    Press('X');
    for (int f = 0; f < 40; ++f) Frame();
  }
  ASSERT_TRUE(fs::exists(data_ / "S0.dat"));
  const auto saved = ReadSaveFile(data_ / "S0.dat");
  EXPECT_EQ(saved->CurrentMapId, 1345);
  EXPECT_EQ(saved->MergedGameVar(GameCleared), 1);
  for (int k = 0; k < 4 && g.frame.GameMode != ModeField; ++k) {
    Press('Z');
    for (int f = 0; f < 20; ++f) Frame();
  }
  ASSERT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.play.CurrentMapId, 1345);

  // The check key on the spot asks to end the game; the first answer goes
  // back to the prologue screen.
  Press(kCheck);
  Play([&] { return state.MessageOpen() == 1; }, "the quit choice");
  for (int f = 0; f < 40; ++f) Frame();
  Press(kCheck);
  for (int f = 0; f < 200 && g.frame.GameMode != ModePrologue; ++f) Frame();
  ASSERT_EQ(g.frame.GameMode, ModePrologue);

  // The title's load screen reads the cleared slot back: the left key on
  // it starts the carry-over new game.
  for (int f = 0; f < 600 && g.frame.GameMode != ModeTitle; ++f) (f % 10 == 0) ? Press('X') : Frame();
  ASSERT_EQ(g.frame.GameMode, ModeTitle);
  for (int f = 0; f < 300 && g.frame.GameMode == ModeTitle; ++f) (f % 10 == 0) ? Press(platform::VkLeft) : Frame();
  EXPECT_EQ(g.GameVars[GameCleared], 1);
  EXPECT_TRUE(g.frame.GameMode == ModeCarryOverStart || g.frame.GameMode == ModeCarryOver) << g.frame.GameMode;
}

}  // namespace
}  // namespace qrzt
