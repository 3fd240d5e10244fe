#pragma once
// The arena screen. Until the feature is built, the operations that other parts call do nothing.

namespace rt {
class Event;
}

class ZaltheticView {
 public:
  static ZaltheticView& getInstance();

  /// Tap handler: asks the server to enter the arena.
  void clickEnterAltheticBtn(rt::Event* event = nullptr);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZaltheticView() = default;
};
