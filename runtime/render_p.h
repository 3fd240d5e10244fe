#pragma once
// Private to the runtime: what a node's paintSelf receives.

#include <QPainter>

#include "runtime/display.h"

namespace rt {

class PaintContext {
 public:
  explicit PaintContext(QPainter& p) : painter(p) {}
  QPainter& painter;  // transform and opacity already set for the node
};

}  // namespace rt
