#pragma once
// The offer card picker: the player's free cards of one offer's prototype (heroes off the troop, items that no
// seat uses), ten rows at a time, each with a tick, up to the count the offer asks. The ticks go into the
// offer's own set of instance ids, which the exchange request hands in; the picker sends nothing itself.

#include <memory>
#include <vector>

#include "common/ZmoveOut.h"
#include "common/ZrefreshArr.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZcardModelInterface;
class ZtrainSelOneWrap;
struct ZactivityOffer;

class ZactivitySelView {
 public:
  static ZactivitySelView& getInstance();
  ZactivitySelView(const ZactivitySelView&) = delete;
  ZactivitySelView& operator=(const ZactivitySelView&) = delete;
  ~ZactivitySelView();

  static constexpr const char* SYMBOL = "ZactivitySelUi";
  static constexpr double SCROLL_WIDTH = 563.16;

  /// The offer being filled; null until the picker first opens. It keeps the offer's activity alive, so the
  /// rows never tick into an activity that a new activities push has replaced.
  std::shared_ptr<ZactivityOffer> offerObj;

  /// Opens the picker for one hero or item offer, every earlier tick of that offer dropped.
  void show(std::shared_ptr<ZactivityOffer> offer);
  /// Writes the number of ticked rows.
  void changeOfferNum();
  /// A tap on a row's tick: unticks a ticked card, or ticks the card into the offer while the offer asks for
  /// more (a toast says when it has enough); the count follows.
  void tickRow(ZtrainSelOneWrap& row);
  /// Appends one row for a card.
  void addViewOnePool(const std::shared_ptr<ZcardModelInterface>& card);

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::vector<std::unique_ptr<ZtrainSelOneWrap>>& rows() const { return _rows; }

 private:
  ZactivitySelView();

  void _clear();
  void _addBatch();
  void _clkMore();
  void _clkConfirm();

  std::shared_ptr<rt::Container> _view;
  std::vector<std::unique_ptr<ZtrainSelOneWrap>> _rows;
  std::vector<std::shared_ptr<ZcardModelInterface>> _candidates;
  ZrefreshArr<std::shared_ptr<ZcardModelInterface>> _pager;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _sprite;
  ZmoveOut _place;
  rt::Connections _connections;
};
