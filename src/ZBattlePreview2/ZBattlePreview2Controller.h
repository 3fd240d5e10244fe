#pragma once
// The preview's three buttons: OK sends the fight of the preview's kind, cancel and close only close it.

#include "runtime/events.h"

class ZBattlePreview2Controller {
 public:
  static ZBattlePreview2Controller& getInstance();
  ZBattlePreview2Controller(const ZBattlePreview2Controller&) = delete;
  ZBattlePreview2Controller& operator=(const ZBattlePreview2Controller&) = delete;

  /// Click sound; a new fight begins (the result of an earlier one is dropped), the fight of the preview's kind
  /// is sent, and the preview closes.
  void clkOkBtn(rt::Event& e);
  /// Click sound; the preview closes and nothing is sent.
  void clkCancelBtn(rt::Event& e);
  void clkCloseBtn(rt::Event& e);

 private:
  ZBattlePreview2Controller() = default;
};
