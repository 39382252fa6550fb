// What every attack-animation effect is handed for one frame: the effect id,
// the target slot, the live frame (written 0 to end the effect), the frame
// tests the effects are written in, the target's geometry, and the drawing,
// sound and random services.
//
// The frame counter is read live: a step after an end reads 0 (so a test
// "at frame 60" after it is skipped), and a step after a shift reads the
// shifted value. Only 0 left in the counter when the call returns ends the
// animation.
#pragma once

#include <cstdint>

#include "animations/hit_marks.h"

namespace qrzt {

struct Game;

class EffectContext {
 public:
  EffectContext(Game& game, int32_t effect, int32_t target_slot, int32_t& frame_ref)
      : g(game), id(effect), target(target_slot), frame_(frame_ref) {}

  Game& g;
  const int32_t id;
  const int32_t target;  // 0-3 party members, 4-11 enemies

  // The frame read live: after End() it is 0.
  int32_t F() const { return frame_; }
  bool At(int32_t k) const { return frame_ == k; }
  bool Between(int32_t a, int32_t b) const { return frame_ >= a && frame_ <= b; }
  void End() { frame_ = 0; }
  // Ends the effect when the frame is k (after the caller's drawing).
  void EndAt(int32_t k) {
    if (frame_ == k) frame_ = 0;
  }
  // Ends the effect on frame k and every later one.
  void EndFrom(int32_t k) {
    if (frame_ >= k) frame_ = 0;
  }
  bool Ended() const { return frame_ == 0; }
  // Raises the frame by k for the rest of the call (the next call starts
  // again from the counter).
  void Advance(int32_t k) { frame_ += k; }
  bool TargetIsMember() const { return target < 4; }

  int32_t Actor() const;
  // The target's box and centre (X + Width \ 2, Y + Height \ 2).
  int32_t X() const;
  int32_t Y() const;
  int32_t W() const;
  int32_t H() const;
  int32_t Cx() const { return X() + W() / 2; }
  int32_t Cy() const { return Y() + H() / 2; }
  // The target's foot line: the bottom of its box.
  int32_t Foot() const { return Y() + H(); }

  void Sound(int32_t n);
  void SoundAt(int32_t k, int32_t n) {
    if (frame_ == k) Sound(n);
  }
  // The same on channel 4, which plays beside the others.
  void Sound4(int32_t n);
  void Sound4At(int32_t k, int32_t n) {
    if (frame_ == k) Sound4(n);
  }
  // A whole number 0..n - 1 from the game's generator.
  int32_t Random(int32_t n);

  // Copies a cell of effect sheet 0 at its own size, or stretched to w x h,
  // with the sheet's colour key.
  void Cell(const SheetCell& c, int32_t x, int32_t y);
  void Stretch(const SheetCell& c, int32_t x, int32_t y, int32_t w, int32_t h);
  // The same at its own size, clipped to the screen.
  void Clipped(const SheetCell& c, int32_t x, int32_t y);

 private:
  friend class FrameShift;
  friend class SubSequence;
  int32_t& frame_;
};

// Raises the effect's frame numbering by k for the rest of a scope; an end
// written meanwhile stays an end.
class FrameShift {
 public:
  FrameShift(EffectContext& c, int32_t k) : c_(c), k_(k) { c_.frame_ += k_; }
  ~FrameShift() {
    if (c_.frame_ != 0) c_.frame_ -= k_;
  }
  FrameShift(const FrameShift&) = delete;
  FrameShift& operator=(const FrameShift&) = delete;

 private:
  EffectContext& c_;
  int32_t k_;
};

// Lowers the frame by k for a sub-sequence and raises it again when the
// scope closes: a sub-sequence that ended leaves exactly k behind, which is
// how the caller learns that it has finished.
class SubSequence {
 public:
  SubSequence(EffectContext& c, int32_t k) : c_(c), k_(k) { c_.frame_ -= k_; }
  ~SubSequence() { c_.frame_ += k_; }
  SubSequence(const SubSequence&) = delete;
  SubSequence& operator=(const SubSequence&) = delete;

 private:
  EffectContext& c_;
  int32_t k_;
};

}  // namespace qrzt
