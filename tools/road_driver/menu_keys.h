// The keys a player presses in the field menu and the shops: one key at a
// time, each once the screen takes keys again, and the moves every screen
// shares (the menu opened and closed, a command of its column, a member).
#pragma once

#include <string>

#include "autopilot.h"

namespace qrzt {

struct Game;

namespace road {

// Frames until the screen takes keys again: no key wait and no shop notice.
void AwaitKeys(Autopilot& p, Game& g);
// One key pressed once the screen takes keys, and the frames it locks.
void Tap(Autopilot& p, Game& g, int vk);
// Fails with what was expected when it does not hold.
void Expect(Autopilot& p, bool holds, const std::string& what);

// The field menu's command column, top to bottom.
enum MenuCommand {
  kJobCommand = 0,
  kAbilityCommand = 1,
  kItemsCommand = 2,
  kMagicCommand = 3,
  kEquipmentCommand = 4
};

// Opens the field menu from the quiet field; false when the field does not
// give way to it.
bool OpenMenu(Autopilot& p, Game& g);
// From the command column: the command's screen for member m (the member
// choice passed with the check key).
void OpenForMember(Autopilot& p, Game& g, MenuCommand command, int m);
// Back through the screens to the command column, and out to the field.
void CloseMenu(Autopilot& p, Game& g);
// The arrow that moves a cursor from `at` toward `to` over a list of rows
// `columns` wide: up or down to the row, then left or right.
int ArrowToward(int at, int to, int columns);

}  // namespace road
}  // namespace qrzt
