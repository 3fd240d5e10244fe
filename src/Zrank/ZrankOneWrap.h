#pragma once
// One row of a leaderboard: the player's level, nickname, place and ranked value as the server wrote them, and
// a button that asks for that player's troop.

#include <cstdint>
#include <memory>

#include "Zrank/ZrankOneModel.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZrankOneWrap {
 public:
  static constexpr const char* SYMBOL = "ZrankOne";

  ZrankOneWrap();
  ~ZrankOneWrap();
  ZrankOneWrap(const ZrankOneWrap&) = delete;
  ZrankOneWrap& operator=(const ZrankOneWrap&) = delete;

  /// Fills the row; a player id that is no number reads as 0.
  void initZrankOneWrap(const ZrankOneModel::Row& row);

  [[nodiscard]] uint32_t puid() const { return _puid; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  void _clkComBtn();

  std::shared_ptr<rt::Container> _view;
  uint32_t _puid = 0;
  rt::Connection _tap;
};
