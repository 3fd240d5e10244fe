#pragma once
// The fight preview. Until the feature is built, the operations that other parts call do nothing.

class ZBattlePreview2View {
 public:
  static ZBattlePreview2View& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZBattlePreview2View() = default;
};
