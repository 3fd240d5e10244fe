#pragma once
// The player information panel: a full screen with two tabs. The basic tab shows the account (nickname, level,
// exp, silver, gold, energy and strength with their maxima), the peace shield's time and four live recovery
// countdowns; the statistics tab shows, in a pane dragged by the finger, the troop summary, the fight
// statistics and the bonus rates. Made on first use (while the main frame is made), it asks the server for the
// energy and its recovery times.

#include <cstdint>
#include <memory>
#include <string>

#include "ZUserInfo2/ZuserInfoCountDown.h"
#include "common/ZmoveOut.h"
#include "common/ZslipPane.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZUserInfo2View {
 public:
  static ZUserInfo2View& getInstance();
  ZUserInfo2View(const ZUserInfo2View&) = delete;
  ZUserInfo2View& operator=(const ZUserInfo2View&) = delete;

  /// The artwork symbols of the panel and of the statistics pane's content.
  static constexpr const char* SYMBOL = "ZUserInfoUi";
  static constexpr const char* STAT_SYMBOL = "ZUserInfoUiStatContent";
  /// The width of the statistics pane's window.
  static constexpr double STAT_PANE_WIDTH = 800;
  /// The frames of a tab button.
  static constexpr int TAB_SELECTED = 1;
  static constexpr int TAB_OTHER = 2;

  // The panel's basic tab.
  struct BasicUi {
    std::shared_ptr<rt::Container> view;
    std::shared_ptr<rt::TextField> nick, lv, exp, money, cash, energy, physical;
    std::shared_ptr<rt::TextField> nextEnergyBack, allEnergyBack, nextPhysicalBack, allPhysicalBack;
    /// The peace shield's remaining time, copied here by the account's countdown.
    std::shared_ptr<rt::TextField> noWarCd = std::make_shared<rt::TextField>();
  };
  BasicUi basicUi;

  /// Opens the panel on its basic tab.
  void showBasic();
  /// Opens the panel on its statistics tab.
  void showStat();
  /// Hides the panel and its front layer.
  void hide();
  /// Shifts the panel off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out panel back.
  void moveIn();

  /// Shows the experience within the level against what the level needs.
  void setExp();
  /// Shows the seats in use and the number of seats.
  void setHeroNum(const std::string& text);
  /// Shows the troop's attack range.
  void setAp(const std::string& text);
  /// Shows the troop's defence range.
  void setDp(const std::string& text);
  /// Shows the nickname.
  void setNick(const std::string& nick);
  /// Shows the level.
  void setLv(uint32_t level);
  /// Shows the gold.
  void setCash(int32_t cash);
  /// Shows the silver.
  void setMoney(int32_t money);
  /// Shows the energy against the energy maximum.
  void setEnergyVal(int32_t energy);
  /// Shows the strength against the strength maximum.
  void setPhysicalVal(int32_t strength);
  /// Shows the exp bonus rate.
  void setXpRate(const std::string& text);
  /// Shows the silver bonus rate.
  void setMoneyRate(const std::string& text);
  /// Shows the energy recovery bonus rate.
  void setEnergyRate(const std::string& text);
  /// Shows the strength recovery bonus rate.
  void setPhysicalRate(const std::string& text);

  /// Restarts the energy countdowns: the next point and the full value (server moments, 0 when full).
  void updateEnergy(uint32_t nextExpire, uint32_t allExpire);
  /// Restarts the strength countdowns.
  void updateStrength(uint32_t nextExpire, uint32_t allExpire);

  // ---- The panel's display parts ----------------------------------------------------------------------------

  /// The panel (the artwork without its front layer).
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The front layer, drawn above the main frame; it holds the OK button.
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] rt::Clip& btnBasic() const { return *_btnBasic; }
  [[nodiscard]] rt::Clip& btnStat() const { return *_btnStat; }
  [[nodiscard]] rt::DisplayObject& btnOk() const { return *_btnOk; }
  [[nodiscard]] rt::Container& statUi() const { return *_statUi; }
  /// The statistics pane and its content.
  [[nodiscard]] ZslipPane& statPane() const { return *_statPane; }
  [[nodiscard]] rt::Container& statContent() const { return *_statContent; }
  /// A text field of the statistics content by name (fails loudly for a name it lacks).
  [[nodiscard]] rt::TextField& statField(const std::string& name) const;
  /// The four recovery countdowns.
  [[nodiscard]] ZuserInfoCountDown& nextEnergyCd() const { return *_nextEnergyCd; }
  [[nodiscard]] ZuserInfoCountDown& allEnergyCd() const { return *_allEnergyCd; }
  [[nodiscard]] ZuserInfoCountDown& nextPhysicalCd() const { return *_nextPhysicalCd; }
  [[nodiscard]] ZuserInfoCountDown& allPhysicalCd() const { return *_allPhysicalCd; }

 private:
  ZUserInfo2View();
  enum class Tab { Basic, Stat };
  void _show(Tab tab);
  void _repaintStat();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  rt::Clip* _btnBasic = nullptr;
  rt::Clip* _btnStat = nullptr;
  rt::DisplayObject* _btnOk = nullptr;
  rt::Container* _statUi = nullptr;
  std::shared_ptr<ZslipPane> _statPane;
  std::shared_ptr<rt::Container> _statContent;
  std::unique_ptr<ZuserInfoCountDown> _nextEnergyCd, _allEnergyCd, _nextPhysicalCd, _allPhysicalCd;
  ZmoveOut _place;
  rt::Connections _connections;
};
