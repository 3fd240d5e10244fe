#pragma once
// Private to the runtime: the client's rich-text markup, parsed into styled runs.
//
// The accepted subset: <font color="#RRGGBB" size="N|+N|-N" face="..."> (colours as #RRGGBB or
// #RGB, in double or single quotes, blanks allowed around "="), <b>, <i>, <u>, <br> (also <br/>),
// <p align="left|center|right">, the entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#N; &#xN;,
// and line breaks in the text. Tag and attribute names are case-insensitive. Anything else (an
// unknown tag or attribute, a bad value, an unclosed or unbalanced tag) makes the whole text
// plain. Nothing in a text can fetch, link or run anything: it never reaches an HTML engine.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.h"

namespace rt::detail {

struct TextRun {
  std::string text{};
  std::optional<Color> color{};
  std::optional<double> size{};  // absolute pixel size
  double sizeDelta = 0;          // relative to the field's size when size is unset
  bool bold = false, italic = false, underline = false;
};

struct TextPara {
  std::optional<TextAlign> align;
  std::vector<TextRun> runs;
};

struct RichText {
  bool ok = false;              // false: malformed, show the source as plain text
  std::vector<TextPara> paras;  // at least one when ok
  std::string plain;            // the text without markup, paragraphs joined by "\n"
};

RichText parseRichText(std::string_view html);

/// Plain text as paragraphs (split at line breaks), in one unstyled run each.
std::vector<TextPara> plainParas(std::string_view text);

}  // namespace rt::detail
