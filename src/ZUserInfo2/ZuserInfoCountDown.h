#pragma once
// The countdown of one recovery time of the information panel. The moment 0 means the value is full: the field
// then reads "已达最大值" from the start and on every tick. A countdown on the next point of energy or strength
// asks the server for the new value once it has run out; the full-value countdowns only show the time.

#include <cstdint>
#include <memory>

#include "common/ZcountDown.h"

class ZuserInfoCountDown : public ZcountDown {
 public:
  /// Makes the countdown on the field and starts it at once.
  [[nodiscard]] static std::unique_ptr<ZuserInfoCountDown> create(uint32_t expireSecond, rt::TextField* textField);

  /// The remaining time, or "已达最大值" while the moment is 0.
  [[nodiscard]] std::string getTimeStr() const override;

 protected:
  ZuserInfoCountDown(uint32_t expireSecond, rt::TextField* textField);
  /// After the last tick: the refresh request of a next-point field; the field keeps its last text.
  void _countDownReach() override;

 private:
  /// The name of the field, which tells which value it counts for.
  std::string _fieldName;
};
