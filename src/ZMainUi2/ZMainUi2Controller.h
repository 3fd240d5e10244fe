#pragma once
// The module menu's handlers, one per button, and the info bar's. Each marks the module the player enters,
// lights its button and opens the module's screen; the same handlers run when code presses a menu button or
// re-opens the current module.

namespace rt {
class Container;
class Event;
}  // namespace rt

class ZMainUi2Controller {
 public:
  static ZMainUi2Controller& getInstance();
  ZMainUi2Controller(const ZMainUi2Controller&) = delete;
  ZMainUi2Controller& operator=(const ZMainUi2Controller&) = delete;

  /// The level the player needs before plundering fragments.
  static constexpr unsigned REAVE_MATERIAL_MIN_LEVEL = 10;

  // Every handler ignores its event; code calls them without one.

  /// The player information panel on its basic tab.
  void clkUserInfo(rt::Event* event = nullptr);
  void clkHomeBtn(rt::Event* event = nullptr);
  void clkQuestBtn(rt::Event* event = nullptr);
  /// Fragment plunder and book mixing, from level 10; below it an alert says so.
  void clkReaveMaterial(rt::Event* event = nullptr);
  void clkReaveItem(rt::Event* event = nullptr);
  void clkTroop(rt::Event* event = nullptr);
  void clkMall(rt::Event* event = nullptr);

 private:
  ZMainUi2Controller() = default;
  /// Every menu highlight off, then this button's on.
  static void _highlight(const rt::Container& button);
};
