#pragma once
// The player's own row on the arena ladder: level, nickname, place and the prestige the place earns. Its button
// reads "统计" and opens the arena statistics.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZaltheticSelfOneWrap {
 public:
  static constexpr const char* SYMBOL = "ZaltheticSelfOne";
  static constexpr const char* BTN_COUNT = "统计";

  ZaltheticSelfOneWrap();
  ~ZaltheticSelfOneWrap();
  ZaltheticSelfOneWrap(const ZaltheticSelfOneWrap&) = delete;
  ZaltheticSelfOneWrap& operator=(const ZaltheticSelfOneWrap&) = delete;

  /// Fills the row from the account and the last own arena state.
  void initZaltheticSelfOneWrap();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::Container& comBtn() const { return *_comBtn; }

 private:
  std::shared_ptr<rt::Container> _view;
  rt::Container* _comBtn = nullptr;
  rt::Connection _tap;
};
