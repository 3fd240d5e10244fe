#pragma once
// The friends controller. Until the feature is built, the operations that other parts call do nothing.

namespace rt {
class Event;
}

class ZFriend2Controller {
 public:
  static ZFriend2Controller& getInstance();

  /// Tap handler: opens the friends screen.
  void clkFriendBtn(rt::Event* event = nullptr);

 private:
  ZFriend2Controller() = default;
};
