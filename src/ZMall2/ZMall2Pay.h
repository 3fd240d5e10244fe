#pragma once
// The recharge list: one row per recharge option of the order table, in a drag-scrolled pane, above the main
// frame; its close button goes back to the mall screen. It is made by the main frame's first hideAll (through
// the mall's MALL_HIDE_PAY event) and reflects the order table as it was loaded then.

#include <memory>
#include <vector>

#include "ZMall2/ZMall2PayOne.h"
#include "common/ZmoveOut.h"
#include "common/ZslipPane.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZMall2Pay {
 public:
  static ZMall2Pay& getInstance();
  ZMall2Pay(const ZMall2Pay&) = delete;
  ZMall2Pay& operator=(const ZMall2Pay&) = delete;
  ~ZMall2Pay();

  static constexpr const char* SYMBOL = "ZMallPayUi";
  /// The pane of the rows: its top, and its height (the same for every game type).
  static constexpr double SCROLL_Y = 420;
  static constexpr double SCROLL_HEIGHT = 440;

  /// Hides every other screen and opens the list above the main frame.
  void show();
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays, unless it is out already.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::vector<std::unique_ptr<ZMall2PayOne>>& rows() const { return _rows; }
  [[nodiscard]] ZslipPane& pane() const { return *_pane; }

 private:
  ZMall2Pay();
  void _clkCloseBtn();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<ZslipPane> _pane;
  std::shared_ptr<rt::Container> _content;
  std::vector<std::unique_ptr<ZMall2PayOne>> _rows;
  ZmoveOut _place;
  rt::Connections _connections;
};
