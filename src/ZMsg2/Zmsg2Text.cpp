#include "ZMsg2/Zmsg2Text.h"

#include <algorithm>
#include <charconv>
#include <regex>

namespace {

// The start of a text of at most n characters, cut on a character boundary.
std::string utf8Prefix(const std::string& s, std::size_t n) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (chars == n) return s.substr(0, i) + "…";
      ++chars;
    }
  }
  return s;
}

}  // namespace

std::string Zmsg2Text::capFontSizes(const std::string& html) {
  // size = N, "N", 'N', +N or -N inside a font tag. Other attributes and tags are left for the runtime's parser,
  // which shows anything outside its subset as plain text.
  static const std::regex sizeAttr(R"((<\s*font\b[^>]*?\bsize\s*=\s*)(["']?)([+-]?)(\d+(?:\.\d*)?))",
                                   std::regex::icase);
  std::string out;
  auto last = html.cbegin();
  for (std::sregex_iterator it(html.begin(), html.end(), sizeAttr), end; it != end; ++it) {
    const auto& m = *it;
    out.append(last, m[0].first);
    const std::string sign = m[3].str();
    const std::string digits = m[4].str();
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (sign.empty()) value = std::min<double>(value, MAX_FONT_SIZE);
    if (sign == "+") value = std::min<double>(value, MAX_FONT_STEP);
    out += m[1].str() + m[2].str() + sign + std::to_string(int(value));
    last = m[0].second;
  }
  out.append(last, html.cend());
  return out;
}

void Zmsg2Text::show(rt::TextField& field, const std::string& html) {
  if (html.size() > MAX_HTML_BYTES) {
    // Read as markup first, so a long message loses its tags rather than showing them.
    field.setHtmlText(html);
    field.setText(utf8Prefix(field.plainText(), MAX_PLAIN_CHARS));
    return;
  }
  field.setHtmlText(capFontSizes(html));
}

std::size_t Zmsg2Text::utf16Length(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b & 0xC0) == 0x80) continue;
    n += b >= 0xF0 ? 2 : 1;
  }
  return n;
}
