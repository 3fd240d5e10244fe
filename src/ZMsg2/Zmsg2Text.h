#pragma once
// Showing text that other players wrote (mail, names). It goes through the runtime's safe rich-text subset, with
// every font size held to a ceiling, so a message cannot blow a row up or cover the screen; a very long one shows
// as the start of its plain text.

#include <cstddef>
#include <string>

#include "runtime/display.h"

class Zmsg2Text {
 public:
  Zmsg2Text() = delete;

  /// The largest absolute font size a message may ask for, in pixels.
  static constexpr int MAX_FONT_SIZE = 28;
  /// The largest step up ("+N") a message may ask for.
  static constexpr int MAX_FONT_STEP = 4;
  /// A message longer than this (bytes of markup) is shown as plain text, cut to MAX_PLAIN_CHARS characters.
  static constexpr std::size_t MAX_HTML_BYTES = 2000;
  static constexpr std::size_t MAX_PLAIN_CHARS = 300;

  /// The markup with each font element's size held to the ceiling; everything else unchanged.
  [[nodiscard]] static std::string capFontSizes(const std::string& html);
  /// Shows another player's text in the field: capped rich text, or a long text's start as plain text.
  static void show(rt::TextField& field, const std::string& html);

  /// The number of UTF-16 units of a UTF-8 text (a character beyond the basic plane counts two).
  [[nodiscard]] static std::size_t utf16Length(const std::string& text);
};
