#pragma once
// One exchange of the arena: its name and text from the exchange table and a button that asks the server for
// it. The client checks nothing; the answer shows in the typed dialog.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZaltheticRewardOneModel;

class ZaltheticRewardOneUiWrap {
 public:
  static constexpr const char* SYMBOL = "ZaltheticRewardOneUi";
  static constexpr const char* BTN_EXCHANGE = "兑换";

  /// Builds the row and fills it from the exchange.
  explicit ZaltheticRewardOneUiWrap(std::shared_ptr<ZaltheticRewardOneModel> model);
  ~ZaltheticRewardOneUiWrap();
  ZaltheticRewardOneUiWrap(const ZaltheticRewardOneUiWrap&) = delete;
  ZaltheticRewardOneUiWrap& operator=(const ZaltheticRewardOneUiWrap&) = delete;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::Container& comBtn() const { return *_comBtn; }

 private:
  void _clkComBtn();

  std::shared_ptr<ZaltheticRewardOneModel> _model;
  std::shared_ptr<rt::Container> _view;
  rt::Container* _comBtn = nullptr;
  rt::Connection _tap;
};
