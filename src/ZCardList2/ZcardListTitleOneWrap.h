#pragma once
// One tab button of the card catalogue: the tab's name over two looks, `bg` (not selected) and `front`
// (selected). A tap selects the tab and draws its grid, unless it was the selected one already.

#include <memory>

#include "ZCardList2/ZcardListModelOne.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZcardListTitleOneWrap {
 public:
  /// The artwork symbol of a tab button.
  static constexpr const char* SYMBOL = "ZcardListTitleOne";

  ZcardListTitleOneWrap();
  ~ZcardListTitleOneWrap();
  ZcardListTitleOneWrap(const ZcardListTitleOneWrap&) = delete;
  ZcardListTitleOneWrap& operator=(const ZcardListTitleOneWrap&) = delete;

  /// Binds the button to its tab and writes the tab's name.
  void initZcardListTitleOneWrap(std::shared_ptr<ZcardListModelOne> tab);
  /// Tap handler.
  void clickThis(rt::Event* event = nullptr);
  /// The selected look.
  void showFront();
  /// The normal look.
  void showBg();

  /// The tab of the button.
  std::shared_ptr<ZcardListModelOne> titleModelOne;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// Whether the selected look shows.
  [[nodiscard]] bool isFront() const { return _front->visible(); }

 private:
  std::shared_ptr<rt::Container> _view;
  rt::DisplayObject* _bg = nullptr;
  rt::DisplayObject* _front = nullptr;
  rt::TextField* _name = nullptr;
  rt::Connection _tap;
};
