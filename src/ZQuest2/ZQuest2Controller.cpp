#include "ZQuest2/ZQuest2Controller.h"

ZQuest2Controller& ZQuest2Controller::getInstance() {
  static ZQuest2Controller instance;
  return instance;
}

void ZQuest2Controller::handleQuest(const std::vector<std::string>&) {}

void ZQuest2Controller::popQuestPane(int, int) {}
