#pragma once
// The rankings screen. Until the feature is built, the operations that other parts call do nothing.

namespace rt {
class Event;
}

class ZrankView {
 public:
  static ZrankView& getInstance();

  /// Tap handler: asks the server for the rankings.
  void clickRankBtn(rt::Event* event = nullptr);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZrankView() = default;
};
