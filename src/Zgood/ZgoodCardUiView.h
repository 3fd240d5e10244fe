#pragma once
// The good popup: one good as a large card with a price line and its description. In the mall it has a buy
// button; as the reward variant (a good just won in a quest or gate) it has none, and its close button stands
// centred. It lives for the run and keeps its last good while hidden.

#include <memory>

#include "Zgood/ZgoodCardWrap.h"
#include "Zgood/ZgoodPriceDescWrap.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZgoodPrototype;

class ZgoodCardUiView {
 public:
  static ZgoodCardUiView& getInstance();
  ZgoodCardUiView(const ZgoodCardUiView&) = delete;
  ZgoodCardUiView& operator=(const ZgoodCardUiView&) = delete;

  /// The artwork symbol the popup stands on.
  static constexpr const char* SYMBOL = "ZgoodCardUi";

  /// Fills the popup with the good of this id; a good the table lacks leaves an empty card and no buy.
  void initZgoodCardUiViewByGoodId(int goodId);
  /// Fills the popup with a good. Filling shows nothing.
  void initZgoodCardUiView(const ZgoodPrototype& row);

  /// Shows the popup with its buy button (only while the player is in the mall module).
  void show();
  /// Shows the popup without the buy button, its close button centred, in any module.
  void showGetGateRewardGoodShow();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] ZgoodCardWrap& card() { return _card; }
  [[nodiscard]] ZgoodPriceDescWrap& priceLine() { return _price; }
  /// A child of the artwork by name.
  [[nodiscard]] rt::DisplayObject& part(const std::string& name) const;

 private:
  ZgoodCardUiView();
  void _showOnTop(bool withBuy);

  std::shared_ptr<rt::Container> _view;
  ZgoodCardWrap _card;
  ZgoodPriceDescWrap _price;
  /// The good shown; 0 for none (a good the table lacks), which the buy button does not send.
  int _goodId = 0;
  rt::DisplayObject* _buyBtn = nullptr;
  rt::DisplayObject* _btnBuyTxt = nullptr;
  rt::DisplayObject* _closeBtn = nullptr;
  rt::DisplayObject* _btnCloseTxt = nullptr;
  rt::TextField* _cardDesc = nullptr;
  double _closeBtnX = 0, _closeBtnCenterX = 0;
  double _closeTxtX = 0, _closeTxtCenterX = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
