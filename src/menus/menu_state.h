// State of the field menus and the screens that share their cursors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qrzt {

// The field menu's sub-screens (MenusState::MenuState), which the frame
// loop and the other screens set.
enum MenuStateValue : int16_t {
  MenuMemberChoice = -1,
  MenuMain = 0,
  MenuJobs = 1,
  MenuAbilities = 2,
  MenuItems = 3,
  MenuMagic = 4,
  MenuEquipment = 5,
  MenuStatus = 6,
  MenuLibrary = 7,
  MenuSave = 8,
  MenuFormation = 9,
  MenuFieldTarget = 10,
  MenuConfig = 11,
  MenuRenaming = 20,
  MenuItemDetail = 21,
  MenuLibraryItemDetail = 22,
  MenuColosseum = 25,
  MenuSaveConfirm = 99,
};

struct MenusState {
  int16_t MenuState = MenuMain;          // the field menu's sub-screen
  std::array<int32_t, 6> CursorState{};  // cursors and sub-states of menus and screens
  // The item or spell use the menu asks for: [0] caster row (4 for an item),
  // [1] effect id, [2] target choice, [3] menu state to return to, [4] item to consume.
  std::array<int16_t, 5> FieldUseRequest{};
  std::string NameEntryOriginal;
  std::string NameEntryText;

  // The member (0..3) the menu screens work on; the battle rules read it too.
  int16_t MenuMember = 0;
  // Which part of a screen holds the input (ability and magic screens: 0 the
  // left column, 1 the list; equipment: 0 commands, 1 slots, 2 items;
  // formation: the first member chosen, 4 none; item screen: the marked
  // slot, -1 none; shops: the first line of the sell list).
  int16_t ListCursor = 0;
  int16_t ListScroll = 0;       // first visible list row
  int16_t ItemCursorArea = 0;   // item screen: 1 while the list holds the input
  int16_t JobBeforeChange = 0;  // the job screen's member's job on entry; 0 unset
  // The shopkeeper's notice and the frames it still shows; kept between
  // frames and visits.
  int16_t ShopNoticeTimer = 0;
  std::string ShopNotice;
  // The party's characters and jobs (member m at 2m, 2m + 1) whose battle
  // sprites the job screen loaded last; -1 before the first load.
  std::array<int32_t, 8> SpritesLoadedFor{-1, -1, -1, -1, -1, -1, -1, -1};
};

// BattleVars slot that serves the field menu as the party-edited flag (1
// after a job change, 2 after an ability change) while the menu runs.
constexpr int kBattleVarPartyEdited = 17;

}  // namespace qrzt
