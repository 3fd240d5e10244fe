#include "scroll/Scroll.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "runtime/clock.h"

namespace {

// A coordinate cut to a whole number, then halved rounding down: the half-pace overshoot past an end.
double halfWhole(double v) { return std::floor(std::trunc(v) / 2); }

}  // namespace

rt::Event& Scroll::getEvent(const std::string& type) {
  static std::map<std::string, std::unique_ptr<rt::Event>, std::less<>> events;
  auto& e = events[type];
  if (!e) e = std::make_unique<rt::Event>(type);
  return *e;
}

Scroll::Scroll() {
  name = "Scroll";
  _connections += on(rt::ev::AddedToStage, [this](rt::Event& e) {
    if (e.target == this) _onAddedToStage();
  });
  _connections += on(rt::ev::RemovedFromStage, [this](rt::Event& e) {
    if (e.target == this) _onRemovedFromStage();
  });
  _connections += on(rt::ev::MouseDown, [this](rt::Event& e) { _onDown(e); });
}

Scroll::~Scroll() {
  _setupPass.disconnect();
  _remeasure.disconnect();
  if (_viewPort) rt::killTweensOf(_viewPort.get());
}

// ---- Content and window ----------------------------------------------------------------------------------

void Scroll::setViewPort(std::shared_ptr<rt::Container> content) {
  if (content == _viewPort) return;
  if (_viewPort) throw std::logic_error(ERR_VIEWPORT_SET);
  _viewPort = std::move(content);
  Container::addChild(_viewPort);
  _scheduleSetup();
}

void Scroll::setWidth(double w) {
  if (w == _width) return;
  _width = w;
  touch();
  _scheduleSetup();
}

void Scroll::setHeight(double h) {
  if (h == _height) return;
  _height = h;
  touch();
  _scheduleSetup();
}

rt::DisplayObject* Scroll::addChild(rt::DisplayPtr) { throw std::logic_error(ERR_ADD_CHILD); }

rt::DisplayObject* Scroll::addChildAt(rt::DisplayPtr, int) { throw std::logic_error(ERR_ADD_CHILD); }

rt::Rect Scroll::localBounds() const {
  if (_mask) return {0, 0, _width, _height};
  return Container::localBounds();
}

rt::DisplayObject* Scroll::hitTarget(rt::Point local) {
  if (rt::DisplayObject* r = Container::hitTarget(local)) return r;
  if (!_mask || !visible() || !mouseEnabled || !clipAllows(local)) return nullptr;
  return rt::Rect{0, 0, _width, _height}.contains(local.x, local.y) ? this : nullptr;
}

double Scroll::verticalScrollPosition() const { return _viewPort ? -_viewPort->y() : 0; }

void Scroll::setVerticalScrollPosition(double v) {
  if (_viewPort) _viewPort->setY(-v);
}

double Scroll::horizontalScrollPosition() const { return _viewPort ? -_viewPort->x() : 0; }

void Scroll::setHorizontalScrollPosition(double v) {
  if (_viewPort) _viewPort->setX(-v);
}

// ---- Set-up --------------------------------------------------------------------------------------------------

void Scroll::_onAddedToStage() {
  _onStage = true;
  _setup();
}

void Scroll::_onRemovedFromStage() {
  // The view is set up afresh when it comes back, so leaving releases everything that set-up made.
  _onStage = false;
  _setupPass.disconnect();
  _endDrag();
  if (_viewPort) {
    rt::killTweensOf(_viewPort.get());
    _viewPort->setMask(nullptr);
  }
  _mask.reset();
  _setTaps(true);
}

void Scroll::_scheduleSetup() {
  if (!_onStage || _setupPass.connected()) return;
  // Once before the next frame is drawn, however many changes come before it.
  _setupPass = rt::scheduler().onEnterFrame([this] {
    _setupPass.disconnect();
    // A view without content already raised its error on arrival; a frame must not throw.
    if (_viewPort) _setup();
  });
}

void Scroll::_setup() {
  if (!_viewPort) throw std::logic_error(ERR_NO_VIEWPORT);
  _listenToContent();
  _sizeMask();
  _measure();
}

void Scroll::_listenToContent() {
  if (!_viewPort || _listening) return;
  _listening = true;
  // Additions and removals at any depth bubble up to the content.
  _connections += _viewPort->on(rt::ev::Added, [this](rt::Event&) { _measure(); });
  // A removal is announced before the child leaves, when measuring would still count it: measure once it
  // has gone, on the next turn of the scheduler.
  _connections += _viewPort->on(rt::ev::Removed, [this](rt::Event&) {
    if (_remeasure.connected()) return;
    _remeasure = rt::scheduler().delay(0, [this] { _measure(); });
  });
}

// Makes the window's clip if there is none, and sizes it to the window.
void Scroll::_sizeMask() {
  if (!_viewPort) return;
  if (!_mask) {
    _mask = std::make_shared<rt::Shape>();
    _mask->name = "scrollMask";
    // Outside the tree, the mask stands in the view's own space: at its origin.
    _viewPort->setMask(_mask);
  }
  auto& g = _mask->graphics();
  g.clear();
  g.beginFill(0xFFFFFF);
  g.drawRect(0, 0, _width, _height);
  g.endFill();
}

void Scroll::_measure() {
  if (!_viewPort) return;
  const double cw = _viewPort->width(), ch = _viewPort->height();
  const bool wider = cw > _width, taller = ch > _height;
  if (wider) {
    _state = State::HORIZONTAL;
    _totalPage = _width > 0 ? int(cw / _width) : 0;
  }
  if (taller) {
    _state = State::VERTICAL;
    _totalPage = _height > 0 ? int(ch / _height) : 0;
  }
  if (wider && taller) _state = State::AUTO;
  _overlapX = std::max(0.0, cw - _width);
  _overlapY = std::max(0.0, ch - _height);
  _dragEnabled = !(_overlapX == 0 && _overlapY == 0 && _viewPort->x() >= 0 && _viewPort->y() >= 0);
}

// ---- Drag ----------------------------------------------------------------------------------------------------

rt::Point Scroll::_pointerLocal(const rt::Event& e) const { return globalToLocal({e.stageX, e.stageY}); }

void Scroll::_onDown(rt::Event& e) {
  rt::Stage* st = stage();
  if (!_viewPort || !_onStage || !_dragEnabled || !st) return;
  rt::killTweensOf(_viewPort.get());
  _setTaps(true);
  _downX = _viewPort->x();
  _downY = _viewPort->y();
  const rt::Point p = _pointerLocal(e);
  _offsetX = p.x - _downX;
  _offsetY = p.y - _downY;
  _older = _newer = {_downX, _downY, rt::scheduler().now()};

  _endDrag();
  // On the stage, before the views: the content follows the finger wherever it goes. A listener of the
  // capture phase does not hear an event whose target is the stage itself, so that case has its own.
  auto follow = [this, st](const char* type, void (Scroll::*handle)(const rt::Event&)) {
    _dragConnections += st->on(
        type, [this, handle](rt::Event& ev) { (this->*handle)(ev); }, rt::Phase::Capture);
    _dragConnections += st->on(type, [this, handle](rt::Event& ev) {
      if (ev.phase == rt::EventPhase::Target) (this->*handle)(ev);
    });
  };
  follow(rt::ev::MouseMove, &Scroll::_onMove);
  follow(rt::ev::MouseUp, &Scroll::_onUp);
}

void Scroll::_endDrag() { _dragConnections.clear(); }

void Scroll::_setTaps(bool on) {
  _tapsOn = on;
  if (_viewPort) _viewPort->mouseChildren = on;
}

double Scroll::_follow(double p, double overlap) const {
  if (pageScrollingEnabled) return p;
  if (p > 0) return halfWhole(p);
  if (p < -overlap) return halfWhole(p - overlap);
  return p;
}

void Scroll::_onMove(const rt::Event& e) {
  if (!_viewPort) return;
  if (_tapsOn &&
      (std::abs(_viewPort->x() - _downX) > DRAG_THRESHOLD || std::abs(_viewPort->y() - _downY) > DRAG_THRESHOLD))
    _setTaps(false);
  const rt::Point p = _pointerLocal(e);
  if (_state != State::VERTICAL) _viewPort->setX(_follow(p.x - _offsetX, _overlapX));
  if (_state != State::HORIZONTAL) _viewPort->setY(_follow(p.y - _offsetY, _overlapY));
  const int64_t now = rt::scheduler().now();
  if (now - _older.t > SAMPLE_GAP_MS) {
    _older = _newer;
    _newer = {_viewPort->x(), _viewPort->y(), now};
  }
}

bool Scroll::_outsideWindow() const {
  const double x = _viewPort->x(), y = _viewPort->y();
  return y > 0 || y + _viewPort->height() < _height || x > 0 || x + _viewPort->width() < _width;
}

void Scroll::_onUp(const rt::Event&) {
  _endDrag();
  if (!_viewPort) return;
  // Listeners of the events and the page-last callback may take the view off the screen.
  auto keep = shared_from_this();

  if (!pageScrollingEnabled || _state == State::AUTO) {
    if (_tapsOn) {
      // A press that never became a drag: the content only settles if it lies out of its bounds somewhere.
      if (_outsideWindow()) _throwContent(true, true);
      return;
    }
    _throwContent(_state != State::VERTICAL, _state != State::HORIZONTAL);
    return;
  }

  const bool vertical = _state == State::VERTICAL;
  // A horizontal page turn follows the last stretch of the drag; a vertical one the whole drag.
  const double d = vertical ? _viewPort->y() - _downY : _viewPort->x() - _older.x;
  const double pageSize = vertical ? _height : _width;
  auto glideToPage = [&] {
    const double to = -_page * pageSize;
    const std::optional<double> none;
    _glide(vertical ? none : to, vertical ? to : none, EFFECT_MS, [this] { _effectEnded(); });
  };
  if (d > 0) {
    _dispatchEffect(EFFECT_START);
    if (_page > 0) --_page;
    glideToPage();
  } else if (d < 0) {
    _dispatchEffect(EFFECT_START);
    // A page beyond the last one (the content shrank since it was measured) stays where it is too.
    if (_page >= _totalPage) {
      glideToPage();
      return;
    }
    ++_page;
    glideToPage();
    if (vertical && _onePageNum != 0 && _pageLastCallBack && _page + 1 >= _viewPort->numChildren() / _onePageNum)
      _pageLastCallBack();
  } else {
    glideToPage();
  }
}

void Scroll::_throwContent(bool onX, bool onY) {
  const int64_t now = rt::scheduler().now();
  const double seconds = double(now - _older.t) / 1000;
  // A release in the same millisecond as the older sample has no measurable speed: the content only settles.
  auto velocity = [&](double pos, double older) { return seconds > 0 ? (pos - older) / seconds : 0.0; };
  auto left = std::make_shared<int>(int(onX) + int(onY));
  auto done = [this, left] {
    if (--*left == 0) _effectEnded();
  };
  auto throwOn = [&](rt::ThrowAxis axis, double v, double overlap) {
    rt::throwProps(_viewPort, {.axis = axis,
                               .velocity = v,
                               .min = -overlap,
                               .max = 0,
                               .resistance = THROW_RESISTANCE,
                               .maxDuration = EFFECT_MS,
                               .minDuration = EFFECT_MS,
                               .ease = rt::Ease::OutStrong,
                               .onComplete = done});
  };
  if (onX) throwOn(rt::ThrowAxis::X, velocity(_viewPort->x(), _older.x), _overlapX);
  if (onY) throwOn(rt::ThrowAxis::Y, velocity(_viewPort->y(), _older.y), _overlapY);
}

void Scroll::_glide(std::optional<double> x, std::optional<double> y, int64_t ms, std::function<void()> onEnd) {
  rt::tween(_viewPort, {.to = {.x = x, .y = y}, .duration = ms, .onComplete = std::move(onEnd)});
}

void Scroll::_effectEnded() {
  _setTaps(true);
  _dispatchEffect(EFFECT_END);
}

void Scroll::_dispatchEffect(const char* type) {
  rt::Event& e = getEvent(type);
  e.resetDispatchState();
  dispatchEvent(e);
}

// ---- Owner's calls ---------------------------------------------------------------------------------------------

void Scroll::reset() {
  if (!_viewPort) return;
  rt::killTweensOf(_viewPort.get());
  _setTaps(true);
  if (_state != State::VERTICAL) _viewPort->setX(0);
  if (_state != State::HORIZONTAL) _viewPort->setY(0);
  _page = 0;
}

void Scroll::update() {
  if (!_viewPort) return;
  _sizeMask();
  _measure();
  if (_viewPort->y() < -_viewPort->height() - UPDATE_MARGIN) _glide(std::nullopt, 0.0, UPDATE_GLIDE_MS, nullptr);
  if (_state == State::HORIZONTAL) _page = _width > 0 ? std::max(0, int(-_viewPort->x() / _width)) : 0;
  if (_state == State::VERTICAL) _page = _height > 0 ? std::max(0, int(-_viewPort->y() / _height)) : 0;
}
