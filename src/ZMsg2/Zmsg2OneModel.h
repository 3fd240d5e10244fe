#pragma once
// One message of the message box, read from one inbox record of the server.

#include <cstdint>
#include <string>
#include <vector>

class Zmsg2OneModel {
 public:
  /// Fills the message from the six values of one record: sender id, message id, type, time, text and tab.
  /// A number that is missing or is no number reads as 0, a missing text as "".
  void initZmsg2OneModel(const std::vector<std::string>& values);

  [[nodiscard]] int getMsgId() const { return msgId; }
  [[nodiscard]] int getType() const { return type; }
  /// The message as the server sent it (rich text; the screen shows it through the safe subset only).
  [[nodiscard]] const std::string& getMsg() const { return msg; }
  /// The time passed since the message, worked out anew at each call; "0秒" for a time in the future.
  [[nodiscard]] std::string getTimeStr() const;
  [[nodiscard]] int getMsgShowType() const { return msgShowType; }
  [[nodiscard]] uint32_t getExpire() const { return expire; }

  uint32_t puidSend = 0;
  int msgId = 0;
  int type = 0;
  uint32_t expire = 0;
  std::string msg;
  int msgShowType = 0;
};
