/*
 * Draws and drives the carry-over option screen, one frame per call, from CarryOverOptions and
 * CarryOverCursor. Rows 0 to 28 each hold an option that toggles between 1 (carry over) and 0. The
 * cursor skips row 11, and row 29 starts the game. Rows are shown in pages: 0 to 10, 12 to 23, and
 * 24 to 29. Starting sets option 30, calls StartNewGame, switches to the field, and then resets
 * every option to 0.
 */
#include "modes/carry_over.h"

#include <array>

#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "ui/keys.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr int kStartRow = 29;
constexpr int kMissingRow = 11;  // option 11 has no row

// The label of each row 0..29 (row 11 unused).
constexpr std::array<const char*, 30> kRowLabels = {
    "レベル",
    "ジョブ",
    "アビリティ",
    "装備中のアイテム",
    "ぶき",
    "ぼうぐ",
    "アクセサリ",
    "しょくざい",
    "ざいりょう",
    "その他アイテム",
    "おかね",
    "",
    "しろまほう",
    "くろまほう",
    "ときまほう",
    "せいまほう",
    "しょうかん",
    "あおまほう",
    "うた",
    "フィールド",
    "けんぎ",
    "げんじゅう",
    "ハンティング",
    "レシピ",
    "モンスターデータ",
    "サウンドデータ",
    "アイテムデータ",
    "回収した宝箱",
    "コロシアム",
    "　　　　　　ニューゲーム　スタート",
};

constexpr platform::RgbColor kWhite = platform::Rgb(255, 255, 255);
constexpr platform::RgbColor kGrey = platform::Rgb(150, 150, 150);
constexpr platform::RgbColor kYellow = platform::Rgb(255, 255, 0);

struct Page {
  int number, first, last;
};

// Row 11 falls on page 2, but the cursor never rests there.
constexpr Page PageOf(int row) {
  if (row <= 10) return {1, 0, 10};
  if (row > 23) return {3, 24, 29};
  return {2, 12, 23};
}

void Draw(Game& g, platform::Surface& s) {
  const auto& options = g.frame.CarryOverOptions;
  const int cursor = g.title.CarryOverCursor;
  DisplayState& d = g.display;
  ClearSurface(d.BackBuffer, d.ClearColor);
  s.fill_style = platform::FillTransparent;
  s.fore_color = platform::Rgb(112, 112, 112);
  s.fill_color = platform::Rgb(0, 0, 128);
  platform::DrawBox(s, 42, 14, 279, 224);
  DrawWindowFrame(g, 40, 12, 280, 225);
  DrawWindowFrame(g, 40, 12, 280, 28);
  s.fore_color = s.fill_color = kWhite;
  platform::DrawText(s, 113, 16, "強くて　ニューゲーム");

  const Page page = PageOf(cursor);
  // The pointer moves 14 pixels per row below the page's first row: cursor 14 on page 2 is drawn
  // at y = 35 + 14 × 2 = 63.
  BltStretch(d.BackBuffer, 32, 35 + 14 * (cursor - page.first), 16, 16, d.SystemSheet, 56, 246, 16, 16, 1);
  for (int row = page.first; row <= page.last; ++row) {
    const int y = 35 + 14 * (row - page.first);
    const bool start = row == kStartRow;
    // The start row has no option; a row counts as kept only when its option is exactly 1.
    const bool kept = !start && options[static_cast<size_t>(row)] == 1;
    s.fore_color = start || kept ? kWhite : kGrey;
    platform::DrawText(s, 70, y, kRowLabels[static_cast<size_t>(row)]);
    if (start) continue;
    // The current choice is drawn in yellow: the left word when kept, the right word when not.
    s.fore_color = kept ? kYellow : kWhite;
    platform::DrawText(s, 160, y, "ひきつぐ");
    s.fore_color = kept ? kWhite : kYellow;
    platform::DrawText(s, 210, y, "つがない");
  }
  const int phase = g.frame.FrameCycle % 4;
  // The page arrows pulse over four frames with brightness 255, 200, 150, 200.
  const int v = phase == 0 ? 255 : phase == 2 ? 150 : 200;
  s.fore_color = platform::Rgb(v, v, v);
  // Page 1 shows only the down arrow, page 3 only the up arrow, and page 2 both.
  if (page.number <= 2) platform::DrawText(s, 226, 215, "▼");
  if (page.number >= 2) platform::DrawText(s, 226, 25, "▲");
  s.fore_color = kWhite;
  platform::DrawText(s, 253, 215, page.number == 1 ? "1 / 3" : page.number == 2 ? "2 / 3" : "3 / 3");
}

}  // namespace

void CarryOverMenu(Game& g) {
  // The screen is drawn before input is read, so a change shows from the next frame.
  if (g.display.BackBuffer) Draw(g, *g.display.BackBuffer);

  FlushKeys(g);
  if (KeysLocked(g)) return;
  auto& options = g.frame.CarryOverOptions;
  int16_t& c = g.title.CarryOverCursor;
  using namespace platform;
  const auto accept = [&g] {
    PlaySound(g, 904);
    LockKeys(g, KeyWaitMultiplier::Startup);
  };
  if (Pressed(g, VkUp)) {
    accept();
    if (c > 0) --c;
    // Moving up from 12 lands on 11 and is pushed on to 10; moving down from 10 is pushed on to
    // 12.
    if (c == kMissingRow) c = kMissingRow - 1;
  } else if (Pressed(g, VkDown)) {
    accept();
    if (c < kStartRow) ++c;
    if (c == kMissingRow) c = kMissingRow + 1;
  } else if (Pressed(g, VkLeft) || Pressed(g, VkRight)) {
    // Left and right toggle only rows 0 to 28; on the start row they do nothing, not even play the
    // sound.
    if (c >= 0 && c < kStartRow) {
      accept();
      options[static_cast<size_t>(c)] = static_cast<int16_t>((options[static_cast<size_t>(c)] + 1) % 2);
    }
  } else if (Pressed(g, 'Z')) {
    accept();
    g.frame.GameMode = ModeTitle;
  } else if (Pressed(g, 'X')) {
    accept();
    // X on an option row jumps the cursor to the start row; X on the start row starts the game.
    if (c == kStartRow) {
      // Option 30 is set to 1 before StartNewGame runs, and every option, 30 included, returns to
      // 0 after it.
      options[30] = 1;
      StartNewGame(g);
      g.frame.GameMode = ModeField;
      g.title.SaveMenuState[1] = 0;
      options.fill(0);
    } else {
      c = kStartRow;
    }
  }
}

}  // namespace qrzt
