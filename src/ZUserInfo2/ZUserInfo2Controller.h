#pragma once
// The information panel's controller: the tab and OK buttons, and the server's answers on energy, strength
// and the bonus rates of the troop's horses.

#include <string>
#include <vector>

class ZUserInfo2Controller {
 public:
  static ZUserInfo2Controller& getInstance();
  ZUserInfo2Controller(const ZUserInfo2Controller&) = delete;
  ZUserInfo2Controller& operator=(const ZUserInfo2Controller&) = delete;

  /// The basic tab: click sound, the panel on its basic tab.
  void clkBasicBtn();
  /// The statistics tab: click sound, the panel on its statistics tab.
  void clkStatBtn();
  /// The OK button: click sound, the panel hidden, the screen of the current module again.
  void clkOkBtn();

  /// The energy now and its recovery moments (the fields after the server code); a result other than exactly
  /// "0" is shown as a toast and changes nothing.
  void handUpdateEnergy(const std::vector<std::string>& fields);
  /// The same for the strength.
  void handUpdateStrength(const std::vector<std::string>& fields);
  /// The exp, silver, energy recovery and strength recovery bonuses of the troop's horses; a result that does
  /// not read as 0 is shown as a toast and changes nothing.
  void handleHorseData(const std::vector<std::string>& fields);

 private:
  ZUserInfo2Controller() = default;
};
