#pragma once
// The placeholder text of an input field.

#include <string>

#include "runtime/display.h"

class ZInput {
 public:
  ZInput() = delete;

  /// Shows defaultMsg in defaultColor in the field until it gains the focus; a field that loses the focus with
  /// an empty text shows it again. While the player types, the field has its own colour. The listeners stay on
  /// the field for its life.
  static void setDefaultMsg(rt::TextField& field, const std::string& defaultMsg, rt::Color defaultColor);
};
