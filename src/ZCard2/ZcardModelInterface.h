#pragma once
// What every card that the client shows answers: a hero card, an item card or a hero of another player's troop.
// The card popup, the card face, the training screens, the card lists and the troop screens see a card only
// through these questions, so a view never needs to know which kind of card it shows. Every answer is read-only.

#include <string>

class ZcardModelInterface {
 public:
  virtual ~ZcardModelInterface() = default;

  /// The card type: CARD_TYPE_HERO, one of the item card types of Zconfig, or -1 for an item of no known type.
  [[nodiscard]] virtual int getType() const = 0;
  /// The instance id; 0 for a display card made from a table row.
  [[nodiscard]] virtual int getId() const = 0;
  /// The id of the card's row in its table.
  [[nodiscard]] virtual int getPrototypeId() const = 0;
  /// The card's name as the lists show it.
  [[nodiscard]] virtual std::string getName() const = 0;
  /// The picture's file name.
  [[nodiscard]] virtual std::string getCardImg() const = 0;
  /// The address of the large picture; empty when the card has no picture.
  [[nodiscard]] virtual std::string getLargeCardImgUrl() const = 0;
  /// The address of the small picture; empty when the card has no picture.
  [[nodiscard]] virtual std::string getSmallCardImgUrl() const = 0;
  /// The level.
  [[nodiscard]] virtual int getCardLv() const = 0;
  /// The card's stars.
  [[nodiscard]] virtual int getStarLv() const = 0;
  /// The attack text.
  [[nodiscard]] virtual std::string getApDesc() const = 0;
  /// The defence text.
  [[nodiscard]] virtual std::string getDpDesc() const = 0;
  /// The camp picture; no card has one.
  [[nodiscard]] virtual std::string getCampImg() const = 0;
  /// The description.
  [[nodiscard]] virtual std::string getCardDesc() const = 0;
  /// The skill lines as rich text.
  [[nodiscard]] virtual std::string getSkillDesc() const = 0;
  /// The level in decimal.
  [[nodiscard]] virtual std::string getCardLvStr() const = 0;
  /// The exp within the level as a percentage of the exp the level needs.
  [[nodiscard]] virtual std::string getLevelExpStr() const = 0;
  /// The title of the card popup's information pane.
  [[nodiscard]] virtual std::string getEquipInfo() const = 0;
  /// The exp within the level.
  [[nodiscard]] virtual int getLevelExp() const = 0;
  /// The exp the level needs.
  [[nodiscard]] virtual int getLevelExpMax() const = 0;
  /// The level and the level cap, "12/30".
  [[nodiscard]] virtual std::string getLevelShow() const = 0;
  /// The name as rich text.
  [[nodiscard]] virtual std::string getHtmlName() const = 0;
  /// The word shown on the camp icon.
  [[nodiscard]] virtual std::string getCampIconName() const = 0;
  /// The name of the camp icon of the card face.
  [[nodiscard]] virtual std::string getCampIconPropName() const = 0;
};
