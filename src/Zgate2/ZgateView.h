#pragma once
// The gate list. Until the feature is built, the operations that other parts call do nothing.

namespace rt {
class Event;
}

class ZgateView {
 public:
  static ZgateView& getInstance();

  /// Tap handler: opens the gate list.
  void showZgateView(rt::Event* event = nullptr);
  /// Tap handler of the task screen's title: back to the gate list in gate mode, nothing in quest mode.
  void backZgateView(rt::Event* event = nullptr);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZgateView() = default;
};
