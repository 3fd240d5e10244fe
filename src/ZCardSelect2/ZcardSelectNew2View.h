#pragma once
// The my-cards browser: the player's cards of one card type whose stars the type's filter lets through, three
// rows a page, twelve rows a batch. Turning to the last page or pressing the more button appends the next
// batch. The current card type and the star filters are kept by the star filters' model, for the run.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "ZCardSelect2/ZcardSelectOneWrap.h"
#include "Zfilter2/ZfilterModelOne.h"
#include "common/ZmoveOut.h"
#include "common/Zrefresh.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;

class ZcardSelectNew2View {
 public:
  static ZcardSelectNew2View& getInstance();
  ZcardSelectNew2View(const ZcardSelectNew2View&) = delete;
  ZcardSelectNew2View& operator=(const ZcardSelectNew2View&) = delete;
  ~ZcardSelectNew2View();

  /// The artwork symbol the screen stands on.
  static constexpr const char* SYMBOL = "ZcardSelect2Ui";
  /// Rows appended by one batch.
  static constexpr int BATCH_NUM = 12;
  /// Rows on one page of the list.
  static constexpr int PAGE_ROWS = 3;

  /// One type tab: the button, its card type and its label.
  struct Tab {
    const char* button;
    int cardType;
    const char* label;
  };
  static const std::array<Tab, 5>& tabs();

  /// Builds the list again from the first batch, at the top, and shows the screen in the main frame.
  void show();
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] Scroll& scroll() const { return *_scroll; }
  /// The rows shown, from the top.
  [[nodiscard]] const std::vector<ZcardSelectOneWrap*>& rows() const { return _order; }
  /// A child of the screen's artwork by name.
  [[nodiscard]] rt::DisplayObject& part(const std::string& name) const;

 private:
  ZcardSelectNew2View();
  void _nextBatch();
  void _setTabLooks();
  void _onTab(int cardType);
  void _clearRows();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _content;
  /// The rows shown, by the card's instance id, and in the order they were appended.
  std::map<int, std::unique_ptr<ZcardSelectOneWrap>> _rows;
  std::vector<ZcardSelectOneWrap*> _order;
  /// The pool the pager walks; it must stay while the pager pages it.
  ZfilterModelOne::CardPool _pool;
  Zrefresh<ZfilterModelOne::CardPool> _pager;
  double _rowHeight = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
