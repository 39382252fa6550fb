// The equipment screen: the member's five slots, the stats with a preview
// of the item under the list cursor, and the commands equip, optimum,
// remove and remove all. ListCursor is the mode: 0 the command row, 1 the
// slot choice, 2 the item list.
#include <array>
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "party/field_use.h"
#include "party/job_rules.h"
#include "party/member_stats.h"
#include "party/menu_list.h"
#include "platform/keyboard.h"
#include "ui/party_sprite.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

enum Mode : int16_t { ModeCommands = 0, ModeSlots = 1, ModeItems = 2 };
// The command is held in CursorState[2]; its hand stands at x 42 + 50 × command on the top row,
// and Left and Right wrap round the four.
enum EquipCommand : int32_t { CommandEquip = 0, CommandOptimum = 1, CommandRemove = 2, CommandRemoveAll = 3 };
// Rows of the item list shown at once; the lower scroll arrow appears when the entry just past
// them, ListScroll + 10, is above 0.
constexpr int kRows = 10;

// One stat of the stat block: its label, where the label and the value's
// end stand, and the item column that changes it.
struct StatRow {
  const char* label;
  int32_t label_x, label_y, value_end, value_y;
  int32_t stat;
  // The ItemTable column whose difference between the candidate and the worn piece gives the
  // preview change.
  int item_column;
};
// The four base stats stand in two columns ending at x 218 and 278; the five derived ones run down
// one column ending at x 278.
constexpr std::array<StatRow, 9> kStatRows = {{
    {"力", 170, 102, 218, 102, StatStrength, ItemData::StrengthColumn},
    {"魔力", 170, 112, 218, 112, StatMagic, ItemData::MagicColumn},
    {"体力", 231, 102, 278, 102, StatVitality, ItemData::VitalityColumn},
    {"早さ", 231, 112, 278, 112, StatSpeed, ItemData::SpeedColumn},
    {"こうげきりょく", 169, 124, 278, 124, StatAttack, ItemData::AttackColumn},
    {"ぼうぎょりょく", 169, 135, 278, 135, StatDefence, ItemData::DefenceColumn},
    {"まほうぼうぎょ", 169, 148, 278, 148, StatMagicDefence, ItemData::MagicDefenceColumn},
    {"かいひりつ", 169, 160, 278, 160, StatEvasion, ItemData::EvadeColumn},
    {"そうびのおもさ", 169, 172, 278, 172, StatWeight, ItemData::WeightColumn},
}};

// A reference into the party record, so writing through it changes what the member wears. Slots 0
// to 4 follow the labels DrawSlots draws: right hand, left hand, head, body, accessory.
int32_t& SlotItem(Game& g, int32_t member, int32_t slot) {
  return g.party.PartyRecord(member, PartyRecordTable::RightHandColumn + slot);
}

int16_t EntryAt(const Game& g, int32_t at) {
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

int32_t UnderCursor(const Game& g) { return EntryAt(g, g.menus.ListScroll + g.menus.CursorState[4]); }

void DrawSlots(Game& g, int16_t member) {
  const ItemData& items = g.db.ItemTable;
  DrawTextShadowed(g, 70, 56, "右", kTextConfigured);
  DrawTextShadowed(g, 70, 67, "左", kTextConfigured);
  DrawTextShadowed(g, 175, 56, "頭", kTextConfigured);
  DrawTextShadowed(g, 175, 67, "体", kTextConfigured);
  DrawTextShadowed(g, 175, 78, "飾", kTextConfigured);
  // When BareHandName gives a name, both hands show it in place of the item names, while their
  // icons still follow the items' types.
  const std::string_view bare = BareHandName(g, member);
  for (int h = 0; h < 2; ++h) {
    const int32_t item = SlotItem(g, member, h);
    DrawCategoryIcon(g, 80, 57 + 11 * h, items.TypeOr0(item));
    const std::string name = bare.empty() ? g.db.ItemTexts.NameOr0(item) : std::string(bare);
    DrawTextShadowed(g, 89, 56 + 11 * h, name, kTextConfigured);
  }
  for (int h = 0; h < 3; ++h) {
    const int32_t item = SlotItem(g, member, 2 + h);
    DrawCategoryIcon(g, 185, 57 + 11 * h, items.TypeOr0(item));
    DrawTextShadowed(g, 194, 56 + 11 * h, g.db.ItemTexts.NameOr0(item), kTextConfigured);
  }
}

// The attack change of a hand candidate: the attack with the candidate in
// the hand against the attack now, each 0 counted as 3.
int32_t HandAttackChange(Game& g, int16_t member, int32_t slot, int32_t candidate) {
  // The candidate stays in the slot only while its attack is read. The worn piece is put back
  // before the attack now is read, so the record is unchanged on return. With an attack of 0 with
  // the candidate and 12 now, the change is 3 − 12 = −9.
  int32_t& hand = SlotItem(g, member, slot);
  const int32_t kept = hand;
  hand = candidate;
  int32_t with = GetMemberStat(g, member, StatAttack);
  hand = kept;
  int32_t now = GetMemberStat(g, member, StatAttack);
  if (with == 0) with = 3;
  if (now == 0) now = 3;
  return with - now;
}

// With preview, each stat's change is the candidate's column minus the worn piece's; for attack in
// a hand slot it comes from HandAttackChange instead. The colour follows the gain, and weight
// counts lower as better: a weight change of +4 gives −4 and grey, while +4 attack gives yellow.
void DrawStatBlock(Game& g, int16_t member, bool preview) {
  const ItemData& items = g.db.ItemTable;
  const int32_t slot = g.menus.CursorState[3];
  const int32_t candidate = preview ? UnderCursor(g) : 0;
  const int32_t worn = preview ? SlotItem(g, member, slot) : 0;
  for (const StatRow& r : kStatRows) {
    int32_t d = 0;
    if (preview) {
      d = items.Get(candidate, r.item_column) - items.Get(worn, r.item_column);
      if (r.stat == StatAttack && slot <= 1) d = HandAttackChange(g, member, slot, candidate);
    }
    int32_t shown = GetMemberStat(g, member, r.stat) + d;
    if (r.stat == StatAttack && shown == 0) shown = 3;
    const int32_t better = r.stat == StatWeight ? -d : d;
    const int32_t colour = better > 0 ? kTextYellow : better < 0 ? kTextGrey : kTextWhite;
    DrawTextShadowed(g, r.label_x, r.label_y, r.label, kTextConfigured);
    DrawNumberEndingAt(g, r.value_end, r.value_y, 6, shown, colour);
  }
}

void DrawItemList(Game& g) {
  const MenusState& ms = g.menus;
  const ItemData& items = g.db.ItemTable;
  if (ms.ListScroll > 0) DrawScrollArrow(g, 145, 92, true);
  if (EntryAt(g, ms.ListScroll + kRows) > 0) DrawScrollArrow(g, 145, 218, false);
  for (int u = 0; u < kRows; ++u) {
    const int16_t item = EntryAt(g, ms.ListScroll + u);
    DrawTextShadowed(g, 57, 100 + 12 * u, g.db.ItemTexts.NameOr0(item), kTextConfigured);
    DrawCategoryIcon(g, 49, 101 + 12 * u, items.TypeOr0(item));
    // The count ends inside the list's frame, whose inner line is at x 157.
    if (item > 0) DrawTextEndingAt(g, 155, 100 + 12 * u, Str(g.inventory.Inventory.CountOr0(item)));
  }
  // The flags are read as decimal digits: a hundreds digit of 2 or 1 picks one of two lines at y
  // 188, a tens digit of 1 shows the line at 199, and a ten-thousands digit of 1 the line at 210.
  // For 10110 the hundreds, tens and ten-thousands digits are all 1, so three lines show.
  const int32_t flags = items.EquipFlagsOr0(UnderCursor(g));
  const int32_t hands = flags / 100 % 10;
  if (hands == 2) DrawTextShadowed(g, 169, 188, "りょうてぶき", kTextConfigured);
  if (hands == 1) DrawTextShadowed(g, 169, 188, "りょうてもち ＯＫ！", kTextConfigured);
  if (flags / 10 % 10 == 1) DrawTextShadowed(g, 169, 199, "まほうけん　 ＯＫ！", kTextConfigured);
  if (flags / 10000 % 10 == 1) DrawTextShadowed(g, 169, 210, "こうれつ　　　ＯＫ！", kTextConfigured);
}

// Slots 0 and 1 stand at x 52, y 56 and 67; slots 2 to 4 at x 157, y 56, 67 and 78. The hand of
// the earlier step blinks off: the command hand one frame in 8 while a slot is chosen, the slot
// hand one frame in 5 while the list is open.
void DrawHands(Game& g) {
  const MenusState& ms = g.menus;
  const int32_t command = ms.CursorState[2], slot = ms.CursorState[3];
  const int cycle = g.frame.FrameCycle;
  const int32_t slot_x = slot <= 1 ? 52 : 157;
  const int32_t slot_y = slot <= 1 ? 56 + 11 * slot : 34 + 11 * slot;
  switch (ms.ListCursor) {
    case ModeCommands: DrawCursorHand(g, 42 + 50 * command, 18); break;
    case ModeSlots:
      if (cycle % 8 != 7) DrawCursorHand(g, 42 + 50 * command, 18);
      DrawCursorHand(g, slot_x, slot_y);
      break;
    case ModeItems:
      if (cycle % 5 != 4) DrawCursorHand(g, slot_x, slot_y);
      DrawCursorHand(g, 30, 100 + 12 * ms.CursorState[4]);
      break;
    default: break;
  }
}

constexpr KeyWaitMultiplier kLock = KeyWaitMultiplier::Startup;

// Q and W: the previous or next member; true when one was read.
bool SwitchMember(Game& g, int16_t& member) {
  // Q is checked first, so with both keys down the previous member is taken.
  const int step = Pressed(g, 'Q') ? -1 : Pressed(g, 'W') ? 1 : 0;
  if (step == 0) return false;
  Locked(g, SoundCursor, kLock);
  member = NeighbourMember(g, member, step);
  return true;
}

void TakeOff(Game& g, int16_t member, int32_t slot) {
  GainItem(g, SlotItem(g, member, slot));
  SlotItem(g, member, slot) = 0;
}

// A change that takes pieces off is refused when one of them would not fit
// back into the inventory (held at the cap): nothing owned is dropped.
bool RefusedTakingOff(Game& g, int16_t member, int32_t first, int32_t last) {
  if (CanTakeOff(g, member, first, last)) return false;
  Locked(g, SoundRefused, kLock);
  return true;
}

void CommandInput(Game& g, int16_t& member) {
  MenusState& ms = g.menus;
  int32_t& command = ms.CursorState[2];
  if (Pressed(g, VkLeft)) {
    Moved(g);
    command = command <= 0 ? 3 : command - 1;
  } else if (Pressed(g, VkRight)) {
    Moved(g);
    command = command >= 3 ? 0 : command + 1;
  } else if (SwitchMember(g, member)) {
    // Q or W: the screen shows the other member from the next frame.
  } else if (Pressed(g, 'Z')) {
    Locked(g, SoundDone, kLock);
    ms.MenuState = MenuMain;
    ClampPartyHPMP(g);
  } else if (Pressed(g, 'X')) {
    // Keys lock before the command is chosen, so every X here locks them, even when the change is
    // refused.
    LockKeys(g, KeyWaitMultiplier::Startup);
    if (command == CommandEquip || command == CommandRemove) {
      PlaySound(g, SoundCursor);
      ms.ListCursor = ModeSlots;
    } else if (command == CommandOptimum) {
      // Optimum and remove all may each take off any of the five pieces, so slots 0 to 4 are all
      // checked before anything changes.
      if (RefusedTakingOff(g, member, 0, 4)) return;
      OptimizeEquipment(g, member);
      PlaySound(g, SoundDone);
    } else if (command == CommandRemoveAll) {
      if (RefusedTakingOff(g, member, 0, 4)) return;
      for (int slot = 0; slot <= 4; ++slot) TakeOff(g, member, slot);
      PlaySound(g, SoundRemove);
    }
  }
}

void SlotInput(Game& g, int16_t& member) {
  MenusState& ms = g.menus;
  int32_t& slot = ms.CursorState[3];
  // The next slot for each key, by the current slot. The hands form a column of two that Up and
  // Down swap, and the other three form a column of three that wraps. Left or Right jumps across,
  // with the accessory going to the left hand. A slot outside 0 to 4 reads as 0.
  static constexpr int32_t kUp[5] = {1, 0, 4, 2, 3};
  static constexpr int32_t kDown[5] = {1, 0, 3, 4, 2};
  static constexpr int32_t kAcross[5] = {2, 3, 0, 1, 1};
  const size_t s = slot >= 0 && slot <= 4 ? static_cast<size_t>(slot) : 0;
  if (Pressed(g, VkUp)) {
    Moved(g);
    slot = kUp[s];
  } else if (Pressed(g, VkDown)) {
    Moved(g);
    slot = kDown[s];
  } else if (AnyPressed(g, {VkLeft, VkRight})) {
    Moved(g);
    slot = kAcross[s];
  } else if (SwitchMember(g, member)) {
    // Q or W: the screen shows the other member from the next frame.
  } else if (Pressed(g, 'S') || (ms.CursorState[2] == CommandRemove && Pressed(g, 'X'))) {
    if (RefusedTakingOff(g, member, slot, slot)) return;
    Locked(g, SoundRemove, kLock);
    TakeOff(g, member, slot);
  } else if (Pressed(g, 'Z')) {
    Locked(g, SoundCancel, kLock);
    ms.ListCursor = ModeCommands;
    slot = 0;
  } else if (Pressed(g, 'X')) {
    Locked(g, SoundCursor, kLock);
    // The two hands share one list of hand equipment; slots 2 to 4 ask for list kinds 8 to 10.
    BuildMenuList(g, member, slot <= 1 ? ListHandEquipment : slot + 6);
    ms.ListCursor = ModeItems;
    ms.CursorState[4] = 0;
  }
}

void ItemInput(Game& g, int16_t member) {
  MenusState& ms = g.menus;
  int32_t& row = ms.CursorState[4];
  if (ScrollListKeys(g, row, kRows, EntryAt, KeyWaitMultiplier::Startup)) return;
  if (Pressed(g, 'Z')) {
    Locked(g, SoundCancel, kLock);
    ms.ListCursor = ModeSlots;
    ms.ListScroll = 0;
  } else if (Pressed(g, 'X')) {
    // The sound and lock come before the equip check, so a piece CanEquipInSlot refuses still gets
    // the cursor sound, and the list stays open.
    Locked(g, SoundCursor, kLock);
    const int32_t slot = ms.CursorState[3];
    const int32_t item = UnderCursor(g);
    if (CanEquipInSlot(g, member, item, slot) != 1) return;
    if (item == SlotItem(g, member, slot)) {  // the same piece again: nothing changes
      ms.ListCursor = ModeSlots;
      ms.ListScroll = 0;
      return;
    }
    if (RefusedTakingOff(g, member, slot, slot)) return;
    // The worn piece goes back to the inventory before one of the new piece is taken out; the
    // check above has made sure the old piece fits back.
    GainItem(g, SlotItem(g, member, slot));
    SlotItem(g, member, slot) = item;
    LoseItem(g, item);
    ms.ListCursor = ModeSlots;
    ms.ListScroll = 0;
  }
}

}  // namespace

int16_t EquipScreen(Game& g, int16_t member) {
  const MenusState& ms = g.menus;
  const int16_t mode = ms.ListCursor;
  if (mode != ModeSlots) DrawPartyMemberPose(g, member, 43, 55);
  DrawSlots(g, member);
  DrawHands(g);
  // Drawing comes before input, so a change made this frame shows on the next. The stat block
  // previews only an item CanEquipInSlot accepts; otherwise it shows the stats as they stand.
  if (mode == ModeItems) {
    DrawItemList(g);
    if (CanEquipInSlot(g, member, UnderCursor(g), ms.CursorState[3]) == 1) DrawStatBlock(g, member, true);
  } else {
    DrawStatBlock(g, member, false);
  }
  // The member returned is the one Q or W may have switched to, and the caller keeps it for the
  // next frame.
  if (KeysLocked(g)) return member;
  switch (mode) {
    case ModeCommands: CommandInput(g, member); break;
    case ModeSlots: SlotInput(g, member); break;
    case ModeItems: ItemInput(g, member); break;
    default: break;
  }
  return member;
}

}  // namespace qrzt
