#pragma once
// The sound and show settings that other parts of the client read. The music switch is kept in the local
// store; the effects switch comes from the server at each login.

#include <cstdint>
#include <string>
#include <vector>

class ZSettings2Model {
 public:
  static ZSettings2Model& getInstance();

  /// 1 when sound effects play; 0 from start-up until the server's settings arrive.
  int32_t isOpenEffect = 0;
  /// 1 when the background music is on.
  int32_t flagBgMusicOpen = 0;

  /// Turns the music flag on and saves it under "isOpenMusic".
  void openBgMusicFlag();
  /// Turns the music flag off and saves it under "isOpenMusic".
  void closeBgMusicFlag();
  /// Takes the effects switch from the settings push: its second data field.
  void initSetModel(const std::vector<std::string>& fields);

 private:
  ZSettings2Model();
  void saveMusicFlag();
};
