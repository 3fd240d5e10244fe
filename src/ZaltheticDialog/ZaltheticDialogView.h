#pragma once
// The typed two-button dialog: on each change of its model it takes the type's title, message and button labels
// and shows on top of the stage, above whatever screen is open. Its buttons act by the label they show.

#include <memory>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZaltheticDialogView {
 public:
  static ZaltheticDialogView& getInstance();
  ZaltheticDialogView(const ZaltheticDialogView&) = delete;
  ZaltheticDialogView& operator=(const ZaltheticDialogView&) = delete;

  static constexpr const char* SYMBOL = "ZaltheticDialogUi";

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  ZaltheticDialogView();
  void _onChange();
  void _clkLeft();
  void _clkRight();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _titleName = nullptr;
  rt::TextField* _msg = nullptr;
  rt::Container* _leftBtn = nullptr;
  rt::Container* _rightBtn = nullptr;
  rt::TextField* _leftName = nullptr;
  rt::TextField* _rightName = nullptr;
  double _rightX = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
