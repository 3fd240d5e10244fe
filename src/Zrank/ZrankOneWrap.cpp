/*
 * Copies a row's texts into the artwork's fields and keeps just the player id, which the button
 * later sends back to the server.
 */
#include "Zrank/ZrankOneWrap.h"

#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"

namespace {

// Looks up without inserting, as the row is const; an absent key gives an empty text.
std::string at(const ZrankOneModel::Row& row, const char* key) {
  const auto it = row.find(key);
  return it == row.end() ? std::string() : it->second;
}

}  // namespace

ZrankOneWrap::ZrankOneWrap() : _view(ZArtwork::build(SYMBOL)) {
  _tap = rt::child<rt::DisplayObject>(*_view, "comBtn").on(rt::ev::Click, [this](rt::Event&) { _clkComBtn(); });
}

// The listener captures this object, while the view is shared and can outlive it, so the tap is
// cut here.
ZrankOneWrap::~ZrankOneWrap() { _tap.disconnect(); }

void ZrankOneWrap::initZrankOneWrap(const ZrankOneModel::Row& row) {
  const auto& root = *_view;
  rt::child<rt::TextField>(root, "level").setText(at(row, "level"));
  rt::child<rt::TextField>(root, "nickName").setText(at(row, "nickName"));
  rt::child<rt::TextField>(root, "orderId").setText(at(row, "orderId"));
  rt::child<rt::TextField>(root, "reward").setText(at(row, "rankValue"));
  _puid = zfield::toNumber<uint32_t>(at(row, "puid"));
}

void ZrankOneWrap::_clkComBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // Sends the id of the latest initZrankOneWrap, turned from number back to text.
  Zsock::getSock().send(ZsrvCode::FRIEND_TROOP_MSG, {std::to_string(_puid)});
}
