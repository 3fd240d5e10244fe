#pragma once
// The beginner guide's steps and switches. Until the feature is built, the operations that other parts call do
// nothing.

class ZbeginnerGuildModel {
 public:
  static ZbeginnerGuildModel& getInstance();

  /// Adds the steps of the main beginner guide.
  void initZbeginnerGuildModel();
  /// Turns the item-plunder guide on.
  void enableReaveItemGuide();
  /// Turns the fragment-plunder guide on.
  void enableReaveMaterialGuide();
  /// Empties the main guide's step pool; its counters and switches stay.
  void clearModelData();

 private:
  ZbeginnerGuildModel() = default;
};
