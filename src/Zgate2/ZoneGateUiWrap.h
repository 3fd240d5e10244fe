#pragma once
// One row of the gate list: the gate's texts and boss picture from the gate table, its cool-time countdown once
// the server has opened it, and the enter button that asks the server to enter the gate.

#include <memory>
#include <string>

#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZoneGateUiWrap {
 public:
  static constexpr const char* SYMBOL = "ZoneGateUi";
  static constexpr const char* OPEN_LEVEL = "解锁等级：";
  static constexpr int64_t TICK_MS = 1000;

  ZoneGateUiWrap();
  ~ZoneGateUiWrap();
  ZoneGateUiWrap(const ZoneGateUiWrap&) = delete;
  ZoneGateUiWrap& operator=(const ZoneGateUiWrap&) = delete;

  /// Fills the row from the gate's table record, places it and loads its boss picture; no cool time shows.
  void initZoneGateUiWrap(int gateId, double x, double y);
  /// Shows the cool time and restarts the one-second countdown to the gate's expiry in the model.
  void changeZoneGateUiWrap(uint32_t coolTime);

  int gateId = 0;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const rt::Timer* myTimer() const { return _myTimer.get(); }

 private:
  void _tick();
  void _clickEnterButton();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _coolTime = nullptr;
  rt::Container* _boosImg = nullptr;
  std::unique_ptr<rt::Timer> _myTimer;
  std::string _imgUrl;
  rt::Connections _connections;
  rt::Connections _pictureLoad;
};
