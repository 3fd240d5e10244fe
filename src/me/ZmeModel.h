#pragma once
// The player's account as the game server sent it: level, experience, gold, silver, energy, strength, nickname
// and quest position. The login result fills it; the account's pushes and the screens change it through the
// setters, which keep gold and silver at 0 or more and announce the change: the screens that show the account
// (the main frame, the information panel) subscribe to the announcements when they are built.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events.h"

namespace rt {
class Store;
}

class ZmeModel : public rt::EventDispatcher {
 public:
  static ZmeModel& getInstance();

  // ---- Announcements, dispatched on the model -----------------------------------------------------------

  /// The level, experience, gold, silver, energy or strength changed through its setter (read the getter).
  static constexpr const char* LEVEL_CHANGE = "meLevelChange";
  static constexpr const char* EXP_CHANGE = "meExpChange";
  static constexpr const char* CASH_CHANGE = "meCashChange";
  static constexpr const char* MONEY_CHANGE = "meMoneyChange";
  static constexpr const char* ENERGY_CHANGE = "meEnergyChange";
  static constexpr const char* PHYSICAL_CHANGE = "mePhysicalChange";
  /// The nickname shown for the account (a TextEvent with the nickname).
  static constexpr const char* NICK_CHANGE = "meNickChange";
  /// A login result was accepted and the account filled: the game screens take over from the login screen.
  static constexpr const char* LOGIN = "meLogin";
  /// The troop's seats were replaced (a TextEvent with the seat counts "max`inUse" as the server sent them).
  static constexpr const char* TROOP_CHANGE = "meTroopChange";

  // An announcement that carries a text.
  struct TextEvent : rt::Event {
    TextEvent(const char* type, std::string text) : rt::Event(type), text(std::move(text)) {}
    std::string text;
  };

  /// Whether a setter also repaints the views that show the value.
  enum class Repaint { Yes, No };

  /// The local store key of the nickname of the last login.
  static constexpr const char* SO_KEY_USERNAME = "username";

  // ---- Plain fields: writing them announces nothing ---------------------------------------------------------

  /// The nickname; empty until the first login result.
  std::string nick;
  /// Experience that the current level needs.
  uint32_t lvMaxExp = 0;
  /// Energy maximum.
  uint32_t energyMaxExp = 0;
  /// Strength maximum.
  uint32_t physicalMaxExp = 0;
  /// Quest position, set by the quest screens.
  uint32_t battleId = 0;
  uint32_t chapterId = 0;
  /// First expiries of the information panel's four countdowns; nothing changes them.
  uint32_t nextEneTime = 0;
  uint32_t finishEneTime = 0;
  uint32_t nextPhyTime = 0;
  uint32_t finishPhyTime = 0;
  /// The end of the peace shield (server Unix seconds), 0 while none was ever set. The shield message sets it
  /// with the countdown that shows it; like that countdown it outlasts a return to the login screen.
  uint32_t noWarExpire = 0;

  // ---- Values with setters ------------------------------------------------------------------------------------

  [[nodiscard]] uint32_t userLevel() const { return _userLevel; }
  /// Sets the level; repainting sets it in the main frame and the information panel.
  void setUserLevel(uint32_t level, Repaint repaint = Repaint::Yes);

  [[nodiscard]] uint32_t lvExp() const { return _lvExp; }
  /// Sets the experience within the level; repainting redraws the main frame's experience bar.
  void setLvExp(uint32_t exp, Repaint repaint = Repaint::Yes);
  /// Adds experience and redraws the bar.
  void addLvExp(uint32_t n);

  [[nodiscard]] int32_t cash() const { return _cash; }
  /// Sets the gold, 0 for n of 0 or less; repainting shows it in the main frame and the information panel.
  void setCash(int32_t n, Repaint repaint = Repaint::Yes);

  [[nodiscard]] int32_t money() const { return _money; }
  /// Sets the silver, 0 for n of 0 or less; repainting shows it in the main frame and the information panel.
  void setMoney(int32_t n, Repaint repaint = Repaint::Yes);
  /// Adds n (a loss when negative) to the silver and repaints; a loss larger than the silver leaves 0.
  void addVm(int32_t n);

  [[nodiscard]] int32_t energyExp() const { return _energyExp; }
  /// Sets the energy and repaints the energy bar and the information panel's energy text.
  void setEnergyExp(int32_t n);

  [[nodiscard]] int32_t physicalExp() const { return _physicalExp; }
  /// Sets the strength and repaints the strength bar and the information panel's strength text.
  void setPhysicalExp(int32_t n);

  /// The password of the login result. It lives in memory only: never stored, logged or shown.
  [[nodiscard]] const std::string& passwd() const { return _passwd; }

  // ---- Handlers and helpers -----------------------------------------------------------------------------------

  /// Handles a login result: hides the login screen, fills the account, stores the nickname, shows the main
  /// frame and the home screen and subscribes to push notifications where the device has them.
  void handleLoginResult(const std::vector<std::string>& fields);
  /// Handles the troop's seats and hero count.
  void handleHeroCastInfo(const std::vector<std::string>& fields);
  /// Rebuilds the troop seats from seat records joined by the backtick.
  void initTroopHeroes(const std::string& list);
  /// The platform id that login and nickname requests send: platformId of Zconfig, with 0 sent as 1.
  [[nodiscard]] static int getPlatformIdWithoutZero();
  /// The one local store of the game type.
  [[nodiscard]] rt::Store& getShareobject();
  /// Shows the nickname in the main frame and the information panel, writes it under "username" and saves.
  void saveAccountToSo(const std::string& nickname);

  /// Forgets the account but its nickname (a return to the login screen): the next login result fills a blank
  /// one. Nothing is repainted, since the game's screens are hidden then.
  void clearAccount();

 private:
  ZmeModel();
  void _subscribePush();

  uint32_t _userLevel = 0;
  uint32_t _lvExp = 0;
  int32_t _cash = 0;
  int32_t _money = 0;
  int32_t _energyExp = 0;
  int32_t _physicalExp = 0;
  std::string _passwd;
  rt::Store* _so = nullptr;
};
