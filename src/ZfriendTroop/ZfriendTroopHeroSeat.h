#pragma once
// One hero of another player's troop, as the troop answer sends it: the first eleven values of a hero card
// record, then the item prototype ids of its attack weapon, defence weapon, mount and book (0 for none). It
// answers the card questions from those values and the hero table; a hero the table lacks has no name, picture,
// description or camp of its own.

#include <memory>
#include <string>

#include "ZCard2/ZcardModelInterface.h"

class ZheroPrototype;

class ZfriendTroopHeroSeat : public ZcardModelInterface {
 public:
  /// Reads the record (15 values joined by the backtick; a value that is no number reads as 0) and looks the
  /// hero up.
  void initZfriendTroopHeroSeat(const std::string& record);

  int hid = 0;
  int userHid = 0;
  int level = 0;
  int levelExp = 0;
  int levelExpMax = 0;
  int starId = 0;
  std::string turnName;
  int apMin = 0;
  int apMax = 0;
  int defendMin = 0;
  int defendMax = 0;
  int apWeaponId = 0;
  int defendWeaponId = 0;
  int horseId = 0;
  int skyBookId = 0;

  [[nodiscard]] int getType() const override;
  [[nodiscard]] int getId() const override { return userHid; }
  [[nodiscard]] int getPrototypeId() const override { return hid; }
  [[nodiscard]] std::string getName() const override;
  [[nodiscard]] std::string getCardImg() const override;
  [[nodiscard]] std::string getLargeCardImgUrl() const override;
  [[nodiscard]] std::string getSmallCardImgUrl() const override;
  [[nodiscard]] int getCardLv() const override { return level; }
  [[nodiscard]] int getStarLv() const override { return starId; }
  [[nodiscard]] std::string getApDesc() const override;
  [[nodiscard]] std::string getDpDesc() const override;
  [[nodiscard]] std::string getCampImg() const override { return {}; }
  [[nodiscard]] std::string getCardDesc() const override;
  [[nodiscard]] std::string getSkillDesc() const override { return {}; }
  [[nodiscard]] std::string getCardLvStr() const override { return std::to_string(level); }
  [[nodiscard]] std::string getLevelExpStr() const override;
  [[nodiscard]] std::string getEquipInfo() const override;
  [[nodiscard]] int getLevelExp() const override { return levelExp; }
  [[nodiscard]] int getLevelExpMax() const override { return levelExpMax; }
  [[nodiscard]] std::string getLevelShow() const override;
  [[nodiscard]] std::string getHtmlName() const override;
  [[nodiscard]] std::string getCampIconName() const override;
  [[nodiscard]] std::string getCampIconPropName() const override;

  /// The hero's table record, or null.
  [[nodiscard]] const ZheroPrototype* heroPrototype() const { return _hero.get(); }

 private:
  [[nodiscard]] bool _evil() const;

  std::shared_ptr<const ZheroPrototype> _hero;
};
