// A player's hand in battle: when a member's command window opens, chooses
// what the member does (a spell that raises the fallen or mends the
// wounded, the spell that weighs on a foe of great HP, or the plain attack
// on the weakest foe) and gives the keys that choose it through the
// battle's own windows: the command rows, the action list and the target
// hand. It only reads the game; the keys do the rest.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

namespace road {

// What a member does on its turn: the command row (1..4), the action of the
// row's list (0 when the row's command is the action itself) and the
// target hand (a fighter slot + 1, or 13 all foes).
struct Move {
  int row = 1;
  int action = 0;
  int target = 0;
};

class BattleTactics {
 public:
  // The key to press on this frame while a member's command window is open,
  // 0 when no key is wanted now; -1 when no window is open.
  int Key(const Game& g);

  // The move chosen for member m now.
  static Move Choose(const Game& g, int m);

  // Moves chosen from a command's list (the spells) since the hand began.
  int casts = 0;

 private:
  int KeyFor(const Game& g, int m);
  int member_ = -1;  // the member whose move is being keyed in; -1 none
  Move move_;
  int keys_ = 0;  // keys pressed to key the move in
  bool fell_back_ = false;
};

}  // namespace road
}  // namespace qrzt
