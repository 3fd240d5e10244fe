#include "config/ZconfigLang.h"

#include <cmath>

std::string ZconfigLang::substitute(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      while (j < text.size() && j - i <= 3 && text[j] >= '0' && text[j] <= '9') {
        index = index * 10 + size_t(text[j] - '0');
        ++j;
      }
      if (j > i + 1 && j < text.size() && text[j] == '}' && index < values.size()) {
        out += values[index];
        i = j + 1;
        continue;
      }
    }
    out += text[i];
    ++i;
  }
  return out;
}

std::string ZconfigLang::toText(double v) {
  // Whole numbers are written without a fraction, as a count or an amount reads; others in their shortest form.
  if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}
