#pragma once
// The message screen: the messages of the box under four tabs, the highest id first, eight rows at a time as the
// player pages down. Each showing builds its rows from the box as it is then; the rows do not follow the box
// until the next showing.

#include <memory>
#include <vector>

#include "ZMsg2/Zmsg2OneModel.h"
#include "ZMsg2/Zmsg2OneUiWrap.h"
#include "common/ZmoveOut.h"
#include "common/ZrefreshArr.h"
#include "runtime/display.h"
#include "runtime/events.h"
#include "scroll/Scroll.h"

class ZMsg2View {
 public:
  static ZMsg2View& getInstance();
  ZMsg2View(const ZMsg2View&) = delete;
  ZMsg2View& operator=(const ZMsg2View&) = delete;
  ~ZMsg2View();

  static constexpr const char* SYMBOL = "ZMsgUi";
  /// Rows made at a time as the player pages.
  static constexpr int REFRESH_NUM = 8;
  /// Rows on one page of the list.
  static constexpr int PAGE_ROWS = 4;

  /// Rebuilds the list of the current tab from its top and opens the screen inside the main frame.
  void show();
  /// Makes the screen and its front layer invisible.
  void hide();
  /// Shifts the screen and its front layer off the stage while a fight plays, unless it is out already.
  void moveOut();
  /// Puts a moved-out screen back.
  void moveIn();

  /// The row of a message among those on the list, or null.
  [[nodiscard]] Zmsg2OneUiWrap* getMsgOneView(int msgId) const;

  /// The tab handlers: each makes its tab the current one and shows the screen again.
  void clickAllMsgBtn();
  void _clickBattleBtn();
  void _clickFriendBtn();
  void _clickSystemBtn();
  /// Appends the next batch of rows.
  void _show();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] Scroll& scroll() const { return *_scroll; }
  [[nodiscard]] const std::vector<std::unique_ptr<Zmsg2OneUiWrap>>& rows() const { return _rows; }
  [[nodiscard]] double rowHeight() const { return _rowHeight; }

 private:
  ZMsg2View();
  void _clickTab(int tab);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _content;
  ZrefreshArr<std::shared_ptr<Zmsg2OneModel>> _pager;
  // The list the pager walks: the tab's messages as of the last showing.
  std::vector<std::shared_ptr<Zmsg2OneModel>> _list;
  std::vector<std::unique_ptr<Zmsg2OneUiWrap>> _rows;
  double _rowWidth = 0;
  double _rowHeight = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
