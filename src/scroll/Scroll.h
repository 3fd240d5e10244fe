#pragma once
// The list view of a touch screen: a window onto one content container that the player drags with a finger.
// Past either end the content follows at half the finger's pace; on release it is thrown on with the finger's
// speed and settles within its bounds. In page mode every release turns exactly one page, and near the end of
// a vertical list the view asks its owner for the next batch of entries.
//
// The view's width and height are the size of the window, never a scaling. The content is given once
// (setViewPort) and is the view's only child; adding children any other way is an error.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"
#include "runtime/tween.h"

class Scroll : public rt::Container {
 public:
  /// Dispatched on the view when a page turn starts.
  static constexpr const char* EFFECT_START = "EFFECT_START";
  /// Dispatched on the view when a throw or a page turn ends.
  static constexpr const char* EFFECT_END = "EFFECT_END";
  /// The one event object of a type, shared by every list view.
  [[nodiscard]] static rt::Event& getEvent(const std::string& type);

  /// The axis on which the content overflows the window (both in AUTO).
  enum class State { AUTO, HORIZONTAL, VERTICAL };

  // Tuning.
  static constexpr double DRAG_THRESHOLD = 50;     ///< px a drag must pass before taps on entries go off
  static constexpr int64_t SAMPLE_GAP_MS = 200;    ///< the least time between two velocity samples
  static constexpr int64_t EFFECT_MS = 500;        ///< throws and page turns
  static constexpr double THROW_RESISTANCE = 300;  ///< px per second lost each second
  static constexpr int64_t UPDATE_GLIDE_MS = 300;  ///< the glide back to the top after update()
  static constexpr double UPDATE_MARGIN = 10;      ///< how far past its own height the content must have left
  static constexpr int DEFAULT_ONE_PAGE_NUM = 3;   ///< entries per page for the last-page test

  static constexpr const char* ERR_VIEWPORT_SET = "请销毁viewPort和Scroll组件，另外重新建立";
  static constexpr const char* ERR_ADD_CHILD = "Scroll组件请不要使用addChild，请使用.viewPort=";
  static constexpr const char* ERR_NO_VIEWPORT = "addchild Scroll组件前请制定 viewPort对象";

  Scroll();
  ~Scroll() override;

  /// Sets the content container, once. The same one again does nothing; another one throws std::logic_error.
  void setViewPort(std::shared_ptr<rt::Container> content);
  [[nodiscard]] const std::shared_ptr<rt::Container>& viewPort() const { return _viewPort; }

  /// The window size.
  double width() const override { return _width; }
  double height() const override { return _height; }
  void setWidth(double w) override;
  void setHeight(double h) override;

  /// Page mode: every release turns one page.
  bool pageScrollingEnabled = false;

  /// Back to the start of the list: the content to 0 on the axis of the state (both in AUTO), page 0. A throw
  /// or page turn still running is stopped, so it cannot carry the content away from the start again.
  void reset();
  /// Measures again after the owner added or removed entries; brings back a content that has wholly left the
  /// window upwards, and works out the page from the content's position.
  void update();
  /// Entries per page for the last-page test (0: never ask for more).
  void setOnePateNum(int n) { _onePageNum = n; }
  /// Runs after a vertical page turn onto one of the last loaded pages; it appends the next batch.
  void setPageLastCallBack(std::function<void()> fn) { _pageLastCallBack = std::move(fn); }

  /// Minus the content's y (x); setting moves the content at once.
  [[nodiscard]] double verticalScrollPosition() const;
  void setVerticalScrollPosition(double v);
  [[nodiscard]] double horizontalScrollPosition() const;
  void setHorizontalScrollPosition(double v);

  [[nodiscard]] int page() const { return _page; }
  /// The index of the last page: pages run from 0 to totalPage.
  [[nodiscard]] int totalPage() const { return _totalPage; }
  [[nodiscard]] State state() const { return _state; }
  /// How far the content is wider (taller) than the window; at least 0.
  [[nodiscard]] double overlapX() const { return _overlapX; }
  [[nodiscard]] double overlapY() const { return _overlapY; }
  /// Whether presses in the window start a drag.
  [[nodiscard]] bool dragEnabled() const { return _dragEnabled; }

  /// Always throws std::logic_error: the content is given through setViewPort.
  rt::DisplayObject* addChild(rt::DisplayPtr child);
  rt::DisplayObject* addChildAt(rt::DisplayPtr child, int index);

  /// The window clips the content to its size; once the view is set up it also takes the presses in the
  /// window that no entry takes, so a drag may start between entries.
  rt::Rect localBounds() const override;
  rt::DisplayObject* hitTarget(rt::Point local) override;

 private:
  struct Sample {
    double x = 0, y = 0;
    int64_t t = 0;
  };

  void _onAddedToStage();
  void _onRemovedFromStage();
  void _scheduleSetup();
  void _setup();
  void _listenToContent();
  void _sizeMask();
  void _measure();
  void _onDown(rt::Event& e);
  void _onMove(const rt::Event& e);
  void _onUp(const rt::Event& e);
  void _endDrag();
  void _throwContent(bool onX, bool onY);
  void _glide(std::optional<double> x, std::optional<double> y, int64_t ms, std::function<void()> onEnd);
  void _effectEnded();
  void _dispatchEffect(const char* type);
  rt::Point _pointerLocal(const rt::Event& e) const;
  double _follow(double p, double overlap) const;
  bool _outsideWindow() const;
  void _setTaps(bool on);

  std::shared_ptr<rt::Container> _viewPort;
  double _width = 0, _height = 0;
  State _state = State::AUTO;
  int _page = 0, _totalPage = 0;
  double _overlapX = 0, _overlapY = 0;
  bool _dragEnabled = false;
  int _onePageNum = DEFAULT_ONE_PAGE_NUM;
  std::function<void()> _pageLastCallBack;

  // The drag: the content's position at the press, the pointer's offset from the content, two velocity
  // samples (older and newer), and whether taps on entries are still on for this drag.
  double _downX = 0, _downY = 0;
  double _offsetX = 0, _offsetY = 0;
  Sample _older, _newer;
  bool _tapsOn = true;

  std::shared_ptr<rt::Shape> _mask;
  bool _onStage = false;
  bool _listening = false;
  rt::Connection _setupPass;
  rt::Connection _remeasure;
  rt::Connections _connections;
  rt::Connections _dragConnections;
};
