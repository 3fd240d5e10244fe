#pragma once
// One offer box of an exchange row: the picture of what the activity asks for, its name and the count text
// (ticked or owned over asked). A tap on a hero or item offer opens the card picker when the player owns
// enough such cards off the troop.

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

struct ZactivityOffer;

class ZactivityOffterBoxWrap {
 public:
  static constexpr const char* SYMBOL = "ZcardlistActivityOffterBox";

  ZactivityOffterBoxWrap();
  ZactivityOffterBoxWrap(const ZactivityOffterBoxWrap&) = delete;
  ZactivityOffterBoxWrap& operator=(const ZactivityOffterBoxWrap&) = delete;

  /// Shows the offer. The pointer keeps the offer's activity alive, so a box never holds a dangling offer when a
  /// new activities push replaces the list.
  void initZactivityOffterBoxWrap(std::shared_ptr<ZactivityOffer> offer);
  /// The count text and the box's opacity (full once the player has what is asked).
  void refreshOfferNum();
  /// The instance ids ticked for the offer, joined by the backtick; empty when none.
  [[nodiscard]] std::string getOffMsg() const;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<ZactivityOffer>& offer() const { return _offer; }

 private:
  void _clkBg();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _bg;
  rt::TextField* _cardName = nullptr;
  rt::TextField* _numCondition = nullptr;
  std::shared_ptr<ZactivityOffer> _offer;
  rt::Connections _connections;
};
