#pragma once
// A view's place while a fight plays: moveOut shifts the view, and the layers that go with it, right by
// Zconfig::moveOutOffsetX and remembers where the view stood; moveIn puts them back. Each does nothing when it is
// already done, so the frame may move every screen of its list without asking which ones are out.

#include <cmath>
#include <initializer_list>

#include "config/Zconfig.h"
#include "runtime/display.h"

class ZmoveOut {
 public:
  void moveOut(rt::DisplayObject& view, std::initializer_list<rt::DisplayObject*> layers = {}) {
    if (view.x() >= Zconfig::moveOutOffsetX) return;
    _posX = view.x();
    view.setX(view.x() + Zconfig::moveOutOffsetX);
    for (auto* layer : layers) layer->setX(layer->x() + Zconfig::moveOutOffsetX);
  }

  void moveIn(rt::DisplayObject& view, std::initializer_list<rt::DisplayObject*> layers = {}) {
    if (std::ceil(view.x()) < Zconfig::moveOutOffsetX) return;
    view.setX(_posX);
    for (auto* layer : layers) layer->setX(layer->x() - Zconfig::moveOutOffsetX);
  }

 private:
  double _posX = 0;
};
