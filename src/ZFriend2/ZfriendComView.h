#pragma once
// The friend popup, opened from a row of the friend screen: send the friend a message, view the friend's troop,
// or delete the friend. It keeps the id of the friend it was last opened for.

#include <cstdint>
#include <memory>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZfriendComView {
 public:
  static ZfriendComView& getInstance();
  ZfriendComView(const ZfriendComView&) = delete;
  ZfriendComView& operator=(const ZfriendComView&) = delete;

  static constexpr const char* SYMBOL = "ZfriendComUi";
  static constexpr double POS_Y = 200;

  void setPuid(uint32_t puid) { _puid = puid; }
  [[nodiscard]] uint32_t getPuid() const { return _puid; }

  /// Makes the popup visible on top of the root container.
  void show();
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  void _clickSendMsgBtn();
  void _clickTroopBtn();
  void _clickDeleteFriendBtn();
  void _clickCloseBtn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::DisplayObject& sendMsgBtn() const { return *_sendMsgBtn; }
  [[nodiscard]] rt::DisplayObject& troopBtn() const { return *_troopBtn; }
  [[nodiscard]] rt::DisplayObject& deleteFriendBtn() const { return *_deleteFriendBtn; }
  [[nodiscard]] rt::DisplayObject& closeBtn() const { return *_closeBtn; }

 private:
  ZfriendComView();

  std::shared_ptr<rt::Container> _view;
  rt::DisplayObject* _sendMsgBtn = nullptr;
  rt::DisplayObject* _troopBtn = nullptr;
  rt::DisplayObject* _deleteFriendBtn = nullptr;
  rt::DisplayObject* _closeBtn = nullptr;
  uint32_t _puid = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
