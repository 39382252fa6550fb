// The game's one source of random numbers: the old run time's generator, a
// 24-bit linear congruential generator, x := (x * 1140671485 + 12820163)
// mod 2^24, giving x / 2^24 in [0, 1) as a single-precision number.
#pragma once

#include <cstdint>

namespace qrzt {

class Random {
 public:
  static constexpr uint32_t kDefaultSeed = 0x50000;  // the run time's own start value

  explicit Random(uint32_t seed = kDefaultSeed) { Seed(seed); }
  void Seed(uint32_t seed) { x_ = seed & 0xFFFFFF; }
  uint32_t State() const { return x_; }

  // Rnd: the next number in [0, 1).
  float Next() {
    x_ = static_cast<uint32_t>((static_cast<uint64_t>(x_) * 1140671485u + 12820163u) & 0xFFFFFF);
    return static_cast<float>(x_) / 16777216.0f;
  }

 private:
  uint32_t x_ = kDefaultSeed;
};

}  // namespace qrzt
