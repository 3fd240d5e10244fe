#pragma once
// One activity row of the activities screen: the name and limit text and, by the reward mode, the rewards with
// the claim button, or the offer boxes with the reward box whose exchange button hands the ticked cards in. Its
// boxes are pooled: a row keeps them and shows whatever activity it was last given.

#include <memory>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

class ZactivityOneModel;
class ZactivityOffterBoxWrap;
class ZactivityRewardWrap;

class ZcardlistActivityOneWrap {
 public:
  static constexpr const char* SYMBOL = "ZcardListActivityOne";
  /// The height of one drawn row, so that rows stack without a gap.
  static constexpr double ROW_HEIGHT = 250;

  ZcardlistActivityOneWrap();
  ~ZcardlistActivityOneWrap();
  ZcardlistActivityOneWrap(const ZcardlistActivityOneWrap&) = delete;
  ZcardlistActivityOneWrap& operator=(const ZcardlistActivityOneWrap&) = delete;

  /// Shows one activity: texts, opacity, offer boxes, reward boxes and the claim button of its reward mode.
  void initZcardlistActivityOneWrap(const std::shared_ptr<ZactivityOneModel>& activity);
  /// The exchange: the activity id, then per offer its ticked instance ids.
  void clickSwitchBtn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<ZactivityOneModel>& activityModelOne() const { return _activityModelOne; }
  /// The offer boxes in use for the activity shown, in offer order.
  [[nodiscard]] std::vector<ZactivityOffterBoxWrap*> offerBoxes() const;

 private:
  void _clkDraw();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<ZactivityOneModel> _activityModelOne;
  std::vector<std::unique_ptr<ZactivityOffterBoxWrap>> _offerBoxes;
  std::vector<std::unique_ptr<ZactivityRewardWrap>> _rewardBoxes;
  std::size_t _offersInUse = 0;
  bool _claimOn = false;
  rt::Connections _connections;
};
