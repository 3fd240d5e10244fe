#pragma once
// A small card of the strip of another player's troop: the hero's small picture at half opacity until it is
// the hero on the card face. A click selects its hero.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZfriendTroopSmallCardWrap {
 public:
  static constexpr const char* SYMBOL = "ZfriendHeroSmall";
  /// The opacity of a card whose hero is not on the card face.
  static constexpr double UNSELECTED_ALPHA = 0.5;

  ZfriendTroopSmallCardWrap();
  ZfriendTroopSmallCardWrap(const ZfriendTroopSmallCardWrap&) = delete;
  ZfriendTroopSmallCardWrap& operator=(const ZfriendTroopSmallCardWrap&) = delete;

  /// Keeps the index and loads the hero's small picture into the card, fitted and centred; the card at half
  /// opacity. A hero the table lacks shows an empty card.
  void initZfriendTroopSmallCardWrap(int hid, int index);
  /// The card stops answering clicks.
  void removeListener();

  [[nodiscard]] int index() const { return _index; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  void _clk();

  std::shared_ptr<rt::Container> _view;
  int _index = 0;
  rt::Connections _connections;
};
