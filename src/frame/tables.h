// Fixed-bound tables as the game keeps them: lower bound 0, tables of two
// and three dimensions stored with the first index running fastest (element
// (r, c) at r + Rows * c), which is also the order data and save files hold
// them in. The macros at the end name columns and slots inside a table's
// struct.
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

// A three-dimensional table, first index fastest: element (a, b, c) at
// a + A b + A B c.
template <typename T, int A, int B, int C>
struct Table3 {
  static constexpr size_t Size = static_cast<size_t>(A) * B * C;
  std::array<T, Size> data{};

  static constexpr bool InBounds(long a, long b, long c) {
    return a >= 0 && a < A && b >= 0 && b < B && c >= 0 && c < C;
  }
  static constexpr size_t Index(int a, int b, int c) {
    return static_cast<size_t>(a) + static_cast<size_t>(A) * b + static_cast<size_t>(A) * B * c;
  }
  T& operator()(int a, int b, int c) {
    assert(InBounds(a, b, c));
    return data[Index(a, b, c)];
  }
  const T& operator()(int a, int b, int c) const {
    assert(InBounds(a, b, c));
    return data[Index(a, b, c)];
  }
  // The element, or a zero value for indexes outside the table.
  T Get(long a, long b, long c) const {
    return InBounds(a, b, c) ? data[Index(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c))] : T{};
  }
  void Fill(const T& v) { data.fill(v); }
};

}  // namespace qrzt

// Inside a struct derived from a Table2 of element type T:
// a named column: Name(r) is the element of row r, NameOr0(r) the checked
// read for a row taken from data (0 or an empty value outside the table),
// NameColumn the column number.
#define QRZT_COLUMN(T, name, col)                        \
  static constexpr int name##Column = col;               \
  T& name(int r) { return (*this)(r, col); }             \
  const T& name(int r) const { return (*this)(r, col); } \
  T name##Or0(long r) const { return this->Get(r, col); }

// A group of columns: Name(r, k) is column first + k.
#define QRZT_COLUMN_GROUP(T, name, first)                             \
  static constexpr int name##First = first;                           \
  T& name(int r, int k) { return (*this)(r, first + k); }             \
  const T& name(int r, int k) const { return (*this)(r, first + k); } \
  T name##Or0(long r, long k) const { return this->Get(r, first + k); }

// Inside a struct derived from a Table1 of element type T: a named slot,
// Name() the element and NameIndex its index.
#define QRZT_SLOT(T, name, index)                           \
  static constexpr int name##Index = index;                 \
  T& name() { return (*this)[static_cast<size_t>(index)]; } \
  const T& name() const { return (*this)[static_cast<size_t>(index)]; }
