#pragma once
// The values of the last training or rebirth result as the server sent them: the level and the attack and
// defence ranges before and after, and after a rebirth the restraint skill before and after. Each fill
// announces itself with an event of its kind, which opens the result popup.

#include <string>
#include <vector>

#include "runtime/events.h"

class ZtrainSuccessModel : public rt::EventDispatcher {
 public:
  static ZtrainSuccessModel& getInstance();
  ZtrainSuccessModel(const ZtrainSuccessModel&) = delete;
  ZtrainSuccessModel& operator=(const ZtrainSuccessModel&) = delete;

  // Before. For an item the level is the item's and srcApMin holds its bonus.
  int srcLevel = 0;
  int srcApMin = 0;
  int srcApmax = 0;
  int srcDefendMin = 0;
  int srcDefendMax = 0;
  // After. For an item desApmin holds its bonus.
  int nowLevel = 0;
  int desApmin = 0;
  int desApMax = 0;
  int nowDefendMin = 0;
  int nowDefendMax = 0;
  /// The restraint skill before a rebirth (0 for none) and after it.
  int _srcRestrainSkillId = 1;
  int _nowRestraintSkillId = 1;

  /// A hero training push: d2 and d3 each hold level, least and most attack, least and most defence, before and
  /// after. Announces TRAIN_HERO_UP_SUCCESS.
  void initZtrainSuccessModel(const std::vector<std::string>& fields);
  /// An item training push: d2 and d3 each hold the level and the bonus. Announces TRAIN_ITEM_UP_SUCCESS.
  void initTrainItemModel(const std::vector<std::string>& fields);
  /// A rebirth answer without its result: the restraint skill before and after, then the new attack, defence
  /// and level. Announces TURN_HERO_SUCCESS.
  void initTurnSuccessModel(const std::vector<std::string>& values);

  [[nodiscard]] std::string getLevelChangeDesc() const;
  [[nodiscard]] std::string getItemLevelChangeDesc() const;
  [[nodiscard]] std::string getApMinChangeDesc() const;
  [[nodiscard]] std::string getApMaxChangeDesc() const;
  [[nodiscard]] std::string getDefendMinChangeDesc() const;
  [[nodiscard]] std::string getDefendMaxChangeDesc() const;
  [[nodiscard]] std::string getTurnNowLevel() const;
  [[nodiscard]] std::string getTurnNowApMinDesc() const;
  [[nodiscard]] std::string getTurnNowApMaxDesc() const;
  [[nodiscard]] std::string getTurnNowDefendMinDesc() const;
  [[nodiscard]] std::string getTurnNowDefendMaxDesc() const;
  /// The restraint skill's name before (when there was one) and "→", then the new one's in the training colour.
  [[nodiscard]] std::string getTurnRestraintChangeDesc() const;
  /// The item's bonus name, the value before and the value after in the training colour.
  [[nodiscard]] std::string getTrainItemChangeDesc(int itemPrototypeId) const;

 private:
  ZtrainSuccessModel() = default;
  void _announce(const char* type);
};
