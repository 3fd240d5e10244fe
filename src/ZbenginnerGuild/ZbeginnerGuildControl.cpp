#include "ZbenginnerGuild/ZbeginnerGuildControl.h"

ZbeginnerGuildControl& ZbeginnerGuildControl::getInstance() {
  static ZbeginnerGuildControl instance;
  return instance;
}

void ZbeginnerGuildControl::doBenginnerGuild(int) {}

void ZbeginnerGuildControl::doReaveItemGuideIfNeed() {}
void ZbeginnerGuildControl::doReaveMaterialGuideIfNeed() {}
