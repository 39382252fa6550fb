// A player at the keyboard: plays the game through its frame loop by the
// keys a player would press. It walks the shortest way to a tile (a step
// held until the party has moved), waits for what a step started, confirms
// every message that opens and fights every battle with the check key.
//
// Its keys reach the game either straight through the keyboard (tests that
// also press keys of their own) or as the lines of the run's input script,
// the way a headless run of the program reads them, so that the keys of a
// stretch can be written out and played again by the program itself.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace qrzt {

struct Game;
struct EventStateT;

namespace road {

class BattleTactics;
class PartyCare;

// A step that could not be taken: the message names what was being done and
// where the party stood.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A step the party could not take: something stood in the way.
struct Blocked : Failure {
  using Failure::Failure;
};

// In the field with no event running, waiting or holding the input, and no
// random battle flashing in.
bool FieldQuiet(const Game& g);

enum class KeyPath {
  Keyboard,     // pressed and released on the game's keyboard
  InputScript,  // held in the game's input script, frame by frame
};

class Autopilot {
 public:
  static constexpr int kCheck = 'X', kCancel = 'Z';  // the game's check and cancel keys

  Autopilot(Game& g, KeyPath path);

  // One frame with the keys held for it; fails when the program would end.
  void Frame();
  // The key held for one frame.
  void Press(int vk);
  // The key held on every frame from now until Release.
  void Hold(int vk);
  void Release(int vk);

  // Runs frames until done holds, confirming every message that opens and
  // fighting every battle with the check key; fails after bound frames.
  void Play(const std::function<bool()>& done, const std::string& what, int bound = 6000);
  // In the field with no event running, waiting or holding the input.
  bool Idle() const;
  bool At(int map, int x, int y) const;
  // Steps n tiles in one direction, each held until the party has moved,
  // then lets what the step started play out.
  void Walk(int vk, int n);
  // Walks the shortest way to (x, y), stepping on no event but the goal's
  // unless over_events. When someone walking about steps into the way, or
  // closes it, it waits a moment and finds the way again from where the
  // party stands.
  void WalkTo(int x, int y, bool over_events = false);
  // Walks to a way out at (x, y) and plays on until the party stands idle on
  // map `to`.
  void Through(int x, int y, int to);
  // ... and finds it on (to_x, to_y) there.
  void Through(int x, int y, int to, int to_x, int to_y);
  // Turns the leader up toward a blocking thing, without moving.
  void TurnUp();
  // Presses the check key until an event runs, a message opens or the field
  // gives way to another screen.
  void Examine();
  // Turns the way of vk and presses the check key on what stands there
  // until something runs, then plays on until done holds.
  void Use(int vk, const std::function<bool()>& done, const std::string& what);

  int Flag(int f) const;
  // Where the party stands, for messages.
  std::string Where() const;

  // The hand that chooses the members' moves in battle; without one, every
  // battle is fought with the check key.
  BattleTactics* tactics = nullptr;
  // The party's care between battles, given before a step whenever the
  // field is quiet and the party wants it; none without one.
  PartyCare* care = nullptr;
  // Gives the party's care now if it wants it and the field is quiet.
  void CareForParty();

  // Every game mode passed through by Play.
  std::set<int> modes_seen;
  // Battles begun since the autopilot started.
  int battles = 0;
  // Every battle ended since the autopilot started: its formation and its
  // length in frames, from the opening screen to the field again.
  struct Battle {
    int formation;
    int frames;
  };
  std::vector<Battle> battle_log;

 private:
  void Fail(const std::string& what) const;

  Game& g_;
  EventStateT& state_;
  KeyPath path_;
  std::set<int> held_;        // held until released
  std::set<int> this_frame_;  // held for the next frame only
  bool in_battle_ = false;
  bool caring_ = false;       // inside CareForParty
  int64_t battle_start_ = 0;  // the frame the running battle began
  int battle_formation_ = 0;
  int lost_formation_ = 0;  // the formation of a battle being lost
};

}  // namespace road
}  // namespace qrzt
