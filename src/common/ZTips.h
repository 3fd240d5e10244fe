#pragma once
// The toast: one line of text near the bottom of the stage for three seconds. There is one toast and no queue:
// a new toast replaces the text at once and restarts the time.

#include <memory>
#include <string>

#include "runtime/clock.h"
#include "runtime/display.h"

class ZTips {
 public:
  static ZTips& getInstance();
  ZTips(const ZTips&) = delete;
  ZTips& operator=(const ZTips&) = delete;

  /// How long a toast stays after its latest show.
  static constexpr int64_t SHOW_MS = 3000;
  /// The gap between the toast's lower edge and the bottom of the design stage.
  static constexpr double BOTTOM_GAP = 90;

  /// Sets the text (rich text) without showing it.
  void setMsg(const std::string& html);
  void setText(const std::string& html) { setMsg(html); }
  /// Sets the message of a result code, or "未定义错误" for a code without one.
  void setErrMsg(const std::string& code);
  /// Raises the toast above the other views of the root container, places it and starts its time.
  void show();
  /// setMsg, then show.
  void showCustomMsg(const std::string& html);
  /// setErrMsg, show, then hides the busy overlay.
  void showErr(const std::string& code);
  /// showErr with the code written in decimal.
  void showErrByErrCodeId(int code);
  /// Sets the gains text, "获得XP:120+30，银币:50+10"; a bonus of 0 is left out. The caller then shows it.
  void setRewardMsg(int xp, int xp2, int xp3, int silver, int silver2, int silver3);
  /// The gains text with the numbers highlighted, neither set nor shown.
  [[nodiscard]] static std::string getRewardHtmlTxt(int xp, int xp2, int xp3, int silver, int silver2, int silver3);
  /// Makes the toast invisible until the next show.
  void hide();

  /// The current text.
  [[nodiscard]] const std::string& msg() const { return _msg; }
  /// The toast's display subtree (the artwork ZTipsUi).
  [[nodiscard]] rt::Container& view() { return *_view; }

 private:
  ZTips();
  void _onTimeUp();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _tipsText = nullptr;
  rt::DisplayObject* _bg = nullptr;
  std::string _msg;
  std::unique_ptr<rt::Timer> _timer;
  rt::Connections _connections;
};
