#include "ZQuest2/ZQuest2View.h"

ZQuest2View& ZQuest2View::getInstance() {
  static ZQuest2View instance;
  return instance;
}

void ZQuest2View::initQuestList(int, int) {}

void ZQuest2View::resetScroll() {}

void ZQuest2View::hide() {}
void ZQuest2View::moveOut() {}
void ZQuest2View::moveIn() {}
