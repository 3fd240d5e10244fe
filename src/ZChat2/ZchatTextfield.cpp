#include "ZChat2/ZchatTextfield.h"

#include <regex>

#include "ZMsg2/Zmsg2Text.h"
#include "common/ZArtwork.h"
#include "runtime/artwork.h"

namespace {

// The text with every line break (also Unicode's line and paragraph separators) made a space.
std::string oneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      out += ' ';
    } else if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
               (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
      out += ' ';
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// The markup with every break element made a space, so a line keeps its colours on one line.
std::string withoutBreaks(const std::string& html) {
  static const std::regex breakTag(R"(<\s*br\s*/?\s*>)", std::regex::icase);
  return std::regex_replace(oneLine(html), breakTag, " ");
}

}  // namespace

ZchatTextfield::ZchatTextfield() : _view(ZArtwork::build(SYMBOL)) {
  _chatText = &rt::child<rt::TextField>(*_view, "chatText");
  _view->mouseChildren = false;
  _view->setX(LINE_X);
}

void ZchatTextfield::setText(const std::string& html) { showChatLine(*_chatText, html, MAX_LINE_WIDTH); }

double ZchatTextfield::height() const { return _chatText->y() + _chatText->height(); }

void ZchatTextfield::showChatLine(rt::TextField& field, const std::string& html, double maxWidth) {
  field.setWordWrap(false);
  field.setAutoSize(rt::AutoSize::Left);
  Zmsg2Text::show(field, withoutBreaks(html));
  // Anything else that still breaks the line (a paragraph, say) leaves its plain text on one line.
  if (field.numLines() > 1) field.setText(oneLine(field.plainText()));
  if (field.width() > maxWidth) {
    const double h = field.boxHeight();
    field.setAutoSize(rt::AutoSize::None);
    field.setSize(maxWidth, h);
  }
}
