#pragma once
// The world chat room: whether the player is in it, and the lines of the current visit by line id. The lines are
// emptied at each entry into the room. Only the newest MAX_LINES are kept: more than the chat screen can ever
// show, so a busy room cannot grow the client's memory.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class ZChat2Model {
 public:
  static ZChat2Model& getInstance();
  ZChat2Model(const ZChat2Model&) = delete;
  ZChat2Model& operator=(const ZChat2Model&) = delete;

  /// The most lines kept; the lowest ids go first.
  static constexpr std::size_t MAX_LINES = 200;

  /// True while the player is in the world chat room.
  bool isInChat = false;

  /// Handler of the room's answer to an entry: the result first, then one line per field (the line id and its
  /// text joined by the backtick). Sets the in-room flag and replaces the lines.
  void initMsgPool(const std::vector<std::string>& fields);
  /// Stores one line under its id; a line already there is replaced.
  void addMsgPool(int id, const std::string& text);
  /// The lines, by ascending id.
  [[nodiscard]] const std::map<int, std::string>& getMsgPool() const { return _lines; }

  /// Leaves the world chat room when the player is in it: clears that state and tells the server.
  void exitChat();

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData();

  /// One line of the wire, the id and the text joined by the backtick, read as id and text: the text is what
  /// follows the first backtick, up to a second one if there is one. A bad id reads as 0.
  static std::pair<int, std::string> readLine(const std::string& field);

 private:
  ZChat2Model() = default;

  std::map<int, std::string> _lines;
};
