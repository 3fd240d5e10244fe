#pragma once
// The settings controller: the server's settings message and the actions of the settings screen's buttons.

#include <string>
#include <vector>

class ZSettings2Controller {
 public:
  static ZSettings2Controller& getInstance();
  ZSettings2Controller(const ZSettings2Controller&) = delete;
  ZSettings2Controller& operator=(const ZSettings2Controller&) = delete;

  /// The value of SET_CHANGE's one field that names the switch pressed (not its new state).
  static constexpr const char* SET_CHANGE_MUSIC = "1";
  static constexpr const char* SET_CHANGE_EFFECT = "2";

  /// Handler of the settings push: the effects switch from its second data field, on only for the value 1.
  void handLoginSet(const std::vector<std::string>& fields);

  /// The music switch pressed: turns the music over and tells the server.
  void clkMusicBtn();
  /// The effects switch pressed: turns the effects over and tells the server.
  void clkEffectBtn();
  /// The battle-animation switch pressed: turns it over (kept on the device only).
  void clkBattleMovieBtn();
  /// The exit button pressed: leaves the application (through the platform on the nd platform under Android).
  void clkExitBtn();

 private:
  ZSettings2Controller() = default;
};
