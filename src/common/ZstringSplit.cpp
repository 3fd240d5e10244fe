/*
 * Wraps a text in a font element by plain joining, and cuts seconds by 3600 and 60 into parts
 * padded to two digits.
 */
#include "common/ZstringSplit.h"

namespace {

std::string twoDigits(uint32_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

std::string ZstringSplit::getColorHtmlText(const std::string& text, const std::string& color) {
  return "<font color = " + color + ">" + text + "</font>";
}

std::string ZstringSplit::getTimeFormat(uint32_t seconds) {
  return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}
