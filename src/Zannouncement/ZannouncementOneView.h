#pragma once
// One entry of the announcement board: the title, the text below it and a separator picture under the text.

#include <memory>
#include <string>

#include "runtime/display.h"

class ZannouncementOneView : public rt::Container {
 public:
  /// The width of the column of titles and texts.
  static constexpr double COLUMN_WIDTH = 564.2;
  /// The title's height before its first text.
  static constexpr double TITLE_HEIGHT = 40;
  /// The gap between the title and the text.
  static constexpr double TEXT_GAP = 30;
  static constexpr double TITLE_SIZE = 30;
  static constexpr double TEXT_SIZE = 28;

  /// Builds the three children; the separator shows the board's shared picture.
  ZannouncementOneView();

  /// Shows the title, the message indented and followed by an empty line, and the separator right below it.
  void setZannouncementOneView(const std::string& title, const std::string& msg);

  [[nodiscard]] rt::TextField& titleField() const { return *_title; }
  [[nodiscard]] rt::TextField& textField() const { return *_text; }
  [[nodiscard]] rt::Bitmap& separator() const { return *_separator; }

 private:
  std::shared_ptr<rt::TextField> _title;
  std::shared_ptr<rt::TextField> _text;
  std::shared_ptr<rt::Bitmap> _separator;
};
