#pragma once
// The star filter dialog: five star hooks whose ticks the player toggles, applied to one filter by the confirm
// button (the my-cards filter of the browser's current card type, the sacrifice filter, or a troop filter) and
// followed by a rebuild of the list that filter serves. Cancel and close change nothing.

#include <array>
#include <memory>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZfilterView {
 public:
  static ZfilterView& getInstance();
  ZfilterView(const ZfilterView&) = delete;
  ZfilterView& operator=(const ZfilterView&) = delete;

  /// The artwork symbol the dialog stands on.
  static constexpr const char* SYMBOL = "ZfiterUi";

  /// Opens the dialog for the my-cards filter (CARD_FILTER_MYCARD_TYPE) or the sacrifice filter
  /// (CARD_FILTER_TRAIN_TYPE) with that filter's ticks, on top of every screen.
  void show(int filterType);
  /// Opens the dialog for the troop filter of a card type.
  void showTroopFilter(int cardType);

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// Whether the tick of star n (1 to 5) shows.
  [[nodiscard]] bool ticked(int star) const { return _ticks.at(std::size_t(star - 1))->visible(); }

 private:
  ZfilterView();
  void _open(int filterType, int cardType);
  void _clkConfirm();

  std::shared_ptr<rt::Container> _view;
  std::array<rt::DisplayObject*, 5> _ticks{};
  int _filterType = 0;
  int _cardType = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
