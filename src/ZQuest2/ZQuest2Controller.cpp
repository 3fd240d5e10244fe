#include "ZQuest2/ZQuest2Controller.h"

#include "ZQuest2/ZQuest2View.h"

ZQuest2Controller& ZQuest2Controller::getInstance() {
  static ZQuest2Controller instance;
  return instance;
}

void ZQuest2Controller::handleQuest(const std::vector<std::string>&) {}

void ZQuest2Controller::popQuestPane(int taskType, int gateId) {
  auto& view = ZQuest2View::getInstance();
  view.initQuestList(taskType, gateId);
  view.show();
}
