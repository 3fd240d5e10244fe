#pragma once
// One row of the arena ladder: another player's place, nickname, level, prestige and attack, and a button that
// offers what the server allows against that player: a challenge, a beat back, or a look at the troop. The
// button acts by the label it shows.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZaltheticEnemyModelOne;

class ZaltheticEnemyOneWrap {
 public:
  static constexpr const char* SYMBOL = "ZaltheticEnemyOne";
  static constexpr const char* BTN_CHALLENGE = "挑战";
  static constexpr const char* BTN_BEAT_BACK = "反击";
  static constexpr const char* BTN_SHOW_TROOP = "阵容";
  static constexpr double ALPHA = 0.8;

  ZaltheticEnemyOneWrap();
  ~ZaltheticEnemyOneWrap();
  ZaltheticEnemyOneWrap(const ZaltheticEnemyOneWrap&) = delete;
  ZaltheticEnemyOneWrap& operator=(const ZaltheticEnemyOneWrap&) = delete;

  /// Fills the row from the ladder entry and labels its button by what the entry offers; another offer keeps
  /// the drawn label.
  void initZaltheticEnemyOneWrap(const ZaltheticEnemyModelOne& row);
  /// The button stops answering taps.
  void removeListener();

  [[nodiscard]] uint32_t puid() const { return _puid; }
  [[nodiscard]] uint32_t orderId() const { return _orderId; }
  [[nodiscard]] int type() const { return _type; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::Container& comBtn() const { return *_comBtn; }

 private:
  void _clkComBtn();

  std::shared_ptr<rt::Container> _view;
  rt::Container* _comBtn = nullptr;
  rt::TextField* _nameText = nullptr;
  uint32_t _puid = 0;
  uint32_t _orderId = 0;
  int _type = 0;
  rt::Connection _tap;
};
