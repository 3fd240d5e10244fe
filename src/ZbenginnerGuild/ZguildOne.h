#pragma once
// One step of a beginner guide: its text and where its dialog, arrow and hole stand on the stage.

#include <string>

struct ZguildOne {
  int guildId = 0;
  std::string guildDesc;
  double guildDescX = 0;
  double guildDescY = 0;
  double guildArrowX = 0;
  double guildArrowY = 0;
  double guildMaskX = 0;
  double guildMaskY = 0;
  double guildMaskRadius = 0;
  bool isNeedShowDesc = false;
};
