#pragma once
// The handlers of the home screen's friends button (also the add-friend screen's back button) and of the friend
// screen's add button.

namespace rt {
class Event;
}

class ZFriend2Controller {
 public:
  static ZFriend2Controller& getInstance();
  ZFriend2Controller(const ZFriend2Controller&) = delete;
  ZFriend2Controller& operator=(const ZFriend2Controller&) = delete;

  /// Tap handler: the click sound, then the friend screen opens.
  void clkFriendBtn(rt::Event* event = nullptr);
  /// Tap handler: the click sound, then the server is asked for players to add as friends.
  void clkAddFriendBtn(rt::Event* event = nullptr);

 private:
  ZFriend2Controller() = default;
};
