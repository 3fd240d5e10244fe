#pragma once
// A countdown of the arena screen: the time to the next challenge or to the next prestige. At its end it asks
// the server to refresh the arena values (the new ones come with the next own-state message) and does nothing
// else. The moment 0 means there is nothing to wait for: the field then reads "已达最大值". A moment that has
// already passed asks at once, once for that moment, so a server that answers with the same passed moment is
// not asked again and again.

#include <cstdint>
#include <memory>

#include "common/ZcountDown.h"

class ZaltheticCountDown : public ZcountDown {
 public:
  static constexpr const char* FULL_TEXT = "已达最大值";

  /// Makes the countdown on the field and starts it at once.
  [[nodiscard]] static std::unique_ptr<ZaltheticCountDown> create(uint32_t expire, rt::TextField* textField,
                                                                  Hooks hooks = {});

  [[nodiscard]] std::string getTimeStr() const override;

 protected:
  ZaltheticCountDown(uint32_t expire, rt::TextField* textField, Hooks hooks);
  void _reset(uint32_t expire) override;
  /// The refresh request, once per end; the finish hook is not called and the text stays.
  void _countDownReach() override;

 private:
  void _askRefresh();

  // The passed moment already asked about, so a restart with it does not ask again (0: none).
  uint32_t _askedFor = 0;
};
