#pragma once
// The sound and show settings that other parts of the client read.

#include <cstdint>

class ZSettings2Model {
 public:
  static ZSettings2Model& getInstance();

  /// 1 when sound effects play; 0 from start-up until the server's settings arrive.
  int32_t isOpenEffect = 0;
  /// 1 when the background music is on.
  int32_t flagBgMusicOpen = 0;

 private:
  ZSettings2Model() = default;
};
