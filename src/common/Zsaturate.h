#pragma once
// Arithmetic on numbers that come from the server or the tables: any value of the field's type may arrive, so
// sums, differences and products are taken to the nearest value the type holds instead of overflowing, and a
// real number is converted to an integer type the same way (a value that is no number gives 0).

#include <cmath>
#include <concepts>
#include <limits>

namespace zsat {

/// a + b, held at the limits of T.
template <std::integral T>
[[nodiscard]] constexpr T add(T a, T b) {
  T out{};
  if (!__builtin_add_overflow(a, b, &out)) return out;
  if constexpr (std::is_signed_v<T>) return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  return std::numeric_limits<T>::max();
}

/// a - b, held at the limits of T.
template <std::integral T>
[[nodiscard]] constexpr T sub(T a, T b) {
  T out{};
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  if constexpr (std::is_signed_v<T>) return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  return std::numeric_limits<T>::min();
}

/// a * b, held at the limits of T.
template <std::integral T>
[[nodiscard]] constexpr T mul(T a, T b) {
  T out{};
  if (!__builtin_mul_overflow(a, b, &out)) return out;
  if constexpr (std::is_signed_v<T>)
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  return std::numeric_limits<T>::max();
}

/// A real number cut toward zero and held at the limits of T; 0 for NaN.
template <std::integral T>
[[nodiscard]] T toInt(double v) {
  if (std::isnan(v)) return 0;
  // The limits as doubles: max() of a 64-bit type rounds up to 2^63 (or 2^64), itself out of range.
  constexpr double lo = double(std::numeric_limits<T>::min());
  constexpr double hi = double(std::numeric_limits<T>::max());
  if (v <= lo) return std::numeric_limits<T>::min();
  if (v >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(std::trunc(v));
}

}  // namespace zsat
