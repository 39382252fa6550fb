// The configuration screen: fifteen rows on three pages, each editing one
// setting of ConfigValues in place within its range, so that windows,
// texts and key locks change at once; the reset row puts them back.
#include <array>
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/settings.h"
#include "menus/field_menu.h"
#include "menus/menu_common.h"
#include "menus/menu_screens.h"
#include "platform/keyboard.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// How DrawValue shows a row's value: Speed as the digits 1 to 7, Choice as two labels, Number as
// one figure, the two colour kinds as a channel label with a bar, Music as a theme title, and
// Nothing not at all.
enum class Shows { Speed, Choice, Number, TextColour, WindowColour, Nothing, Music };

// choices holds the two labels of a Choice row, or a colour row's channel prefix in choices[0];
// help is the pair of lines drawn at the foot while the cursor is on the row.
struct ConfigRow {
  const char* label;  // nullptr: the row shares the label above it
  int32_t y;          // of the label and the value
  int index;          // ConfigValues index; 0 for the reset row
  Shows shows;
  const char* choices[2];
  const char* help[2];
};

// X acts only on the reset row, and the music row is the last of kRows, so Down stops there.
constexpr int kResetRow = 13;
constexpr int kMusicRow = 14;

// The order sets the pages that PageOf cuts: rows 0 to 6, rows 7 to 13, and row 14 alone. On each
// page the y values run 23, 45 and on in steps of 22.
constexpr std::array<ConfigRow, 15> kRows = {{
    {"バトルスピード",
     23,
     CfgBattleSpeed,
     Shows::Speed,
     {},
     {"戦闘中のゲーム進行速度です", "１　←　遅い　　　早い　→　７"}},
    {"バトルモード",
     45,
     CfgBattleWait,
     Shows::Choice,
     {"アクティブ", "ウエイト"},
     {"戦闘中のモードです　ウエイトなら", "魔法等選択中に時間が進みません"}},
    {"そうびへんこう",
     67,
     CfgAutoEquip,
     Shows::Choice,
     {"さいきょう", "すべてはずす"},
     {"アビリティ変更後、自動での最強", "装備をするかどうかを選択できます"}},
    {"カーソルいち",
     89,
     CfgCursorMemory,
     Shows::Choice,
     {"きおく", "すべてもどす"},
     {"直前に選んだカーソルを記憶させ", "初期状態でそこに移動させます（未完成）"}},
    {"カーソルウエイト",
     111,
     CfgCursorWait,
     Shows::Number,
     {},
     {"カーソルの動きが速すぎる環境", "では　数字を大きくしてください"}},
    {"キーウエイト",
     133,
     CfgKeyWait,
     Shows::Number,
     {},
     {"ボタンが連射になってしまう環境", "では　数字を大きくしてください"}},
    {"もじのかげ",
     155,
     CfgTextShadow,
     Shows::Choice,
     {"つける", "つけない"},
     {"文字に影をつけられます", "影の無い方が処理は早くなります"}},
    {"フォントカラー",
     23,
     CfgTextRed,
     Shows::TextColour,
     {"Ｒ "},
     {"文字の色を変更できます", "Ｒの数が多い程赤が強まります"}},
    {nullptr,
     45,
     CfgTextGreen,
     Shows::TextColour,
     {"Ｇ "},
     {"文字の色を変更できます", "Ｇの数が多い程緑が強まります"}},
    {nullptr,
     67,
     CfgTextBlue,
     Shows::TextColour,
     {"Ｂ "},
     {"文字の色を変更できます", "Ｂの数が多い程青が強まります"}},
    {"ウインドウカラー",
     89,
     CfgWindowRed,
     Shows::WindowColour,
     {"Ｒ "},
     {"ウインドウの色を変更します", "Ｒの数が多い程赤が強まります"}},
    {nullptr,
     111,
     CfgWindowGreen,
     Shows::WindowColour,
     {"Ｇ "},
     {"ウインドウの色を変更します", "Ｇの数が多い程緑が強まります"}},
    {nullptr,
     133,
     CfgWindowBlue,
     Shows::WindowColour,
     {"Ｂ "},
     {"ウインドウの色を変更します", "Ｂの数が多い程青が強まります"}},
    {"すべてしょきか", 155, 0, Shows::Nothing, {}, {"コンフィグで変更したデータを", "すべて初期状態に戻します"}},
    {"バトルミュージック",
     23,
     CfgBattleMusic,
     Shows::Music,
     {},
     {"通常戦闘曲を変更できます", "設定なしだと初期状態になります"}},
}};

// The battle theme runs from 0 to the database's count of themes.
int32_t MinOf(const ConfigRow& r) { return ConfigChoicesOf(r.index).lo; }
int32_t MaxOf(const Game& g, const ConfigRow& r) {
  return r.shows == Shows::Music ? g.db.BattleMusicCount : ConfigChoicesOf(r.index).hi;
}

// hand_offset puts the hand of each page's first row at y 21, two pixels above its label at 23:
// row 0 gives 21, row 7 gives 154 − 133 = 21, and row 14 gives 308 − 287 = 21.
struct Page {
  int first, last;
  int32_t hand_offset;  // the hand of row r stands at y 22 r + hand_offset
};
constexpr Page PageOf(int row) {
  if (row <= 6) return {0, 6, 21};
  if (row <= 13) return {7, 13, -133};
  return {14, 14, -287};
}

// A bar 10 pixels high, from x 190 to right, at the row's y; with no back buffer nothing is drawn.
void DrawBar(Game& g, int32_t y, int32_t right) {
  if (!g.display.BackBuffer) return;
  platform::Surface& s = *g.display.BackBuffer;
  s.fill_color = platform::Rgb(235, 235, 235);
  s.fore_color = platform::Rgb(255, 255, 255);
  platform::DrawBox(s, 190, y, right, y + 10);
}

void DrawValue(Game& g, const ConfigRow& r) {
  const int32_t v = g.settings.ConfigValues[static_cast<size_t>(r.index)];
  switch (r.shows) {
    case Shows::Speed:
      for (int i = 0; i < 7; ++i)
        DrawTextShadowed(g, 134 + 16 * i, r.y, WideText(std::to_string(i + 1)),
                         v == i + 1 ? kTextYellow : kTextGrey);
      break;
    case Shows::Choice:
      DrawTextShadowed(g, 150, r.y, r.choices[0], v == 0 ? kTextYellow : kTextGrey);
      DrawTextShadowed(g, r.index == CfgBattleWait ? 220 : 200, r.y, r.choices[1],
                       v == 1 ? kTextYellow : kTextGrey);
      break;
    case Shows::Number: DrawTextShadowed(g, 150, r.y, WideText(std::to_string(v)), kTextConfigured); break;
    case Shows::TextColour:
    case Shows::WindowColour:
      DrawTextShadowed(g, 150, r.y, std::string(r.choices[0]) + std::to_string(v), kTextConfigured);
      // The bar's end grows 5 pixels a unit: a text colour of 4 ends at 191 + 20 = 211, and window
      // bars start 2 pixels further right.
      DrawBar(g, r.y, (r.shows == Shows::TextColour ? 191 : 193) + 5 * v);
      break;
    // The title stands at y 45, on the line below the row's label at 23.
    case Shows::Music: DrawTextShadowed(g, 100, 45, g.db.BattleMusicTitles.Get(v), kTextConfigured); break;
    case Shows::Nothing: break;
  }
}

// Only the rows of the cursor's page are drawn; a row with no label draws just its value, under
// the label above it.
void DrawPage(Game& g, int row) {
  const Page page = PageOf(row);
  for (int r = page.first; r <= page.last; ++r) {
    const ConfigRow& cr = kRows[static_cast<size_t>(r)];
    if (cr.label) DrawTextShadowed(g, 50, cr.y, cr.label, kTextConfigured);
    DrawValue(g, cr);
  }
  DrawCursorHand(g, 33, 22 * row + page.hand_offset);
}

// Left (-1) or Right (+1) on a row: within the range; only the music row
// wraps round.
void Step(Game& g, const ConfigRow& r, int dir) {
  // A reference into ConfigValues, so the step changes the setting itself.
  int16_t& v = g.settings.ConfigValues[static_cast<size_t>(r.index)];
  const int32_t lo = MinOf(r), hi = MaxOf(g, r);
  // Only music wraps: with hi themes, Left at 0 gives hi and Right at hi gives 0. Any other row
  // stops at its ends, so a speed of 7 stays 7 on Right.
  if (dir < 0) {
    if (v > lo) {
      v = static_cast<int16_t>(v - 1);
    } else if (r.shows == Shows::Music) {
      v = static_cast<int16_t>(hi);
    }
  } else if (v < hi) {
    v = static_cast<int16_t>(v + 1);
  } else if (r.shows == Shows::Music) {
    v = 0;
  }
}

void Input(Game& g, int32_t& row) {
  const ConfigRow& r = kRows[static_cast<size_t>(row)];
  // A row whose range holds one value takes no Left or Right; such a press falls through to the X
  // and Z checks below.
  const bool adjustable = MinOf(r) != MaxOf(g, r);
  if (Pressed(g, VkUp)) {
    Moved(g);
    if (row > 0) row -= 1;
  } else if (Pressed(g, VkDown)) {
    Moved(g);
    if (row < kMusicRow) row += 1;
  } else if (adjustable && Pressed(g, VkLeft)) {
    Moved(g);
    Step(g, r, -1);
  } else if (adjustable && Pressed(g, VkRight)) {
    Moved(g);
    Step(g, r, 1);
  } else if (Pressed(g, 'X')) {
    // On any other row X does nothing: no sound and no key lock.
    if (row != kResetRow) return;
    PlaySound(g, SoundCursor);
    LockKeys(g, KeyWaitMultiplier::Configured);
    DefaultSettings(g);
  } else if (Pressed(g, 'Z')) {
    PlaySound(g, SoundCancel);
    LockKeys(g, KeyWaitMultiplier::Configured);
    g.menus.MenuState = MenuMain;
  }
}

}  // namespace

void ConfigScreen(Game& g) {
  int32_t& row = g.menus.CursorState[2];
  // CursorState[2] can hold a value from before this screen; anything outside rows 0 to 14 starts
  // at the first row.
  if (row < 0 || row > kMusicRow) row = 0;
  MenuPanel(g, 42, 14, 278, 223);
  DrawWindowFrame(g, 40, 12, 280, 182);
  DrawWindowFrame(g, 40, 180, 280, 225);
  ForeWhite(g);
  DrawPage(g, row);
  // The help lines are those of the row the frame began on.
  const ConfigRow& shown = kRows[static_cast<size_t>(row)];
  // Input runs after the page is drawn, so a move or a step shows from the next frame.
  if (!KeysLocked(g)) Input(g, row);
  // KeyRepeatFrames is copied from the cursor-wait setting every frame, so a Left, Right or reset
  // changes key repeat at once.
  g.settings.KeyRepeatFrames = g.settings.ConfigValues[CfgCursorWait];
  // The help lines use the help font; the list font is put back afterwards for whatever draws
  // next.
  UseHelpFont(g);
  DrawTextShadowed(g, 50, 187, shown.help[0], kTextConfigured);
  DrawTextShadowed(g, 50, 204, shown.help[1], kTextConfigured);
  UseListFont(g);
}

}  // namespace qrzt
