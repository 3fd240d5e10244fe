#pragma once
// The world chat model. Until the feature is built, it knows only whether the player is in the chat room.

class ZChat2Model {
 public:
  static ZChat2Model& getInstance();

  /// True while the player is in the world chat room.
  bool isInChat = false;

  /// Leaves the world chat room when the player is in it: clears that state and tells the server.
  void exitChat();

 private:
  ZChat2Model() = default;
};
