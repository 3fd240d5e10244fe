#pragma once
// The training and rebirth screen. Until the feature is built, the operations that other parts call do nothing.

#include <memory>

class ZcardModelInterface;

class ZtrainView {
 public:
  static ZtrainView& getInstance();

  /// Where the back button leads (TRAIN_BACK_TYPE_MY_CARD or TRAIN_BACK_TYPE_TROOP of Zconfig).
  void setBackScene(int backType);

  /// Opens the screen for a card with an empty sacrifice list.
  void showRemvoeSelOffer(const std::shared_ptr<ZcardModelInterface>& card);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZtrainView() = default;
};
