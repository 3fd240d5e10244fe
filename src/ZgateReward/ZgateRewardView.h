#pragma once
// The reward dialog of a gate chapter: the free reward and the paid one side by side, the paid one at 70 per cent
// of its mall price. The player takes one of them; the server checks the gold and whether the reward was taken.
// The dialog has no close button: the main frame's menu stays above it and leaves it by hiding every screen.

#include <memory>
#include <string>

#include "Zgood/ZgoodCardWrap.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZgateRewardView {
 public:
  static ZgateRewardView& getInstance();
  ZgateRewardView(const ZgateRewardView&) = delete;
  ZgateRewardView& operator=(const ZgateRewardView&) = delete;

  static constexpr const char* SYMBOL = "ZgateRewardUi";
  /// The size of the two good cards on the dialog.
  static constexpr double CARD_WIDTH = 260;
  static constexpr double CARD_HEIGHT = 311.2;
  /// The paid reward's price, in tenths of its mall price.
  static constexpr int FEE_PRICE_TENTHS = 7;
  /// The two reward choices of the request.
  static constexpr const char* FREE_REWARD = "1";
  static constexpr const char* FEE_REWARD = "2";

  /// Fills the dialog with the rewards of a gate chapter (those of its fifth task in the gate task table).
  void initZgateRewardView(int gateId, int chapterId);
  /// Opens the dialog as a full screen without the notice bar.
  void show();
  /// The gate and chapter the dialog was last filled for.
  [[nodiscard]] int getGateId() const { return _gateId; }
  [[nodiscard]] int getGateChapterId() const { return _chapterId; }

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] ZgoodCardWrap& freeCard() { return _freeCard; }
  [[nodiscard]] ZgoodCardWrap& feeCard() { return _feeCard; }

 private:
  ZgateRewardView();
  void _send(const char* choice) const;

  std::shared_ptr<rt::Container> _view;
  ZgoodCardWrap _freeCard;
  ZgoodCardWrap _feeCard;
  rt::TextField* _feeGoodPrice = nullptr;
  rt::TextField* _feeRewardOldPrice = nullptr;
  int _gateId = 0;
  int _chapterId = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
