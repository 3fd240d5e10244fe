#pragma once
// The server clock: the gap between the server's time and the local time. Until it is built, the operations
// that other parts call do nothing.

#include <string>
#include <vector>

class Ztime {
 public:
  Ztime() = delete;

  /// Sets the gap from the server's time message (its first data field, server Unix seconds).
  static void setTimeGap(const std::vector<std::string>& fields);
};
