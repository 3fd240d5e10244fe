#pragma once
// The message box: the messages the server keeps for the player, keyed by message id, the tab the player last
// chose, the message being answered and the unread count. The server pushes the whole box; the box never asks
// for it and repaints nothing itself: the message screens read it when they are shown.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZMsg2/Zmsg2OneModel.h"
#include "config/Zconfig.h"

class ZMsg2Model {
 public:
  static ZMsg2Model& getInstance();
  ZMsg2Model(const ZMsg2Model&) = delete;
  ZMsg2Model& operator=(const ZMsg2Model&) = delete;

  /// Handler of the box push: the fields after the server code, the result first, then one record per field.
  /// The box is replaced whole; a later record with the id of an earlier one overwrites it.
  void initZMsg2Model(const std::vector<std::string>& fields);

  /// The messages of the current tab (every message on the all tab), the highest id first.
  [[nodiscard]] std::vector<std::shared_ptr<Zmsg2OneModel>> getMsg2OneModelArray() const;
  /// The message of this id, or null.
  [[nodiscard]] std::shared_ptr<Zmsg2OneModel> getMsg2OneMode(int msgId) const;
  /// Takes a message out of the box; nothing when it is not there.
  void deleteMsg(int msgId);
  /// How many messages the box holds.
  [[nodiscard]] std::size_t size() const { return _msgs.size(); }

  [[nodiscard]] int getMsgShowType() const { return _msgShowType; }
  void setMsgShowType(int type) { _msgShowType = type; }

  [[nodiscard]] int getResponseMsgId() const { return _responseMsgId; }
  void setResponseMsgId(int msgId) { _responseMsgId = msgId; }

  /// The unread message count.
  [[nodiscard]] int getNewMsgNum() const { return _newMsgNum; }
  void setNewMsgNum(int n) { _newMsgNum = n; }
  /// The unread count in decimal, "" when it is 0.
  [[nodiscard]] std::string getNewMsgNumStr() const;

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData();

 private:
  ZMsg2Model() = default;

  std::map<int, std::shared_ptr<Zmsg2OneModel>> _msgs;
  int _msgShowType = Zconfig::MSG_ALL_SHOW_TYPE;
  int _responseMsgId = 0;
  int _newMsgNum = 0;
};
