// The closing narration, a line at a time, and the chapter-end screen.
#include <algorithm>
#include <array>
#include <string_view>

#include "events/screen_effects_families.h"
#include "events/script_text.h"

namespace qrzt::fx {

namespace {

// The sixteen narration lines N1..N16; each page state shows up to three.
constexpr std::array<std::string_view, 16> kNarration{
    "光は戻った",                       // N1
    "大地は静かに息を吹き返した",       // N2
    "人々は歌い",                       // N3
    "失われた名をひとつずつ呼んだ...",  // N4
    "風が遠い海をわたる",               // N5
    "四人はそれぞれの道を歩きだした",   // N6
    "けれど物語はまだ終わらない",       // N7
    "遠い空で何かが目を覚ます",         // N8
    "鐘の音がする",                     // N9
    "古い約束が彼らを呼んだ",           // N10
    "ふたたび集う、その日まで",         // N11
    "しばしの別れだ",                   // N12
    "新しい扉はもうすぐそこにある",     // N13
    "そして、旅はつづく",               // N14
    "まだ見ぬ世界へと",                 // N15
    "新たな仲間とともに",               // N16
};
// The page layout relies on these lengths. Rows start at x 50 and the view
// ends at x 280, so a row is at most 229 pixels wide in the field's font:
// a line of 17 characters holds some half-width ones.
constexpr std::array<size_t, 16> kNarrationLengths{5, 13, 5, 17, 9, 15, 13, 12, 6, 11, 12, 7, 14, 9, 8, 9};
constexpr bool LengthsHold() {
  for (size_t i = 0; i < kNarration.size(); ++i) {
    if (CharCount(kNarration[i]) != kNarrationLengths[i]) return false;
  }
  return true;
}
static_assert(LengthsHold(), "a narration line has the wrong length");

// Rows 0..2 of each page state, effects 5..22, as line numbers 1..16 (0
// empty).
constexpr int8_t kPages[18][3] = {
    {1, 0, 0},  {1, 2, 0},  {3, 0, 0},  {3, 4, 0},   {3, 4, 5},  {6, 0, 0},   {7, 0, 0},    {7, 8, 0}, {9, 0, 0},
    {10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {12, 13, 0}, {14, 0, 0}, {14, 15, 0}, {14, 15, 16}, {0, 0, 0}, {0, 0, 0},
};

}  // namespace

int32_t Narration(Game& g, int16_t effect, int32_t f) {
  const int8_t* rows = kPages[effect - FxNarration];
  // White text over a black copy one pixel down and right. Rows 3 to 6 of
  // the text table stay empty.
  for (const auto& [colour, shift] : {std::pair{kBlack, 1}, std::pair{kWhite, 0}}) {
    Fore(g, colour);
    for (int i = 0; i < 3; ++i) {
      if (rows[i] != 0) Text(g, 50 + shift, 40 + 20 * i + shift, kNarration[static_cast<size_t>(rows[i] - 1)]);
    }
  }
  return f;
}

int32_t ToBeContinued(Game& g, int16_t, int32_t f) {
  // The view goes black from the top down, 2 pixels a frame.
  Solid(g);
  Paint(g, kBlack);
  Box(g, 40, 12, 480, std::min(2 * f, int32_t{240}) + 12);
  if (f > 150) {
    // The two lines, uncovered a pixel row a frame by a black box whose top
    // edge moves down.
    Fore(g, kWhite);
    Text(g, 100, 100, "TO BE CONTINUED");
    Text(g, 100, 130, " FIRST EPISODE ...");
    Solid(g);
    Paint(g, kBlack);
    Box(g, 12, Clamp(f - 150, 0, 240), 480, 240);
  }
  return f == 500 ? 0 : f;
}

}  // namespace qrzt::fx
