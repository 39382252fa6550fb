/*
 * Runs renaming across frame-loop modes. RenameMenuFrame saves the playing music and opens the
 * renaming menu state. NameEntryStartFrame loads the entry backdrop and copies the member's name
 * into NameEntryText, NameEntryFrame draws and handles one frame, and NameEntryEndFrame restores
 * the field backdrop, mode and saved music. During entry, CursorState[1] is the member, [2] the
 * cell under the hand, [3] the character page's vertical offset in the backdrop picture, and [4]
 * the slide speed while pages change; input waits while [4] is nonzero.
 */
#include "menus/name_entry.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "events/script_text.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/settings.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "platform/keyboard.h"
#include "ui/keys.h"
#include "ui/party_sprite.h"
#include "ui/window_draw.h"

namespace qrzt {

void RenameMenuFrame(Game& g) {
  FrameState& f = g.frame;
  // Saved only when another track is playing, so later frames do not overwrite the saved track
  // with 29.
  if (f.MusicRequest != 29) {
    f.SavedMusic = f.MusicRequest;
    f.SavedMusicPos = MusicPosition(g);
  }
  f.ScreenTimer = static_cast<float>(g.host.clock->Ticks());
  f.MusicRequest = 29;
  g.menus.MenuState = MenuRenaming;
  StatusCommand(g);
  g.menus.CursorState[2] = 0;
}

void NameEntryStartFrame(Game& g) {
  g.display.BackdropSheet = LoadPictureSurface(g, "\\field3.bmp");
  g.frame.GameMode = ModeNameEntry;
  g.menus.CursorState[2] = 0;
  // Opens on the middle page of the three at offsets 0, 145 and 290.
  g.menus.CursorState[3] = 145;
  const int m = static_cast<int>(g.menus.CursorState[1]);
  // An out-of-range member starts from an empty name.
  g.menus.NameEntryOriginal = (m >= 0 && m < 4) ? g.party.PartyNames(m, 0) : std::string();
  g.menus.NameEntryText = g.menus.NameEntryOriginal;
}

void NameEntryFrame(Game& g) { NameEntryScreen(g, g.menus.CursorState[1]); }

void NameEntryEndFrame(Game& g) {
  FrameState& f = g.frame;
  g.display.BackdropSheet = LoadPictureSurface(g, "\\field2.bmp");
  f.GameMode = ModeField;
  g.menus.CursorState[1] = 0;
  f.MusicRequest = f.SavedMusic;
  g.music.MusicResume = f.SavedMusicPos;
  g.music.MusicLoaded = 0;
  int16_t track = f.SavedMusic;
  PlayMusic(g, track);
}

namespace {

constexpr int32_t kPageHeight = 145;
// The three pages sit at offsets 0, 145 and 290.
constexpr int32_t kLastPageOffset = 2 * kPageHeight;
// Cells run 0..79, and the last two are the default-name and end cells.
constexpr int32_t kDefaultNameCell = 78;
constexpr int32_t kEndCell = 79;
constexpr const char* kQuestion = "どんな　なまえに　するかね？";

// The cell's row and column: the left block holds columns 0..4, the right
// block columns 5..9, eight rows each.
int32_t CellRow(int32_t c) { return (c % 40) / 5; }
// Cell 47 is row (47 % 40) / 5 = 1, column 5 + 2 = 7.
int32_t CellColumn(int32_t c) { return c < 40 ? c % 5 : 5 + c % 5; }

void DrawName(Game& g) {
  const std::string& name = g.menus.NameEntryText;
  const int32_t length = static_cast<int32_t>(CharCount(name));
  // The blinking block sits after the name, or on the last character once the name is full.
  const int32_t block = std::min(length, kNameLength - 1);
  // Blinks, alternating every 5 frames.
  const bool block_on = (g.frame.FrameCycle / 5) % 2 == 1;
  for (int32_t i = 0; i < kNameLength; ++i) {
    const int32_t x = 130 + 11 * i;
    DrawTextShadowed(g, x, 58, "＿", kTextConfigured);
    // Positions past the name draw a full-width blank.
    std::string_view ch = i < length ? CharMid(name, static_cast<size_t>(i + 1), 1) : std::string_view("　");
    if (block_on && i == block) ch = "■";
    DrawTextShadowed(g, x, 54, ch, kTextConfigured);
  }
  ForeWhite(g);
}

void DrawScreen(Game& g, int32_t member) {
  MenuPanel(g, 42, 14, 279, 224);
  DrawWindowFrame(g, 40, 12, 280, 225);
  DrawWindowFrame(g, 40, 12, 280, 32);
  DrawTextShadowed(g, 50, 18, kQuestion, kTextConfigured);
  DrawWindowFrame(g, 40, 33, 280, 80);
  DrawPartyMemberPose(g, member, 95, 43);
  // The source y is the page offset, so CursorState[3] chooses the visible page.
  BltFastClipped(g.display.BackBuffer, 52, 82, 216, 140, g.display.BackdropSheet, 0, g.menus.CursorState[3], 1);
  DrawName(g);
}

// One frame of a page change: the picture slides by the scroll speed and
// stops on the next page.
void ScrollPage(Game& g) {
  auto& cs = g.menus.CursorState;
  cs[3] += cs[4];
  // The last step is 5 pixels: the page lands exactly on its top and stops.
  if (cs[3] % kPageHeight == 140) cs[3] += 5;
  // Going up from 145 at -10 passes 135 … 5, and then 5 is taken off to land on 0.
  if (cs[3] % kPageHeight == 5) cs[3] -= 5;
  if (cs[3] % kPageHeight == 0) cs[4] = 0;
}

// The arrow keys; true when one was taken.
bool MoveCell(Game& g) {
  auto& cs = g.menus.CursorState;
  int32_t& c = cs[2];
  if (Pressed(g, platform::VkLeft)) {
    Moved(g);
    // At a block's edge the hand jumps to the other block's far column on the same row: 0 goes to
    // 44, 40 to 4, 35 to 79.
    c = c % 5 != 0 ? c - 1 : c < 39 ? c + 44 : c - 36;
  } else if (Pressed(g, platform::VkRight)) {
    Moved(g);
    // Symmetric to Left: 4 goes to 40, 44 to 0.
    c = c % 5 != 4 ? c + 1 : c > 39 ? c - 44 : c + 36;
  } else if (Pressed(g, platform::VkUp)) {
    Moved(g);
    if (CellRow(c) != 0) {
      c -= 5;
    } else if (cs[3] > 0) {
      // On the top row above the first page, the page slides up and the hand goes to the bottom
      // row of the same column, 2 becoming 37.
      cs[4] = -10;
      c += 35;
    }
  } else if (Pressed(g, platform::VkDown)) {
    Moved(g);
    if (CellRow(c) != 7) {
      c += 5;
    } else if (cs[3] < kLastPageOffset) {
      cs[4] = 10;
      c -= 35;
    }
  } else {
    return false;
  }
  return true;
}

// Z takes back the last character, or on an empty name brings back the
// name there was before.
void TakeBack(Game& g) {
  MenusState& ms = g.menus;
  Locked(g, SoundCancel, KeyWaitMultiplier::Startup);
  // Returns MenuState to MenuMain while the entry continues.
  ms.MenuState = MenuMain;
  std::string& name = ms.NameEntryText;
  if (name.empty()) {
    name = ms.NameEntryOriginal;
  } else {
    // Keeps all but the last character.
    name = std::string(CharMid(name, 1, CharCount(name) - 1));
  }
}

// The end cell: the member, and the token name of the member's character,
// take the name.
void Accept(Game& g, int32_t member) {
  MenusState& ms = g.menus;
  PartyState& p = g.party;
  if (member < 0 || member > 3) return;
  p.PartyNames(member, 0) = ms.NameEntryText;
  static constexpr int kTokenRow[] = {2, 1, 0, 3};  // entries 6, 5, 4, 7
  const int32_t character = p.PartyRecord.Character(member);
  if (character >= 0 && character <= 3) p.PartyNames(kTokenRow[character], 1) = ms.NameEntryText;
  // Clears cursor slots 0..4, including the member in slot 1, before the end mode runs.
  std::fill(ms.CursorState.begin(), ms.CursorState.begin() + 5, 0);
  ms.MenuState = MenuMain;
  g.frame.GameMode = ModeNameEntryEnd;
}

void Choose(Game& g, int32_t member) {
  MenusState& ms = g.menus;
  Locked(g, SoundCursor, KeyWaitMultiplier::Startup);
  const int32_t c = ms.CursorState[2];
  if (c == kEndCell) {
    Accept(g, member);
    return;
  }
  const int32_t character = member >= 0 && member <= 3 ? g.party.PartyRecord.Character(member) : -1;
  if (c == kDefaultNameCell) {
    ms.NameEntryText = std::string(RandomDefaultName(g, character));
    return;
  }
  // The page index is the offset divided by 145, and cell c is character c + 1 of that page's
  // string.
  const std::string page = g.db.NameEntryPages.Get(ms.CursorState[3] / kPageHeight);
  const std::string_view ch = CharMid(page, static_cast<size_t>(c + 1), 1);
  std::string& name = ms.NameEntryText;
  // A full name has its last character replaced by the new one.
  if (CharCount(name) >= kNameLength) name = std::string(CharMid(name, 1, kNameLength - 1));
  name += ch;
}

}  // namespace

void NameEntryScreen(Game& g, int32_t member) {
  DisplayState& d = g.display;
  ClearSurface(d.BackBuffer, d.ClearColor);
  DrawScreen(g, member);
  auto& cs = g.menus.CursorState;
  // While a page slides, neither the hand nor keys are handled.
  if (cs[4] != 0) {
    ScrollPage(g);
    return;
  }
  const int32_t c = cs[2];
  const int32_t column = CellColumn(c);
  // 20 pixels per column, with 10 more for the right block: column 7 is at x 192, row 1 at y 102.
  DrawCursorHand(g, 20 * column + (column < 5 ? 42 : 52), 17 * CellRow(c) + 85);
  // With keys locked, or after an arrow was taken, Z and X are not read this frame.
  if (KeysLocked(g) || MoveCell(g)) return;
  if (Pressed(g, 'Z')) {
    TakeBack(g);
  } else if (Pressed(g, 'X')) {
    Choose(g, member);
  }
}

}  // namespace qrzt
