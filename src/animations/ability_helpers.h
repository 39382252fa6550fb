// The frame of an attack-animation effect as its drawing functions see it,
// and small drawing pieces the effect families share.
//
// The frame counter is read live: a step after an end reads 0 (so a test
// "at frame 60" after it is skipped), and a step after a shift reads the
// shifted value. Only 0 left in the counter when the call returns ends the
// animation.
#pragma once

#include <cstdint>

#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {

class EffectFrame {
 public:
  EffectFrame(Game& game, int32_t id, int32_t target, int32_t& frame)
      : g(game), id(id), target(target), frame_(frame) {}

  Game& g;
  const int32_t id;
  const int32_t target;  // T: 0-3 party members, 4-11 enemies

  int32_t f() const { return frame_; }
  bool At(int32_t k) const { return frame_ == k; }
  bool Between(int32_t a, int32_t b) const { return frame_ >= a && frame_ <= b; }
  void End() { frame_ = 0; }
  void EndAt(int32_t k) {
    if (frame_ == k) frame_ = 0;
  }
  void EndFrom(int32_t k) {
    if (frame_ >= k) frame_ = 0;
  }
  bool TargetIsMember() const { return target < 4; }
  int32_t Actor() const;

  void Sound(int32_t n) const;
  void SoundAt(int32_t k, int32_t n) const {
    if (At(k)) Sound(n);
  }

  // Lowers the counter by k for a sub-sequence and raises it again when the
  // scope closes; a sub-sequence that ended leaves exactly k behind.
  class Shift {
   public:
    Shift(EffectFrame& e, int32_t k) : e_(e), k_(k) { e_.frame_ -= k_; }
    ~Shift() { e_.frame_ += k_; }
    Shift(const Shift&) = delete;
    Shift& operator=(const Shift&) = delete;

   private:
    EffectFrame& e_;
    int32_t k_;
  };

 private:
  int32_t& frame_;
};

// A colour from computed components: each rounded to the nearest whole
// number, halves to even, and held within 0..255.
platform::RgbColor EffectColour(double r, double g, double b);

// The back buffer's fore colour and fill style (outline or solid).
void SetFore(Game& g, platform::RgbColor c);
void SetOutline(Game& g);
void SetSolidFill(Game& g);
// A line and a circle in the fore colour; coordinates computed as reals are
// rounded halves to even.
void EffectLine(Game& g, double x1, double y1, double x2, double y2);
void EffectCircle(Game& g, double x, double y, double radius);

// A keyed stretch of a sheet's (sx, sy, sw, sh) onto (dx, dy, dw, dh); drawn
// only when the destination lies wholly on the screen.
void StretchCell(Game& g, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                 int32_t dx, int32_t dy, int32_t dw, int32_t dh);
// A keyed w x h cell of a sheet at (x, y), clipped to the screen.
void BlitCell(Game& g, const platform::SurfaceRef& sheet, int32_t sx, int32_t sy, int32_t w, int32_t h,
              double x, double y);

// Draws fighter s again over the effect, in the pose it was last drawn
// with; nothing for a fighter off the battlefield.
void RedrawFighter(Game& g, int32_t s);

// Clears the animations' shared work table.
void ClearAnimWork(Game& g);

// A fighter's box as the animations read it.
int32_t FX(const Game& g, int32_t s);
int32_t FY(const Game& g, int32_t s);
int32_t FW(const Game& g, int32_t s);
int32_t FH(const Game& g, int32_t s);
int32_t FCX(const Game& g, int32_t s);  // X + W \ 2
int32_t FCY(const Game& g, int32_t s);  // Y + H \ 2

}  // namespace qrzt
