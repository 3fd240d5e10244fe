#pragma once
// One tab of the ranking screen: a rank type with its label in an unselected and a selected look. Only the
// unselected look takes taps, so the selected tab answers none.

#include <functional>
#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZrankBtnWrap {
 public:
  static constexpr const char* SYMBOL = "ZrankBtn";

  /// Builds the tab; a tap runs the handler given.
  explicit ZrankBtnWrap(std::function<void(ZrankBtnWrap&)> onTap);
  ~ZrankBtnWrap();
  ZrankBtnWrap(const ZrankBtnWrap&) = delete;
  ZrankBtnWrap& operator=(const ZrankBtnWrap&) = delete;

  /// Keeps the rank type id and writes the label into both looks.
  void initZrankBtnWrap(int id, const std::string& label);
  void setBtnSel();
  void setBtnNotSel();
  /// The tab's tap: what the screen gave it.
  void clickBtn();

  [[nodiscard]] int id() const { return _id; }
  [[nodiscard]] bool selected() const;
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  std::shared_ptr<rt::Container> _view;
  rt::Container* _bg = nullptr;
  rt::Container* _front = nullptr;
  int _id = 0;
  std::function<void(ZrankBtnWrap&)> _onTap;
  rt::Connection _tap;
};
