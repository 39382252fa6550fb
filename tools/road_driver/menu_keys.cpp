/*
 * Drives the field menu the way a player does, one key at a time. AwaitKeys waits until the key
 * wait is over and no shop notice is showing, then runs one more frame. Tap wraps each press
 * between two such waits, so every key lands on a screen that takes input. OpenMenu, OpenForMember
 * and CloseMenu are called in that order: open from the field, move to a command and a member,
 * then cancel back out. Expect turns any state that does not match into a Failure that names the
 * place.
 */
#include "menu_keys.h"

#include "frame/game.h"
#include "frame/modes.h"
#include "menus/menu_state.h"
#include "platform/keyboard.h"

namespace qrzt::road {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

namespace {

// Bounds the wait only: after 200 frames AwaitKeys returns without failing, even if the key wait
// or notice still holds.
constexpr int kSettleFrames = 200;
constexpr int kCommands = 9;  // the command column's rows
constexpr int kOpenFrames = 30;

}  // namespace

void AwaitKeys(Autopilot& p, Game& g) {
  for (int f = 0; f < kSettleFrames && (g.frame.KeyWait != 0 || g.menus.ShopNoticeTimer > 0); ++f) p.Frame();
  p.Frame();
}

void Tap(Autopilot& p, Game& g, int vk) {
  AwaitKeys(p, g);
  p.Press(vk);
  AwaitKeys(p, g);
}

void Expect(Autopilot& p, bool holds, const std::string& what) {
  if (!holds) throw Failure(what + " (" + p.Where() + ")");
}

bool OpenMenu(Autopilot& p, Game& g) {
  AwaitKeys(p, g);
  // Presses 'S' up to 30 times while the mode is still the field; if the menu never opens, the
  // result is false rather than a Failure.
  for (int f = 0; f < kOpenFrames && g.frame.GameMode == ModeField; ++f) p.Press('S');
  if (g.frame.GameMode != ModeMenu) return false;
  AwaitKeys(p, g);
  Expect(p, g.menus.MenuState == MenuMain, "the field menu opens on another screen than its commands");
  return true;
}

void OpenForMember(Autopilot& p, Game& g, MenuCommand command, int m) {
  auto& cs = g.menus.CursorState;
  for (int k = 0; k < kCommands && cs[0] != command; ++k)
    Tap(p, g, (command - cs[0] + kCommands) % kCommands <= 4 ? VkDown : VkUp);
  Expect(p, cs[0] == command, "the menu's cursor does not reach command " + std::to_string(command));
  Tap(p, g, Autopilot::kCheck);
  Expect(p, g.menus.MenuState == MenuMemberChoice, "command " + std::to_string(command) + " asks for no member");
  // At most four moves down, with no check on the way; a missed member is caught only by the
  // Expect after the check key.
  for (int k = 0; k < 4 && cs[1] != m; ++k) Tap(p, g, VkDown);
  Tap(p, g, Autopilot::kCheck);
  Expect(p, g.menus.MenuState != MenuMemberChoice && g.menus.MenuMember == m,
         "member " + std::to_string(m + 1) + "'s screen of command " + std::to_string(command) + " does not open");
}

void CloseMenu(Autopilot& p, Game& g) {
  // Up to eight cancels, stopping as soon as the mode leaves the menu, so no extra cancel reaches
  // the field.
  for (int k = 0; k < 8 && g.frame.GameMode == ModeMenu; ++k) Tap(p, g, Autopilot::kCancel);
  Expect(p, g.frame.GameMode != ModeMenu, "the field menu does not close");
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "out of the menu");
}

// Rows are settled before columns. With columns 2, from 1 to 4 the rows differ (0 and 2), so the
// arrow is down; from 5 to 4 they share row 2 and column 0 < 1, so the arrow is left.
int ArrowToward(int at, int to, int columns) {
  if (at / columns != to / columns) return to / columns < at / columns ? VkUp : VkDown;
  return to % columns < at % columns ? VkLeft : VkRight;
}

}  // namespace qrzt::road
