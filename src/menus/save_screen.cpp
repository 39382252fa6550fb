// The save screen, in its two forms: the title menu and the field menu's
// save screen. Four slot panels read from the save files, loading, saving
// and the new game.
#include "menus/save_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/story_flags.h"
#include "frame/title.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_state.h"
#include "modes/new_game.h"
#include "modes/saves.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "ui/keys.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int16_t kCursorSound = 904;
constexpr int16_t kCancelSound = 905;
constexpr int16_t kSavedSound = 812;

constexpr platform::RgbColor kWhite = platform::Rgb(255, 255, 255);
constexpr platform::RgbColor kYellow = platform::Rgb(255, 255, 0);

// Preview columns.
constexpr int kPreviewLevel = 4;
constexpr int kPreviewTime = 8;
constexpr int kPreviewCleared = 9;
constexpr int kPreviewCarryOvers = 10;

void Report(const std::exception& e) { std::fprintf(stderr, "qrzt: %s\n", e.what()); }

void DrawString(Game& g, int x, int y, std::string_view text) {
  if (g.display.BackBuffer) platform::DrawText(*g.display.BackBuffer, x, y, text);
}

void SetFore(Game& g, platform::RgbColor c) {
  if (g.display.BackBuffer) g.display.BackBuffer->fore_color = c;
}

void DrawHand(Game& g, int x, int y) {
  BltStretch(g.display.BackBuffer, x, y, 16, 16, g.display.SystemSheet, 56, 246, 16, 16, 1);
}

// The play time in narrow digits, ending inside the slot window's right
// edge as the main menu's does: its full-width form would run past it.
void DrawPlayTime(Game& g, int y, int32_t seconds) {
  const platform::Surface* s = g.display.BackBuffer.get();
  if (!s || !s->font) return;
  const std::string text = PlayTimeText(seconds);
  DrawString(g, kFramedTextEnd - s->font->TextWidth(text), y, text);
}

// A slot's first row on the right: the label, in narrow letters as the play
// time below it, from x 223; for a finished or carried-over game a star
// (yellow once the game is finished) and, above one, the count of stars, the
// two ending where the play time ends. A count too wide for the room left
// moves the label to the left, so that the three never touch.
void DrawSlotMarks(Game& g, int y, int32_t cleared, int32_t carried) {
  const platform::Surface* s = g.display.BackBuffer.get();
  if (!s || !s->font) return;
  constexpr std::string_view kLabel = "TIME";
  constexpr std::string_view kStar = "★";
  constexpr int kLabelX = 223;
  constexpr int kGap = 3;
  const int64_t stars = static_cast<int64_t>(cleared) + carried;
  const std::string count = stars > 1 ? std::to_string(stars) : "";
  const bool starred = carried > 0 || cleared == 1;
  const int count_x = kFramedTextEnd - s->font->TextWidth(count);
  const int star_x = count_x - s->font->TextWidth(kStar);
  const int label_end = starred ? star_x - kGap : kFramedTextEnd;
  DrawString(g, std::min(kLabelX, label_end - s->font->TextWidth(kLabel)), y, kLabel);
  if (!starred) return;
  if (cleared == 1) SetFore(g, kYellow);
  DrawString(g, star_x, y, kStar);
  SetFore(g, kWhite);
  DrawString(g, count_x, y, count);
}

// The save screen's confirmation shows another slot in the live game; the
// game in play waits here and comes back unchanged.
void ParkGame(Game& g) {
  auto p = std::make_unique<ParkedGame>();
  CaptureSaveImage(g, p->image);
  p->MusicRequest = g.frame.MusicRequest;
  p->SavedMusic = g.frame.SavedMusic;
  p->SavedEncounterSteps = g.world.SavedEncounterSteps;
  p->KeyRepeatFrames = g.settings.KeyRepeatFrames;
  p->NewGameMark = g.battle.BattleVars.NewGameMark();
  p->LoadMark = g.battle.BattleVars.LoadMark();
  const ItemData& items = g.db.ItemTable;
  for (int i = 0; i < kItemIds; ++i) {
    p->ItemKind[static_cast<size_t>(i)] = items.Kind(i);
    p->ItemType[static_cast<size_t>(i)] = items.Type(i);
    p->ItemAttack[static_cast<size_t>(i)] = items.Attack(i);
  }
  g.title.Parked = std::move(p);
}

void RestoreParkedGame(Game& g) {
  if (!g.title.Parked) return;
  const ParkedGame& p = *g.title.Parked;
  ApplySaveImage(g, p.image);
  g.frame.MusicRequest = p.MusicRequest;
  g.frame.SavedMusic = p.SavedMusic;
  g.world.SavedEncounterSteps = p.SavedEncounterSteps;
  g.settings.KeyRepeatFrames = p.KeyRepeatFrames;
  g.battle.BattleVars.NewGameMark() = p.NewGameMark;
  g.battle.BattleVars.LoadMark() = p.LoadMark;
  ItemData& items = g.db.ItemTable;
  for (int i = 0; i < kItemIds; ++i) {
    items.Kind(i) = p.ItemKind[static_cast<size_t>(i)];
    items.Type(i) = p.ItemType[static_cast<size_t>(i)];
    items.Attack(i) = p.ItemAttack[static_cast<size_t>(i)];
  }
  g.title.Parked.reset();
}

// Loads a slot for the title or the confirmation; a file that has become
// unreadable since the scan is reported and shown as damaged.
bool TryLoad(Game& g, int16_t slot) {
  try {
    LoadGame(g, slot);
    return true;
  } catch (const platform::FileError& e) {
    Report(e);
    ScanSaveSlots(g);
    return false;
  }
}

bool TrySave(Game& g, int16_t slot) {
  try {
    SaveGame(g, slot);
    return true;
  } catch (const platform::FileError& e) {
    Report(e);
    return false;
  }
}

void CloseConfirmation(Game& g) { g.title.SaveMenuState[1] = 0; }

// At the title no game is in play: the live game is reset as a new title
// expects and then holds the last slot that could be read, whose few
// lasting records a plain new game keeps.
void ResetLiveGameForTitle(Game& g, int last_read) {
  g.GameVars[SnapshotSave] = 0;
  g.world.EncounterRange.fill(0);
  g.battle.BattleVars.fill(0);
  g.GameVars.fill(0);
  g.world.EncounterThreshold = 0;
  g.world.EncounterSteps = 0;
  g.field.MapLoaded = 0;
  if (last_read < 0) return;
  try {
    LoadGame(g, static_cast<int16_t>(last_read));
  } catch (const platform::FileError& e) {
    Report(e);
  }
}

void SlotPage(Game& g, int16_t mode) {
  TitleState& ts = g.title;
  auto& cursor = ts.SaveMenuState[0];
  const bool title = mode == 0;

  DrawWindowFrame(g, 40, 181, 280, 225);
  DrawWindowFrame(g, 40, 136, 280, 180);
  DrawWindowFrame(g, 40, 91, 280, 135);
  DrawWindowFrame(g, 40, 46, 280, 90);
  if (title) {
    DrawWindowFrame(g, 40, 12, 180, 45);
    DrawWindowFrame(g, 181, 12, 280, 45);
  } else {
    DrawWindowFrame(g, 40, 12, 280, 45);
  }
  SetFore(g, kWhite);
  if (title) {
    DrawString(g, 60, 24, "ニューゲーム");
    DrawString(g, 198, 24, "データロード");
  } else {
    DrawString(g, 138, 24, "データセーブ");
  }
  DrawString(g, 220, 227, "Ver " + g.settings.VersionText);

  std::array<int16_t, 5> has_data{};
  for (int s = 0; s < 4; ++s) {
    const int r = 45 * s;
    int first = -1;
    for (int m = 0; m < 4 && first < 0; ++m)
      if (ts.SlotPreview(s, kPreviewLevel + m) > 0) first = m;
    if (first < 0) {
      DrawString(g, 47, 55 + r,
                 ts.SlotDamaged[static_cast<size_t>(s)] ? "データが　こわれています" : "ＮＯ　ＤＡＴＡ");
      continue;
    }
    has_data[static_cast<size_t>(s + 1)] = 1;
    DrawString(g, 47, 55 + r, ts.SlotPreviewNames(s, first));
    DrawString(g, 47, 70 + r, "ＬＶ　" + std::to_string(ts.SlotPreview(s, kPreviewLevel + first)));
    DrawSlotMarks(g, 55 + r, ts.SlotPreview(s, kPreviewCleared), ts.SlotPreview(s, kPreviewCarryOvers));
    DrawPlayTime(g, 68 + r, ts.SlotPreview(s, kPreviewTime));
    if (cursor == s + 1) {
      for (int m = 0; m < 4; ++m) {
        if (ts.SlotPreview(s, kPreviewLevel + m) <= 0) continue;
        BltStretch(g.display.BackBuffer, 114 + 25 * m, 52 + r, 27, 27, g.display.FaceSheet, 0,
                   27 * ts.SlotPreview(s, m), 27, 27, 1);
      }
    }
  }
  if (cursor == 0) {
    DrawHand(g, 32, 24);
  } else {
    DrawHand(g, 32, 10 + 45 * cursor);
  }

  FlushKeys(g);
  if (KeysLocked(g)) return;
  using namespace platform;
  const int16_t top = title ? 0 : 1;
  const auto accept = [&g] {
    PlaySound(g, kCursorSound);
    LockKeys(g, KeyWaitMultiplier::Startup);
  };
  if (Pressed(g, VkUp)) {
    accept();
    cursor = cursor == top ? int16_t{4} : static_cast<int16_t>(cursor - 1);
    return;
  }
  if (Pressed(g, VkDown)) {
    accept();
    cursor = cursor == 4 ? top : static_cast<int16_t>(cursor + 1);
    return;
  }
  if (cursor > 0 && Pressed(g, VkLeft)) {
    // Only a finished game on the title leads to the carry-over new game;
    // anything else swallows the key.
    if (title && ts.SlotPreview(cursor - 1, kPreviewCleared) > 0) {
      accept();
      if (TryLoad(g, static_cast<int16_t>(cursor - 1))) {
        g.GameVars[SnapshotSave] = 0;
        g.frame.GameMode = ModeCarryOverStart;
      }
    }
    return;
  }
  if (Pressed(g, 'Z')) {
    if (title) return;
    accept();
    g.GameVars[SnapshotSave] = 0;
    g.menus.MenuState = MenuMain;
    g.frame.ReloadPartySprites = 1;
    return;
  }
  if (!Pressed(g, 'X')) return;
  accept();
  const auto c = static_cast<size_t>(cursor);
  if (ts.SlotLoadable[c] != 0 && has_data[c] != 0) {
    if (!title) ParkGame(g);
    if (!TryLoad(g, static_cast<int16_t>(cursor - 1))) {
      g.title.Parked.reset();  // nothing was loaded: the game in play is still live
      return;
    }
    ts.SaveMenuState[1] = 1;
    ts.SaveMenuState[2] = 0;
    g.menus.MenuState = MenuSaveConfirm;
    g.frame.ReloadPartySprites = 1;
  } else if (!title) {
    g.GameVars[SnapshotSave] = 0;
    TrySave(g, static_cast<int16_t>(cursor - 1));
    ScanSaveSlots(g);
    g.frame.ReloadPartySprites = 1;
  } else {
    g.frame.CarryOverOptions.fill(0);
    StartNewGame(g);
    g.frame.GameMode = ModeField;
    CloseConfirmation(g);
  }
}

void ConfirmationPage(Game& g, int16_t mode) {
  TitleState& ts = g.title;
  const bool title = mode == 0;
  auto& yes_no = ts.SaveMenuState[2];
  g.GameVars[SaveConfirmOpen] = 1;
  MainMenuScreen(g, 0);
  // The configured text colour, whatever the menu drawing left behind.
  const auto& cfg = g.settings.ConfigValues;
  SetFore(g, ConfiguredColor(cfg[CfgTextRed], cfg[CfgTextGreen], cfg[CfgTextBlue]));
  DrawString(g, 216, 30, title ? "データロード" : "上書きセーブ");
  DrawString(g, 219, 45, "しますか？");
  DrawString(g, 239, 65, "はい");
  DrawString(g, 239, 80, "いいえ");
  DrawHand(g, 219, 65 + 15 * yes_no);

  FlushKeys(g);
  if (KeysLocked(g)) return;
  using namespace platform;
  if (AnyPressed(g, {VkUp, VkDown})) {
    PlaySound(g, kCursorSound);
    LockKeys(g, KeyWaitMultiplier::Startup);
    yes_no = static_cast<int16_t>(1 - yes_no);
    return;
  }
  const bool z = Pressed(g, 'Z');
  const bool x = !z && Pressed(g, 'X');
  if (z || (x && yes_no == 1)) {
    PlaySound(g, kCancelSound);
    LockKeys(g, KeyWaitMultiplier::Startup);
    CloseConfirmation(g);
    g.GameVars[SaveConfirmOpen] = 0;
    if (title) {
      g.menus.MenuState = MenuMain;
    } else {
      RestoreParkedGame(g);
      g.menus.MenuState = MenuSave;
    }
    return;
  }
  if (!x) return;
  PlaySound(g, kCursorSound);
  LockKeys(g, KeyWaitMultiplier::Startup);
  const auto slot = static_cast<int16_t>(ts.SaveMenuState[0] - 1);
  if (title) {
    if (!TryLoad(g, slot)) {
      CloseConfirmation(g);
      g.GameVars[SaveConfirmOpen] = 0;
      g.menus.MenuState = MenuMain;
      return;
    }
    EnterLoadedGame(g);
    g.menus.MenuState = MenuMain;
    g.play.LastSlot = ts.SaveMenuState[0];
    try {
      WriteLastSlot(g);
    } catch (const platform::FileError& e) {
      Report(e);
    }
    CloseConfirmation(g);
  } else {
    RestoreParkedGame(g);
    g.GameVars[SnapshotSave] = 0;
    g.GameVars[SaveConfirmOpen] = 0;
    if (TrySave(g, slot)) PlaySound(g, kSavedSound);
    g.menus.MenuState = MenuSave;
    ScanSaveSlots(g);
    CloseConfirmation(g);
  }
}

}  // namespace

void ScanSaveSlots(Game& g) {
  TitleState& ts = g.title;
  ts.SlotLoadable.fill(0);
  ts.SlotPreview.Fill(0);
  ts.SlotPreviewNames.Fill(std::string());
  ts.SlotDamaged.fill(0);
  int last_read = -1;
  for (int s = 0; s < 4; ++s) {
    if (!g.host.data.Exists("\\S" + std::to_string(s) + ".dat")) continue;
    std::unique_ptr<SaveImage> image;
    try {
      image = ReadSaveFile(g, SaveFilePath(g, s));
    } catch (const platform::FileError& e) {
      Report(e);
      ts.SlotDamaged[static_cast<size_t>(s)] = 1;
      continue;
    }
    last_read = s;
    if (image->MergedGameVar(SnapshotSave) != 0) continue;
    for (int m = 0; m < 4; ++m) {
      ts.SlotPreview(s, m) = image->PartyRecord(m, 0);
      ts.SlotPreview(s, kPreviewLevel + m) = image->PartyRecord(m, 1);
      ts.SlotPreviewNames(s, m) = image->PartyNames(m, 0);
    }
    ts.SlotPreview(s, kPreviewTime) = image->PlayRecord[2];
    ts.SlotPreview(s, kPreviewCleared) = image->MergedGameVar(GameCleared);
    ts.SlotPreview(s, kPreviewCarryOvers) = image->CarryOverRecord(0, 30);
    if (image->MergedFlag(flags::kGameFinished) == 0 || g.settings.DebugTools == 1)
      ts.SlotLoadable[static_cast<size_t>(s + 1)] = 1;
  }
  ts.SaveMenuState[0] = g.play.LastSlot;
  if (g.frame.GameMode == ModeTitleStart) ResetLiveGameForTitle(g, last_read);
}

void SaveLoadMenu(Game& g, int16_t from_menu) {
  DisplayState& d = g.display;
  if (d.BackBuffer) {
    ClearSurface(d.BackBuffer, d.ClearColor);
    platform::Surface& s = *d.BackBuffer;
    // From the title the box is an outline; from the field menu it keeps the
    // menu's filled panels, as the main menu drawn under the confirmation does.
    if (from_menu != 1) s.fill_style = platform::FillTransparent;
    s.fore_color = platform::Rgb(112, 112, 112);
    s.fill_color = platform::Rgb(0, 0, 128);
    platform::DrawBox(s, 42, 14, 279, 224);
  }
  auto& st = g.title.SaveMenuState;
  if (st[0] == 0 && from_menu == 1) st[0] = 1;
  if (st[1] == 0) {
    SlotPage(g, from_menu);
  } else {
    ConfirmationPage(g, from_menu);
  }
}

}  // namespace qrzt
