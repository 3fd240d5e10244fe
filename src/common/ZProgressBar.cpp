#include "common/ZProgressBar.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the difference of two sizes, cut to a whole number first and halved rounding down.
double halfGap(double outer, double inner) { return static_cast<double>(static_cast<int>(outer - inner) >> 1); }

}  // namespace

ZProgressBar::ZProgressBar(std::shared_ptr<rt::DisplayObject> bar, std::shared_ptr<rt::DisplayObject> background)
    : _bar(std::move(bar)),
      _bg(std::move(background)),
      _mask(std::make_shared<rt::Shape>()),
      _caption(std::make_shared<rt::TextField>()) {
  _bgWidth = _bg->width();
  _bgHeight = _bg->height();
  addChild(_bg);
  _bar->setPos(halfGap(_bgWidth, _bar->width()), halfGap(_bgHeight, _bar->height()));
  addChild(_bar);
  _mask->name = "mask";
  addChild(_mask);
  _bar->setMask(_mask);
  setProgress(0);
  _caption->name = "caption";
  _caption->setSize(_bgWidth, _bgHeight);
  _caption->selectable = false;
  _caption->setMultiline(true);
  _caption->setFormat({.size = 22, .color = 0xFFFFFF, .align = rt::TextAlign::Center});
  addChild(_caption);
}

void ZProgressBar::setProgress(double v) {
  _progress = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
  // The mask is redrawn at its new width rather than scaled, so it can grow again from an empty bar.
  auto& g = _mask->graphics();
  g.clear();
  g.beginFill(0xFFFFFF);
  g.drawRect(0, 0, _bgWidth * _progress, _bgHeight);
  g.endFill();
}

void ZProgressBar::setString(const std::string& text) {
  _caption->setText(text);
  _caption->setY((_bgHeight - _caption->textHeight()) / 2 - 2);
}
