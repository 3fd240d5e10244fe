#pragma once
// A plain scroll pane: a window of a given size onto one content node, which the player drags with a finger
// when drag scrolling is on. It has no scroll bars; the line and page scroll sizes are the steps of code that
// scrolls it. Zcommon::setSlip sets one up.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZslipPane : public rt::Container {
 public:
  ZslipPane();

  enum class ScrollPolicy { Off, On, Auto };

  /// The content shown through the window (replaces the previous one).
  void setSource(std::shared_ptr<rt::DisplayObject> content);
  [[nodiscard]] rt::DisplayObject* source() const { return _source.get(); }
  /// The window's size.
  void setSize(double w, double h);
  [[nodiscard]] double paneWidth() const { return _w; }
  [[nodiscard]] double paneHeight() const { return _h; }

  /// How far the content is scrolled (0 at the start, growing as the content moves left or up).
  [[nodiscard]] double horizontalScrollPosition() const { return _scrollX; }
  [[nodiscard]] double verticalScrollPosition() const { return _scrollY; }
  void setHorizontalScrollPosition(double v);
  void setVerticalScrollPosition(double v);
  [[nodiscard]] double maxHorizontalScrollPosition() const;
  [[nodiscard]] double maxVerticalScrollPosition() const;

  double horizontalLineScrollSize = 4, horizontalPageScrollSize = 0;
  double verticalLineScrollSize = 4, verticalPageScrollSize = 0;
  ScrollPolicy horizontalScrollPolicy = ScrollPolicy::Auto, verticalScrollPolicy = ScrollPolicy::Auto;
  /// A pane that is not enabled ignores drags.
  bool enabled = true;
  /// Drag scrolling: the content follows the finger while it is pressed on the pane.
  bool scrollDrag = false;

 private:
  void _apply();
  void _onDown(rt::Event& e);
  void _onMove(rt::Event& e);
  void _endDrag();

  std::shared_ptr<rt::DisplayObject> _source;
  double _w = 100, _h = 100;
  double _scrollX = 0, _scrollY = 0;
  bool _dragging = false;
  double _downX = 0, _downY = 0, _downScrollX = 0, _downScrollY = 0;
  rt::Connections _connections;
  rt::Connections _dragConnections;
};
