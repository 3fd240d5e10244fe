#pragma once
// The player's battle statistics: attacks, defences and the bonus rates, all 0 until the first statistics
// message. Each message replaces them and dispatches the change event.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZbattleInfoModel : public rt::EventDispatcher {
 public:
  static ZbattleInfoModel& getInstance();

  /// The highest bonus of exp and silver, and of the two recoveries, in percent.
  static constexpr int MAX_GAIN_RATE = 100;
  static constexpr int MAX_RECOVER_RATE = 50;

  /// Reads the statistics message (the fields after the server code): data fields 1 to 3 are the attack,
  /// defence and bonus groups, their parts joined by the backtick; then the change event.
  void initZbattleInfoModel(const std::vector<std::string>& fields);

  [[nodiscard]] int32_t getAtkCount() const { return _atkCount; }
  [[nodiscard]] int32_t getAtkWinCount() const { return _atkWinCount; }
  [[nodiscard]] int32_t getReaveMaterialMoneyTotal() const { return _reaveMaterialMoneyTotal; }
  [[nodiscard]] int32_t getReaveMaterialCount() const { return _reaveMaterialCount; }
  [[nodiscard]] int32_t getBeAtkCount() const { return _beAtkCount; }
  [[nodiscard]] int32_t getDefSucCount() const { return _defSucCount; }
  [[nodiscard]] int32_t getDefSucGetMoney() const { return _defSucGetMoney; }
  /// The win rates, as "n%".
  [[nodiscard]] std::string getAtkWinRateStr() const;
  [[nodiscard]] std::string getDefSucRateStr() const;
  /// The bonuses with their highest value, as "n% (最大加成100%)" or "n% (最大加成50%)".
  [[nodiscard]] std::string getExpGetExpStr() const;
  [[nodiscard]] std::string getExpGetMoneyStr() const;
  [[nodiscard]] std::string getEnergyRecoverSpdStr() const;
  [[nodiscard]] std::string getPhysicalRecoverSpdStr() const;

 private:
  ZbattleInfoModel() = default;

  int32_t _atkCount = 0;
  int32_t _atkWinCount = 0;
  int32_t _atkWinRate = 0;
  int32_t _reaveMaterialMoneyTotal = 0;
  int32_t _reaveMaterialCount = 0;
  int32_t _beAtkCount = 0;
  int32_t _defSucCount = 0;
  int32_t _defSucRate = 0;
  int32_t _defSucGetMoney = 0;
  int32_t _expGetExp = 0;
  int32_t _expGetMoney = 0;
  int32_t _energyRecoverSpd = 0;
  int32_t _physicalRecoverSpd = 0;
};
