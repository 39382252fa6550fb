// Fixed-bound tables as the game keeps them: lower bound 0, two-dimensional
// tables stored with the first index running fastest (element (r, c) at
// r + Rows * c), which is also the order data and save files hold them in.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace qrzt {

template <typename T, int R, int C>
struct Table2 {
  static constexpr int Rows = R;
  static constexpr int Cols = C;
  std::array<T, static_cast<size_t>(R) * C> data{};

  T& operator()(int r, int c) {
    assert(InBounds(r, c));
    return data[static_cast<size_t>(r) + static_cast<size_t>(R) * c];
  }
  const T& operator()(int r, int c) const {
    assert(InBounds(r, c));
    return data[static_cast<size_t>(r) + static_cast<size_t>(R) * c];
  }
  static constexpr bool InBounds(long r, long c) { return r >= 0 && r < R && c >= 0 && c < C; }
  // The element, or a zero value when an index taken from data is out of
  // range.
  T Get(long r, long c) const { return InBounds(r, c) ? (*this)(static_cast<int>(r), static_cast<int>(c)) : T{}; }
  void Fill(const T& v) { data.fill(v); }
};

// A one-dimensional table with a checked read for indexes taken from data.
template <typename T, int N>
struct Table1 : std::array<T, N> {
  static constexpr bool InBounds(long i) { return i >= 0 && i < N; }
  T Get(long i) const { return InBounds(i) ? (*this)[static_cast<size_t>(i)] : T{}; }
};

}  // namespace qrzt
