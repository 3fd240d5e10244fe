// A strict parser of the client's rich-text markup (see richtext_p.h for the subset).

#include "runtime/richtext_p.h"

#include <cctype>
#include <charconv>

namespace rt::detail {

namespace {

// Works byte by byte. The cast matters because tolower on a negative char is undefined, and bytes
// of multi-byte UTF-8 characters can be negative.
std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Does no checking of its own: the caller must pass a code point up to 0x10FFFF that is not a
// surrogate. Example: 0xA0 takes the two-byte branch and gives C2 A0, the same bytes entity()
// writes for nbsp.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::optional<Color> parseColor(std::string_view v) {
  if (v.size() < 2 || v[0] != '#') return std::nullopt;
  v.remove_prefix(1);
  // Checking every digit first means from_chars below consumes the whole value, so its result
  // needs no test.
  for (char c : v)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  unsigned value = 0;
  if (v.size() == 6) {
    std::from_chars(v.data(), v.data() + 6, value, 16);
    return Color(value);
  }
  if (v.size() == 3) {
    std::from_chars(v.data(), v.data() + 3, value, 16);
    unsigned r = (value >> 8) & 0xF, g = (value >> 4) & 0xF, b = value & 0xF;
    // Multiplying by 17 repeats a hex digit (0xF becomes 0xFF), so #F80 gives the same colour as
    // #FF8800.
    return Color((r * 17) << 16 | (g * 17) << 8 | (b * 17));
  }
  return std::nullopt;
}

// The complete style in force inside one open element, not just what that element changed. Closing
// an element therefore only has to pop its entry to restore the outer style.
struct Style {
  std::optional<Color> color;
  std::optional<double> size;
  double sizeDelta = 0;
  bool bold = false, italic = false, underline = false;
  std::optional<TextAlign> align;
  std::string tag;
};

struct Attr {
  std::string name, value;
};

// A single pass over the source: i_ is the read position, stack_ the open elements, paras_ the
// result. Meant for one run() per object. When run() returns false, paras_ may hold a partial
// result and must not be used.
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  bool run() {
    // The base entry has an empty tag, so no closing tag can match it. It gives text outside all
    // elements a style, and a stack of exactly one at the end means everything was closed.
    stack_.push_back(Style{});
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '<') {
        if (!tag()) return false;
      } else if (c == '&') {
        entity();
      } else if (c == '\r' || c == '\n') {
        if (c == '\r' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') ++i_;
        ++i_;
        lineBreak();
      } else {
        size_t j = i_;
        while (j < s_.size() && s_[j] != '<' && s_[j] != '&' && s_[j] != '\r' && s_[j] != '\n') ++j;
        text(s_.substr(i_, j - i_));
        i_ = j;
      }
    }
    if (stack_.size() != 1) return false;  // an element left open
    if (paras_.empty()) paras_.push_back({});
    return true;
  }

  std::vector<TextPara> paras_;

 private:
  // Alignment is fixed here, from the innermost style at the moment the paragraph is created.
  void newPara() { paras_.push_back({stack_.back().align, {}}); }

  // Opens a paragraph only when there is text to put in it, then extends the last run if the style
  // is unchanged. So "a&amp;b" arrives in three calls but ends as one run.
  void text(std::string_view t) {
    if (t.empty()) return;
    if (pendingPara_ || paras_.empty()) {
      newPara();
      pendingPara_ = false;
    }
    const Style& st = stack_.back();
    auto& runs = paras_.back().runs;
    if (!runs.empty()) {
      auto& last = runs.back();
      if (last.color == st.color && last.size == st.size && last.sizeDelta == st.sizeDelta && last.bold == st.bold &&
          last.italic == st.italic && last.underline == st.underline) {
        last.text += t;
        return;
      }
    }
    runs.push_back({std::string(t), st.color, st.size, st.sizeDelta, st.bold, st.italic, st.underline});
  }

  // A break before any text first adds an empty paragraph, so "<br>x" keeps its blank first line.
  // The break also uses up a pending boundary: "<p>a</p><br>b" gives two paragraphs, not three.
  void lineBreak() {
    if (paras_.empty()) newPara();
    pendingPara_ = false;
    newPara();
  }

  void entity() {
    // Entities are short: look no further than a dozen characters, so a text of many bare
    // ampersands stays linear.
    size_t semi = s_.substr(i_, 12).find(';');
    // The search ran on a substring, so the hit is shifted back to a position in s_.
    if (semi != std::string_view::npos) semi += i_;
    if (semi != std::string_view::npos) {
      std::string name = lower(s_.substr(i_ + 1, semi - i_ - 1));
      std::string out;
      if (name == "lt") out = "<";
      else if (name == "gt") out = ">";
      else if (name == "amp") out = "&";
      else if (name == "quot") out = "\"";
      else if (name == "apos") out = "'";
      else if (name == "nbsp") out = "\xC2\xA0";
      else if (name.size() > 1 && name[0] == '#') {
        uint32_t cp = 0;
        bool hex = name[1] == 'x';
        std::string_view digits = std::string_view(name).substr(hex ? 2 : 1);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // The number must use all the digits and be an encodable code point. Otherwise out stays
        // empty and the ampersand is kept literally.
        if (ec == std::errc() && p == digits.data() + digits.size() && !digits.empty() && cp > 0 && cp <= 0x10FFFF &&
            !(cp >= 0xD800 && cp <= 0xDFFF))
          appendUtf8(out, cp);
      }
      if (!out.empty()) {
        // The decoded character goes straight to text() and is not scanned again, so "&amp;lt;"
        // shows as "&lt;" and a decoded "<" never opens a tag.
        text(out);
        i_ = semi + 1;
        return;
      }
    }
    // Not an entity we know: the ampersand stands as written.
    text("&");
    ++i_;
  }

  static bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
  void skipSpace() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }

  // Reads one whole tag and applies it. Any false ends the parse, so even a bare "<" followed by a
  // blank, as in "a < b", makes the whole text plain.
  bool tag() {
    ++i_;  // '<'
    bool closing = false;
    if (i_ < s_.size() && s_[i_] == '/') {
      closing = true;
      ++i_;
    }
    size_t start = i_;
    while (i_ < s_.size() && isNameChar(s_[i_])) ++i_;
    std::string name = lower(s_.substr(start, i_ - start));
    if (name.empty()) return false;
    std::vector<Attr> attrs;
    bool selfClosing = false;
    for (;;) {
      skipSpace();
      if (i_ >= s_.size()) return false;
      char c = s_[i_];
      if (c == '>') {
        ++i_;
        break;
      }
      if (c == '/') {
        ++i_;
        skipSpace();
        if (i_ >= s_.size() || s_[i_] != '>') return false;
        ++i_;
        selfClosing = true;
        break;
      }
      if (closing) return false;
      size_t a = i_;
      while (i_ < s_.size() && isNameChar(s_[i_])) ++i_;
      if (a == i_) return false;
      Attr at{lower(s_.substr(a, i_ - a)), {}};
      skipSpace();
      if (i_ >= s_.size() || s_[i_] != '=') return false;
      ++i_;
      skipSpace();
      if (i_ >= s_.size()) return false;
      char q = s_[i_];
      if (q == '"' || q == '\'') {
        // Only the same kind of quote ends the value, so it may contain ">" or the other quote.
        size_t end = s_.find(q, i_ + 1);
        if (end == std::string_view::npos) return false;
        at.value = std::string(s_.substr(i_ + 1, end - i_ - 1));
        i_ = end + 1;
      } else {
        size_t v = i_;
        while (i_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[i_])) && s_[i_] != '>' && s_[i_] != '/')
          ++i_;
        if (v == i_) return false;
        at.value = std::string(s_.substr(v, i_ - v));
      }
      attrs.push_back(std::move(at));
    }
    // Handled before the stack is touched, since a break has no content and is never left open.
    if (name == "br") {
      if (closing || !attrs.empty()) return false;
      lineBreak();
      return true;
    }
    if (name != "font" && name != "b" && name != "i" && name != "u" && name != "p") return false;
    if (closing) {
      // Elements must close in reverse order of opening: "<b><i>x</b></i>" is rejected at "</b>".
      if (stack_.size() < 2 || stack_.back().tag != name) return false;
      stack_.pop_back();
      // Only marks the boundary. Adjacent "</p><p>" then makes one split rather than two, and a
      // final "</p>" leaves no empty paragraph behind.
      if (name == "p") pendingPara_ = true;
      return true;
    }
    if (selfClosing) return false;
    Style st = stack_.back();
    st.tag = name;
    if (name == "b") st.bold = true;
    if (name == "i") st.italic = true;
    if (name == "u") st.underline = true;
    if ((name == "b" || name == "i" || name == "u") && !attrs.empty()) return false;
    if (name == "p") {
      for (const auto& a : attrs) {
        if (a.name != "align") return false;
        std::string v = lower(a.value);
        if (v == "left") st.align = TextAlign::Left;
        else if (v == "center") st.align = TextAlign::Center;
        else if (v == "right") st.align = TextAlign::Right;
        else return false;
      }
      if (!paras_.empty()) pendingPara_ = true;
    }
    if (name == "font") {
      for (const auto& a : attrs) {
        if (a.name == "color") {
          auto c = parseColor(a.value);
          if (!c) return false;
          st.color = c;
        } else if (a.name == "size") {
          std::string_view v = a.value;
          bool rel = !v.empty() && (v[0] == '+' || v[0] == '-');
          bool neg = !v.empty() && v[0] == '-';
          // from_chars does not accept a leading "+", so the sign is removed here and applied
          // through neg.
          if (rel) v.remove_prefix(1);
          int n = 0;
          auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
          if (ec != std::errc() || p != v.data() + v.size() || v.empty() || n > 500) return false;
          if (rel) {
            double d = neg ? -n : n;
            // With an absolute size in force the step applies at once, never going below 1: 12
            // with "-20" gives 1. Without one, steps add up through nesting, so "+2" inside "+3"
            // gives a delta of 5.
            if (st.size) st.size = std::max(1.0, *st.size + d);
            else st.sizeDelta += d;
          } else {
            if (n < 1) return false;
            st.size = double(n);
            // An absolute size discards steps inherited from outer elements.
            st.sizeDelta = 0;
          }
        } else if (a.name == "face") {
          // The family is pinned so that layout does not depend on the machine; the face is ignored.
        } else {
          return false;
        }
      }
    }
    stack_.push_back(std::move(st));
    return true;
  }

  // A view, not a copy: the source text must outlive the parser.
  std::string_view s_;
  size_t i_ = 0;
  std::vector<Style> stack_;
  // A paragraph boundary was passed but no paragraph made for it yet; the next text or line break
  // settles it.
  bool pendingPara_ = false;
};

std::string joinPlain(const std::vector<TextPara>& paras) {
  std::string out;
  for (size_t i = 0; i < paras.size(); ++i) {
    if (i) out += '\n';
    for (const auto& r : paras[i].runs) out += r.text;
  }
  return out;
}

}  // namespace

// Starts with one paragraph, so empty text still yields one, without runs. A trailing break yields
// a final empty paragraph: "a\n" gives two.
std::vector<TextPara> plainParas(std::string_view text) {
  std::vector<TextPara> out(1);
  size_t i = 0;
  while (i <= text.size()) {
    size_t j = i;
    while (j < text.size() && text[j] != '\n' && text[j] != '\r') ++j;
    if (j > i) out.back().runs.push_back({std::string(text.substr(i, j - i))});
    if (j >= text.size()) break;
    if (text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n') ++j;
    out.push_back({});
    i = j + 1;
  }
  return out;
}

// On failure the partial parse is dropped and the source is split as it stands, tags included. The
// plain text is built from the paragraphs in both cases, so "\r\n" and "\r" come out as "\n".
RichText parseRichText(std::string_view html) {
  RichText r;
  Parser p(html);
  if (p.run()) {
    r.ok = true;
    r.paras = std::move(p.paras_);
  } else {
    r.paras = plainParas(html);
  }
  r.plain = joinPlain(r.paras);
  return r;
}

}  // namespace rt::detail
