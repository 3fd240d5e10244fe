#pragma once
// The alert: a message with an OK button and a close button, without a mask, so taps beside it still reach the
// screen. Both buttons close it on pointer-down.

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZAlert {
 public:
  static ZAlert& getInstance();
  ZAlert(const ZAlert&) = delete;
  ZAlert& operator=(const ZAlert&) = delete;

  /// Shows a text (rich text) in the message field.
  void setContent(const std::string& html);
  /// Shows the message of a result code, or "未定义错误" for a code without one.
  void setContentByCode(const std::string& code);
  /// Adds the alert on top of the root container and makes it visible (where it stands: moved out it stays out).
  void show();
  /// Plays the click sound and makes the alert invisible.
  void hide();
  /// Shifts the alert right by Zconfig::moveOutOffsetX unless it is already out.
  void moveOut();
  /// Puts a moved-out alert back.
  void moveIn();

  [[nodiscard]] const std::string& content() const { return _content; }
  /// The alert's display subtree (the artwork ZAlertUi).
  [[nodiscard]] rt::Container& view() { return *_view; }

 private:
  ZAlert();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _msgTF = nullptr;
  std::string _content;
  rt::Connections _connections;
};
