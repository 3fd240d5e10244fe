#pragma once
// One row of the friend screen: the friend's level, nickname, attack and defence, and the button that opens the
// friend popup for the row's friend.

#include <cstdint>
#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZfriendOneViewWrap {
 public:
  static constexpr const char* SYMBOL = "ZFriendOne";

  ZfriendOneViewWrap();
  ~ZfriendOneViewWrap() { _click.disconnect(); }
  ZfriendOneViewWrap(const ZfriendOneViewWrap&) = delete;
  ZfriendOneViewWrap& operator=(const ZfriendOneViewWrap&) = delete;

  /// Keeps the friend's id and shows the friend as the friend list holds it (nothing for an unknown id).
  void initZfriendOneViewWrap(uint32_t puid);
  [[nodiscard]] uint32_t getPuid() const { return _puid; }
  /// The row's button stops reacting to taps.
  void removeListener();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::DisplayObject& comBtn() const { return *_btn; }
  [[nodiscard]] rt::TextField& nickName() const { return *_nickName; }

 private:
  void _clickComBtn();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _level = nullptr;
  rt::TextField* _nickName = nullptr;
  rt::TextField* _apDesc = nullptr;
  rt::TextField* _defendDesc = nullptr;
  rt::DisplayObject* _btn = nullptr;
  uint32_t _puid = 0;
  rt::Connection _click;
};
