#pragma once
// Text helpers: the coloured span of rich texts and the clock form of a duration.

#include <cstdint>
#include <string>

class ZstringSplit {
 public:
  ZstringSplit() = delete;

  /// The text in a font element of that colour. The colour is written unchanged, so the colours of
  /// ZconfigColor bring their own single quotes: "<font color = '#ff0000'>text</font>".
  [[nodiscard]] static std::string getColorHtmlText(const std::string& text, const std::string& color);

  /// Hours, minutes and seconds, each with at least two digits, joined by ":" (3725 gives "01:02:05"). Durations
  /// of 100 hours or more keep every digit of the hours ("100:00:00").
  [[nodiscard]] static std::string getTimeFormat(uint32_t seconds);
};
