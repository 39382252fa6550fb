// The ability setting screen: the member's four command slots and four
// typed ability slots, filled from what the member has learned within the
// job's ability capacity. A slot holding the job's own entry is fixed.
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "party/job_rules.h"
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

constexpr int kSlots = PartyRecordTable::AbilitySlotCount;
constexpr int kCommandSlots = PartyRecordTable::CommandSlotCount;
// The number of list rows shown at once.
constexpr int kRows = 9;
constexpr int32_t kIconCommandSlot = 201;
// Typed ability slot k takes icon kIconFirstAbilitySlot + k.
constexpr int32_t kIconFirstAbilitySlot = 202;
constexpr int32_t kTextOverCapacity = static_cast<int32_t>(platform::Rgb(255, 50, 0));

// One member's slots as this screen sees them.
class Slots {
 public:
  Slots(Game& g, int32_t member) : g_(g), m_(member) {}
  // A reference into the party record, so writes through it change the member directly.
  int32_t& Value(int s) { return g_.party.PartyRecord.AbilitySlots(m_, s); }
  // Column 23 + s of the member's job. Get yields 0 for a row or column outside the table.
  int32_t JobEntry(int s) const { return g_.db.JobTable.Get(g_.party.PartyRecord.Job(m_), 23 + s); }
  // An empty slot whose job entry is also 0 is not fixed and stays editable.
  bool Fixed(int s) { return Value(s) == JobEntry(s) && JobEntry(s) != 0; }
  int32_t Cost(int32_t ability) const { return g_.db.AbilityTable.CostOr0(ability); }
  int32_t Used() const { return AbilityCapacityUsed(g_, m_); }
  int32_t Capacity() const { return g_.db.JobTable.AbilityCapacityOr0(g_.party.PartyRecord.Job(m_)); }

 private:
  Game& g_;
  int32_t m_;
};

// Callers treat a value <= 0 as the end of the list, and a position outside the list reads as 0.
int16_t EntryAt(const Game& g, int32_t at) {
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

std::string AbilityName(const Game& g, int32_t a) { return g.db.AbilityTexts.NameOr0(a); }

void DrawFrames(Game& g, int16_t member) {
  MenuPanel(g, 42, 14, 279, 224);
  static constexpr int32_t kFrames[][4] = {{40, 12, 280, 225},  {40, 12, 280, 50},   {40, 51, 127, 114},
                                           {128, 51, 157, 114}, {40, 115, 157, 179}, {158, 51, 280, 179},
                                           {40, 180, 280, 225}};
  for (const auto& f : kFrames) DrawWindowFrame(g, f[0], f[1], f[2], f[3]);
  ForeWhite(g);
  DrawPartyMemberPose(g, member, 50, 18);
  DrawMemberLine(g, member, 80, 21);
  DrawJobLine(g, member, 85, 34);
}

void DrawSlots(Game& g, int16_t member, Slots& slots) {
  for (int s = 0; s < kCommandSlots; ++s) {
    const int32_t v = slots.Value(s);
    std::string name = AbilityName(g, v);
    if (v != 0) DrawCommandText(g, 54, 13 * s + 59, name, kTextConfigured, member);
    // A slot equal to the job's entry gets no icon and no cost, and that includes an empty slot
    // when the job entry is 0.
    if (v == slots.JobEntry(s)) continue;
    DrawCategoryIcon(g, 45, 13 * s + 58, kIconCommandSlot);
    DrawNumberEndingAt(g, 121, 13 * s + 58, 5, slots.Cost(v));
  }
  // The typed slots follow the command slots in the record. Their icons are drawn even when the
  // slot is empty.
  for (int k = 0; k < kSlots - kCommandSlots; ++k) {
    const int32_t v = slots.Value(kCommandSlots + k);
    DrawCategoryIcon(g, 45, 13 * k + 123, kIconFirstAbilitySlot + k);
    if (v == 0) continue;
    std::string name = AbilityName(g, v);
    DrawCommandText(g, 54, 13 * k + 122, name, kTextConfigured, member);
    DrawNumberEndingAt(g, 150, 13 * k + 122, 5, slots.Cost(v));
  }
  const int32_t used = slots.Used(), capacity = slots.Capacity();
  DrawTextShadowed(g, 137, 59, "ＪＰ", kTextConfigured);
  DrawNumberEndingAt(g, 150, 84, 5, used, used > capacity ? kTextOverCapacity : kTextConfigured);
  // "/capacity" is right-aligned by moving left 5 pixels per digit: a capacity of 120 gives "120",
  // three digits, so x = 133.
  DrawTextShadowed(g, 148 - 5 * static_cast<int32_t>(Str(capacity).size()), 94, "/" + Str(capacity),
                   kTextConfigured);
}

// The list of what the selected free slot may take.
void DrawList(Game& g, int16_t member, Slots& slots, int s) {
  const MenusState& ms = g.menus;
  BuildMenuList(g, member, ListSlotAbilities + PartyRecordTable::SlotType(s));
  // The slot's current cost counts as free, since a pick replaces it. With capacity 100, used 80
  // and a current cost of 15, room is 35, and entries costing more are drawn grey.
  const int32_t room = slots.Capacity() - slots.Used() + slots.Cost(slots.Value(s));
  for (int i = 0; i < kRows; ++i) {
    const int16_t e = EntryAt(g, ms.ListScroll + i);
    if (e <= 0) continue;
    std::string name = g.db.AbilityTexts.DisplayNameOr0(e);
    // An empty display name falls back to the ability's plain name.
    if (name.empty()) name = AbilityName(g, e);
    const int32_t colour = slots.Cost(e) > room ? kTextGrey : kTextConfigured;
    DrawCommandText(g, 168, 13 * i + 59, name, colour, member);
    DrawTextShadowed(g, 256, 13 * i + 59, Str(slots.Cost(e)), colour);
  }
  if (ms.ListScroll > 0) DrawScrollArrow(g, 266, 49, true);
  // A down arrow shows while an entry exists just past the last visible row.
  if (EntryAt(g, ms.ListScroll + kRows) > 0) DrawScrollArrow(g, 266, 173, false);
}

constexpr KeyWaitMultiplier kLock = KeyWaitMultiplier::Configured;

void ListInput(Game& g, int32_t& slot_value) {
  MenusState& ms = g.menus;
  int32_t& row = ms.CursorState[3];
  // When the scroll keys handled this frame, Z and X are not read.
  if (ScrollListKeys(g, row, kRows, EntryAt, KeyWaitMultiplier::Configured)) return;
  if (Pressed(g, 'Z')) {
    Locked(g, SoundCursor, kLock);
    ms.ListCursor = 0;
  } else if (Pressed(g, 'X')) {
    Locked(g, SoundCursor, kLock);
    slot_value = EntryAt(g, ms.ListScroll + row);
    ms.ListCursor = 0;
    // A value of 2 marks the party as edited. While it is set, Leave re-equips the member and
    // member switching with Q/W is blocked.
    PartyEdited(g) = 2;
  }
}

void SwitchMember(Game& g, int16_t& member, int step) {
  Locked(g, SoundCursor, kLock);
  member = NeighbourMember(g, member, step);
  // The slot cursor CursorState[2] is kept, and the list row and scroll start over for the new
  // member.
  g.menus.CursorState[3] = 0;
  g.menus.ListScroll = 0;
}

// Leaving: refused while the slots take more than the capacity; after a
// change the member is re-equipped and the equipment screen follows.
void Leave(Game& g, int16_t member, Slots& slots) {
  MenusState& ms = g.menus;
  LockKeys(g, KeyWaitMultiplier::Configured);
  if (slots.Used() > slots.Capacity()) {
    PlaySound(g, SoundRefused);
    return;
  }
  // After a change the equipment screen opens with its cursors reset. Without one, the main menu
  // returns.
  if (PartyEdited(g) != 0) {
    ReequipMember(g, member);
    ms.MenuState = MenuEquipment;
    ms.ListCursor = 0;
    ms.CursorState[2] = 0;
    ms.CursorState[3] = 0;
  } else {
    ms.MenuState = MenuMain;
  }
  PlaySound(g, SoundDone);
}

void SlotInput(Game& g, int16_t& member, Slots& slots) {
  MenusState& ms = g.menus;
  int32_t& s = ms.CursorState[2];
  const auto move = [&](int32_t to) {
    Moved(g);
    s = to;
    ms.CursorState[3] = 0;
    ms.ListScroll = 0;
  };
  if (Pressed(g, VkUp)) {
    // The cursor wraps: up from slot 0 goes to kSlots - 1, and down from the last slot goes to 0.
    move(s <= 0 ? kSlots - 1 : s - 1);
  } else if (Pressed(g, VkDown)) {
    move(s >= kSlots - 1 ? 0 : s + 1);
  } else if (Pressed(g, 'S')) {
    // The sound plays even when the slot holds the job's entry and is left unchanged.
    Locked(g, SoundRemove, kLock);
    if (slots.Value(s) != slots.JobEntry(s)) {
      slots.Value(s) = 0;
      PartyEdited(g) = 2;
    }
  } else if (Pressed(g, 'X')) {
    Locked(g, SoundCursor, kLock);
    if (!slots.Fixed(s)) ms.ListCursor = 1;
  } else if (PartyEdited(g) == 0 && Pressed(g, 'Q')) {
    SwitchMember(g, member, -1);
  } else if (PartyEdited(g) == 0 && Pressed(g, 'W')) {
    SwitchMember(g, member, 1);
  } else if (Pressed(g, 'Z')) {
    Leave(g, member, slots);
  }
}

}  // namespace

void AbilitySettingScreen(Game& g, int16_t& member) {
  MenusState& ms = g.menus;
  // CursorState is shared with other screens, so an index outside 0..kSlots-1 is reset before it
  // picks a slot.
  if (ms.CursorState[2] < 0 || ms.CursorState[2] >= kSlots) ms.CursorState[2] = 0;
  DrawFrames(g, member);
  Slots slots(g, member);
  DrawSlots(g, member, slots);
  const int s = ms.CursorState[2];
  // Fixed slots get no list, since X cannot open one for them.
  if (!slots.Fixed(s)) DrawList(g, member, slots, s);
  FlushKeys(g);
  if (!KeysLocked(g)) {
    if (ms.ListCursor == 1) {
      ListInput(g, slots.Value(s));
    } else {
      SlotInput(g, member, slots);
    }
  }
  // The hands and the help line show the state after the key.
  const int hand = ms.CursorState[2];
  const bool in_list = ms.ListCursor == 1;
  // The slot hand blinks, drawn on even frames only, while the list has focus. hand / 4 adds a
  // 13-pixel gap before the typed slots: slot 4 gives 13*4 + 13 + 57 = 122, the row of the first
  // typed slot.
  if (!in_list || g.frame.FrameCycle % 2 == 0) DrawCursorHand(g, 35, 13 * hand + 13 * (hand / 4) + 57);
  if (in_list) DrawCursorHand(g, 149, 13 * ms.CursorState[3] + 57);
  // A fresh view is built because Q/W may have switched member during input.
  Slots now(g, member);
  // The help line explains the list entry under the cursor, or else the selected slot's ability.
  const int32_t shown = in_list ? EntryAt(g, ms.ListScroll + ms.CursorState[3]) : now.Value(hand);
  DrawCommandHelpLines(g, g.db.AbilityTexts.HelpOr0(shown), member);
}

}  // namespace qrzt
