#pragma once
// The task screen of quests and gates. Until the feature is built, the operations that other parts call do nothing.

class ZQuest2View {
 public:
  static ZQuest2View& getInstance();

  /// Fills the task screen with the tasks of the current quest chapter or gate chapter.
  void initQuestList(int taskType, int gateId);
  /// Scrolls the task list back to its top.
  void resetScroll();

 private:
  ZQuest2View() = default;
};
