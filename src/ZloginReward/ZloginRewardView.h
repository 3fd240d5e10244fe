#pragma once
// The daily login reward board: nine face-down cards in a 3 by 3 grid and three lamps for the draws left. It is
// made once, at the main frame's first hideAll, and listens to the board model from then on: a board with draws
// shows it, each opening answer turns one card and puts out a lamp, and after the last draw the remaining cards
// are revealed. Closing it only hides it.

#include <array>
#include <memory>

#include "ZloginReward/ZloginRewardBoxWrap.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZloginRewardView {
 public:
  static ZloginRewardView& getInstance();
  ZloginRewardView(const ZloginRewardView&) = delete;
  ZloginRewardView& operator=(const ZloginRewardView&) = delete;

  /// The artwork symbol the board stands on.
  static constexpr const char* SYMBOL = "ZloginRewardUi";
  static constexpr int CARD_NUM = 9;

  /// Puts the board on top of the root container and makes it visible.
  void show();
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The card of seat n (1 to 9).
  [[nodiscard]] ZloginRewardBoxWrap& card(int seat) const { return *_cards.at(std::size_t(seat) - 1); }
  [[nodiscard]] rt::Clip& lamp(int n) const { return *_lamps.at(std::size_t(n) - 1); }
  [[nodiscard]] rt::DisplayObject& closeBtn() const { return *_closeBtn; }

 private:
  ZloginRewardView();
  void _setLamps();
  void _onChange();
  void _onOpen();
  void _onFinish();

  std::shared_ptr<rt::Container> _view;
  std::array<std::unique_ptr<ZloginRewardBoxWrap>, CARD_NUM> _cards;
  std::array<rt::Clip*, 3> _lamps{};
  rt::DisplayObject* _closeBtn = nullptr;
  ZmoveOut _place;
  rt::Connections _connections;
};
