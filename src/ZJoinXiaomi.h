#pragma once
// The adapter of the xiaomi distribution platform. Its SDK is not part of this client: the operations do
// nothing and the platform user id stays 0.

#include <cstdint>
#include <string>

class ZJoinXiaomi {
 public:
  static ZJoinXiaomi& getInstance();

  void init(int id, const std::string& key);
  void login();
  void goToPay(const std::string& orderSerial, int orderId);
  /// The platform user id; nothing sets it in this build, so it is 0.
  [[nodiscard]] int64_t getUid() const { return _uid; }

 private:
  ZJoinXiaomi() = default;
  int64_t _uid = 0;
};
