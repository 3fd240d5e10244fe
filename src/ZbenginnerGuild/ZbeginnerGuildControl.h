#pragma once
// The entry points of the beginner guides that the features call after their own work, so that a step lies
// above the screen the feature has just shown. A trigger number names one moment of the main guide's walk; a
// step shows only when its number is the guide's counter, and showing it moves the counter on.

class ZbeginnerGuildControl {
 public:
  static ZbeginnerGuildControl& getInstance();

  /// The main guide's trigger. Once the main guide is finished, any call deletes it and removes the overlay;
  /// otherwise the step shows when the number is the main counter and the step exists.
  void doBenginnerGuild(int step);

  /// Shows the item plunder guide's step when the server enabled that guide.
  void doReaveItemGuideIfNeed();

  /// Shows the fragment plunder guide's current step when the server enabled that guide.
  void doReaveMaterialGuideIfNeed();

  /// Ends the item plunder guide when it is enabled: the server is told and the overlay goes.
  void finishReaveItemGuide();

  /// Ends the fragment plunder guide when it is enabled: the server is told and the overlay goes.
  void finishReaveMaterialGuide();

 private:
  ZbeginnerGuildControl() = default;
};
