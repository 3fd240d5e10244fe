#pragma once
// Private to the runtime: the cached layout of a text field.

#include <QImage>
#include <QTextDocument>
#include <memory>

#include "runtime/display.h"

namespace rt {

struct TextField::Layout {
  std::unique_ptr<QTextDocument> doc;
  double textWidth = 0, textHeight = 0;
  int lines = 1;
  // The painted text, made on first paint and kept until the text or its format changes.
  mutable QImage image;
  mutable bool painted = false;
};

}  // namespace rt
