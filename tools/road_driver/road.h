// The whole game played in one run, stretch by stretch: each stretch starts
// from the state the one before it left, is played by the autopilot through
// the game's own frame loop, and ends at a checkpoint whose state it checks.
// Its keys are written out as an input script and played again by the
// program itself, headless, from the same state; the program must end in
// the very same state.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "autopilot.h"

namespace qrzt {

struct Game;

namespace road {

// The story flags the checkpoints have named so far, each with the value it
// holds from then on and the checkpoint that named it last.
struct NamedFlag {
  int value = 0;
  std::string checkpoint;
};
using NamedFlags = std::map<int, NamedFlag>;

// What a checkpoint finds wrong, one line each.
class Checkpoint {
 public:
  // name: the checkpoint's own (its stretch's numbered name); named: the
  // flags the checkpoints before it named, which its own Flags add to.
  Checkpoint(const Game& g, std::string name, NamedFlags& named) : g_(g), name_(std::move(name)), named_(named) {}
  void Expect(bool holds, const std::string& what);
  void Map(int map, int x, int y);
  // The flags hold the value (1 set, 0 clear) from this checkpoint on, until
  // a later one names them again: a checkpoint names only the flags its
  // stretch sets or clears, and a flag that already holds that value since
  // an earlier checkpoint is a problem.
  void Flags(std::initializer_list<int> flags, int value = 1);
  // Every flag named so far, here or at an earlier checkpoint, holds its
  // value; the runner checks this after the checkpoint's own checks.
  void NamedFlagsHold();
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
  const std::string name_;
  NamedFlags& named_;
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
