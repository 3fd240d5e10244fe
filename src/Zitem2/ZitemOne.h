#pragma once
// One item card: one of the player's cards (instance id above 0), filled from an item card record of the server,
// or a display card made from a row of the item table (instance id 0). Stars, name, pictures and description
// come from the item's row; the record brings the level, the current value and the exp.

#include <memory>
#include <string>
#include <vector>

#include "ZCard2/ZcardModelInterface.h"

class ZitemPrototype;

class ZitemOne : public ZcardModelInterface {
 public:
  /// Fills the card from an item card record already split at the backtick. A fragment reads only its ids;
  /// missing values read as 0, values that are no number as 0.
  void initItem(const std::vector<std::string>& record);
  /// Makes the card a display card of that item row: instance id 0, level 1, exp 0 of 1, and the row's value
  /// at level 1 for its kind.
  void initItemPrototype(int itemId);

  /// The card's row of the item table, or null when the table lacks the card's item.
  [[nodiscard]] const ZitemPrototype* getItemPrototype() const { return _itemPrototype.get(); }
  /// The item's current value: attack or defence points, or a percentage for mounts and books.
  [[nodiscard]] int getIncNum() const { return _incNum; }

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
  /// Looks the row of _itemId up and keeps it; the card holds the row so that it outlives a reload of the table.
  void _findPrototype();
  /// The row's item type, 0 without a row.
  [[nodiscard]] int _itemType() const;
  /// The value text of weapons, armour, mounts and books; empty for the other kinds.
  [[nodiscard]] std::string _valueText() const;

  int _itemId = 0;
  int _userItemId = 0;
  int _levelExp = 0;
  int _level = 0;
  int _incNum = 0;
  int _levelExpMax = 0;
  std::shared_ptr<const ZitemPrototype> _itemPrototype;
};
