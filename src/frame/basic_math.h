// The old run time's arithmetic, which the game's results depend on:
// integer division and remainder truncating toward zero (Mod takes the sign
// of the dividend), Int (floor), Fix (toward zero), CInt/CLng rounding half
// to even, and 16-bit wrap-around where a value is stored in an Integer.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace qrzt {

// Integer division "\" : truncates toward zero.
constexpr int32_t IDiv(int32_t a, int32_t b) { return a / b; }
// "Mod": the remainder has the sign of the dividend.
constexpr int32_t Mod(int32_t a, int32_t b) { return a % b; }

// Int(x): the largest whole number not above x.
inline double Int(double x) { return std::floor(x); }
// Fix(x): x with its fraction cut off.
inline double Fix(double x) { return std::trunc(x); }

// CInt / CLng: nearest whole number, halves to the even neighbour.
inline int32_t RoundHalfEven(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// "\" on reals: both operands are rounded half to even, then the quotient
// is truncated toward zero (7.6 \ 2 = 4, 5 \ 1.5 = 2). A divisor that
// rounds to 0 gives 0.
inline int64_t IDivRound(double a, double b) {
  const auto d = static_cast<int64_t>(std::nearbyint(b));
  return d == 0 ? 0 : static_cast<int64_t>(std::nearbyint(a)) / d;
}

// CLng into a 32-bit table: rounds half to even and holds the result to
// the table's range.
inline int32_t RoundHalfEvenClamped(double x) {
  const double r = std::nearbyint(x);
  if (!(r >= -2147483648.0)) return INT32_MIN;  // also NaN
  if (r > 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(r);
}

// A value stored into a 16-bit Integer wraps as the two's-complement low
// 16 bits.
constexpr int16_t Wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

// Clamp a value to [lo, hi].
constexpr int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// a + b held to [lo, hi] (by default the 32-bit range): a counter that
// stops at its end instead of wrapping.
constexpr int32_t AddSaturated(int32_t a, int64_t b, int64_t lo = INT32_MIN, int64_t hi = INT32_MAX) {
  const int64_t v = int64_t{a} + b;
  return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// Str(n): a leading blank for a non-negative number, "-" otherwise.
inline std::string Str(int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Right(s, n) on a narrow text.
inline std::string Right(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

}  // namespace qrzt
