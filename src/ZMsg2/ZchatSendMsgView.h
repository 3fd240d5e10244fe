#pragma once
// The compose dialog: the one place where the player writes a short text to another player. Three modes: a
// message to a friend, a friend request with a message, and a reply to a message of the box. Listed words are
// masked as the player types; an empty text and one over MAX_LEN UTF-16 units are refused. A popup on top of the
// root container, outside the frame's screen list.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZchatSendMsgView {
 public:
  static ZchatSendMsgView& getInstance();
  ZchatSendMsgView(const ZchatSendMsgView&) = delete;
  ZchatSendMsgView& operator=(const ZchatSendMsgView&) = delete;

  static constexpr const char* SYMBOL = "ZchatSendMsgUi";
  static constexpr double POS_Y = 200;
  /// The longest text sent, in UTF-16 units.
  static constexpr std::size_t MAX_LEN = 30;

  /// The modes.
  static constexpr int SEND_MSG_TO_FRIEND = 1;
  static constexpr int ADD_FRIEND_MSG = 2;
  static constexpr int RESPONSE_MSG = 3;

  static constexpr const char* EMPTY_MSG_TIP = "无字天书别人看不懂哦";
  static constexpr const char* TOO_LONG_TIP = "您的消息长度太长咯";
  static constexpr const char* SENT_TIP = "消息已发送";

  void setType(int type) { _type = type; }
  void setPuid(uint32_t puid) { _puid = puid; }
  void setMsgId(int msgId) { _msgId = msgId; }
  [[nodiscard]] int type() const { return _type; }

  /// Sets the title and the prefilled text of the mode and opens the dialog on top.
  void show();
  /// Makes the dialog invisible; the text stays in the field until the next showing.
  void hide();

  /// Each edit by the player: the listed words of the text masked.
  void _msgChg();
  void _clickSendBtn();
  void _clickCloseBtn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::TextField& msgInput() const { return *_msg; }
  [[nodiscard]] rt::TextField& title() const { return *_nameText; }
  [[nodiscard]] rt::DisplayObject& sendBtn() const { return *_sendBtn; }
  [[nodiscard]] rt::DisplayObject& closeBtn() const { return *_closeBtn; }

 private:
  ZchatSendMsgView();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _nameText = nullptr;
  rt::TextField* _msg = nullptr;
  rt::DisplayObject* _sendBtn = nullptr;
  rt::DisplayObject* _closeBtn = nullptr;
  int _type = SEND_MSG_TO_FRIEND;
  uint32_t _puid = 0;
  int _msgId = 0;
  rt::Connections _connections;
};
