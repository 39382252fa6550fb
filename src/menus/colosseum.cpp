// The colosseum: the frame loop's mode around the menu's fighter choice,
// and the rank selection that follows it, which takes the rank's fee and
// leaves the chosen rank for the colosseum's event.
#include "menus/colosseum.h"

#include <algorithm>
#include <string>

#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "party/menu_list.h"
#include "platform/keyboard.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int32_t kTextDimmed = static_cast<int32_t>(platform::Rgb(160, 160, 160));

int32_t Fee(const Game& g, int32_t rank) { return g.db.ColosseumRankFees.Get(rank); }

int16_t RankAt(const Game& g, int32_t row) {
  return row >= 0 && row < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(row)] : int16_t{0};
}

void DrawTitleAndGold(Game& g) {
  MenuPanel(g, 42, 14, 129, 30);
  DrawWindowFrame(g, 40, 12, 130, 31);
  DrawTextShadowed(g, 50, 19, "ランクせんたく", kTextConfigured);
  MenuPanel(g, 132, 14, 224, 30);
  DrawWindowFrame(g, 130, 12, 225, 31);
  DrawTextShadowed(g, 201, 19, kCurrencyWord, kTextConfigured);
  // The gold ends short of the label, inside the frame's inner line (x 133).
  DrawAmountEndingAt(g, 199, 135, 19, g.play.PlayRecord[0]);
}

// The ranks offered, greyed where the gold does not reach the fee.
void DrawRanks(Game& g) {
  const int32_t n = g.lists.MenuListCount;
  MenuPanel(g, 42, 30, 224, 13 * n + 49);
  DrawWindowFrame(g, 40, 30, 225, 13 * n + 50);
  ForeWhite(g);
  for (int32_t i = 0; i <= n; ++i) {
    const int16_t rank = RankAt(g, i);
    const int32_t colour = g.play.PlayRecord[0] < Fee(g, rank) ? kTextDimmed : kTextWhite;
    const int32_t y = 13 * i + 36;
    DrawTextShadowed(g, 50, y, g.db.ColosseumRankNames.Get(rank), colour);
    DrawTextShadowed(g, 155, y, Str(Fee(g, rank)), colour);
    DrawTextShadowed(g, 195, y, kCurrencyWord, colour);
  }
}

// X on a rank: refused when the gold does not reach its fee; otherwise the
// fee is paid and the field's colosseum event goes on with the rank.
void Enter(Game& g, int32_t row) {
  const int16_t rank = RankAt(g, row);
  if (g.play.PlayRecord[0] < Fee(g, rank)) {
    Locked(g, SoundRefused, KeyWaitMultiplier::Startup);
    return;
  }
  Locked(g, SoundCursor, KeyWaitMultiplier::Startup);
  AddGold(g, -int64_t{Fee(g, rank)});
  g.menus.MenuState = MenuMain;
  g.frame.GameMode = ModeField;
  g.menus.CursorState[0] = -2;
  g.battle.EventBattle[2] = rank;
}

}  // namespace

void ColosseumMenuFrame(Game& g) {
  g.menus.MenuState = MenuColosseum;
  StatusCommand(g);
  g.menus.CursorState[2] = 0;
}

void ColosseumRankScreen(Game& g) {
  DisplayState& d = g.display;
  ClearSurface(d.BackBuffer, d.ClearColor);
  BuildMenuList(g, 0, ListColosseumRanks);
  DrawTitleAndGold(g);
  DrawRanks(g);
  int32_t& row = g.menus.CursorState[2];
  DrawCursorHand(g, 30, 13 * row + 36);
  if (KeysLocked(g)) return;
  if (Pressed(g, platform::VkUp)) {
    Moved(g);
    if (row > 0) row -= 1;
  } else if (Pressed(g, platform::VkDown)) {
    Moved(g);
    if (row < g.lists.MenuListCount) row += 1;
  } else if (Pressed(g, 'Z')) {
    Locked(g, SoundCancel, KeyWaitMultiplier::Startup);
    g.frame.GameMode = ModeColosseumMenu;
  } else if (Pressed(g, 'X')) {
    Enter(g, row);
  }
}

}  // namespace qrzt
