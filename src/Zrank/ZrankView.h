#pragma once
// The ranking screen: one tab per rank type of the rank-type table, the player's own standing on the shown
// board, and that board's rows, three at a time. Every answer of the server opens it on the first tab; a row's
// button asks for that player's troop. The client shows the boards as sent.

#include <memory>
#include <vector>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZrankBtnWrap;
class ZrankOneWrap;

namespace rt {
class Event;
}

class ZrankView {
 public:
  static ZrankView& getInstance();
  ZrankView(const ZrankView&) = delete;
  ZrankView& operator=(const ZrankView&) = delete;
  ~ZrankView();

  static constexpr const char* SYMBOL = "ZrankUi";
  /// The top-left corner of the tab strip.
  static constexpr double TAB_X = 40.25;
  static constexpr double TAB_Y = 161;
  /// Tabs and rows that the strip and the list show at a time.
  static constexpr int VISIBLE_TABS = 3;
  static constexpr int VISIBLE_ROWS = 3;

  /// Tap handler of the home screen's ranking button: asks the server for every board.
  void clickRankBtn(rt::Event* event = nullptr);
  /// Opens the screen on the first tab (the model's change event).
  void show(rt::Event* event = nullptr);
  /// Shows the first board of that rank type; without one the list stays empty.
  void showRankById(int id);
  /// Every tab to its unselected look.
  void setAllBtnNotSel();

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::vector<std::unique_ptr<ZrankBtnWrap>>& tabs() const { return _tabs; }
  [[nodiscard]] const std::vector<std::unique_ptr<ZrankOneWrap>>& rows() const { return _rows; }
  [[nodiscard]] const std::shared_ptr<Scroll>& rowList() const { return _rowList; }
  [[nodiscard]] const std::shared_ptr<Scroll>& tabStrip() const { return _tabStrip; }
  [[nodiscard]] double rowHeight() const { return _rowHeight; }

 private:
  ZrankView();
  void _clickTab(ZrankBtnWrap& tab);

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _rankSelfDesc = nullptr;
  std::shared_ptr<Scroll> _tabStrip;
  std::shared_ptr<rt::Container> _tabContent;
  std::vector<std::unique_ptr<ZrankBtnWrap>> _tabs;
  std::shared_ptr<Scroll> _rowList;
  std::shared_ptr<rt::Container> _rowContent;
  std::vector<std::unique_ptr<ZrankOneWrap>> _rows;
  double _rowHeight = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
