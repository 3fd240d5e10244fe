#pragma once
// The gate list: one row per gate of the gate table, in ascending gate id, in a list view. Opening it restarts
// the countdowns of the open gates; the task screen's title brings the player back to it from a gate.

#include <map>
#include <memory>
#include <vector>

#include "Zgate2/ZgateModel.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZoneGateUiWrap;

namespace rt {
class Event;
}

class ZgateView {
 public:
  static ZgateView& getInstance();
  ZgateView(const ZgateView&) = delete;
  ZgateView& operator=(const ZgateView&) = delete;
  ~ZgateView();

  static constexpr const char* SYMBOL = "ZgateUi";

  /// Tap handler: opens the gate list as a full screen, the open gates' countdowns restarted.
  void showZgateView(rt::Event* event = nullptr);
  /// Tap handler of the task screen's title: back to the gate list in gate mode, nothing in quest mode.
  void backZgateView(rt::Event* event = nullptr);
  /// Restarts the countdown of each open gate's row.
  void changeZgateView(const std::vector<ZgateModel::Gate>& openGates);

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  /// The row of a gate, or null.
  [[nodiscard]] ZoneGateUiWrap* row(int gateId) const;
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<Scroll>& list() const { return _list; }

 private:
  ZgateView();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<Scroll> _list;
  std::shared_ptr<rt::Container> _content;
  std::map<int, std::unique_ptr<ZoneGateUiWrap>> _rows;
  ZmoveOut _place;
  rt::Connections _connections;
};
