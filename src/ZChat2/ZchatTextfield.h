#pragma once
// One line of the world chat list, and the way every chat line is laid out.
//
// Chat lines are written by other players. They are shown through the safe rich-text subset with font sizes
// capped (Zmsg2Text, as the message screens show mail), and on one line only: line breaks become spaces, and a
// line whose markup still breaks it into several shows its plain text on one line instead, so a line can never
// grow over the list, the input or another screen. A line wider than its room is cut at the edge of its box, which also
// bounds the memory a long line takes.

#include <memory>
#include <string>

#include "runtime/display.h"

class ZchatTextfield {
 public:
  static constexpr const char* SYMBOL = "ZchatMsgTextOne";
  /// The x of a line on the chat screen.
  static constexpr double LINE_X = 58.9;
  /// The widest a line of the list is drawn: up to the stage's right edge.
  static constexpr double MAX_LINE_WIDTH = 640 - LINE_X;

  ZchatTextfield();
  ZchatTextfield(const ZchatTextfield&) = delete;
  ZchatTextfield& operator=(const ZchatTextfield&) = delete;

  /// Shows a line's rich text.
  void setText(const std::string& html);

  /// Shows a chat line in a field that sizes itself from its left edge: capped rich text on one line, cut at
  /// maxWidth.
  static void showChatLine(rt::TextField& field, const std::string& html, double maxWidth);

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::TextField& chatText() const { return *_chatText; }
  /// The line's height on the list.
  [[nodiscard]] double height() const;

 private:
  std::shared_ptr<rt::Container> _view;
  rt::TextField* _chatText = nullptr;
};
