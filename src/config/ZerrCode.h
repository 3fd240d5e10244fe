#pragma once
// The messages of the game server's result codes. A code is looked up by its decimal text ("-40006"); the key
// must match exactly, so "0", "-040006" or a code without an entry give ERR_UNKNOW_ERR of ZconfigLang.

#include <map>
#include <string>
#include <string_view>

class ZerrCode {
 public:
  ZerrCode() = delete;

  /// The table of result code to message, filled on first use and never changed.
  [[nodiscard]] static const std::map<std::string, std::string, std::less<>>& msgList();

  /// The message of a result code given as text, or "未定义错误" when the table has no such key.
  [[nodiscard]] static std::string getMsg(std::string_view code);
  /// The message of a result code given as a number (written in decimal first).
  [[nodiscard]] static std::string getMsg(int code);
};
