#pragma once
// The activities screen: one tab per activity type and, under the selected tab, that type's activities, one row
// each, unfinished ones first. The tabs of the two lucky-draw types also show their draw board above the list.
// Made on first use (after the data tables have loaded), it follows the activity model from then on, whether
// it is shown or not.

#include <map>
#include <memory>
#include <vector>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZActivityTitleOneBtnWrap;
class ZcardlistActivityOneWrap;

class ZActivityView {
 public:
  static ZActivityView& getInstance();
  ZActivityView(const ZActivityView&) = delete;
  ZActivityView& operator=(const ZActivityView&) = delete;
  ~ZActivityView();

  static constexpr const char* SYMBOL = "ZActivityUi";

  /// Opens the screen. 0 (or less) selects the first tab as a tap would; another id rebuilds the selected tab's
  /// rows when a tab has that id, without changing the selection.
  void show(int activityTypeId = 0);
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  /// Every tab takes its unselected look.
  void setAllTitleBtnUnselect();
  /// Rebuilds the rows of the selected type and, on a lucky-draw tab, shows its board.
  void initAllPanel();

  /// The list view of each activity type, by type id.
  std::map<int, std::shared_ptr<Scroll>> activityScrollList;
  /// The tabs, in ascending order of type id.
  std::vector<std::unique_ptr<ZActivityTitleOneBtnWrap>> titleViewArr;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The rows built for a type, shown or not.
  [[nodiscard]] const std::vector<std::unique_ptr<ZcardlistActivityOneWrap>>& rowsOf(int typeId) const;

 private:
  ZActivityView();

  struct TypeList {
    std::shared_ptr<rt::Container> content;
    std::vector<std::unique_ptr<ZcardlistActivityOneWrap>> rows;
  };

  void _clkTab(ZActivityTitleOneBtnWrap& tab);
  void _onChange();

  std::shared_ptr<rt::Container> _view;
  std::map<int, TypeList> _lists;
  std::shared_ptr<Scroll> _titleScroll;
  std::shared_ptr<rt::Container> _titleSprite;
  ZmoveOut _place;
  rt::Connections _connections;
};
