#pragma once
// The beginner guide's overlay. Until the feature is built, the operations that other parts call do nothing.

class ZbeginnerGuildControl {
 public:
  static ZbeginnerGuildControl& getInstance();

  /// Shows the given guide step when it is the current one.
  void doBenginnerGuild(int step);

  /// Shows the item plunder guide's step when the server enabled that guide.
  void doReaveItemGuideIfNeed();

  /// Shows the fragment plunder guide's current step when the server enabled that guide.
  void doReaveMaterialGuideIfNeed();

 private:
  ZbeginnerGuildControl() = default;
};
