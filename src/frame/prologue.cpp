// The prologue: sixteen narration lines fading in on two pages, then the
// title logo with a blinking prompt; a key leads to the title.
#include <array>

#include "frame/display.h"
#include "frame/game.h"
#include "frame/title.h"
#include "ui/keys.h"

namespace qrzt {

// Indexed together with kLineLayout: entry i is drawn at kLineLayout[i]'s place and from its start
// tick.
const std::array<const char*, 16> kPrologueLines = {
    "大地はかつて光に満ちた",
    "四つの塔が空と海と森と火を守り",
    "争いの名を知る者なく",
    "だがある夜、北の空が紅く割れ",
    "裂け目から降りた影は塔をひとつ",
    "またひとつと呑みこんだ",
    "光は失われ、残る塔はただひとつ",
    "辺境の村に、若者がひとりいた",
    "彼はまだ、己に宿る力を知らない",
    "携えるのは古い剣と、母の青い石。",
    "あとは、わずかな勇気だけ。",
    "若者はひとり、夜明けの村を発つ",
    "その背を、友らが追っていく",
    "物語はここから。",
    "光をとりもどす旅が",
    "いま、静かに幕を開ける。",
};

namespace {

// Where each line appears and from which tick; lines 1..7 are page 1.
struct NarrationLine {
  int start, x, y;
};
// Start ticks rise with the index. The eighth entry starts exactly at kPage2Tick, so page 2 opens
// with it.
constexpr std::array<NarrationLine, 16> kLineLayout = {{
    {20, 80, 40},
    {70, 55, 60},
    {140, 95, 90},
    {190, 60, 110},
    {240, 50, 130},
    {290, 84, 150},
    {340, 58, 170},
    {420, 65, 20},
    {470, 56, 40},
    {520, 62, 60},
    {570, 63, 80},
    {640, 58, 120},
    {690, 67, 140},
    {740, 98, 160},
    {790, 85, 180},
    {840, 76, 200},
}};
constexpr size_t kFirstLineOfPage2 = 7;

// Ticks of screen_timer: page 2 replaces page 1 at 420 and the logo appears at 900. At 2500 the
// timer is reset and the narration plays again.
constexpr int kPage2Tick = 420;
constexpr int kLogoTick = 900;
constexpr int kRestartTick = 2500;
constexpr int kFadeTicks = 40;

void DrawLines(platform::Surface& s, size_t first, size_t last, long t) {
  for (size_t i = first; i < last; ++i) {
    const NarrationLine& line = kLineLayout[i];
    if (t < line.start) continue;
    if (t < line.start + kFadeTicks) {
      // Brightness rises 3 per tick over the 40-tick fade: v = 135 at the start tick and 252 at
      // start + 39. After the fade the fixed 230 is used.
      const int v = 255 - 3 * static_cast<int>(line.start + kFadeTicks - t);
      s.fore_color = platform::Rgb(v, v, v);
    } else {
      s.fore_color = platform::Rgb(230, 230, 230);
    }
    platform::DrawText(s, line.x, line.y, kPrologueLines[i]);
  }
}

}  // namespace

void PrologueScreen(Game& g, float& screen_timer) {
  FrameState& f = g.frame;
  // The timer holds whole values: with the frame loop's +1 it advances
  // three ticks every two frames.
  if (static_cast<long>(screen_timer) % 3 == 1) screen_timer += 1;
  // After the reset to 1 at kRestartTick, the frame loop's +1 gives 2, and this floor lifts it to
  // 10 on the next frame.
  if (screen_timer < 10) screen_timer = 10;

  if (!KeysLocked(g)) {
    const long t = static_cast<long>(screen_timer);
    if (t >= kRestartTick) {
      screen_timer = 1;
    } else if (t >= kLogoTick) {
      if (AnyPressed(g, {'A', 'S', 'X', 'Z'})) f.GameMode = ModeTitleStart;
    } else {
      // Before the logo, A, S or X moves the timer five ticks ahead each time it registers. Z goes
      // straight to the title and locks keys for the startup wait.
      if (AnyPressed(g, {'A', 'S', 'X'})) {
        screen_timer += 5;
      } else if (Pressed(g, 'Z')) {
        LockKeys(g, KeyWaitMultiplier::Startup);
        f.GameMode = ModeTitleStart;
      }
    }
  }

  // Keys and the timer are handled before this, so the screen advances even without a back buffer.
  if (!g.display.BackBuffer) return;
  DisplayState& d = g.display;
  ClearSurface(d.BackBuffer, d.ClearColor);
  platform::Surface& s = *d.BackBuffer;
  s.fore_color = s.fill_color = platform::Rgb(0, 0, 171);
  const long t = static_cast<long>(screen_timer);
  if (t < kPage2Tick) {
    platform::DrawBox(s, 42, 14, 279, 224);
    DrawLines(s, 0, kFirstLineOfPage2, t);
  } else if (t < kLogoTick) {
    platform::DrawBox(s, 42, 14, 279, 224);
    DrawLines(s, kFirstLineOfPage2, kLineLayout.size(), t);
  } else {
    s.fore_color = s.fill_color = platform::Rgb(0, 0, 0);
    platform::DrawBox(s, 42, 14, 279, 224);
    BltFastClipped(d.BackBuffer, 65, 14, 190, 140, d.SystemSheet, 5, 0, 0);
    s.fore_color = platform::Rgb(230, 230, 230);
    // The prompt blinks: it is shown on 15 of every 20 frames.
    if (f.FrameCycle % 20 < 15) platform::DrawText(s, 105, 160, "PUSH ANY KEY");
  }
}

}  // namespace qrzt
