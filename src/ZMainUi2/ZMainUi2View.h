#pragma once
// The main frame: the module menu, the info bar and the notice bar over every module. Until the feature is
// built, the operations that other parts call do nothing.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"

class ZMainUi2View {
 public:
  static ZMainUi2View& getInstance();

  // The module menu along the bottom. Other parts press its buttons by dispatching the shared pointer-down
  // event on them, which opens a module as a tap would.
  struct ModuleMenu {
    std::shared_ptr<rt::Container> btnHome = rt::makeContainer("btnHome");
    std::shared_ptr<rt::Container> btnReaveItem = rt::makeContainer("btnReaveItem");
  };
  ModuleMenu moduleMenu;

  /// Shows the notice of the first data field in the scrolling notice bar.
  void updateNotice(const std::vector<std::string>& fields);

 private:
  ZMainUi2View() = default;
};
