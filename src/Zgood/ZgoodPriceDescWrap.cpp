/*
 * Writes a good's price line into one reusable artwork: the constructor looks the parts up once,
 * and each fill sets their texts and visibility anew.
 */
#include "Zgood/ZgoodPriceDescWrap.h"

#include <string>

#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"

ZgoodPriceDescWrap::ZgoodPriceDescWrap() : _view(ZArtwork::build(SYMBOL)) {
  _goodPrice = &rt::child<rt::TextField>(*_view, "goodPrice");
  _oldPriceText = &rt::child<rt::TextField>(*_view, "oldPriceText");
  _oldPrice = &part("oldPrice");
  _priceStatic = &part("priceStatic");
  _goldNum = &part("goldNum");
  _silverNum = &part("silverNum");
}

rt::DisplayObject& ZgoodPriceDescWrap::part(const std::string& name) const {
  return rt::child<rt::DisplayObject>(*_view, name);
}

void ZgoodPriceDescWrap::initZgoodPriceDescWrap(int price, int priceType, int oldPrice) {
  // Everything is reset first because the line is reused: a gold price followed by a silver one
  // would otherwise show both icons. A price type outside the three below leaves the number
  // without an icon.
  _oldPrice->setVisible(false);
  _priceStatic->setVisible(true);
  _goldNum->setVisible(false);
  _silverNum->setVisible(false);
  _goodPrice->setText(std::to_string(price));
  _oldPriceText->setText(std::to_string(oldPrice));
  if (priceType == Zconfig::goodPriceType.gold) {
    _goldNum->setVisible(true);
  } else if (priceType == Zconfig::goodPriceType.silver) {
    _silverNum->setVisible(true);
  } else if (priceType == Zconfig::goodPriceType.invaluable) {
    _priceStatic->setVisible(false);
    // Replaces the number written above, so the price passed in does not show for this type.
    _goodPrice->setText(INVALUABLE_TEXT);
  }
  _oldPrice->setVisible(oldPrice != 0);
}
