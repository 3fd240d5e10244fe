#pragma once
// The busy overlay: a dark rounded box with the caption "努力加载中" and running dots while a request is under
// way. It lies on the stage itself, above the root container and so above every view.

#include <memory>

#include "runtime/clock.h"
#include "runtime/display.h"

class ZProcessing {
 public:
  static ZProcessing& getInstance();
  ZProcessing(const ZProcessing&) = delete;
  ZProcessing& operator=(const ZProcessing&) = delete;

  /// Whether a light layer over the whole stage comes with the box (and takes every tap).
  enum class Dim { None, Light };

  static constexpr const char* CAPTION = "努力加载中";
  static constexpr int64_t DOT_MS = 300;
  static constexpr int MAX_DOTS = 6;

  /// Puts the box (and with Dim::Light first the light layer) on top of the stage and runs the dots.
  void show(Dim dim = Dim::None);
  /// Stops the dots and takes the box and the light layer off the stage; the dots go on from here next time.
  void hide();

  [[nodiscard]] rt::Container& box() { return *_box; }
  [[nodiscard]] rt::TextField& caption() { return *_caption; }
  [[nodiscard]] rt::Shape& lightLayer() { return *_light; }
  [[nodiscard]] bool dotsRunning() const { return _timer.running(); }

 private:
  ZProcessing();
  void _onTick();

  std::shared_ptr<rt::Container> _box;
  std::shared_ptr<rt::TextField> _caption;
  std::shared_ptr<rt::Shape> _light;
  int _dots = 1;
  rt::Timer _timer{DOT_MS, 0};
  rt::Connections _connections;
};
