#pragma once
// The message box. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZMsg2Model {
 public:
  static ZMsg2Model& getInstance();

  /// Files the inbox messages of the login push.
  void initZMsg2Model(const std::vector<std::string>& fields);

  /// The unread message count.
  [[nodiscard]] int getNewMsgNum() const { return _newMsgNum; }
  void setNewMsgNum(int n) { _newMsgNum = n; }

 private:
  ZMsg2Model() = default;
  int _newMsgNum = 0;
};
