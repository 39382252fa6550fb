/*
 * Shows the party's obtained weapons two to a row and queues the throw of the chosen one.
 * DrawWeaponList rebuilds g.lists.MenuList on every draw, and Confirm reads the highlighted entry
 * from that last-built list. WeaponListKeys passes the two-column list navigation to RowListKeys,
 * with Confirm as its confirm step.
 */
#include "battle/input/weapon_list.h"

#include <string>

#include "battle/input/command_window.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/game.h"
#include "party/job_rules.h"
#include "party/menu_list.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int32_t kGreyWeapon = static_cast<int32_t>(platform::Rgb(180, 180, 180));
constexpr int32_t kWeaponKind = 2;

int16_t EntryAt(const Game& g, int32_t at) {
  // Positions outside the list give 0.
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

int16_t Highlighted(const Game& g) {
  // For example, scroll 3 and position 1 read entry 3 * 2 + 1 = 7.
  return EntryAt(g, g.menus.ListScroll * 2 + g.battle.CursorState[ListPosition]);
}

void Confirm(Game& g, int16_t m) {
  TakeKey(g, SoundInputCursor);
  const int16_t w = Highlighted(g);
  // A weapon the member cannot equip, or an item that is not of the weapon kind, is refused after
  // the key sound, and nothing is queued.
  if (CanEquipInSlot(g, m, w, -1) != 1 || g.db.ItemTable.KindOr0(w) != kWeaponKind) return;
  QueueAction(g, m, kWeaponThrowAction, 0, m, QueueOrdinary, 0);
  // The weapon is recorded for the member after its throw is queued on the member itself.
  g.battle.CommandItem[static_cast<size_t>(m)] = w;
}

}  // namespace

void WeaponListKeys(Game& g, int16_t m) { RowListKeys(g, m, 2, Confirm); }

void DrawWeaponList(Game& g, int16_t m) {
  DrawWindow(g, 40, 175, 280, 232);
  DrawWindow(g, 235, 178, 280, 227);
  if (g.display.BackBuffer) {
    ForeWhite(g);
    platform::DrawText(*g.display.BackBuffer, 240, 181, "攻撃力");
  }
  BuildMenuList(g, m, ListWeaponsObtained);
  const int32_t scroll = g.menus.ListScroll;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int16_t w = EntryAt(g, scroll * 2 + i + 2 * j);
      // Names the member cannot equip are drawn grey.
      const int32_t colour = CanEquipInSlot(g, m, w, -1) == 0 ? kGreyWeapon : kInputTextConfigured;
      if (w != 0) DrawTextShadowed(g, 45 + 90 * i, 180 + 12 * j, "　" + g.db.ItemTexts.NameOr0(w) + " ", colour);
      ForeWhite(g);
    }
  }
  if (scroll > 0) DrawScrollArrow(g, 226, 175, true);
  // The down arrow appears while MenuListCount is at least scroll + 4.
  if (g.lists.MenuListCount >= scroll + 4) DrawScrollArrow(g, 226, 223, false);
  const int16_t w = Highlighted(g);
  if (w > 0) DrawTextShadowed(g, 248, 190, g.db.ItemTable.AttackOr0(w), kInputTextConfigured);
  const int16_t pos = g.battle.CursorState[ListPosition];
  // For example, position 3 is column 1, row 1, which puts the hand at (125, 194).
  DrawCursorHand(g, 35 + 90 * (pos % 2), 182 + 12 * (pos / 2));
}

}  // namespace qrzt
