#pragma once
// The bar widget: a bar picture over a background picture, shown up to a fraction of the background's width,
// with an optional caption centred over it.

#include <memory>
#include <string>

#include "runtime/display.h"

class ZProgressBar : public rt::Container {
 public:
  /// Builds the background, the bar centred on it, the mask that cuts the bar and the (empty) caption.
  ZProgressBar(std::shared_ptr<rt::DisplayObject> bar, std::shared_ptr<rt::DisplayObject> background);

  /// Shows the bar up to v (clamped to 0..1) of the background's width.
  void setProgress(double v);
  /// The caption's text, centred on its own height (2 pixels above the middle).
  void setString(const std::string& text);

  /// The last progress value, 0..1.
  double progress() const { return _progress; }
  rt::DisplayObject& bar() { return *_bar; }
  rt::DisplayObject& background() { return *_bg; }
  rt::Shape& barMask() { return *_mask; }
  rt::TextField& caption() { return *_caption; }

 private:
  std::shared_ptr<rt::DisplayObject> _bar, _bg;
  std::shared_ptr<rt::Shape> _mask;
  std::shared_ptr<rt::TextField> _caption;
  double _bgWidth = 0, _bgHeight = 0;
  double _progress = 0;
};
