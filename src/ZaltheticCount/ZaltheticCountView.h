#pragma once
// The arena statistics popup: the player's arena record, refilled on every record the server sends, shown or
// not. It opens from the own row of the ladder, above the arena screen, without a mask.

#include <memory>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZaltheticCountView {
 public:
  static ZaltheticCountView& getInstance();
  ZaltheticCountView(const ZaltheticCountView&) = delete;
  ZaltheticCountView& operator=(const ZaltheticCountView&) = delete;

  static constexpr const char* SYMBOL = "ZaltheticCountUi";

  /// Puts the popup on top of the root container, visible.
  void show();
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  ZaltheticCountView();
  void _onChange();

  std::shared_ptr<rt::Container> _view;
  ZmoveOut _place;
  rt::Connections _connections;
};
