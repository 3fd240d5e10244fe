#pragma once
// The arena screen. The ladder tab shows the players around the own place with the own row among them, the
// troop's attack and defence, the challenges left and the time to the next one; the exchange tab shows the
// prestige, the time to the next gain and the exchanges. The screen opens when the ladder arrives; its two
// countdowns run for the whole session, shown or not, and ask the server to refresh at their end.

#include <memory>
#include <vector>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZaltheticCountDown;
class ZaltheticEnemyOneWrap;
class ZaltheticRewardOneUiWrap;
class ZaltheticSelfOneWrap;

namespace rt {
class Event;
}

class ZaltheticView {
 public:
  static ZaltheticView& getInstance();
  ZaltheticView(const ZaltheticView&) = delete;
  ZaltheticView& operator=(const ZaltheticView&) = delete;
  ~ZaltheticView();

  static constexpr const char* SYMBOL = "ZaltheticsUi";
  static constexpr const char* TAB_ATTACK = "竞技";
  static constexpr const char* TAB_REWARD = "兑换";
  /// Rows that the ladder's window shows at a time.
  static constexpr int VISIBLE_ROWS = 3;

  /// Tap handler of the home screen's arena button: asks the server to enter the arena; the screen opens on
  /// the ladder's arrival.
  void clickEnterAltheticBtn(rt::Event* event = nullptr);

  /// Takes the ladder rows out of the list and hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<Scroll>& ladderList() const { return _enemyList; }
  [[nodiscard]] const std::shared_ptr<Scroll>& rewardList() const { return _rewardList; }
  /// The rows placed in the ladder list, own row included, top to bottom.
  [[nodiscard]] const std::vector<std::shared_ptr<rt::Container>>& ladderRows() const { return _placed; }
  [[nodiscard]] ZaltheticSelfOneWrap& selfRow() const { return *_selfRow; }
  [[nodiscard]] const std::vector<std::unique_ptr<ZaltheticEnemyOneWrap>>& enemyRows() const { return _enemyRows; }
  [[nodiscard]] const std::vector<std::unique_ptr<ZaltheticRewardOneUiWrap>>& rewardRows() const { return _rewardRows; }
  [[nodiscard]] double rowHeight() const { return _rowHeight; }
  [[nodiscard]] ZaltheticCountDown& attackCountDown() const { return *_attackCountDown; }
  [[nodiscard]] ZaltheticCountDown& prestigeCountDown() const { return *_prestigeCountDown; }

 private:
  ZaltheticView();

  void _selectTab(bool ladder);
  void _onCountDown();
  void _onShow();
  void _removeRows();
  void _placeRow(const std::shared_ptr<rt::Container>& row);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<Scroll> _enemyList;
  std::shared_ptr<rt::Container> _enemyContent;
  std::shared_ptr<Scroll> _rewardList;
  std::shared_ptr<rt::Container> _rewardContent;
  std::vector<std::shared_ptr<rt::Container>> _placed;
  std::vector<std::unique_ptr<ZaltheticEnemyOneWrap>> _enemyRows;
  std::unique_ptr<ZaltheticSelfOneWrap> _selfRow;
  std::vector<std::unique_ptr<ZaltheticRewardOneUiWrap>> _rewardRows;
  double _rowWidth = 0;
  double _rowHeight = 0;
  std::unique_ptr<ZaltheticCountDown> _attackCountDown;
  std::unique_ptr<ZaltheticCountDown> _prestigeCountDown;
  ZmoveOut _place;
  rt::Connections _connections;
};
