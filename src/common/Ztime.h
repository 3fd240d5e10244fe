#pragma once
// The server clock. Every moment the game server sends is an absolute time in server Unix seconds; the phone's
// own clock need not agree with the server's, so the client keeps the gap between the two and works out the
// server's time now from the local clock and that gap.

#include <cstdint>
#include <string>
#include <vector>

class Ztime {
 public:
  Ztime() = delete;

  /// Handler of the server's time message: the fields after the server code, the result first, then the
  /// server's Unix seconds. A time that cannot be read leaves the gap as it was.
  static void setTimeGap(const std::vector<std::string>& fields);

  /// The server's time now, in Unix seconds.
  [[nodiscard]] static uint32_t getNowExpireSecond();
  /// Whole seconds from the server's time now to the moment t; 0 when t is now or has passed.
  [[nodiscard]] static uint32_t getFitureTime(uint32_t t);
  /// The time left until t in Chinese units ("1分1秒").
  [[nodiscard]] static std::string getFitureTimeStr(uint32_t t);
  /// The time left until t as hours, minutes and seconds ("01:02:05").
  [[nodiscard]] static std::string getFitureTimeFormat(uint32_t t);
  /// The time passed since t in Chinese units; "0秒" when t lies in the future.
  [[nodiscard]] static std::string getGapTimeStr(uint32_t t);
  /// Server time minus local time, in seconds (negative when the phone is ahead).
  [[nodiscard]] static int32_t getTimeGap() { return timeGap; }
  /// Forgets the gap (a new game world has not heard the server yet).
  static void resetTimeGap() { timeGap = 0; }

 private:
  // Whole seconds of the local clock since the Unix epoch, the milliseconds cut off.
  static uint32_t _localSeconds();

  static inline int32_t timeGap = 0;
};
