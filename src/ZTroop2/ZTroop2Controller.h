#pragma once
// The troop's small controller: the handler of the troop totals push and the selection callback of the seat strip.

#include <memory>
#include <string>
#include <vector>

#include "ZReaveMaterial2/ZItemSelect.h"
#include "runtime/display.h"

class ZTroop2Controller {
 public:
  static ZTroop2Controller& getInstance();
  ZTroop2Controller(const ZTroop2Controller&) = delete;
  ZTroop2Controller& operator=(const ZTroop2Controller&) = delete;

  /// The handler of the troop totals push: the result, then the attack maximum and minimum, then the defence
  /// maximum and minimum.
  void handleSetApAndDp(const std::vector<std::string>& fields);

  /// The seat strip's selection callback, for a tap and for the strip's own selection alike: shows the seat
  /// (the entry's id) on the troop screen, first opening that screen when the strip stands elsewhere, except for
  /// the first selection of the run. The picture is not used.
  void clkItem(const ZItemSelect::Entry& entry, const std::shared_ptr<rt::DisplayObject>& picture = nullptr);

  /// Set by the first seat selection of the run and never cleared.
  bool isNotFirstClk = false;

 private:
  ZTroop2Controller() = default;
};
