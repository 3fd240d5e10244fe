#pragma once
// One row of the message screen: the message, the time passed since it and its "处理" button, which opens the
// action dialog for the row's message.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class Zmsg2OneModel;

class Zmsg2OneUiWrap {
 public:
  static constexpr const char* SYMBOL = "ZmsgOneUi";

  Zmsg2OneUiWrap();
  ~Zmsg2OneUiWrap() { _click.disconnect(); }
  Zmsg2OneUiWrap(const Zmsg2OneUiWrap&) = delete;
  Zmsg2OneUiWrap& operator=(const Zmsg2OneUiWrap&) = delete;

  /// Keeps the message's id and shows its text and its time as of now.
  void initZmsg2OneUiWrap(const Zmsg2OneModel& model);
  [[nodiscard]] int getMsgId() const { return _msgId; }
  /// The action button stops reacting to taps.
  void removeListener();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::DisplayObject& responseBtn() const { return *_btn; }
  [[nodiscard]] rt::TextField& msgText() const { return *_msg; }
  [[nodiscard]] rt::TextField& timeText() const { return *_time; }

 private:
  void _clickResponseBtn();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _msg = nullptr;
  rt::TextField* _time = nullptr;
  rt::DisplayObject* _btn = nullptr;
  int _msgId = 0;
  rt::Connection _click;
};
