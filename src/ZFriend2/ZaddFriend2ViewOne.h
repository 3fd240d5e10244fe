#pragma once
// One row of the add-friend screen: the candidate's level, nickname and attack ("?" for the defence), and the
// button that opens the compose dialog for a friend request.

#include <cstdint>
#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZaddFriend2ViewOne {
 public:
  static constexpr const char* SYMBOL = "ZAddFriendOne";

  ZaddFriend2ViewOne();
  ~ZaddFriend2ViewOne() { _click.disconnect(); }
  ZaddFriend2ViewOne(const ZaddFriend2ViewOne&) = delete;
  ZaddFriend2ViewOne& operator=(const ZaddFriend2ViewOne&) = delete;

  /// Keeps the candidate's id and shows the candidate as the pool holds it (nothing for an unknown id).
  void initZaddFriend2ViewOne(uint32_t puid);
  [[nodiscard]] uint32_t getPuid() const { return _puid; }

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::DisplayObject& addFriendBtn() const { return *_btn; }
  [[nodiscard]] rt::TextField& nickName() const { return *_nickName; }
  [[nodiscard]] rt::TextField& defendDesc() const { return *_defendDesc; }

 private:
  void _clickAddFriendBtn();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _level = nullptr;
  rt::TextField* _nickName = nullptr;
  rt::TextField* _apDesc = nullptr;
  rt::TextField* _defendDesc = nullptr;
  rt::DisplayObject* _btn = nullptr;
  uint32_t _puid = 0;
  rt::Connection _click;
};
