#pragma once
// The troop's card chooser: the player's cards of one card type that may go onto the troop screen's selected seat
// (heroes on no seat, or items of one kind that no seat wears), paged ten at a time and narrowed by that type's
// star filter. A row's button sends the change; the server's troop pushes then bring the troop screen back.

#include <map>
#include <memory>

#include "Zfilter2/ZfilterModelOne.h"
#include "common/ZmoveOut.h"
#include "common/Zrefresh.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZtrainSelOneWrap;

class ZTroop2SelectCard {
 public:
  static ZTroop2SelectCard& getInstance();
  ZTroop2SelectCard(const ZTroop2SelectCard&) = delete;
  ZTroop2SelectCard& operator=(const ZTroop2SelectCard&) = delete;
  ~ZTroop2SelectCard();

  /// The artwork symbol the chooser stands on.
  static constexpr const char* SYMBOL = "ZTroopSelectCardUi";
  /// The rows of one batch.
  static constexpr int BATCH = 10;

  /// Keeps the type of card that the chooser offers at its next show.
  void setCardType(int cardType) { _cardType = cardType; }
  [[nodiscard]] int getCardType() const { return _cardType; }

  /// Opens the chooser as a full screen with the first batch of its list.
  void show();
  /// Hides the chooser and its lace.
  void hide();
  /// Rebuilds the list from its first batch, as the filter and the seats are now.
  void refresh();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  /// The seats in use and the number of seats.
  std::shared_ptr<rt::TextField> troopNum;
  /// The troop's attack and defence ranges.
  std::shared_ptr<rt::TextField> apTxt;
  std::shared_ptr<rt::TextField> dpTxt;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& troopLace() const { return _troopLace; }
  /// The rows shown, by card instance id.
  [[nodiscard]] const std::map<int, std::unique_ptr<ZtrainSelOneWrap>>& rows() const { return _viewOnePool; }

 private:
  ZTroop2SelectCard();
  void _addBatch();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _troopLace;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _holder;
  std::map<int, std::unique_ptr<ZtrainSelOneWrap>> _viewOnePool;
  // The list being paged; the pager reads it in place.
  ZfilterModelOne::CardMap _list;
  Zrefresh<ZfilterModelOne::CardMap> _refresh;
  int _cardType = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
