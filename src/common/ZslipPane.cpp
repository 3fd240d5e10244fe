/*
 * Scrolls one content node by moving the pane's clipping rectangle over it. Changes of source,
 * size or position end in _apply, which brings the offsets back into range. A press on the pane
 * starts a drag, whose moves and end are then heard on the stage.
 */
#include "common/ZslipPane.h"

#include <algorithm>

ZslipPane::ZslipPane() {
  _connections += on(rt::ev::MouseDown, [this](rt::Event& e) { _onDown(e); });
  _apply();
}

void ZslipPane::setSource(std::shared_ptr<rt::DisplayObject> content) {
  if (_source) removeChild(_source.get());
  _source = std::move(content);
  _scrollX = _scrollY = 0;
  if (_source) addChild(_source);
  _apply();
}

void ZslipPane::setSize(double w, double h) {
  _w = std::max(0.0, w);
  _h = std::max(0.0, h);
  _apply();
}

double ZslipPane::maxHorizontalScrollPosition() const {
  // Content 500 wide at scale 0.5 in a window of 100 gives 250 - 100 = 150; content narrower than
  // the window gives 0 and cannot scroll.
  return _source ? std::max(0.0, _source->getBounds(_source.get()).width * _source->scaleX() - _w) : 0.0;
}

double ZslipPane::maxVerticalScrollPosition() const {
  return _source ? std::max(0.0, _source->getBounds(_source.get()).height * _source->scaleY() - _h) : 0.0;
}

void ZslipPane::setHorizontalScrollPosition(double v) {
  _scrollX = v;
  _apply();
}

void ZslipPane::setVerticalScrollPosition(double v) {
  _scrollY = v;
  _apply();
}

void ZslipPane::_apply() {
  _scrollX = std::clamp(_scrollX, 0.0, maxHorizontalScrollPosition());
  _scrollY = std::clamp(_scrollY, 0.0, maxVerticalScrollPosition());
  // The window clips the pane and the content's offset scrolls it.
  setScrollRect(rt::Rect{_scrollX, _scrollY, _w, _h});
}

void ZslipPane::_onDown(rt::Event& e) {
  // A press during a running drag is ignored, or the stage listeners would be added twice.
  if (!enabled || !scrollDrag || _dragging) return;
  rt::Stage* s = stage();
  if (!s) return;
  _dragging = true;
  _downX = e.stageX;
  _downY = e.stageY;
  _downScrollX = _scrollX;
  _downScrollY = _scrollY;
  // The finger may leave the pane while it drags, so the stage hears the rest of the drag.
  _dragConnections += s->on(rt::ev::MouseMove, [this](rt::Event& m) { _onMove(m); });
  _dragConnections += s->on(rt::ev::MouseUp, [this](rt::Event&) { _endDrag(); });
}

void ZslipPane::_onMove(rt::Event& e) {
  if (!_dragging) return;
  // Measured from the press, not from the last move: pressed at 200 with offset 30 and moved to
  // 180, it gives 30 - (180 - 200) = 50.
  _scrollX = _downScrollX - (e.stageX - _downX);
  _scrollY = _downScrollY - (e.stageY - _downY);
  _apply();
}

void ZslipPane::_endDrag() {
  _dragging = false;
  _dragConnections.clear();
}
