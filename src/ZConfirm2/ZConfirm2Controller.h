#pragma once
// The button handlers of the confirm dialog: each plays the click sound and closes the dialog.

#include "runtime/events.h"

class ZConfirm2Controller {
 public:
  static ZConfirm2Controller& getInstance();
  ZConfirm2Controller(const ZConfirm2Controller&) = delete;
  ZConfirm2Controller& operator=(const ZConfirm2Controller&) = delete;

  void clkOkBtn(rt::Event& event);
  void clkCancelBtn(rt::Event& event);
  void clkCloseBtn(rt::Event& event);

 private:
  ZConfirm2Controller() = default;
  void _close();
};
