// The game's one source of random numbers: the old run time's generator, a
// 24-bit linear congruential generator, x := (x * 1140671485 + 12820163)
// mod 2^24, giving x / 2^24 in [0, 1) as a single-precision number.
//
// Nobody multiplies a raw draw by hand: every draw goes through the forms
// below, so that the same seed takes the same course whichever procedure
// draws.
//
// Precision. The run time evaluates Rnd x k on the floating-point stack, in
// more than single precision, and Int() floors that exact product. A 24-bit
// draw times a factor below 2^29 is exact in double precision, so the double
// product is the run time's own. Rounding the product to single precision
// first would round it up across a whole number on some states (37 of the
// 2^24 states at k = 100), so RandomBelow and RandomTimes take the double
// product. Only where a procedure holds the product in a single-precision
// variable (r = Rnd x 100 held as Single, then compared) is the product
// rounded to single precision: RandomSingle.
#pragma once

#include <cmath>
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

// Int(Rnd x n): a whole number from 0 to n - 1 (0 when n is 0).
inline int32_t RandomBelow(Random& r, int32_t n) {
  return static_cast<int32_t>(std::floor(static_cast<double>(r.Next()) * n));
}

// Rnd x k as a real, before any conversion the caller applies (RoundEven,
// Int, a comparison).
inline double RandomTimes(Random& r, double k) { return static_cast<double>(r.Next()) * k; }

// Rnd x k held in a single-precision variable.
inline float RandomSingle(Random& r, double k) { return static_cast<float>(static_cast<double>(r.Next()) * k); }

}  // namespace qrzt
