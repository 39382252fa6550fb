// The field menu's frame: the cleared screen, one screen chosen by
// MenuState (with the windows and help lines the frame draws around some of
// them), and the key flush that ends every frame.
#include "menus/field_menu.h"

#include <array>
#include <string>

#include "events/script_text.h"
#include "frame/display.h"
#include "frame/game.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "menus/save_screen.h"
#include "party/menu_list.h"
#include "ui/party_pictures.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

// The battle sprites follow each member's character and job: they are
// loaded again only when one of these has changed since the last load.
void ReloadSpritesWhenChanged(Game& g) {
  std::array<int32_t, 8> now{};
  for (int m = 0; m < 4; ++m) {
    now[static_cast<size_t>(2 * m)] = g.party.PartyRecord.Character(m);
    now[static_cast<size_t>(2 * m + 1)] = g.party.PartyRecord.Job(m);
  }
  if (now == g.menus.SpritesLoadedFor) return;
  LoadPartyBattlePictures(g);
  g.menus.SpritesLoadedFor = now;
}

void MainMenuFrame(Game& g, int16_t& member) { member = MainMenuScreen(g, member); }

void JobFrame(Game& g, int16_t& member) {
  MenuPanel(g, 42, 14, 279, 224, platform::Rgb(0, 0, 128));
  static constexpr int32_t kFrames[][4] = {{40, 12, 280, 225},   {167, 51, 247, 114}, {248, 51, 280, 114},
                                           {167, 115, 280, 179}, {40, 51, 166, 179},  {40, 12, 280, 50},
                                           {40, 180, 280, 225}};
  for (const auto& f : kFrames) DrawWindowFrame(g, f[0], f[1], f[2], f[3]);
  member = JobScreen(g, member);
  ReloadSpritesWhenChanged(g);
  MenusState& ms = g.menus;
  auto& list = g.lists.MenuList;
  const int32_t at = ms.ListScroll + ms.CursorState[2];
  if (at >= 0 && at < kMenuListSize) DrawHelpLines(g, g.db.JobTexts.HelpOr0(list[static_cast<size_t>(at)]));
  // The list is left with entries 0, 2 and 4 copied from 1, 3 and 5.
  list[0] = list[1];
  list[2] = list[3];
  list[4] = list[5];
}

void AbilityFrame(Game& g, int16_t& member) { AbilitySettingScreen(g, member); }

void ItemFrame(Game& g, int16_t&) {
  ItemScreen(g);
  const MenusState& ms = g.menus;
  if (ms.ItemCursorArea != 1) return;
  if (ms.CursorState[2] == 0) {
    const int32_t slot = ms.ListScroll * 2 + ms.CursorState[3];
    const int32_t item = slot >= 0 && slot < kItemIds ? g.inventory.Inventory.Slot(slot) : 0;
    DrawHelpLines(g, g.db.ItemTexts.HelpOr0(item), 50, 37, 54);
  } else if (ms.CursorState[2] == 2) {
    const int32_t entry = ms.CursorState[3];
    const int32_t key = entry >= 0 && entry < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(entry)] : 0;
    DrawHelpLines(g, g.db.KeyItemTexts.HelpOr0(key), 50, 37, 54);
  }
}

void MagicFrame(Game& g, int16_t& member) { MagicScreen(g, member); }

void EquipFrame(Game& g, int16_t& member) {
  const MenusState& ms = g.menus;
  const bool list = ms.ListCursor == 2;
  MenuPanel(g, 42, 14, 279, 224);
  DrawWindowFrame(g, 40, 12, 280, 225);
  if (!list) DrawWindowFrame(g, 40, 12, 280, 30);
  DrawWindowFrame(g, 40, list ? 12 : 28, 280, 92);
  DrawWindowFrame(g, 40, 93, 160, 225);
  DrawWindowFrame(g, 161, 93, 280, 225);
  ForeWhite(g);
  if (list) {
    const int32_t at = ms.ListScroll + ms.CursorState[4];
    const int32_t item = at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : 0;
    DrawHelpLines(g, g.db.ItemTexts.HelpOr0(item), 50, 19, 36);
  } else {
    DrawTextShadowed(g, 60, 18, "そうび", kTextConfigured);
    // "さいきょう" is a full 50 pixels wide: it and "はずす" stand apart.
    DrawTextShadowed(g, 108, 18, "さいきょう", kTextConfigured);
    DrawTextShadowed(g, 163, 18, "はずす", kTextConfigured);
    DrawTextShadowed(g, 210, 18, "すべてはずす", kTextConfigured);
    DrawMemberLine(g, member, 75, 33);
    DrawJobLine(g, member, 80, 44);
  }
  member = EquipScreen(g, member);
}

void StatusFrame(Game& g, int16_t& member) { member = StatusScreen(g, member); }

// The library's page draws itself; the frame draws the text it hands back:
// a monster's help text in the help lines (its second line padded with
// blanks), an item's help at the top, else the text at the foot with the
// list's scroll arrows.
void LibraryFrame(Game& g, int16_t& member) {
  MenusState& ms = g.menus;
  if (ms.ListCursor == 2) UseHelpFont(g);
  const std::string text = LibraryScreen(g, member);
  UseListFont(g);
  if (text.empty()) return;
  if (ms.ListCursor == 1) {
    const std::string second = std::string(CharMid(text, 17, 16)) + "　　　　　　　　　　　　　　";
    UseHelpFont(g);
    DrawTextShadowed(g, 50, 187, CharMid(text, 1, 16), kTextConfigured);
    DrawTextShadowed(g, 50, 204, second, kTextConfigured);
    UseListFont(g);
  } else if (ms.ListCursor == 3 || ms.ListCursor == 4) {
    DrawHelpLines(g, text, 50, 37, 54);
  } else {
    DrawTextShadowed(g, 220, 212, text, kTextConfigured);
    if (ms.ListScroll > 0) DrawScrollArrow(g, 220, 10, true);
    const int32_t below = ms.ListScroll + 7;
    if (below >= 0 && below < kMenuListSize && g.lists.MenuList[static_cast<size_t>(below)] >= 1)
      DrawScrollArrow(g, 220, 128, false);
  }
}

void SaveFrame(Game& g, int16_t&) { SaveLoadMenu(g, 1); }

void ConfigFrame(Game& g, int16_t&) { ConfigScreen(g); }

// The detail window of the inventory slot the item screen marked.
void InventoryItemDetailFrame(Game& g, int16_t&) {
  const int32_t slot = g.menus.ListCursor;
  const int32_t item = slot >= 0 && slot < kItemIds ? g.inventory.Inventory.Slot(slot) : 0;
  ItemInfoWindow(g, item, MenuItems);
}

// The detail window of the item the library chose.
void LibraryItemDetailFrame(Game& g, int16_t&) { ItemInfoWindow(g, g.GameVars[DetailItem], MenuLibrary); }

using StateFrame = void (*)(Game& g, int16_t& member);
constexpr int kLowestState = -1;
constexpr int kHighestState = 99;

// The frame of each menu state; states without one show the cleared screen.
constexpr std::array<StateFrame, kHighestState - kLowestState + 1> MakeStateTable() {
  std::array<StateFrame, kHighestState - kLowestState + 1> t{};
  const auto set = [&t](int state, StateFrame f) { t[static_cast<size_t>(state - kLowestState)] = f; };
  for (int s : {MenuMain, MenuMemberChoice, MenuFormation, MenuFieldTarget, MenuRenaming, MenuColosseum})
    set(s, MainMenuFrame);
  set(MenuJobs, JobFrame);
  set(MenuAbilities, AbilityFrame);
  set(MenuItems, ItemFrame);
  set(MenuMagic, MagicFrame);
  set(MenuEquipment, EquipFrame);
  set(MenuStatus, StatusFrame);
  set(MenuLibrary, LibraryFrame);
  set(MenuSave, SaveFrame);
  set(MenuSaveConfirm, SaveFrame);
  set(MenuConfig, ConfigFrame);
  set(MenuItemDetail, InventoryItemDetailFrame);
  set(MenuLibraryItemDetail, LibraryItemDetailFrame);
  return t;
}

constexpr auto kStateFrames = MakeStateTable();

}  // namespace

void StatusCommand(Game& g) { g.menus.MenuMember = MenuFrame(g, g.menus.MenuMember); }

int16_t MenuFrame(Game& g, int16_t member) {
  DisplayState& d = g.display;
  ClearSurface(d.BackBuffer, d.ClearColor);
  // The panels are filled with the window colour, so that a box drawn over
  // another hides what lies under it.
  if (d.BackBuffer) d.BackBuffer->fill_style = platform::FillSolid;
  const int state = g.menus.MenuState;
  if (state >= kLowestState && state <= kHighestState) {
    if (const StateFrame f = kStateFrames[static_cast<size_t>(state - kLowestState)]) f(g, member);
  }
  if (d.BackBuffer) d.BackBuffer->fill_style = platform::FillSolid;
  FlushKeys(g);
  return member;
}

}  // namespace qrzt
