#pragma once
// The large card of a good: its name, its large picture and its stars. A package shows what it holds (the hero's
// or item's name and stars, or the held good's name); an egg shows the stars of what it hatches. The gate reward
// dialog also shows a mystery gift on it: a reward box in place of a good's picture.

#include <memory>
#include <string>

#include "runtime/display.h"

class ZgoodPrototype;

class ZgoodCardWrap {
 public:
  /// The artwork symbol the card stands on, and that of the mystery gift's box.
  static constexpr const char* SYMBOL = "ZgoodCard";
  static constexpr const char* REWARD_BOX_SYMBOL = "ZrewardBoxOneImg";
  /// The name of the mystery gift.
  static constexpr const char* SECRET_REWARD_NAME = "免费神秘礼物";

  ZgoodCardWrap();

  /// Shows the good of this id; a good the table lacks leaves a card without name, picture or stars.
  void initZgoodCardWrapByGoodId(int goodId);
  /// Shows a good.
  void initZgoodCardWrap(const ZgoodPrototype& row);
  /// Shows the mystery gift for good id 0, else the good of the id.
  void initGateSecretReward(int goodId);

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::Container& goodCardImgBg() const { return *_imgBg; }
  /// The mystery gift's box, null until the card first shows one.
  [[nodiscard]] const std::shared_ptr<rt::Container>& rewardBox() const { return _rewardBox; }
  /// A child of the artwork by name.
  [[nodiscard]] rt::DisplayObject& part(const std::string& name) const;
  /// How many stars show.
  [[nodiscard]] int starsShown() const;

 private:
  void _clear();
  void _showStar(int n);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _imgBg;
  rt::TextField* _cardName = nullptr;
  std::shared_ptr<rt::Container> _rewardBox;
  /// The picture last asked for, on its way; clearing the card cancels it.
  rt::Connections _pictureLoad;
};
