// Each family of event commands on a fresh game, run through the
// interpreter as the last command of a one-command event: flags and
// learned things, items, gold, jobs and the party, travel, shops and
// battles, and the commands that stage a scene. Arguments outside their
// tables change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "events/interpreter.h"
#include "events/registration.h"
#include "frame/game.h"
#include "frame/music.h"
#include "party/member_stats.h"
#include "support/paths.h"

namespace qrzt {
namespace {

// A fixture shared by one test's Run calls, so state builds up from call to call, as the message
// and step tests rely on. Run writes the command as the last one of event 1 and resets the
// position and wait before running. The value returned is therefore only the wait this command
// set.
class CommandsTest : public testing::Test {
 protected:
  // Runs the command as a one-command event; returns the wait it asked for.
  int Run(int16_t code, const std::string& arg) {
    // Writing the command as the event's last one keeps the run to this single command.
    SetLastEventCommand(g, 1, code, arg);
    state.Command() = 1;
    state.Wait() = 0;
    RunEventScript(g, state.Command());
    return state.Wait();
  }

  // g, state and v are references into this game. They are declared after it, so they bind to an
  // object that has already been built.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  EventStateT& state = g.events.EventState;
  std::array<int32_t, 100>& v = g.GameVars;
};

// One row of a family test. before may be null, and RunAll then skips it; check is always called
// by RunAll, so rows given to it need one.
struct Case {
  const char* name;
  int16_t code;
  std::string arg;
  std::function<void(Game&)> before;
  std::function<void(const Game&)> check;
};

// Unlike Run, RunAll builds a new game for each row and ignores the fixture's g, so no row sees
// another's flags, items or position. Every row is expected to leave the wait at 0.
class FamilyTest : public CommandsTest {
 protected:
  void RunAll(std::span<const Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const auto game = std::make_unique<Game>();
      Game& fresh = *game;
      if (c.before) c.before(fresh);
      SetLastEventCommand(fresh, 1, c.code, c.arg);
      fresh.events.EventState.Command() = 1;
      RunEventScript(fresh, fresh.events.EventState.Command());
      EXPECT_EQ(fresh.events.EventState.Wait(), 0);
      c.check(fresh);
    }
  }
};

// The flag's digit is stored as written except 2, which toggles: 0 becomes 1 and 1 becomes 0.
TEST_F(FamilyTest, FlagsSwitchesAndLearnedThings) {
  const Case cases[] = {
      {"flag set", OpSetFlag, "0309 1", nullptr, [](const Game& g) { EXPECT_EQ(g.EventFlags[309], 1); }},
      {"flag stores any digit", OpSetFlag, "0309 5", nullptr,
       [](const Game& g) { EXPECT_EQ(g.EventFlags[309], 5); }},
      {"flag toggles on", OpSetFlag, "0309 2", nullptr, [](const Game& g) { EXPECT_EQ(g.EventFlags[309], 1); }},
      {"flag toggles off", OpSetFlag, "0309 2", [](Game& g) { g.EventFlags[309] = 1; },
       [](const Game& g) { EXPECT_EQ(g.EventFlags[309], 0); }},
      {"flag cleared", OpSetFlag, "2999 0", [](Game& g) { g.EventFlags[2999] = 1; },
       [](const Game& g) { EXPECT_EQ(g.EventFlags[2999], 0); }},
      {"recipe", OpLearnRecipe, "15", nullptr, [](const Game& g) { EXPECT_EQ(g.party.RecipeBook(15, 0), 1); }},
      {"key item up", OpKeyItem, "16 0", nullptr, [](const Game& g) { EXPECT_EQ(g.party.KeyItems[16], 1); }},
      {"key item down stops at 0", OpKeyItem, "16 1", nullptr,
       [](const Game& g) { EXPECT_EQ(g.party.KeyItems[16], 0); }},
      {"key item down", OpKeyItem, "16 1", [](Game& g) { g.party.KeyItems[16] = 3; },
       [](const Game& g) { EXPECT_EQ(g.party.KeyItems[16], 2); }},
      {"switch", OpSetSwitch, "07", nullptr, [](const Game& g) { EXPECT_EQ(g.field.PuzzleSwitches[7], 1); }},
      {"technique", OpLearnTechnique, "33", nullptr,
       [](const Game& g) { EXPECT_EQ(g.party.LearnedTechniques[33], 1); }},
      {"place known", OpPlaceKnown, "012", nullptr, [](const Game& g) { EXPECT_EQ(g.play.PlaceStatus[12], 2); }},
      {"place known keeps visited", OpPlaceKnown, "12", [](Game& g) { g.play.PlaceStatus[12] = 3; },
       [](const Game& g) { EXPECT_EQ(g.play.PlaceStatus[12], 3); }},
      {"place visited", OpPlaceVisited, "199", nullptr,
       [](const Game& g) { EXPECT_EQ(g.play.PlaceStatus[199], 3); }},
      {"caption", OpCaption, "ひがしのまち", nullptr,
       [](const Game& g) { EXPECT_EQ(g.events.CaptionText, "ひがしのまち"); }},
  };
  // Each row runs on its own fresh game.
  RunAll(cases);
}

// Out-of-range arguments must leave every listed table as it was. The loop runs its own checks, so
// the rows carry no check.
TEST_F(FamilyTest, ArgumentsOutsideTheirTablesChangeNothing) {
  // Each runs on a fresh game, on map 0 unless it says; nothing of the flags
  // and learned tables moves. The warps from map 951 land exactly on map 0
  // (no map) or one past the last map id.
  const auto on_951 = [](Game& g) { g.play.CurrentMapId = 951; };
  const Case cases[] = {
      {"flag 3000", OpSetFlag, "3000 1", nullptr, nullptr},
      {"flag -1", OpSetFlag, "-001 1", nullptr, nullptr},
      {"recipe 100", OpLearnRecipe, "100", nullptr, nullptr},
      {"key item -1", OpKeyItem, "-1 0", nullptr, nullptr},
      {"place 200", OpPlaceVisited, "200", nullptr, nullptr},
      {"item 3000", OpItem, "3000 1 0", nullptr, nullptr},
      {"job 51", OpGrantJob, "99 051", nullptr, nullptr},
      {"shop 100", OpOpenShop, "100", nullptr, nullptr},
      {"formation 1000", OpBattle, "01000", nullptr, nullptr},
      {"warp x 100", OpWarp, "0601 100 004 1 0", nullptr, nullptr},
      {"relative warp below 0", OpWarp, "+001 -05 000 1 0", nullptr, nullptr},
      {"relative warp below map 0", OpWarp, "-001 000 000 1 0", nullptr, nullptr},
      {"relative warp onto map 0 with the wipe", OpWarp, "-951 000 000 1 1", on_951, nullptr},
      {"relative warp onto map 0 at once", OpWarp, "-951 000 000 1 0", on_951, nullptr},
      {"relative warp past the last map", OpWarp, "+549 000 000 1 0", on_951, nullptr},
      {"warp to map 0", OpWarp, "0000 000 000 1 0", on_951, nullptr},
      {"vehicle 12", OpBoardVehicle, "012", nullptr, nullptr},
      {"walker 17", OpFace, "17 5", nullptr, nullptr},
      {"sprite of walker -1", OpWalkerSprite, "-1 1218", nullptr, nullptr},
      {"effect slot 11", OpStartEffect, "11 1 001", nullptr, nullptr},
  };
  // Each row gets a game that runs the command and a twin that gets the same setup and command but
  // is never run; the tables are compared against the twin.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto game = std::make_unique<Game>();
    Game& fresh = *game;
    const auto before = std::make_unique<Game>();
    if (c.before) {
      c.before(fresh);
      c.before(*before);
    }
    SetLastEventCommand(fresh, 1, c.code, c.arg);
    // The same command is written into the twin as well, so the written command itself shows no
    // difference in the compared tables.
    SetLastEventCommand(*before, 1, c.code, c.arg);
    fresh.events.EventState.Command() = 1;
    RunEventScript(fresh, fresh.events.EventState.Command());
    EXPECT_EQ(fresh.EventFlags, before->EventFlags);
    EXPECT_EQ(fresh.party.RecipeBook.data, before->party.RecipeBook.data);
    EXPECT_EQ(fresh.party.KeyItems, before->party.KeyItems);
    EXPECT_EQ(fresh.party.JobLevels.data, before->party.JobLevels.data);
    EXPECT_EQ(fresh.play.PlaceStatus, before->play.PlaceStatus);
    EXPECT_EQ(fresh.inventory.Inventory.data, before->inventory.Inventory.data);
    EXPECT_EQ(fresh.field.WalkerTable.data, before->field.WalkerTable.data);
    EXPECT_EQ(fresh.events.ScreenEffectSlots.data, before->events.ScreenEffectSlots.data);
    EXPECT_EQ(fresh.frame.GameMode, before->frame.GameMode);
    // KeyWait, WipeStep, the game variables from slot 7 up and MapX are compared to 0 rather than
    // to the twin, so a rejected shop, warp or battle must not request anything.
    EXPECT_EQ(fresh.frame.KeyWait, 0);
    EXPECT_EQ(fresh.music.WipeStep, 0);
    for (int slot = 7; slot < 100; ++slot) EXPECT_EQ(fresh.GameVars[slot], 0) << slot;
    EXPECT_EQ(fresh.play.MapX, 0);
  }
}

// Items, gold and jobs, each row on its own fresh game; gold is held between 0 and kMaxGold.
TEST_F(FamilyTest, ItemsGoldJobsAndTheParty) {
  // Gives item 64 (and item 899) a name before the item rows run.
  const auto named = [](Game& g) {
    g.db.ItemTexts.Name(64) = "ポーション";
    g.db.ItemTexts.Name(899) = "や";
  };
  const Case cases[] = {
      {"three gained", OpItem, "0064 3 0", named,
       [](const Game& g) { EXPECT_EQ(g.inventory.Inventory.Count(64), 3); }},
      {"one lost", OpItem, "0064 1 1",
       [&](Game& g) {
         // Two gained and then one lost through the command leaves 1.
         named(g);
         GainItem(g, 64);
         GainItem(g, 64);
       },
       [](const Game& g) { EXPECT_EQ(g.inventory.Inventory.Count(64), 1); }},
      {"a count of 0 does nothing", OpItem, "0064 0 0", named,
       [](const Game& g) { EXPECT_EQ(g.inventory.Inventory.Count(64), 0); }},
      {"gold added", OpGold, "0 00000250", [](Game& g) { g.play.PlayRecord[0] = 100; },
       [](const Game& g) { EXPECT_EQ(g.play.PlayRecord[0], 350); }},
      {"gold held at 0", OpGold, "1 99999999", [](Game& g) { g.play.PlayRecord[0] = 500; },
       [](const Game& g) { EXPECT_EQ(g.play.PlayRecord[0], 0); }},
      {"gold held at the top", OpGold, "0 00040000", [](Game& g) { g.play.PlayRecord[0] = 99990000; },
       [](const Game& g) { EXPECT_EQ(g.play.PlayRecord[0], kMaxGold); }},
      {"a job for everybody keeps levels", OpGrantJob, "99 034", [](Game& g) { g.party.JobLevels(1, 34) = 5; },
       [](const Game& g) {
         // Target 99 grants the job to members 0 to 3: a level of 0 becomes 1, and member 1's 5 is
         // kept.
         EXPECT_EQ(g.party.JobLevels(0, 34), 1);
         EXPECT_EQ(g.party.JobLevels(1, 34), 5);
         EXPECT_EQ(g.party.JobLevels(2, 34), 1);
         EXPECT_EQ(g.party.JobLevels(3, 34), 1);
       }},
      {"a job for one character", OpGrantJob, "02 023",
       [](Game& g) {
         // Character 2 in slot 2 gets job 23 set to 1 even though it held 4. Member 0 stays at 0,
         // and technique 21 is learned with it.
         g.party.PartyRecord.Character(2) = 2;
         g.party.JobLevels(2, 23) = 4;
       },
       [](const Game& g) {
         EXPECT_EQ(g.party.JobLevels(2, 23), 1);
         EXPECT_EQ(g.party.JobLevels(0, 23), 0);
         EXPECT_EQ(g.party.LearnedTechniques[21], 1);
       }},
      {"recovery", OpRecoverParty, "",
       [](Game& g) {
         // Members 0 to 3 get level 10 with HP and MP bases, poison and stone, so the check can
         // compare each member with its computed maximum.
         for (int m = 0; m < 4; ++m) {
           g.party.PartyRecord.Level(m) = 10;
           g.party.PartyRecord.HpBase(m) = 100 + m;
           g.party.PartyRecord.MpBase(m) = 20;
           g.statuses.FighterStatus(m, StatusPoison) = 50;      // cleared by group 1
           g.statuses.FighterStatus(m, StatusPetrify) = 20000;  // stone lasts through group 1
         }
         // The level-10 entries are made large so that restored HP and MP are clearly above the
         // bases; the check reads the maximum from GetMemberStat rather than from a fixed number.
         g.db.LevelHpTable[10] = 10000;
         g.db.LevelMpTable[10] = 10000;
       },
       [](const Game& g) {
         for (int m = 0; m < 4; ++m) {
           EXPECT_EQ(g.party.PartyRecord.Hp(m), GetMemberStat(g, m, StatMaxHp));
           EXPECT_EQ(g.party.PartyRecord.Mp(m), GetMemberStat(g, m, StatMaxMp));
           EXPECT_EQ(g.statuses.FighterStatus(m, StatusPoison), 0);
         }
         // A stoned member 3 still comes back with HP above 0.
         EXPECT_GT(g.party.PartyRecord.Hp(3), 0);
       }},
      {"statuses cleared", OpClearStatuses, "",
       [](Game& g) { g.statuses.FighterStatus(2, StatusPetrify) = 20000; },
       [](const Game& g) { EXPECT_EQ(g.statuses.FighterStatus(2, StatusPetrify), 0); }},
  };
  RunAll(cases);
}

// Warps, the shop, a forced battle and the special action, all from a game placed on map 600 at
// (10, 12), with walker 0 facing 5.
TEST_F(FamilyTest, TravelShopsBattlesAndTheGamesFlow) {
  const auto at600 = [](Game& g) {
    g.play.CurrentMapId = 600;
    g.play.MapX = 10;
    g.play.MapY = 12;
    g.field.WalkerTable.Facing(0) = 5;
  };
  const Case cases[] = {
      {"warp to the next map with the wipe", OpWarp, "+001 000 000 0 1", at600,
       [](const Game& g) {
         // The relative warp +001 leads to map 601; the position and the facing 5 are kept because
         // the argument gives 0. Transition 1 starts the wipe at step 1, so the warp is not
         // immediate.
         EXPECT_EQ(g.GameVars[WarpMap], 601);
         EXPECT_EQ(g.GameVars[WarpX], 10);
         EXPECT_EQ(g.GameVars[WarpY], 12);
         EXPECT_EQ(g.GameVars[WarpFacing], 5);
         EXPECT_EQ(g.music.WipeStep, 1);
         EXPECT_EQ(g.GameVars[WarpNow], 0);
       }},
      {"warp to the previous map, moved", OpWarp, "-001 002 -01 0 1", at600,
       [](const Game& g) {
         // The offsets are added: 600 - 1 = 599, 10 + 2 = 12 and 12 - 1 = 11.
         EXPECT_EQ(g.GameVars[WarpMap], 599);
         EXPECT_EQ(g.GameVars[WarpX], 12);
         EXPECT_EQ(g.GameVars[WarpY], 11);
       }},
      {"warp elsewhere at once", OpWarp, "0512 003 004 7 0", at600,
       [](const Game& g) {
         // Transition 0 warps at once, with no wipe.
         EXPECT_EQ(g.GameVars[WarpMap], 512);
         EXPECT_EQ(g.GameVars[WarpX], 3);
         EXPECT_EQ(g.GameVars[WarpY], 4);
         EXPECT_EQ(g.GameVars[WarpFacing], 7);
         EXPECT_EQ(g.GameVars[WarpNow], 1);
         EXPECT_EQ(g.music.WipeStep, 0);
       }},
      {"warp with the opening wipe only", OpWarp, "0512 003 004 1 2", at600,
       [](const Game& g) {
         // Transition 2 starts the wipe at step 18 and still warps at once.
         EXPECT_EQ(g.music.WipeStep, 18);
         EXPECT_EQ(g.GameVars[WarpNow], 1);
       }},
      {"warp inside the map", OpWarp, "0600 003 004 7 0", at600,
       [](const Game& g) {
         // A warp onto the current map 600 moves the leader directly and leaves WarpMap at 0.
         EXPECT_EQ(g.play.MapX, 3);
         EXPECT_EQ(g.play.MapY, 4);
         EXPECT_EQ(g.GameVars[WarpMap], 0);
         EXPECT_EQ(g.GameVars[WarpNow], 1);
       }},
      {"warp with an unknown transition", OpWarp, "0512 003 004 7 5", at600,
       [](const Game& g) {
         // An unknown transition, 5, keeps the map request but neither warps at once nor starts a
         // wipe.
         EXPECT_EQ(g.GameVars[WarpMap], 512);
         EXPECT_EQ(g.GameVars[WarpNow], 0);
         EXPECT_EQ(g.music.WipeStep, 0);
       }},
      {"shop", OpOpenShop, "007",
       [](Game& g) {
         // With these two settings KeyWait is expected at -12; the cursor values are set nonzero
         // to show the shop resets them.
         g.settings.KeyRepeatFrames = 6;
         g.settings.ConfigValues[CfgKeyWait] = 2;
         g.menus.CursorState = {1, 2, 3, 4, 5, 6};
       },
       [](const Game& g) {
         EXPECT_EQ(g.GameVars[ShopRequest], 7);
         EXPECT_EQ(g.frame.GameMode, ModeShop);
         EXPECT_EQ(g.frame.KeyWait, -12);
         for (const int32_t c : g.menus.CursorState) EXPECT_EQ(c, 0);
       }},
      {"battle", OpBattle, "00474", [](Game& g) { g.world.EncounterThreshold = 37; },
       [](const Game& g) {
         // The battle copies EncounterThreshold, 37, into EncounterSteps.
         EXPECT_EQ(g.GameVars[ForcedFormation], 474);
         EXPECT_EQ(g.world.EncounterSteps, 37);
       }},
      {"special action", OpSpecial, "14", nullptr,
       [](const Game& g) { EXPECT_EQ(g.GameVars[ConditionCounter], 1); }},
  };
  RunAll(cases);
}

// Builds a setup per map and facing, so each row can check the music request, the view pan and
// which parked copies and grid entries the boarding clears.
TEST_F(FamilyTest, BoardingAVehicle) {
  const auto on = [](int16_t map, int16_t facing) {
    return [=](Game& g) {
      g.play.CurrentMapId = map;
      g.play.MapX = 20;
      g.play.MapY = 30;
      g.field.WalkerTable.Facing(0) = facing;
      // Music 5 is the value left when the map gets no boarding music, as for maps 130 and 600.
      g.frame.MusicRequest = 5;
      // Copies 0 to 8 of entry 0 hold 105; the first row shows copies 0 to 7 are cleared and copy
      // 8 and entry 2 are kept.
      for (int copy = 0; copy <= 8; ++copy) g.field.ParkedVehicles(0, copy, 0) = 105;
      g.field.ParkedVehicles(2, 0, 0) = 105;
      // Three layers at (20, 29), the tile above (20, 30); boarding clears layers 0 and 1 and
      // keeps layer 2.
      g.field.EventGrid(20, 29, 0) = 7;
      g.field.EventGrid(20, 29, 1) = 8;
      g.field.EventGrid(20, 29, 2) = 9;
      g.settings.KeyRepeatFrames = 6;
      g.settings.ConfigValues[CfgKeyWait] = 2;
    };
  };
  const Case cases[] = {
      {"boat, facing up, first world", OpBoardVehicle, "001", on(105, 7),
       [](const Game& g) {
         // Facing 7 moves the party up to y 29, with the view starting 16 off and stepping back by
         // 2.
         EXPECT_EQ(g.GameVars[Vehicle], 1);
         EXPECT_EQ(g.frame.KeyWait, -12);
         EXPECT_EQ(g.play.MapY, 29);
         EXPECT_EQ(g.GameVars[PanY], -16);
         EXPECT_EQ(g.GameVars[PanLeftY], 16);
         EXPECT_EQ(g.GameVars[PanStepY], 2);
         EXPECT_EQ(g.frame.MusicRequest, 68);
         for (int copy = 0; copy <= 7; ++copy) EXPECT_EQ(g.field.ParkedVehicles(0, copy, 0), 0);
         EXPECT_EQ(g.field.ParkedVehicles(0, 8, 0), 105);
         EXPECT_EQ(g.field.ParkedVehicles(2, 0, 0), 105);
         EXPECT_EQ(g.field.EventGrid(20, 29, 0), 0);
         EXPECT_EQ(g.field.EventGrid(20, 29, 1), 0);
         EXPECT_EQ(g.field.EventGrid(20, 29, 2), 9);
       }},
      {"boat, facing right, second world", OpBoardVehicle, "001", on(130, 6),
       [](const Game& g) {
         // Facing 6 moves one tile right, to x 21, with the pan mirrored on the x axis; map 130
         // leaves music 5 as it was.
         EXPECT_EQ(g.play.MapX, 21);
         EXPECT_EQ(g.GameVars[PanX], 16);
         EXPECT_EQ(g.GameVars[PanLeftX], -16);
         EXPECT_EQ(g.GameVars[PanStepX], -2);
         EXPECT_EQ(g.frame.MusicRequest, 5);
       }},
      {"airship, first world", OpBoardVehicle, "004", on(110, 1),
       [](const Game& g) {
         // The airship raises the hop counter and keeps y at 30, unlike the boat.
         EXPECT_EQ(g.frame.MusicRequest, 64);
         EXPECT_EQ(g.GameVars[HopCounter], 1);
         EXPECT_EQ(g.play.MapY, 30);
       }},
      {"airship on map 1001", OpBoardVehicle, "004", on(1001, 1),
       [](const Game& g) { EXPECT_EQ(g.frame.MusicRequest, 8); }},
      {"airship elsewhere", OpBoardVehicle, "004", on(600, 1),
       [](const Game& g) { EXPECT_EQ(g.frame.MusicRequest, 5); }},
      {"ship, first world", OpBoardVehicle, "003", on(101, 1),
       [](const Game& g) {
         // Boarding the ship on map 101 also clears parked entry 2.
         EXPECT_EQ(g.frame.MusicRequest, 30);
         EXPECT_EQ(g.field.ParkedVehicles(2, 0, 0), 0);
       }},
      {"ship, second world", OpBoardVehicle, "003", on(126, 1),
       [](const Game& g) { EXPECT_EQ(g.frame.MusicRequest, 97); }},
  };
  RunAll(cases);
}

// Runs share one game, so each check reads the window state the previous command left.
TEST_F(CommandsTest, MessagesAndChoicesOpenTheWindowAndWaitTen) {
  EXPECT_EQ(Run(OpMessage, "こんにちは"), 10);
  EXPECT_EQ(g.frame.MessageText, "こんにちは");
  // A message at the top, and a choice without the bottom code, put MessageAtBottom back to 0.
  EXPECT_EQ(v[MessageAtBottom], 0);
  EXPECT_EQ(state.MessageOpen(), 1);
  EXPECT_EQ(g.events.MessageReveal, 3);  // drawn once
  EXPECT_EQ(Run(OpMessageBottom, "した"), 10);
  EXPECT_EQ(v[MessageAtBottom], 1);
  // The separator column may be a blank, a full-width blank or a comma.
  for (const char* arg : {"040 Q◆A◆B", "040　Q◆A◆B", "040,Q◆A◆B"}) {
    SCOPED_TRACE(arg);
    EXPECT_EQ(Run(OpChoiceBottom, arg), 10);
    EXPECT_EQ(g.frame.MessageText, "Q◆A◆B");
    EXPECT_EQ(v[ChoiceTarget], 40);
    EXPECT_EQ(v[MessageAtBottom], 1);
  }
  EXPECT_EQ(Run(OpChoice, "100 はい？◆はい◆いいえ"), 10);
  EXPECT_EQ(v[MessageAtBottom], 0);
  EXPECT_EQ(v[ChoiceTarget], 100);
}

TEST_F(CommandsTest, WalkerStepsWaitSixteenOverTheSpeed) {
  struct StepCase {
    const char* arg;
    int wait;
    int16_t speed;
  };
  // Direction, (unread), no count, no turn, walker, speed, through.
  const StepCase cases[] = {
      {"3 00 1 1 02 16 1", 1, 16},
      {"3 00 0 0 02 03 0", 5, 3},
      {"3 00 0 0 02 32 0", 0, 32},
      {"3 00 0 0 02 00 0", 8, 2},  // no speed given: the walker's own
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.arg);
    // Reset before each row, so the 00 row reads speed 2 and not the speed the previous row
    // stored.
    g.field.WalkerTable.Speed(2) = 2;
    EXPECT_EQ(Run(OpWalkerStep, c.arg), c.wait);
    EXPECT_EQ(g.field.WalkerTable.Speed(2), c.speed);
  }
  // Runs the first row again, with its three flag columns set to 1, to check the flags are copied.
  Run(OpWalkerStep, "3 00 1 1 02 16 1");
  EXPECT_EQ(v[StepNoCount], 1);
  EXPECT_EQ(v[StepNoTurn], 1);
  EXPECT_EQ(v[StepThrough], 1);
  // A walker whose speed is 0 asks for no wait.
  g.field.WalkerTable.Speed(2) = 0;
  // Speed 0 gives a wait of 0 rather than a division.
  EXPECT_EQ(Run(OpWalkerStep, "3 00 0 0 02 00 0"), 0);
  g.field.WalkerTable.Speed(0) = 0;
  EXPECT_EQ(Run(OpLeaderStep, "7 00 0 0 00 00 0"), 0);
}

// Event 9 lies on the running event's tile (5, 6) and its trigger names walker 3, so walker 0 in
// the argument moves walker 3.
TEST_F(CommandsTest, AStepOfWalkerZeroMovesTheRunningEventsWalker) {
  EventTableT& e = g.field.EventTable;
  WalkerTableT& w = g.field.WalkerTable;
  g.field.EventGrid(5, 6, 0) = 9;
  e.EventTrigger(9) = 1053;  // walker 3
  e.EventSprite(9) = 12;
  state.TileX() = 5;
  state.TileY() = 6;
  w.Speed(3) = 4;
  w.X(3) = 8;
  w.Y(3) = 6;
  w.OffsetX(3) = 6;  // still stepping right from (7, 6): the step is cut short
  w.MoveType(3) = 4;
  g.field.EventGrid(7, 6, 0) = 9;
  g.field.EventGrid(7, 6, 4) = 11;
  EXPECT_EQ(Run(OpWalkerStep, "3 00 0 0 00 00 0"), 4);
  EXPECT_EQ(g.field.EventGrid(7, 6, 0), 0);
  EXPECT_EQ(g.field.EventGrid(7, 6, 4), 0);
  // One more tile right, sliding from a whole tile; its move type kept.
  EXPECT_EQ(w.X(3), 9);
  EXPECT_EQ(w.OffsetX(3), 16);
  EXPECT_EQ(w.MoveType(3), 4);
  EXPECT_EQ(v[SavedMoveType], 4);
  // An event that is no walker can name slot 0: nothing moves, the wait and
  // the flags are still set.
  e.EventTrigger(9) = 50;
  w.Speed(0) = 8;
  // Snapshot of the walker table, so the check can show slot 0 did not move.
  const auto walkers = w.data;
  EXPECT_EQ(Run(OpWalkerStep, "3 00 1 0 00 00 0"), 2);
  EXPECT_EQ(v[StepNoCount], 1);
  EXPECT_EQ(w.X(0), walkers[0 + 17 * 2]);
}

TEST_F(CommandsTest, TheLeadersStepRunsTheFieldInputWithTouchEventsOff) {
  WalkerTableT& w = g.field.WalkerTable;
  g.play.MapX = 10;
  g.play.MapY = 10;
  w.Speed(0) = 2;
  // With the latch set, the tile the leader stands on counts as already touched.
  v[TouchLatch] = 1;  // the touch of the leader's tile has run
  EXPECT_EQ(Run(OpLeaderStep, "5 00 1 0 00 04 1"), 4);
  EXPECT_EQ(w.Speed(0), 4);
  EXPECT_EQ(g.play.MapX, 11);
  EXPECT_EQ(g.field.StepOffsetX, 16);
  EXPECT_EQ(v[ForcedDirection], 5);
  EXPECT_EQ(v[StepNoCount], 1);
  EXPECT_EQ(v[StepThrough], 1);
  EXPECT_EQ(v[ScriptedInput], 0);
  EXPECT_EQ(v[NoTouchEvents], 0);
  // On a touch event's tile that has not run yet (the step before arrived
  // there), the next step, cut short, moves on and starts nothing: the
  // running event keeps its place.
  g.field.EventGrid(11, 10, 0) = 4;
  g.field.EventTable.EventSprite(4) = LookInvisible;
  g.field.EventTable.EventTrigger(4) = TriggerStep;
  g.field.EventTable.EventScript(4) = 30;
  SetLastEventCommand(g, 30, OpSetFlag, "0100 1");
  v[TouchLatch] = 0;
  Run(OpLeaderStep, "5 00 1 0 00 04 1");
  EXPECT_EQ(g.play.MapX, 12);
  EXPECT_EQ(g.field.StepOffsetX, 16);
  EXPECT_EQ(g.EventFlags[100], 0);
  EXPECT_EQ(state.Command(), 1);
}

// Each hold runs on a fresh game with the leader at (10, 10). The step always goes right one tile,
// and only a wait already longer than 4 survives it.
TEST_F(CommandsTest, NothingThatHoldsTheFieldKeepsTheLeadersStepFromWalking) {
  // Whatever holds the player's input, the scripted step walks one tile in
  // its own direction and leaves a longer wait as it was.
  struct Hold {
    const char* what;
    std::function<void(Game&)> set;
    int16_t wait;  // the event's wait after the step (the step's own is 4)
  };
  const Hold holds[] = {
      {"the key lock", [](Game& h) { h.frame.KeyWait = -12; }, 4},
      {"a longer wait", [](Game& h) { h.events.EventState.Wait() = 5; }, 5},
      {"the input lock", [](Game& h) { h.GameVars[InputLock] = 1; }, 4},
      {"an open message", [](Game& h) { h.events.EventState.MessageOpen() = 1; }, 4},
      {"the map-change wipe", [](Game& h) { h.music.WipeStep = 3; }, 4},
      {"Up held by the player", [](Game& h) { h.host.keys.Press(platform::VkUp); }, 4},
      {"a step still under way", [](Game& h) { h.field.StepOffsetY = 10; }, 4},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.what);
    auto fresh = std::make_unique<Game>();
    Game& h = *fresh;
    h.play.MapX = 10;
    h.play.MapY = 10;
    h.GameVars[TouchLatch] = 1;
    // The command is written before the hold is set, so the Wait of 5 set by the longer-wait row
    // is what the step finds.
    SetLastEventCommand(h, 1, OpLeaderStep, "5 00 0 0 00 04 0");
    hold.set(h);
    h.events.EventState.Command() = 1;
    RunEventScript(h, h.events.EventState.Command());
    EXPECT_EQ(h.play.MapX, 11);
    EXPECT_EQ(h.play.MapY, 10);
    EXPECT_EQ(h.field.StepOffsetX, 16);
    EXPECT_EQ(h.field.StepOffsetY, 0);
    // Facing 5 is the direction given in the step's argument.
    EXPECT_EQ(h.field.WalkerTable.Facing(0), 5);
    EXPECT_EQ(h.events.EventState.Wait(), hold.wait);
  }
}

// Runs share one game. Face sets walker 3 and WalkersHeld with no wait; a sprite of 1218 is stored
// as 1217, while 0000 stays 0.
TEST_F(CommandsTest, FacingsLooksRoutesAndTheLeader) {
  WalkerTableT& w = g.field.WalkerTable;
  EXPECT_EQ(Run(OpFace, "03 5"), 0);
  EXPECT_EQ(w.Facing(3), 5);
  EXPECT_EQ(v[WalkersHeld], 1);
  Run(OpWalkerSprite, "00 1218");
  EXPECT_EQ(w.AltSprite(0), 1217);
  Run(OpWalkerSprite, "00 0000");
  EXPECT_EQ(w.AltSprite(0), 0);
  Run(OpWalkerRoute, "040001 06 04");
  EXPECT_EQ(g.field.WalkerRouteState[4], 6);
  EXPECT_EQ(w.Speed(4), 4);
  EXPECT_EQ(w.WanderTimer(4), 2);
  EXPECT_EQ(w.MoveType(4), 1);
  Run(OpHideLeader, "1");
  EXPECT_EQ(v[HideLeader], 1);
  Run(OpLeaderOverride, "03");
  EXPECT_EQ(v[LeaderOverride], 3);
}

// Rows share one game, so the quake variables afterwards hold what the last shake left.
TEST_F(CommandsTest, WaitsShakesFlashesAndPans) {
  struct WaitCase {
    int16_t code;
    const char* arg;
    int wait;
  };
  // The last row, 000 000, sets the quake back to 0, which is what the check after the loop reads.
  const WaitCase waits[] = {
      {OpWait, "00023", 23},   {OpWait, "00000", 0},    {OpShake, "035 035", 35}, {OpShake, "010 005", 7},
      {OpShake, "999 999", 0}, {OpShake, "000 999", 0}, {OpShake, "000 000", 0},
  };
  for (const WaitCase& c : waits) {
    SCOPED_TRACE(c.arg);
    EXPECT_EQ(Run(c.code, c.arg), c.wait);
  }
  EXPECT_EQ(v[FieldQuakeX], 0);
  Run(OpShake, "999 999");
  EXPECT_EQ(v[FieldQuakeX], 999);
  EXPECT_EQ(v[FieldQuakeY], 999);
  // The wait a 5-digit field can name is held to what the runner keeps.
  EXPECT_EQ(Run(OpWait, "99999"), 32767);

  Run(OpFlash, "012");
  EXPECT_EQ(v[FieldFlashCount], 12);
  Run(OpFlashColor, "010 255 128 001");
  EXPECT_EQ(v[FieldFlashCount], 10);
  // The color is packed one byte per channel: 255 + 256 x 128 + 65536 x 1.
  EXPECT_EQ(v[FieldFlashColor], 255 + 256 * 128 + 65536);

  Run(OpPanView, "-144 -064 -04 -04");
  EXPECT_EQ(v[PanLeftX], -144);
  EXPECT_EQ(v[PanLeftY], -64);
  EXPECT_EQ(v[PanStepX], -4);
  EXPECT_EQ(v[PanStepY], -4);
  v[PanX] = 30;
  Run(OpPanView, "0032 0000 000 000");  // a distance without a step: one frame
  EXPECT_EQ(v[PanStepX], 32);
  EXPECT_EQ(v[PanStepY], 0);
  EXPECT_EQ(v[PanX], 30);
  v[PanY] = 12;
  // All zeros also puts PanX and PanY back to 0, which the earlier 0032 run did not.
  Run(OpPanView, "0000 0000 000 000");
  EXPECT_EQ(v[PanX], 0);
  EXPECT_EQ(v[PanY], 0);
}

TEST_F(CommandsTest, PicturesTheOverlayTheViewAndEffects) {
  Run(OpShowOverlay, "003 040 050 000 016 064 032");
  const EventsState& e = g.events;
  EXPECT_EQ(e.OverlayPicture, 3);
  EXPECT_EQ(e.OverlayX, 40);
  EXPECT_EQ(e.OverlayY, 50);
  EXPECT_EQ(e.OverlaySrcX, 0);
  EXPECT_EQ(e.OverlaySrcY, 16);
  EXPECT_EQ(e.OverlayWidth, 64);
  EXPECT_EQ(e.OverlayHeight, 32);
  // Picture 0 turns the overlay off and ignores the other six fields, so the check sees x still at
  // 40.
  Run(OpShowOverlay, "000 099 099 099 099 099 099");
  EXPECT_EQ(e.OverlayPicture, 0);
  EXPECT_EQ(e.OverlayX, 40);  // the rest is kept while the overlay is off
  Run(OpMoveOverlay, "0100 -050 002 -01");
  EXPECT_EQ(v[OverlayMoveX], 100);
  EXPECT_EQ(v[OverlayMoveY], -50);
  EXPECT_EQ(v[OverlayStepX], 2);
  EXPECT_EQ(v[OverlayStepY], -1);
  Run(OpMapDrawMode, "02");
  EXPECT_EQ(v[MapDrawMode], 2);
  Run(OpNoWorldView, "1");
  EXPECT_EQ(v[NoWorldView], 1);
  Run(OpDeferPicture, "0007");
  EXPECT_EQ(v[DeferredPicture], 7);
  Run(OpLoadPicture, "2");
  EXPECT_EQ(v[PictureRequest], 2);
  Run(OpKeepFieldMusic, "1");
  EXPECT_EQ(v[KeepFieldMusic], 1);
  Run(OpKeepFieldMusic, "0");
  EXPECT_EQ(v[KeepFieldMusic], 0);
  Run(OpMusic, "064");
  EXPECT_EQ(g.frame.MusicRequest, 64);

  ScreenEffectSlotsT& slots = g.events.ScreenEffectSlots;
  // A running effect at frame 40 in slot 3 restarts at frame 1 with the new id and layer.
  slots.EffectSlotFrame(3) = 40;
  Run(OpStartEffect, "03 2 034");
  EXPECT_EQ(slots.EffectSlotId(3), 34);
  EXPECT_EQ(slots.EffectSlotFrame(3), 1);
  EXPECT_EQ(slots.EffectSlotLayer(3), 2);
}

// Needs the sample data folder and an open mixer. The sound goes to channel 5, and holding then
// resuming the music brings back track 3 at the saved position.
TEST(SoundCommands, TheJingleAndAHeldTrackResumingWhereItStopped) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.host.data = platform::DataFolder(testing_support::SampleDataDir());
  OpenMixer(g);
  const auto run = [&g](int16_t code, const char* arg) {
    SetLastEventCommand(g, 1, code, arg);
    g.events.EventState.Command() = 1;
    RunEventScript(g, g.events.EventState.Command());
  };
  run(OpSound, "0806");
  EXPECT_EQ(g.music.lib.Channel(5).file.filename().string(), "806.wav");

  g.frame.MusicRequest = 3;
  PlayMusic(g, g.frame.MusicRequest);
  // The track is advanced 25 times by 40 so it has a nonzero position to save.
  for (int f = 0; f < 25; ++f) AdvanceAudio(g, 40);
  const int32_t at = MusicPosition(g);
  ASSERT_GT(at, 0);
  // Hold 0 saves the track and its position and requests music 0, silence, in its place.
  run(OpHoldMusic, "0");
  EXPECT_EQ(g.frame.SavedMusic, 3);
  EXPECT_EQ(g.frame.SavedMusicPos, at);
  EXPECT_EQ(g.frame.MusicRequest, 0);
  PlayMusic(g, g.frame.MusicRequest);
  for (int f = 0; f < 10; ++f) AdvanceAudio(g, 40);
  // Hold 1 requests the saved track again, and it resumes at the saved position even after 10 more
  // advances of silence.
  run(OpHoldMusic, "1");
  EXPECT_EQ(g.frame.MusicRequest, 3);
  EXPECT_EQ(g.music.MusicLoaded, 3);
  EXPECT_EQ(MusicPosition(g), at);
  CloseMixer(g);
}

}  // namespace
}  // namespace qrzt
