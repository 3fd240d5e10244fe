#pragma once
// The fight result popup. Until the feature is built, the operations that other parts call do nothing.

class ZBattle2Result {
 public:
  static ZBattle2Result& getInstance();

  /// Fills the dialog with the outcome of a fight of a battle type (BATTLE_TYPE of Zconfig), shown when the
  /// playback ends.
  void ready(int battleType, int win, int exp, int expHorse, int silver, int silverHorse);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZBattle2Result() = default;
};
