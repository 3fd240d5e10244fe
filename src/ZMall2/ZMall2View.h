#pragma once
// The mall screen: the goods of the good table under three tabs (packages, eggs, usable items), one row per good
// in a drag-scrolled pane of its own, and a recharge button that opens the recharge list. It is made by the
// first mall event of the main frame's first hideAll and then asks the server, once for the run, for the owned
// counts of goods. The rows reflect the good table as it was loaded when the screen was made.

#include <array>
#include <memory>
#include <vector>

#include "ZMall2/ZMall2One.h"
#include "common/ZmoveOut.h"
#include "common/ZslipPane.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZMall2View {
 public:
  static ZMall2View& getInstance();
  ZMall2View(const ZMall2View&) = delete;
  ZMall2View& operator=(const ZMall2View&) = delete;
  ~ZMall2View();

  static constexpr const char* SYMBOL = "ZMallUi";
  /// The frame of a tab button that is not chosen, and of the chosen one.
  static constexpr int TAB_FRAME_NORMAL = 1;
  static constexpr int TAB_FRAME_CHOSEN = 5;

  /// Opens the screen inside the main frame, its front layer above the frame, on the packages tab, and takes
  /// the busy overlay of the menu's mall button away.
  void show();
  /// Makes the screen and its front layer invisible.
  void hide();
  /// Shifts the screen and its front layer off the stage while a fight plays, unless it is out already.
  void moveOut();
  /// Puts a moved-out screen back.
  void moveIn();

  /// Shows the packages tab.
  void showPkg();
  /// Shows the eggs tab.
  void showEgg();
  /// Shows the items tab.
  void showItem();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  /// The rows of a good type (a value of Zconfig::goodType; packages for any other value).
  [[nodiscard]] const std::vector<std::unique_ptr<ZMall2One>>& rows(int goodType) const;
  /// The scroll pane of a good type (packages for any other value).
  [[nodiscard]] ZslipPane& pane(int goodType) const;
  /// The tab button of a good type (packages for any other value).
  [[nodiscard]] rt::Clip& tabButton(int goodType) const;

 private:
  ZMall2View();

  struct Tab {
    int goodType = 0;
    const char* buttonName = nullptr;
    const char* label = nullptr;
    rt::Clip* button = nullptr;
    std::shared_ptr<ZslipPane> pane;
    std::shared_ptr<rt::Container> content;
    std::vector<std::unique_ptr<ZMall2One>> rows;
  };

  [[nodiscard]] const Tab& _tab(int goodType) const;
  void _showTab(int goodType);
  void _setLabels();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  rt::DisplayObject* _banner = nullptr;
  /// The pending purchase of the confirm dialog, shared by every row; declared before the rows that use it.
  rt::Connections _confirm;
  std::array<Tab, 3> _tabs;
  ZmoveOut _place;
  rt::Connections _connections;
};
