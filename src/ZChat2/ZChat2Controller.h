#pragma once
// The world chat's handlers: the home screen's chat button, the room's answer to an entry, and the lines posted
// to the room.

#include <string>
#include <vector>

namespace rt {
class Event;
}

class ZChat2Controller {
 public:
  static ZChat2Controller& getInstance();
  ZChat2Controller(const ZChat2Controller&) = delete;
  ZChat2Controller& operator=(const ZChat2Controller&) = delete;

  /// Fills the room's lines and shows the chat screen.
  void handEnterChat(const std::vector<std::string>& fields);
  /// A line posted to the room (the result, then the line): stored, flown across the stage as a banner and
  /// appended to the chat list, whether or not the chat screen is shown. A failed result shows its text.
  void handAddChatMsg(const std::vector<std::string>& fields);

  /// Tap handler: the click sound, then the server is asked to let the player into the room.
  void clkChatBtn(rt::Event* event = nullptr);

 private:
  ZChat2Controller() = default;
};
