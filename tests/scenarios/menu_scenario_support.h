// What the field-menu and shop play-throughs share: a saved game to start
// from (a party of four on test map 1, below the shops, with jobs,
// abilities, spells, items and gold), an input script written tap by tap,
// and the run of the real program with its screenshots and final state.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/game.h"
#include "frame/save_file.h"

namespace qrzt::menu_scenario {

// An input script: each tap holds its keys for one frame, then waits long
// enough for every key lock of the menus (cursor wait 6 x multiplier 2).
class Script {
 public:
  explicit Script(int first_frame = 10) : frame_(first_frame) {}
  Script& Tap(const std::string& keys, int gap = 16);
  // Taps the keys n times.
  Script& Repeat(const std::string& keys, int n, int gap = 16);
  Script& Wait(int frames);
  // A screenshot of the frame just before the next tap.
  Script& Shot(const std::string& name);
  int Frames() const { return frame_ + 2; }
  const std::string& Text() const { return text_; }
  const std::vector<std::pair<int, std::string>>& Shots() const { return shots_; }

 private:
  int frame_;
  std::string text_;
  std::vector<std::pair<int, std::string>> shots_;
};

// A data folder of the test's own with the start save in it, made from a
// new game that `adjust` changes before it is written.
struct Run {
  std::filesystem::path dir;
  std::unique_ptr<SaveImage> start;  // the save the run started from
  std::unique_ptr<SaveImage> end;    // the state written when the run ended
  std::string output;
  int status = 0;
};
// The party of the start save: four members on test map 1 at (x, 5)
// facing up, 5000 gold, jobs 1..12, learned abilities, white and black
// magic with the command that casts white magic, and tools 1..3.
void StandardParty(Game& g);
Run Play(const std::string& name, const Script& script, const std::function<void(Game&)>& adjust = StandardParty);

// A new game with the standard party, random battles on, standing in the
// field after its first frames.
void StandardPartyInField(Game& g);
// Starts a battle with the formation as an event's battle command leaves
// it: the encounter flash begins on the next field frame (outside an event
// the field clears the event's variables first).
void ForceEncounter(Game& g, int formation);

// A member's maximum HP in the state the run ended with.
int32_t EndMaxHp(const Run& run, int member);

// Where the screenshots of the runs are kept to be looked at.
std::filesystem::path ShotDir();

}  // namespace qrzt::menu_scenario
