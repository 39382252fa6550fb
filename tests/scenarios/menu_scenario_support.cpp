/*
 * Runs the real program headless on a prepared start save and reads back what it left. A Script
 * collects lines of "frame keys" and the screenshot frames as it is built tap by tap. Play starts
 * a new game, lets `adjust` change it, and writes it as start.dat beside keys.txt. It then calls
 * the program with those files and a --shot per screenshot, and reads start.dat and, on success,
 * end.dat into the Run. EndMaxHp loads end.dat into a fresh game to read a derived stat.
 */
#include "menu_scenario_support.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/frame_loop.h"
#include "frame/inventory.h"
#include "modes/new_game.h"
#include "modes/saves.h"
#include "party/member_stats.h"
#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt::menu_scenario {

namespace fs = std::filesystem;

// Each tap writes one "frame keys" line, then moves the cursor on by gap. With the default first
// frame 10, Tap("S") writes "10 S" and the next tap lands on 26.
Script& Script::Tap(const std::string& keys, int gap) {
  text_ += std::to_string(frame_) + " " + keys + "\n";
  frame_ += gap;
  return *this;
}

Script& Script::Repeat(const std::string& keys, int n, int gap) {
  for (int i = 0; i < n; ++i) Tap(keys, gap);
  return *this;
}

Script& Script::Wait(int frames) {
  frame_ += frames;
  return *this;
}

// frame_ - 1 is the last frame before the next tap. After a tap at 10 with gap 16, the shot is
// taken at 25.
Script& Script::Shot(const std::string& name) {
  shots_.emplace_back(frame_ - 1, name);
  return *this;
}

fs::path ShotDir() { return testing_support::ScratchRoot() / "menu-shots"; }

void StandardParty(Game& g) {
  PartyState& p = g.party;
  g.play.CurrentMapId = 1;
  g.play.MapX = 14;
  g.play.MapY = 5;
  g.field.WalkerTable.Facing(0) = 7;
  g.play.PlayRecord[0] = 5000;
  // Play time in seconds: 3*3600 + 25*60 + 7 = 12307.
  g.play.PlayRecord[2] = 3 * 3600 + 25 * 60 + 7;
  for (int m = 0; m < 4; ++m) {
    p.PartyRecord.Level(m) = 10 + m;
    for (int j = 1; j <= 12; ++j) p.JobLevels(m, j) = static_cast<int16_t>(1 + (j + m) % 8);
    for (int a : {3, 5, 11, 12, 120, 125, 130, 301, 302, 420, 501}) p.LearnedAbilities(m, a) = 1;
  }
  // The first member casts white magic.
  p.PartyRecord.Commands(0, 1) = 11;
  for (int s = 0; s < 6; ++s) p.LearnedSpells[static_cast<size_t>(s)] = 1;
  for (int s = 18; s < 21; ++s) p.LearnedSpells[static_cast<size_t>(s)] = 1;
  // GainItem runs once per entry, so the repeated 2 and 560 are each gained twice.
  for (int item : {2, 2, 3, 105, 130, 702, 560, 560, 410}) GainItem(g, item);
  for (int m = 0; m < 4; ++m) {
    p.PartyRecord.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    p.PartyRecord.Mp(m) = GetMemberStat(g, m, StatMaxMp);
  }
  // Set after the full heal above, which it would otherwise be overwritten by.
  p.PartyRecord.Hp(1) = 5;  // someone to heal
}

void StandardPartyInField(Game& g) {
  g.settings.NormalPlay = 1;
  StartNewGame(g);
  StandardParty(g);
  testing_support::PlaceInField(g, g.play.CurrentMapId, g.play.MapX, g.play.MapY);
  for (int f = 0; f < 3; ++f) EXPECT_TRUE(RunFrame(g));
}

void ForceEncounter(Game& g, int formation) {
  g.GameVars[ForcedFormation] = formation;
  g.world.EncounterSteps = g.world.EncounterThreshold;
  g.field.EncounterFlashCount = 21;
}

Run Play(const std::string& name, const Script& script, const std::function<void(Game&)>& adjust) {
  Run run;
  run.dir = testing_support::LinkedSampleData("menu-scenario-" + name);
  {
    auto game = testing_support::StartedGame(7, run.dir);
    Game& g = *game;
    g.settings.NormalPlay = 1;
    StartNewGame(g);
    adjust(g);
    WriteStateFile(g, run.dir / "start.dat");
  }
  std::ofstream(run.dir / "keys.txt") << script.Text();
  fs::create_directories(ShotDir());
  // --frames is Frames(), two past the script's last frame, so the final tap's frame is played.
  std::string args = "--headless --seed 1 --frames " + std::to_string(script.Frames()) + " --data " +
                     run.dir.string() + " --load " + (run.dir / "start.dat").string() + " --input " +
                     (run.dir / "keys.txt").string() + " --state-out " + (run.dir / "end.dat").string();
  for (const auto& [frame, shot] : script.Shots())
    args += " --shot " + std::to_string(frame) + ":" + (ShotDir() / (shot + ".png")).string();
  const testing_support::RunResult r = testing_support::RunQrzt(args);
  run.status = r.status;
  run.output = r.output;
  run.start = ReadSaveFile(run.dir / "start.dat");
  // end stays null when the run fails, so callers check status before dereferencing it.
  if (r.status == 0) run.end = ReadSaveFile(run.dir / "end.dat");
  return run;
}

int32_t EndMaxHp(const Run& run, int member) {
  auto game = testing_support::StartedGame(1, run.dir);
  StartFromSaveFile(*game, run.dir / "end.dat");
  return GetMemberStat(*game, member, StatMaxHp);
}

}  // namespace qrzt::menu_scenario
