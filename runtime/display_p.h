#pragma once
// Private to the runtime: the Qt side of the display tree (pictures, shape paths, transforms).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <vector>

#include "runtime/display.h"

namespace rt {

struct Picture::Data {
  QImage image;  // ARGB32_Premultiplied
};

struct Shape::Paths {
  struct Item {
    QPainterPath path;
    bool fill = false;  // a fill (even-odd) or an outline
    QColor color;
    double thickness = 0;
  };
  std::vector<Item> items;          // in drawing order
  std::vector<QPainterPath> fills;  // the filled areas, for hit tests
  QRectF bounds;
  bool hasBounds = false;
};

namespace detail {

/// Content space of o to its parent's content space (position, rotation, scale, scroll shift).
QTransform localTransform(const DisplayObject& o);
/// Content space of o to the stage (null: identity).
QTransform globalTransform(const DisplayObject* o);
/// The transform that places a mask: its own place in the tree, or in the masked object's parent.
QTransform maskTransform(const DisplayObject& mask, const DisplayObject& masked);
/// True when a point of o's content space lies on o's content (ignores mouse flags).
bool contentHit(const DisplayObject& o, QPointF content, bool requireVisible);
QColor toQColor(Color c, double alpha = 1.0);
/// The pinned font family at a pixel size.
QFont pinnedFont(double pixelSize, bool bold, bool italic = false);
inline constexpr const char* kFontFamily = "Noto Sans CJK SC";

}  // namespace detail
}  // namespace rt
