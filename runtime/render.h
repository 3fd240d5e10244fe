#pragma once
// Painting the display tree with QPainter into the stage image.

#include <memory>
#include <string>

#include "runtime/display.h"

namespace rt {

class Renderer {
 public:
  Renderer(int width = 640, int height = 960);
  ~Renderer();
  /// Paints the tree under root into the image (cleared to the background colour first).
  void render(const DisplayObject& root);
  /// Paints the tree under root unless the image already shows it as it stands (same root, same
  /// revision of its tree, same background); returns whether it painted.
  bool renderIfChanged(const DisplayObject& root);
  /// The pixels the last paint changed, as the bounding box in the image (all of it after the first
  /// paint; empty when the image came out as it was). The window repaints only this part.
  Rect lastChange() const;
  /// How many times the tree was painted (tests and benchmarks).
  uint64_t renderCount() const;
  /// The ARGB colour of a pixel of the last image (tests).
  uint32_t pixel(int x, int y) const;
  /// Writes the last image as PNG; false on failure.
  bool savePng(const std::string& path) const;
  int width() const;
  int height() const;
  /// The last image (a QImage*, for the window to stretch); opaque here.
  const void* image() const;
  Color background = 0x000000;
  /// Skips objects whose paint lies wholly outside the clips in force (the image is the same either
  /// way; off paints everything, for comparison).
  bool culling = true;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
