#pragma once
// The activity card picker. Until the feature is built, the operations that other parts call do nothing.

struct ZactivityOffer;

class ZactivitySelView {
 public:
  static ZactivitySelView& getInstance();

  /// The offer being filled, owned by its activity; null while the picker fills none. The rows tick its ids.
  ZactivityOffer* offerObj = nullptr;

  /// Writes the number of ticked rows.
  void changeOfferNum();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZactivitySelView() = default;
};
