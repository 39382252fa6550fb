// The library: its menu of five pages, the monster pages (each monster's
// picture, data, steal information and help text) and the sound test,
// which plays any track heard so far with its source and credits and gives
// the field its music back on leaving.
#include "menus/library.h"

#include <algorithm>
#include <string>

#include "events/script_text.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/music_table.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "party/menu_list.h"
#include "platform/keyboard.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Every key lock in this file uses the configured wait.
constexpr KeyWaitMultiplier kConfigLock = KeyWaitMultiplier::Configured;
constexpr int32_t kAbilityHiddenStats = 882;
constexpr int kMonsterRows = 12;
constexpr int kTrackRows = 7;

// The hand's row within the shown rows. MenuPage, MonsterPage and SoundTestPage all share it.
int32_t& Row(Game& g) { return g.menus.CursorState[2]; }
// On the monster page, 0 shows the data view and 1 the help text. OpenPage and the menu's Up and
// Down set it back to 0.
int32_t& View(Game& g) { return g.menus.CursorState[3]; }

// An index outside MenuList reads as 0.
int16_t Entry(const Game& g, int32_t at) {
  return at >= 0 && at < kMenuListSize ? g.lists.MenuList[static_cast<size_t>(at)] : int16_t{0};
}

// While this holds, the search entry reads ？？？？ and X on it opens nothing. NeverCarriedOver does
// the same for the carry-over entry.
bool NothingFound(const Game& g) { return g.play.FoundItemLog(0, 0) < 1; }
bool NeverCarriedOver(const Game& g) { return g.play.CarryOverRecord(0, 30) < 1; }

// ListCursor holds the LibraryPage value. MenuPage's rows 0..4 open pages 1..5 through row + 1.
void OpenPage(Game& g, int16_t page) {
  MenusState& ms = g.menus;
  ms.ListCursor = page;
  ms.ListScroll = 0;
  Row(g) = 0;
  View(g) = 0;
  if (page == LibrarySoundTest) {
    // The field's request and position are saved here so that LeaveSoundTest can restore them.
    g.frame.SavedMusic = g.frame.MusicRequest;
    g.frame.SavedMusicPos = MusicPosition(g);
  }
}

// Always returns empty text. Up and Down wrap over the five rows, from 0 to 4 and from 4 to 0.
std::string MenuPage(Game& g) {
  MenusState& ms = g.menus;
  g.lists.MenuListCount = 4;
  MenuPanel(g, 42, 14, 119, 85);
  DrawWindowFrame(g, 40, 12, 120, 86);
  DrawTextShadowed(g, 50, 19, "モンスター", kTextWhite);
  DrawTextShadowed(g, 50, 32, "サウンド", kTextWhite);
  DrawTextShadowed(g, 50, 45, "アイテム", kTextWhite);
  DrawTextShadowed(g, 50, 58, NothingFound(g) ? "？？？？" : "サーチ", kTextWhite);
  DrawTextShadowed(g, 50, 71, NeverCarriedOver(g) ? "？？？？" : "ひきつぎ", kTextWhite);
  int32_t& row = Row(g);
  DrawCursorHand(g, 30, 19 + 13 * row);
  if (KeysLocked(g)) return {};
  if (Pressed(g, VkUp)) {
    Moved(g);
    row = row > 0 ? row - 1 : 4;
    View(g) = 0;
  } else if (Pressed(g, VkDown)) {
    Moved(g);
    row = row < 4 ? row + 1 : 0;
    View(g) = 0;
  } else if (Pressed(g, 'X')) {
    Locked(g, SoundCursor, kConfigLock);
    // Rows 3 and 4 stay closed until their records exist. X still plays the sound and takes the
    // key lock.
    const bool closed = (row == 3 && NothingFound(g)) || (row == 4 && NeverCarriedOver(g));
    if (!closed) OpenPage(g, static_cast<int16_t>(row + 1));
  } else if (Pressed(g, 'Z')) {
    Locked(g, SoundCancel, kConfigLock);
    ms.MenuState = MenuMain;
  }
  return {};
}

// Up and Down of the monster and track lists: the hand moves within the
// shown rows and the list scrolls by one at their ends while `more` holds.
bool ListUpDown(Game& g, int32_t last_row, bool more) {
  MenusState& ms = g.menus;
  int32_t& row = Row(g);
  if (Pressed(g, VkUp)) {
    Moved(g);
    if (row > 0) {
      row -= 1;
    } else if (ms.ListScroll > 0) {
      ms.ListScroll -= 1;
    }
    // Returns true even when nothing moved, so the caller handles no other key that frame.
    return true;
  }
  if (Pressed(g, VkDown)) {
    Moved(g);
    if (row < last_row) {
      row += 1;
    } else if (more) {
      ms.ListScroll += 1;
    }
    return true;
  }
  return false;
}

// What a monster holds to be stolen: the item, or 0.
int32_t StealItem(const Game& g, int32_t monster, bool rare) {
  const EnemyData& e = g.db.EnemyTable;
  // The stored value is reduced to its last four digits, so 10023 gives item 23. A plain 0 gives
  // 0.
  return (rare ? e.RareStealOr0(monster) : e.StealOr0(monster)) % 10000;
}

// The steal lines of the data view. A monster that holds only one of the
// two has the other one known together with it.
void DrawStealLines(Game& g, int32_t m) {
  const int32_t steal = StealItem(g, m, false);
  const int32_t rare = StealItem(g, m, true);
  // With neither item held, the "holds nothing" line appears only once either steal record
  // (columns 2 and 3) is set.
  if (steal <= 0 && rare <= 0) {
    if (g.play.MonsterRecords(m, 2) > 0 || g.play.MonsterRecords(m, 3) > 0)
      DrawTextShadowed(g, 50, 212, "盗:　なにももっていない", kTextConfigured);
    return;
  }
  auto& records = g.play.MonsterRecords;
  // Drawing writes the records. For example, with steal 23, rare 0 and column 2 set, column 3
  // becomes 1 for good, and the rare line then reads なし.
  if (rare <= 0 && records(m, 2) > 0) records(m, 3) = 1;
  if (steal <= 0 && records(m, 3) > 0) records(m, 2) = 1;
  const ItemData& items = g.db.ItemTable;
  if (records(m, 2) > 0) {
    const std::string text = steal > 0 ? "盗:　 " + g.db.ItemTexts.NameOr0(steal) + " 　" : "盗: 　なし　　";
    DrawTextShadowed(g, 50, 212, text, kTextConfigured);
    // The icon is drawn only for an item whose type is above 0.
    if (steal > 0 && items.TypeOr0(steal) > 0) DrawCategoryIcon(g, 64, 213, items.TypeOr0(steal));
  }
  if (records(m, 3) > 0) {
    const std::string text = rare > 0 ? "レア:　 " + g.db.ItemTexts.NameOr0(rare) + " " : "レア:　 なし　";
    DrawTextShadowed(g, 160, 212, text, kTextConfigured);
    if (rare > 0 && items.TypeOr0(rare) > 0) DrawCategoryIcon(g, 182, 213, items.TypeOr0(rare));
  }
}

void DrawMonsterData(Game& g, int32_t m) {
  const EnemyData& e = g.db.EnemyTable;
  bool hidden = false;
  // Tests each of the four innate ability slots.
  for (int k = 0; k < 4; ++k) hidden = hidden || e.InnateAbilitiesOr0(m, k) == kAbilityHiddenStats;
  if (hidden) {
    DrawTextShadowed(g, 50, 186, "レベル ??", kTextConfigured);
    DrawTextShadowed(g, 110, 186, "ＨＰ ??????", kTextConfigured);
    DrawTextShadowed(g, 180, 186, "ＭＰ ??????", kTextConfigured);
  } else {
    DrawTextShadowed(g, 50, 186, "レベル " + Str(e.LevelOr0(m)), kTextConfigured);
    DrawTextShadowed(g, 110, 186, "ＨＰ " + Str(e.MaxHpOr0(m)), kTextConfigured);
    DrawTextShadowed(g, 180, 186, "ＭＰ " + Str(e.MaxMpOr0(m)), kTextConfigured);
  }
  DrawTextShadowed(g, 135, 199, "ＥＸＰ " + Str(e.ExpOr0(m)), kTextConfigured);
  DrawTextShadowed(g, 200, 199, std::string(kCurrencyWord) + " " + Str(e.GoldOr0(m)), kTextConfigured);
  // MonsterRecords column 1 is shown as the count beside 倒した回数.
  DrawTextShadowed(g, 50, 199, "倒した回数： " + Str(g.play.MonsterRecords(m, 1)), kTextConfigured);
  DrawStealLines(g, m);
}

void DrawMonsterSprite(Game& g, int32_t m) {
  const EnemyData& e = g.db.EnemyTable;
  // SheetOr0 counts from 1, so 0 or a number past the loaded sheets draws nothing.
  const int32_t sheet = e.SheetOr0(m) - 1;
  if (sheet < 0 || sheet >= static_cast<int32_t>(g.display.EnemySheets.size())) return;
  const int32_t x = e.SpriteRectOr0(m, 0), y = e.SpriteRectOr0(m, 1);
  const int32_t w = e.SpriteRectOr0(m, 2), h = e.SpriteRectOr0(m, 3);
  // Centres the w×h rectangle on (218, 100). For example, w 64 and h 48 start at x 186, y 76.
  BltStretch(g.display.BackBuffer, 218 - IDiv(w, 2), 100 - IDiv(h, 2), w, h,
             g.display.EnemySheets[static_cast<size_t>(sheet)], x, y, w, h, 1);
}

// Left or Q: a page up, from the top to the last page; Right or W: a page
// down, from the last page to the top.
bool MonsterPageKeys(Game& g) {
  MenusState& ms = g.menus;
  const int32_t count = g.lists.MenuListCount;
  // This is negative when fewer than 12 monsters are listed. Both branches then clamp to 0, and
  // with 12 or fewer Left never wraps.
  const int32_t last_top = count - kMonsterRows;
  if (AnyPressed(g, {VkLeft, 'Q'})) {
    Locked(g, SoundCursor, kConfigLock);
    if (ms.ListScroll == 0 && count > kMonsterRows) {
      ms.ListScroll = static_cast<int16_t>(last_top);
      Row(g) = kMonsterRows - 1;
    } else {
      // Steps by 11 rather than 12, so successive pages share one row.
      ms.ListScroll = static_cast<int16_t>(std::max(ms.ListScroll - 11, 0));
    }
    return true;
  }
  if (AnyPressed(g, {VkRight, 'W'})) {
    Locked(g, SoundCursor, kConfigLock);
    if (ms.ListScroll == last_top) {
      ms.ListScroll = 0;
      Row(g) = 0;
    } else {
      // For example, with 30 monsters last_top is 18: Right goes 0, 11, 18, then wraps to 0 with
      // Row 0. Left goes 18, 7, 0, then wraps to 18 with Row 11.
      ms.ListScroll = static_cast<int16_t>(std::max(std::min(ms.ListScroll + 11, last_top), 0));
    }
    return true;
  }
  return false;
}

std::string MonsterPage(Game& g, int16_t member) {
  MenusState& ms = g.menus;
  // The list is rebuilt each frame. An empty list returns to the menu page without a sound.
  BuildMenuList(g, member, ListMonsterBook);
  const int32_t count = g.lists.MenuListCount;
  if (count <= 0) {
    ms.ListCursor = LibraryMenu;
    return {};
  }
  MenuPanel(g, 40, 12, 280, 225);
  static constexpr int32_t kFrames[][4] = {
      {40, 12, 144, 179}, {145, 12, 280, 32}, {145, 33, 280, 180}, {40, 180, 280, 225}};
  for (const auto& f : kFrames) DrawWindowFrame(g, f[0], f[1], f[2], f[3]);
  ForeWhite(g);
  const int32_t rows = std::min(count, kMonsterRows);
  for (int i = 0; i < rows; ++i) {
    const int16_t m = Entry(g, ms.ListScroll + i);
    const bool scanned = g.play.MonsterRecords.Get(m, 0) != 0;
    // A name is grey while MonsterRecords column 0 is 0.
    DrawTextShadowed(g, 50, 19 + 13 * i, g.db.EnemyTexts.NameOr0(m),
                     scanned ? kTextConfigured : static_cast<int32_t>(platform::Rgb(112, 112, 112)));
  }
  DrawCursorHand(g, 30, 19 + 13 * Row(g));
  const int32_t at = ms.ListScroll + Row(g);
  const int16_t m = Entry(g, at);
  const std::string name = g.db.EnemyTexts.NameOr0(m);
  // Centred at x 218 at five pixels a character, so a six-character name starts at 188.
  DrawTextShadowed(g, 218 - 5 * static_cast<int32_t>(CharCount(name)), 17, name, kTextConfigured);
  DrawMonsterSprite(g, m);
  DrawRightAligned(g, 260, 165, 4, Str(at + 1) + "/" + Str(count));
  std::string text;
  const int16_t scanned = g.play.MonsterRecords.Get(m, 0);
  // Help text is returned only when column 0 is at least 1. The data view is drawn only when it is
  // not negative.
  if (View(g) == 1) {
    if (scanned >= 1) text = g.db.EnemyTexts.HelpOr0(m);
  } else if (scanned >= 0) {
    DrawMonsterData(g, m);
  }
  if (KeysLocked(g)) return text;
  // Rows is at most 12, and more holds while entries lie below the shown rows.
  if (ListUpDown(g, rows - 1, ms.ListScroll + kMonsterRows < count) || MonsterPageKeys(g)) return text;
  if (Pressed(g, 'X')) {
    Locked(g, SoundCancel, kConfigLock);
    // X switches between the data view and the help text.
    View(g) = View(g) == 0 ? 1 : 0;
  } else if (Pressed(g, 'Z')) {
    BackToLibraryMenu(g, 0, kConfigLock);
    return {};
  }
  return text;
}

std::string TrackTitle(const Game& g, int32_t track) {
  // A track outside the music table has an empty title.
  return track >= 0 && track < kMusicTracks ? g.music.MusicTitles(track, 0) : std::string();
}

void DrawTrackCredits(Game& g, int32_t track) {
  const std::string title = TrackTitle(g, track);
  // The title is split in two. The CharRest part is shown in 『』, and the CharMid part is passed to
  // MusicSourceTitle.
  DrawTextShadowed(g, 50, 161, "『" + std::string(CharRest(title, 5)) + "』", kTextConfigured);
  DrawTextShadowed(g, 50, 179, "   (" + MusicSourceTitle(CharMid(title, 1, 4)) + "より)", kTextConfigured);
  const bool in_table = track >= 0 && track < kMusicTracks;
  // Outside the table, the composer and arranger lines use index 0.
  const int32_t composer = in_table ? g.music.MusicTable(track, MusicComposer) : 0;
  const int32_t arranger = in_table ? g.music.MusicTable(track, MusicArranger) : 0;
  DrawTextShadowed(g, 50, 195, "作曲：" + g.db.ComposerNames.Get(composer), kTextConfigured);
  DrawTextShadowed(g, arranger == 4 ? 150 : 160, 195, "MIDI：" + g.db.ArrangerNames.Get(arranger),
                   kTextConfigured);
}

// Leaving the sound test: the field's track goes on as it was, or, after
// another track was played, starts again where it was left.
void LeaveSoundTest(Game& g) {
  FrameState& f = g.frame;
  BackToLibraryMenu(g, 1, kConfigLock);
  // When the field's track is still the one requested, the saved values are cleared and
  // MusicResume is set to 0, so nothing restarts.
  if (f.SavedMusic == f.MusicRequest) {
    f.SavedMusic = 0;
    f.SavedMusicPos = 0;
    g.music.MusicResume = 0;
    return;
  }
  // The saved request and position are put back before PlayMusic, and MusicLoaded is cleared
  // first.
  f.MusicRequest = f.SavedMusic;
  g.music.MusicResume = f.SavedMusicPos;
  g.music.MusicLoaded = 0;
  PlayMusic(g, f.MusicRequest);
}

bool SoundTestPageKeys(Game& g) {
  MenusState& ms = g.menus;
  // Here MenuListCount is the last index, not a count (see SoundTestPage's last + 1).
  const int32_t last = g.lists.MenuListCount;
  if (AnyPressed(g, {VkLeft, 'Q'})) {
    Locked(g, SoundCursor, kConfigLock);
    ms.ListScroll = static_cast<int16_t>(std::max(ms.ListScroll - kTrackRows, 0));
    return true;
  }
  if (AnyPressed(g, {VkRight, 'W'})) {
    Locked(g, SoundCursor, kConfigLock);
    // Clamped so that the last track sits on the bottom row. For example, with last 20, Right goes
    // 0, 7, 14, then stays at 14, where 14 + 6 = 20. Unlike the monster page, neither direction
    // wraps.
    ms.ListScroll = static_cast<int16_t>(std::max(std::min(ms.ListScroll + kTrackRows, last - 6), 0));
    return true;
  }
  return false;
}

std::string SoundTestPage(Game& g, int16_t member) {
  MenusState& ms = g.menus;
  BuildMenuList(g, member, ListMusicTracks);
  const int32_t last = g.lists.MenuListCount;
  // A negative last means there are no tracks, and the library returns to its menu page.
  if (last < 0) {
    ms.ListCursor = LibraryMenu;
    return {};
  }
  MenuPanel(g, 40, 12, 280, 225);
  DrawWindowFrame(g, 40, 12, 280, 133);
  DrawWindowFrame(g, 40, 155, 280, 225);
  DrawWindowFrame(g, 40, 131, 280, 157);
  ForeWhite(g);
  const int32_t rows = std::min(last + 1, kTrackRows);
  for (int i = 0; i < rows; ++i) {
    const int16_t track = Entry(g, ms.ListScroll + i);
    const std::string title = TrackTitle(g, track);
    // The requested track is drawn yellow.
    const int32_t colour = track == g.frame.MusicRequest ? kTextYellow : kTextConfigured;
    DrawTextShadowed(g, 50, 17 + 16 * i, CharMid(title, 1, 4), colour);
    DrawTextShadowed(g, 86, 17 + 16 * i, CharRest(title, 5), colour);
  }
  DrawCursorHand(g, 30, 18 + 16 * Row(g));
  DrawTextShadowed(g, 50, 136, "[" + TrackTitle(g, g.frame.MusicRequest) + "] ", kTextConfigured);
  const int32_t at = ms.ListScroll + Row(g);
  DrawTrackCredits(g, Entry(g, at));
  // For example, at 2 with last 20 gives "3/21", the text this page returns.
  const std::string position = Str(at + 1) + "/" + Str(last + 1);
  if (KeysLocked(g)) return position;
  // more holds while the bottom row, ListScroll + 6, is not yet the last index.
  if (ListUpDown(g, rows - 1, ms.ListScroll + 6 < last) || SoundTestPageKeys(g)) return position;
  if (Pressed(g, 'X')) {
    Locked(g, SoundCancel, kConfigLock);
    // X only changes the request. LeaveSoundTest later compares it with the saved one.
    g.frame.MusicRequest = Entry(g, at);
  } else if (Pressed(g, 'Z')) {
    LeaveSoundTest(g);
  }
  return position;
}

}  // namespace

void BackToLibraryMenu(Game& g, int32_t row, KeyWaitMultiplier lock) {
  Locked(g, SoundCancel, lock);
  g.menus.ListCursor = LibraryMenu;
  // The monster page passes row 0 and the sound test row 1, so the menu hand returns to the row
  // that opened the page.
  Row(g) = row;
}

std::string LibraryScreen(Game& g, int16_t member) {
  // Dispatches on ListCursor. Any value outside LibraryPage draws nothing and returns empty text.
  switch (g.menus.ListCursor) {
    case LibraryMenu: return MenuPage(g);
    case LibraryMonsters: return MonsterPage(g, member);
    case LibrarySoundTest: return SoundTestPage(g, member);
    case LibraryItems: return LibraryItemsPage(g, member);
    case LibraryFoundItems: return LibraryFoundItemsPage(g, member);
    case LibraryCarryOver: return LibraryCarryOverPage(g);
    default: return {};
  }
}

}  // namespace qrzt
