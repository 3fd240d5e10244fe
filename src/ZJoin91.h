#pragma once
// The adapter of the nd (91) distribution platform. Its SDK is not part of this client, so every operation
// returns at once without an effect and the account getters give no text.

#include <string>

class ZJoin91 {
 public:
  static ZJoin91& getInstance();

  void init(int id, const std::string& key);
  void chkUpdate();
  void ndPause();
  void login();
  void ndToolBar();
  [[nodiscard]] std::string get91Uin() const;
  [[nodiscard]] std::string getSessionId() const;
  void goToPay(const std::string& orderSerial, int orderId);
  void logout();
  void ndExit();
  void go91platform();
  void enterBBS();
  void enterFeedBack();

 private:
  ZJoin91();
};
