#pragma once
// Remembers the task button tapped last, so that the answer of a draw finds its panel even when it is an error.

class ZQuest2Cache {
 public:
  static ZQuest2Cache& getInstance();
  ZQuest2Cache(const ZQuest2Cache&) = delete;
  ZQuest2Cache& operator=(const ZQuest2Cache&) = delete;

  /// The task number (1 to 5) of the task button tapped last; 0 before the first tap.
  int taskId = 0;

 private:
  ZQuest2Cache() = default;
};
