#pragma once
// Private to the runtime: the colour-matrix and glow filters over image pixels.

#include <QImage>

#include "runtime/display.h"

namespace rt::detail {

/// Extra pixels a filter needs around the content (the glow's spread).
int filterPadding(const Filter& f);
/// Applies the filter in place; img is ARGB32_Premultiplied.
void applyFilter(QImage& img, const Filter& f);

}  // namespace rt::detail
