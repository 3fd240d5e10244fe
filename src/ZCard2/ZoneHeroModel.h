#pragma once
// One hero card: one of the player's cards (instance id above 0), filled from a hero card record of the server,
// or a display card made from a row of the hero table (instance id 0) for the catalogue, rewards and the
// first-hero choice. The server decides every stat; the card adds only names, texts, the level cap and the
// rebirth preview.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZCard2/ZcardModelInterface.h"

class ZheroPrototype;

class ZoneHeroModel : public ZcardModelInterface {
 public:
  /// Skill id (the decimal text of its number) to its state: 1 active, 0 not. The troop screen reads it.
  /// Records only add to it: a skill that a later record of the same card leaves out keeps its state.
  std::map<std::string, int> skillPool;
  /// The restraint skill ids as texts, in record order. The troop screen reads it.
  std::vector<std::string> resSkillArr;

  /// Fills the card from a hero card record already split at the backtick; gives the instance id. Missing
  /// values read as 0 or empty, values that are no number as 0.
  int initOneHeroModel(const std::vector<std::string>& record);
  /// Makes the card a display card of that hero row (instance id 0, level 1, exp 0 of 1, every skill of the
  /// hero inactive); gives 0.
  int initPrototypeHeroModel(int hid);

  /// The attack text the card would have after the rebirth of that turn (1 "真", 2 "魔", 3 "神"; 0 as it is).
  [[nodiscard]] std::string getApDescTurn(int turn) const;
  /// The defence text the card would have after the rebirth of that turn.
  [[nodiscard]] std::string getDefendDescTurn(int turn) const;

  /// The card's row of the hero table, or null when the table lacks the card's hero.
  [[nodiscard]] const ZheroPrototype* getHeroPrototype() const { return _heroPrototype.get(); }
  /// The rebirth tier: "普", "真", "魔" or "神".
  [[nodiscard]] const std::string& getTurnName() const { return _turnName; }

  [[nodiscard]] int getType() const override;
  [[nodiscard]] int getId() const override;
  [[nodiscard]] int getPrototypeId() const override;
  [[nodiscard]] std::string getName() const override;
  [[nodiscard]] std::string getCardImg() const override;
  [[nodiscard]] std::string getLargeCardImgUrl() const override;
  [[nodiscard]] std::string getSmallCardImgUrl() const override;
  [[nodiscard]] int getCardLv() const override;
  [[nodiscard]] int getStarLv() const override;
  [[nodiscard]] std::string getApDesc() const override;
  [[nodiscard]] std::string getDpDesc() const override;
  [[nodiscard]] std::string getCampImg() const override;
  [[nodiscard]] std::string getCardDesc() const override;
  [[nodiscard]] std::string getSkillDesc() const override;
  [[nodiscard]] std::string getCardLvStr() const override;
  [[nodiscard]] std::string getLevelExpStr() const override;
  [[nodiscard]] std::string getEquipInfo() const override;
  [[nodiscard]] int getLevelExp() const override;
  [[nodiscard]] int getLevelExpMax() const override;
  [[nodiscard]] std::string getLevelShow() const override;
  [[nodiscard]] std::string getHtmlName() const override;
  [[nodiscard]] std::string getCampIconName() const override;
  [[nodiscard]] std::string getCampIconPropName() const override;

 private:
  /// Looks the row of _hid up and keeps it; the card holds the row so that it outlives a reload of the table.
  void _findPrototype();

  int _hid = 0;
  int _userHid = 0;
  int _level = 0;
  int _levelExp = 0;
  int _levelExpMax = 0;
  int _starId = 0;
  std::string _turnName;
  int _apMin = 0;
  int _apMax = 0;
  int _defendMin = 0;
  int _defendMax = 0;
  std::shared_ptr<const ZheroPrototype> _heroPrototype;
};
