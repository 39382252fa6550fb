#include "animations/bolt_path.h"

#include <array>

#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr size_t kMostSegments = 11;
constexpr int32_t kSecondShade = 192;

// A code's segment: its cell of the first shade, its corner from the pen
// and the pen's move.
struct Segment {
  int16_t code, sx, sy, dx, dy, mx, my;
};
constexpr std::array<Segment, 12> kSegments = {{
    {1, 414, 126, -30, -5, -30, 20},     // rising diagonal
    {2, 414, 96, -15, 0, 0, 30},         // vertical
    {3, 384, 126, 0, -5, 30, 20},        // falling diagonal
    {4, 384, 96, -30, -15, -30, 0},      // horizontal
    {6, 384, 96, 0, -15, 30, 0},         // horizontal
    {7, 384, 126, -30, -25, -30, -20},   // falling diagonal
    {8, 414, 96, -15, -30, 0, -30},      // vertical
    {9, 414, 126, 0, -25, 30, -20},      // rising diagonal
    {11, 444, 96, -25, 0, -22, 30},      // steep rising
    {13, 444, 126, -5, 0, 15, 30},       // steep falling
    {17, 444, 126, -20, -30, -15, -30},  // steep falling
    {19, 444, 96, -5, -30, 22, -30},     // steep rising
}};

const Segment* SegmentOf(int16_t code) {
  for (const Segment& s : kSegments)
    if (s.code == code) return &s;
  return nullptr;
}

}  // namespace

void DrawBoltPath(Game& g, double x, double y, double shade, std::span<const int16_t> codes) {
  int32_t px = Wrap16(RoundHalfEven(x)), py = Wrap16(RoundHalfEven(y));
  const int32_t offset = shade == 0 ? 0 : kSecondShade;
  DisplayState& d = g.display;
  for (size_t i = 0; i < codes.size() && i < kMostSegments; ++i) {
    if (codes[i] == 0) return;
    const Segment* s = SegmentOf(codes[i]);
    if (s == nullptr) continue;
    BltStretch(d.BackBuffer, px + s->dx, py + s->dy, 30, 30, d.EffectSheets[1], s->sx, s->sy + offset, 30, 30, 1);
    px = Wrap16(px + s->mx);
    py = Wrap16(py + s->my);
  }
}

}  // namespace qrzt
