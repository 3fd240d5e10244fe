#pragma once
// The task screen of quests and gates. Until the feature is built, the operations that other parts call do nothing.

class ZQuest2View {
 public:
  static ZQuest2View& getInstance();

  /// Fills the task screen with the tasks of the current quest chapter or gate chapter.
  void initQuestList(int taskType, int gateId);
  /// Scrolls the task list back to its top.
  void resetScroll();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZQuest2View() = default;
};
