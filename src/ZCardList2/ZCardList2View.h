#pragma once
// The card catalogue. Until the feature is built, the operations that other parts call do nothing.

namespace rt {
class Event;
}

class ZCardList2View {
 public:
  static ZCardList2View& getInstance();

  /// Tap handler: opens the catalogue.
  void enterCardList(rt::Event* event = nullptr);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZCardList2View() = default;
};
