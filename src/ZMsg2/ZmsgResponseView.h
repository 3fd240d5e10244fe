#pragma once
// The action dialog over the message screen: the message and two buttons chosen by its type (reply, beat back,
// agree or refuse, close). Agree, refuse and beat back answer the message at once; reply hands over to the
// compose dialog. Each button acts by the label it shows.

#include <memory>
#include <string>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZmsgResponseView {
 public:
  static ZmsgResponseView& getInstance();
  ZmsgResponseView(const ZmsgResponseView&) = delete;
  ZmsgResponseView& operator=(const ZmsgResponseView&) = delete;

  static constexpr const char* SYMBOL = "ZmsgResponseUi";
  static constexpr double POS_Y = 150;
  static constexpr const char* RESPONSE_TXT = "回复";
  static constexpr const char* CLOSE_TXT = "关闭";
  static constexpr const char* BEAT_BACK_TXT = "反击";
  static constexpr const char* AGREE_TXT = "同意";
  static constexpr const char* REFUSE_TXT = "拒绝";

  /// Opens the dialog for the message being answered; nothing opens when it has left the box.
  void show();
  /// Makes the dialog invisible.
  void hide();
  /// Shifts the dialog off the stage while a fight plays, unless it is out already.
  void moveOut();
  /// Puts a moved-out dialog back.
  void moveIn();
  /// Marks the message being answered as done: its row greyed and deaf, the message out of the box.
  void deleteResponseMsg();

  void _clickLeftBtn();
  void _clickRightBtn();
  void _clickCloseBtn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::DisplayObject& leftBtn() const { return *_leftBtn; }
  [[nodiscard]] rt::DisplayObject& rightBtn() const { return *_rightBtn; }
  [[nodiscard]] rt::DisplayObject& closeBtn() const { return *_closeBtn; }
  [[nodiscard]] const std::string& leftLabel() const { return _leftName->text(); }
  [[nodiscard]] const std::string& rightLabel() const { return _rightName->text(); }
  [[nodiscard]] rt::TextField& msgText() const { return *_msg; }
  [[nodiscard]] double rightBtnX() const { return _rightBtnX; }
  [[nodiscard]] double centreX() const { return _centreX; }

 private:
  ZmsgResponseView();
  void _sendResponse(const std::string& answer) const;

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _msg = nullptr;
  rt::DisplayObject* _leftBtn = nullptr;
  rt::DisplayObject* _rightBtn = nullptr;
  rt::DisplayObject* _closeBtn = nullptr;
  rt::TextField* _leftName = nullptr;
  rt::TextField* _rightName = nullptr;
  double _rightBtnX = 0;
  double _centreX = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
