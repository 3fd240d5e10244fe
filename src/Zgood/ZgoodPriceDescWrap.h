#pragma once
// The price line of a good: the price with its currency icon, or "无价之宝" for a good that cannot be bought with
// money, and the former price beside it when there is one.

#include <memory>

#include "runtime/display.h"

class ZgoodPriceDescWrap {
 public:
  /// The artwork symbol the line stands on.
  static constexpr const char* SYMBOL = "ZgoodPriceDesc";
  /// What the price line reads for a good of the priceless price type.
  static constexpr const char* INVALUABLE_TEXT = "无价之宝";

  ZgoodPriceDescWrap();

  /// Writes the price (and the former price when it is not 0) for a price type of Zconfig::goodPriceType.
  void initZgoodPriceDescWrap(int price, int priceType = 1, int oldPrice = 0);

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// A child of the artwork by name.
  [[nodiscard]] rt::DisplayObject& part(const std::string& name) const;

 private:
  std::shared_ptr<rt::Container> _view;
  rt::TextField* _goodPrice = nullptr;
  rt::TextField* _oldPriceText = nullptr;
  rt::DisplayObject* _oldPrice = nullptr;
  rt::DisplayObject* _priceStatic = nullptr;
  rt::DisplayObject* _goldNum = nullptr;
  rt::DisplayObject* _silverNum = nullptr;
};
