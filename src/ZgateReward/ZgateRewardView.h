#pragma once
// The gate reward dialog. Until the feature is built, the operations that other parts call do nothing.

class ZgateRewardView {
 public:
  static ZgateRewardView& getInstance();

  /// Fills the dialog with the rewards of a gate chapter.
  void initZgateRewardView(int gateId, int chapterId);
  /// Opens the dialog.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZgateRewardView() = default;
};
