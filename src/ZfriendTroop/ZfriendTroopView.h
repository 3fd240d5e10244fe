#pragma once
// The popup of another player's troop: the troop's total attack and defence ranges, a strip of small hero cards
// (three at a time, dragged for more) and the selected hero on a card face with its four equipment boxes. It is
// read only: nothing in it but the small cards and the close button takes taps. It opens on every troop answer,
// above whichever screen asked, with the first hero selected.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZCard2/ZcardInfoWrap.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZfriendTroopSmallCardWrap;

class ZfriendTroopView {
 public:
  static ZfriendTroopView& getInstance();
  ZfriendTroopView(const ZfriendTroopView&) = delete;
  ZfriendTroopView& operator=(const ZfriendTroopView&) = delete;
  ~ZfriendTroopView();

  static constexpr const char* SYMBOL = "ZfriendTroopUi";
  /// The card face's top on the popup.
  static constexpr double CARD_INFO_Y = 300;
  /// The strip's top-left corner, and the room it has beyond three small cards.
  static constexpr double STRIP_X = 65.65;
  static constexpr double STRIP_Y = 164.4;
  static constexpr double STRIP_EXTRA_WIDTH = 25;
  static constexpr int STRIP_CARDS = 3;

  /// Opens the popup filled from the model: strip scrolled back, rebuilt, and the selected hero shown.
  void show();
  /// Shows the selected hero on the card face with its equipment.
  void showHeroCard();
  /// Puts the small card of the selected hero back to half opacity.
  void changeNowSmallCardViewAlpha();

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] ZcardInfoWrap& cardInfo() { return _cardInfo; }
  [[nodiscard]] const std::vector<std::shared_ptr<ZfriendTroopSmallCardWrap>>& smallCards() const { return _cards; }
  [[nodiscard]] const std::shared_ptr<Scroll>& strip() const { return _scroll; }

 private:
  ZfriendTroopView();
  void _showEquipment();

  std::shared_ptr<rt::Container> _view;
  ZcardInfoWrap _cardInfo;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _content;
  std::vector<std::shared_ptr<ZfriendTroopSmallCardWrap>> _cards;
  rt::TextField* _apDesc = nullptr;
  rt::TextField* _defendDesc = nullptr;
  /// The four equipment boxes of the card face: weapon, armour, mount, book.
  std::array<rt::Container*, 4> _boxes{};
  ZmoveOut _place;
  rt::Connections _connections;
  /// The equipment pictures on their way; the next hero or the end of the view cancels them.
  rt::Connections _pictureLoads;
};
