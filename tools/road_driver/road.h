// The whole game played in one run, stretch by stretch: each stretch starts
// from the state the one before it left, is played by the autopilot through
// the game's own frame loop, and ends at a checkpoint whose state it checks.
// Its keys are written out as an input script and played again by the
// program itself, headless, from the same state; the program must end in
// the very same state.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "autopilot.h"

namespace qrzt {

struct Game;

namespace road {

// What a checkpoint finds wrong, one line each.
class Checkpoint {
 public:
  explicit Checkpoint(const Game& g) : g_(g) {}
  void Expect(bool holds, const std::string& what);
  void Map(int map, int x, int y);
  void Flags(std::initializer_list<int> flags, int value = 1);
  void Item(int item, int at_least = 1);
  void Job(int job);  // every member holds it
  // The members wear these jobs (member 1 first).
  void Jobs(std::initializer_list<int> jobs);
  // The member has learned the ability.
  void Learned(int member, int ability);
  // The party's care has been given: every member stands, wears the job
  // and sets the abilities the party's plan gives it, and none is left low
  // while the party holds the means to mend it.
  void Cared();
  // The game is cleared, and the title has begun the carry-over new game
  // from the cleared slot.
  void CarryOver();
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  const Game& g_;
  std::vector<std::string> problems_;
};

struct Stretch {
  std::string name;
  std::function<void(Autopilot&, Game&)> play;
  std::function<void(Checkpoint&)> check;
  int chapter = 0;  // the story's chapter, 1..8
};

// The stretches in the order of the story.
std::vector<Stretch> TheRoad();

struct RoadOptions {
  std::filesystem::path out;      // keys, states and screenshots
  std::filesystem::path data;     // the sample data
  std::filesystem::path program;  // the game's program
  std::string until;              // the last stretch to play; all when empty
  // A road begun later: the first stretch to play and the state it starts
  // from (written by an earlier road, or by hand while a stretch is new).
  std::string from;
  std::filesystem::path start_state;
  std::string broken_stretch;  // before it, broken_flag is cleared
  int broken_flag = -1;
};

// Plays the road; returns the exit status (0 when every stretch held).
int RunRoad(const RoadOptions& options, const std::vector<Stretch>& road);

}  // namespace road
}  // namespace qrzt
