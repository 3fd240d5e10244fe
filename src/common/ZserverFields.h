#pragma once
// Reading server fields: numbers are decimal text, and a value that is missing or is no number of the field's
// type reads as 0; a missing text reads as empty.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zfield {

/// A decimal number of type T, 0 when the text is empty, is no such number or does not fit.
template <class T>
[[nodiscard]] T toNumber(std::string_view s) {
  T value = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, value);
  return (ec == std::errc() && p == end) ? value : T{0};
}

/// Value i of a list as a number of type T (0 when it is missing).
template <class T>
[[nodiscard]] T numberAt(const std::vector<std::string>& values, std::size_t i) {
  return i < values.size() ? toNumber<T>(values[i]) : T{0};
}

/// Value i of a list as text (empty when it is missing).
[[nodiscard]] inline std::string textAt(const std::vector<std::string>& values, std::size_t i) {
  return i < values.size() ? values[i] : std::string();
}

/// Splits a text at every separator; an empty text gives one empty value.
[[nodiscard]] inline std::vector<std::string> split(std::string_view text, std::string_view sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, at - start));
    start = at + sep.size();
  }
}

}  // namespace zfield
