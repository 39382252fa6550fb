// The main field menu: the party panel with play time and gold, the command
// column, the member choice, the formation, the field target choice of an
// item or spell, and the member choices of the renaming service and the
// colosseum.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/save_screen.h"
#include "modes/saves.h"
#include "party/field_use.h"
#include "party/fighter_stats.h"
#include "party/guest_party.h"
#include "party/job_rules.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "ui/party_sprite.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

constexpr const char* kRenamingTitle = "なまえや";
// Ability 550 also shows the undead mark when the status is not set.
constexpr int32_t kAbilityUndeadMark = 550;

// A slot counts as occupied when its level is above 0.
bool Present(const Game& g, int m) { return g.party.PartyRecord.Level(m) > 0; }

// Sums column 1 of MonsterRecords over rows first..last inclusive.
int32_t DefeatedSum(const Game& g, int first, int last) {
  int32_t sum = 0;
  for (int e = first; e <= last; ++e) sum += g.play.MonsterRecords(e, 1);
  return sum;
}

// Opens the member choice for the command under the cursor.
void ChooseMember(Game& g, bool job_or_ability) {
  // The member hand starts on slot 0. Jobs and abilities also reset their row and scroll.
  MenusState& ms = g.menus;
  ms.MenuState = MenuMemberChoice;
  ms.CursorState[1] = 0;
  if (job_or_ability) {
    ms.CursorState[2] = 0;
    ms.ListScroll = 0;
  }
}

bool JobsShown(const Game& g) { return HasAnyJobOrAbility(g, kWholeParty, 0) == 1; }
bool AbilitiesShown(const Game& g) { return HasAnyJobOrAbility(g, kWholeParty, 1) == 1; }
bool AlwaysShown(const Game&) { return true; }
// The command shows when rows 0..30 have any defeats, but OpenLibrary needs rows 10..30. With
// defeats only in rows 0..9 it shows while X on it does nothing.
bool LibraryShown(const Game& g) { return DefeatedSum(g, 0, 30) > 0; }

void OpenJobs(Game& g) {
  if (JobsShown(g)) ChooseMember(g, true);
}
void OpenAbilities(Game& g) {
  if (AbilitiesShown(g)) ChooseMember(g, true);
}
// ListCursor -1 and area 0 start the item screen with no list entry chosen.
void OpenItems(Game& g) {
  MenusState& ms = g.menus;
  ms.MenuState = MenuItems;
  ms.ItemCursorArea = 0;
  ms.ListCursor = -1;
  ms.CursorState[2] = 0;
  ms.ListScroll = 0;
}
void OpenMemberChoice(Game& g) { ChooseMember(g, false); }
void OpenLibrary(Game& g) {
  if (DefeatedSum(g, 10, 30) < 1) return;
  MenusState& ms = g.menus;
  ms.MenuState = MenuLibrary;
  ms.CursorState[1] = 0;
  ms.CursorState[2] = 0;
  ms.ListCursor = 0;
  ms.ListScroll = 0;
}
void OpenConfig(Game& g) {
  MenusState& ms = g.menus;
  ms.MenuState = MenuConfig;
  ms.ItemCursorArea = 0;
  ms.ListCursor = -1;
  ms.CursorState[2] = 0;
  ms.ListScroll = 0;
}
// The save screen: the game in play is kept in the scratch save first, then
// the slots are read for their previews.
void OpenSave(Game& g) {
  // Refused when CanSaveHere does not return 1. CommandColumn has already played the refusal
  // sound.
  if (CanSaveHere(g) != 1) return;
  MenusState& ms = g.menus;
  ms.MenuState = MenuSave;
  ms.ListCursor = -1;
  ms.CursorState[2] = 0;
  // SnapshotSave is set only around the write to slot 99. A failed write is reported on stderr,
  // and the slots are still scanned.
  g.GameVars[SnapshotSave] = 1;
  try {
    SaveGame(g, 99);
  } catch (const platform::FileError& e) {
    std::fprintf(stderr, "qrzt: %s\n", e.what());
  }
  g.GameVars[SnapshotSave] = 0;
  ScanSaveSlots(g);
}

struct Command {
  const char* label;
  int32_t y;  // the label's; the hand stands one pixel higher
  bool (*shown)(const Game&);
  void (*open)(Game&);
};
// The order is CursorState[0]: MemberChoice switches on this index, and kSaveCommand must name the
// save row. Reordering changes which screen opens.
constexpr std::array<Command, 9> kCommands = {{
    {"ジョブ", 21, JobsShown, OpenJobs},
    {"アビリティ", 36, AbilitiesShown, OpenAbilities},
    {"アイテム", 61, AlwaysShown, OpenItems},
    {"まほう", 76, AlwaysShown, OpenMemberChoice},
    {"そうび", 91, AlwaysShown, OpenMemberChoice},
    {"ステータス", 106, AlwaysShown, OpenMemberChoice},
    {"ライブラリ", 121, LibraryShown, OpenLibrary},
    {"コンフィグ", 136, AlwaysShown, OpenConfig},
    {"セーブ", 151, AlwaysShown, OpenSave},
}};
constexpr int kSaveCommand = 8;

// Rows 0 and 1 are 15 pixels apart from y 20; later rows drop 10 more. Row 2 is at 60, with its
// label at 61.
int32_t CommandHandY(int32_t c) { return c < 2 ? 15 * c + 20 : 15 * c + 30; }

// The marks are packed left to right from x 110, 8 pixels apart. With only blind and float set,
// icon 213 is drawn at 110 and icon 216 at 118.
void DrawStatusIcons(Game& g, int k, int32_t y0) {
  const auto& st = g.statuses.FighterStatus;
  const bool marks[6] = {
      st(k, StatusPoison) > 0,  st(k, StatusSilence) > 0,
      st(k, StatusBlind) > 0,   st(k, StatusUndead) > 0 || HasAbility(g, k, kAbilityUndeadMark) == 1,
      st(k, StatusPetrify) > 0, st(k, StatusFloat) > 0,
  };
  int i = 0;
  for (int n = 1; n <= 6; ++n)
    if (marks[n - 1]) DrawCategoryIcon(g, 110 + 8 * i++, y0 + 19, 210 + n);
}

// Each slot is 51 pixels tall. The pose shifts 15 pixels right per Row value, which Formation
// toggles between 0 and 1.
void DrawMember(Game& g, int k) {
  const PartyRecordTable& r = g.party.PartyRecord;
  const int32_t y0 = 51 * k;
  DrawPartyMemberPose(g, k, 55 + 15 * r.Row(k), y0 + 38);
  DrawTextShadowed(g, 48, y0 + 20, g.party.PartyNames(k, 0), kTextConfigured);
  DrawTextShadowed(g, 58, y0 + 30, " LEVEL" + Str(r.Level(k)), kTextConfigured);
  DrawStatusIcons(g, k, y0);
  DrawTextShadowed(g, 130, y0 + 25, g.db.JobTexts.NameOr0(r.Job(k)), kTextConfigured);
  DrawTextShadowed(g, 115, y0 + 35, JobLevelText(g, k, r.Job(k)), kTextConfigured);
  DrawHpMpLine(g, k, false, 115, y0 + 46, 162, 195);
  DrawHpMpLine(g, k, true, 115, y0 + 56, 162, 195);
}

void DrawCommands(Game& g) {
  for (size_t c = 0; c < kCommands.size(); ++c) {
    const Command& cmd = kCommands[c];
    // A hidden command leaves its place blank, yet CommandColumn's hand still steps over all nine
    // rows.
    if (!cmd.shown(g)) continue;
    const bool grey = c == kSaveCommand && CanSaveHere(g) != 1;
    DrawTextShadowed(g, 223, cmd.y, cmd.label, grey ? kTextGrey : kTextConfigured);
  }
}

void DrawTimeAndGold(Game& g) {
  DrawTextShadowed(g, 223, 173, "ＴＩＭＥ", kTextConfigured);
  // Both end inside their frames' right edge; the time's full-width form is
  // wider than its frame, so it keeps its narrow digits.
  DrawTextEndingAt(g, kFramedTextEnd, 183, PlayTimeText(g.play.PlayRecord[2]), kTextConfigured);
  DrawTextShadowed(g, 210, 201, kCurrencyWord, kTextConfigured);
  DrawAmountEndingAt(g, kFramedTextEnd, 207, 212, g.play.PlayRecord[0]);
}

void DrawPanel(Game& g) {
  MenuPanel(g, 42, 14, 279, 224);
  DrawWindowFrame(g, 40, 12, 280, 225);
  // While the save confirmation is open, the two command frames merge into one and the commands
  // are not drawn.
  if (g.GameVars[SaveConfirmOpen] == 0) {
    DrawWindowFrame(g, 212, 12, 280, 53);
    DrawWindowFrame(g, 212, 54, 280, 168);
  } else {
    DrawWindowFrame(g, 212, 12, 280, 168);
  }
  DrawWindowFrame(g, 212, 169, 280, 196);
  DrawWindowFrame(g, 202, 197, 280, 225);
  ForeWhite(g);
  for (int k = 0; k < 4; ++k)
    if (Present(g, k)) DrawMember(g, k);
  if (g.GameVars[SaveConfirmOpen] == 0) DrawCommands(g);
  DrawTimeAndGold(g);
}

// The frame parity makes the hands blink by drawing them on every other frame.
bool Even(const Game& g) { return g.frame.FrameCycle % 2 == 0; }

void Confirmed(Game& g, int16_t sound = SoundCursor) { Locked(g, sound, KeyWaitMultiplier::Startup); }

// Up and Down over the four member rows, wrapping; true when one was read.
bool MoveMemberCursor(Game& g) {
  int32_t& m = g.menus.CursorState[1];
  if (Pressed(g, VkUp)) {
    Moved(g);
    m = m <= 0 ? 3 : m - 1;
    return true;
  }
  if (Pressed(g, VkDown)) {
    Moved(g);
    m = m >= 3 ? 0 : m + 1;
    return true;
  }
  return false;
}

// window chooses a filled window over a bare frame. The panel under it always ends at x 89,
// whatever x2 is.
void DrawTitleBox(Game& g, int32_t x2, const char* title, bool window) {
  MenuPanel(g, 22, 3, 89, 18);
  if (window) {
    DrawWindow(g, 20, 1, x2, 19);
  } else {
    DrawWindowFrame(g, 20, 1, x2, 19);
  }
  if (title) DrawTextShadowed(g, 35, 6, title, kTextConfigured);
}

// The command column.
void CommandColumn(Game& g, int16_t&) {
  MenusState& ms = g.menus;
  int32_t& c = ms.CursorState[0];
  DrawCursorHand(g, 206, CommandHandY(c));
  if (KeysLocked(g)) return;
  if (Pressed(g, VkUp)) {
    Moved(g);
    c = c - 1 == -1 ? 8 : c - 1;
  } else if (Pressed(g, VkDown)) {
    Moved(g);
    c = c + 1 == 9 ? 0 : c + 1;
  } else if (Pressed(g, VkLeft)) {
    Moved(g);
    ms.MenuState = MenuFormation;
    ms.ListCursor = 4;
    ms.CursorState[1] = 0;
  } else if (Pressed(g, 'Z')) {
    Confirmed(g);
    g.frame.GameMode = ModeField;
    c = -2;
  } else if (Pressed(g, 'X')) {
    // Save plays the refusal sound when saving is not allowed here. Its open still runs and
    // returns by itself.
    Confirmed(g, c == kSaveCommand && CanSaveHere(g) != 1 ? SoundRefused : SoundCursor);
    ms.CursorState[4] = 0;
    // Guards the table index, since the hand can be parked at -2.
    if (c >= 0 && c <= 8) kCommands[static_cast<size_t>(c)].open(g);
  }
}

// Which member the chosen command works on.
void MemberChoice(Game& g, int16_t& member) {
  MenusState& ms = g.menus;
  const int32_t m = ms.CursorState[1];
  // The command hand blinks on odd frames to show which command is waiting for a member.
  if (!Even(g)) DrawCursorHand(g, 206, CommandHandY(ms.CursorState[0]));
  DrawCursorHand(g, 37, 51 * m + 43);
  if (KeysLocked(g) || MoveMemberCursor(g)) return;
  if (Pressed(g, 'Z')) {
    Confirmed(g);
    ms.MenuState = MenuMain;
    return;
  }
  if (!Pressed(g, 'X')) return;
  Confirmed(g);
  // member changes even for an empty slot; the choice then stays open.
  member = static_cast<int16_t>(m);
  if (g.party.PartyRecord.Level(m) < 1) return;
  // Command 2 never gets here, because items open directly. The ability screen starts at row 2.
  switch (ms.CursorState[0]) {
    case 0: ms.MenuState = MenuJobs; break;
    case 1:
      ms.MenuState = MenuAbilities;
      ms.ListCursor = 0;
      ms.CursorState[2] = 2;
      ms.ListScroll = 0;
      break;
    case 3:
      ms.MenuState = MenuMagic;
      ms.ListCursor = 0;
      ms.CursorState[2] = 0;
      ms.ListScroll = 0;
      break;
    case 4:
      ms.MenuState = MenuEquipment;
      ms.ListCursor = 0;
      ms.CursorState[2] = 0;
      ms.CursorState[3] = 0;
      ms.ListScroll = 0;
      break;
    case 5: ms.MenuState = MenuStatus; break;
    default: break;
  }
}

// The formation: two members chosen in turn change places; one chosen
// twice changes rows.
void Formation(Game& g, int16_t&) {
  MenusState& ms = g.menus;
  const int32_t m = ms.CursorState[1];
  DrawTitleBox(g, 90, "たいれつ", false);
  if (ms.ListCursor < 4 && Even(g)) DrawCursorHand(g, 39, 51 * ms.ListCursor + 41);
  DrawCursorHand(g, 35, 51 * m + 38);
  if (KeysLocked(g) || MoveMemberCursor(g)) return;
  if (Pressed(g, VkRight)) {
    Confirmed(g);
    if (ms.ListCursor == 4) ms.MenuState = MenuMain;
  } else if (Pressed(g, 'Z')) {
    Confirmed(g);
    if (ms.ListCursor > 3) {
      ms.MenuState = MenuMain;
    } else {
      ms.ListCursor = 4;
    }
  } else if (Pressed(g, 'X')) {
    Confirmed(g);
    if (ms.ListCursor == 4) {
      ms.ListCursor = static_cast<int16_t>(m);
    } else if (ms.ListCursor == m) {
      // Picking the same member twice toggles that member's row between 0 and 1.
      int32_t& row = g.party.PartyRecord.Row(m);
      row = 1 - row;
      ms.ListCursor = 4;
    } else {
      SwapMembers(g, ms.ListCursor, m);
      ms.ListCursor = 4;
    }
  }
}

// The target of the item or spell the item or magic screen chose.
void FieldTarget(Game& g, int16_t&) {
  MenusState& ms = g.menus;
  auto& request = ms.FieldUseRequest;
  const int32_t action = request[1];
  const int32_t target_type = g.db.ActionTable.TargetOr0(action);
  MenuPanel(g, 22, 3, 139, 18);
  DrawWindowFrame(g, 20, 1, 140, 19);
  const std::string name = g.db.ActionTexts.DisplayNameOr0(action);
  DrawTextShadowed(g, 24, 6, name, kTextConfigured);
  // The cost stands at x 80 or 4 pixels after the name, whichever is further. A 70-pixel name puts
  // it at 24 + 70 + 4 = 98.
  const int32_t cost = g.db.ActionTable.MpCostOr0(action);
  // The cost keeps a gap after a long name.
  const int32_t name_end =
      g.display.BackBuffer && g.display.BackBuffer->font ? 24 + g.display.BackBuffer->font->TextWidth(name) : 0;
  if (cost > 0) DrawTextShadowed(g, std::max(80, name_end + 4), 6, "ＭＰ" + Str(cost), kTextConfigured);
  // The owned count of request[4] is shown only when the item command opened this choice.
  if (ms.CursorState[0] == 2)
    DrawTextShadowed(g, 115, 6, Str(g.inventory.Inventory.CountOr0(request[4])), kTextConfigured);
  // Only target types 4 and 5 keep their mode; every other type's mode is cleared to 0.
  if (target_type != 4 && target_type != 5) request[2] = 0;
  int32_t& t = ms.CursorState[4];
  // A whole-party target, or a hand above 3, blinks hands on every present member together.
  if (request[2] == 4 || request[2] == 2 || t > 3 || target_type == 4) {
    for (int k = 0; k < 4; ++k)
      if (Present(g, k) && Even(g)) DrawCursorHand(g, 35, 51 * k + 38);
  } else {
    DrawCursorHand(g, 35, 51 * t + 38);
  }
  if (KeysLocked(g)) return;
  if (t <= 3 && Pressed(g, VkUp)) {
    Moved(g);
    t = t <= 0 ? 3 : t - 1;
  } else if (t <= 3 && Pressed(g, VkDown)) {
    Moved(g);
    t = t >= 3 ? 0 : t + 1;
  } else if (AnyPressed(g, {VkLeft, VkRight})) {
    Confirmed(g);
    // Modes 3 and 4 toggle a member place 0..3 with t + 5. Slot 2 goes to 7, and back to 2 on the
    // next press. t = 4 stays as it is.
    if (t < 5) {
      if ((request[2] == 3 || request[2] == 4) && t <= 3) t += 5;
    } else {
      t -= 5;
    }
  } else if (Pressed(g, 'Z')) {
    Confirmed(g);
    t = 0;
    // request[3] returns to the screen that opened the target choice.
    ms.MenuState = request[3];
  } else if (Pressed(g, 'X')) {
    Confirmed(g);
    // The choice stays open until UseInField returns 1.
    if (UseInField(g) == 1) {
      t = 0;
      ms.MenuState = request[3];
    }
  }
}

// The renaming service: the member whose name is to change. An empty slot
// has nobody to rename and is refused.
void Renaming(Game& g, int16_t&) {
  MenusState& ms = g.menus;
  const int32_t m = ms.CursorState[1];
  DrawTitleBox(g, 115, kRenamingTitle, true);
  DrawCursorHand(g, 35, 51 * m + 38);
  if (KeysLocked(g) || MoveMemberCursor(g)) return;
  if (Pressed(g, 'Z')) {
    Confirmed(g);
    // Z ends the name-entry mode. X below starts it with the chosen slot left in CursorState[1].
    g.frame.GameMode = ModeNameEntryEnd;
    ms.MenuState = MenuMain;
    ms.CursorState[0] = -2;
    ms.CursorState[1] = 0;
  } else if (Pressed(g, 'X')) {
    if (!Present(g, m)) {
      Confirmed(g, SoundRefused);
      return;
    }
    PlaySound(g, SoundCursor);  // no lock: the name entry reads its keys at once
    ms.MenuState = MenuMain;
    g.frame.GameMode = ModeNameEntryStart;
    ms.CursorState[0] = -2;
  }
}

// The colosseum: the member who fights alone. An empty slot cannot fight
// and is refused.
void Colosseum(Game& g, int16_t&) {
  MenusState& ms = g.menus;
  const int32_t m = ms.CursorState[1];
  DrawTitleBox(g, 118, "　コロシアム　", true);
  DrawCursorHand(g, 35, 51 * m + 38);
  if (KeysLocked(g) || MoveMemberCursor(g)) return;
  if (Pressed(g, 'Z')) {
    Confirmed(g);
    ms.MenuState = MenuMain;
    g.frame.GameMode = ModeField;
    ms.CursorState[0] = -2;
    // ColosseumWon is 0 on cancel and 1 once a member is chosen. EventBattle[1] holds that
    // member's slot.
    g.GameVars[ColosseumWon] = 0;
  } else if (Pressed(g, 'X')) {
    if (!Present(g, m)) {
      Confirmed(g, SoundRefused);
      return;
    }
    Confirmed(g);
    ms.MenuState = MenuMain;
    g.frame.GameMode = ModeColosseumRank;
    ms.CursorState[0] = -2;
    g.battle.EventBattle[1] = static_cast<int16_t>(m);
    g.GameVars[ColosseumWon] = 1;
  }
}

// For states that show only the panel and take no keys here.
void NoPart(Game&, int16_t&) {}

using StatePart = void (*)(Game& g, int16_t& member);
struct StateRow {
  int16_t state;
  StatePart part;
};
// The states the screen draws, with the part each adds.
constexpr StateRow kStates[] = {
    {MenuMain, CommandColumn},      {MenuMemberChoice, MemberChoice}, {MenuFormation, Formation},
    {MenuFieldTarget, FieldTarget}, {MenuRenaming, Renaming},         {MenuColosseum, Colosseum},
    {MenuItemDetail, NoPart},       {MenuSaveConfirm, NoPart},
};

}  // namespace

// Draws and runs only the first state in kStates that matches MenuState; any other state draws
// nothing here. PartyEdited is cleared on every call, and the member as changed by the part is
// returned.
int16_t MainMenuScreen(Game& g, int16_t member) {
  for (const StateRow& row : kStates) {
    if (row.state != g.menus.MenuState) continue;
    DrawPanel(g);
    row.part(g, member);
    break;
  }
  PartyEdited(g) = 0;
  return member;
}

}  // namespace qrzt
