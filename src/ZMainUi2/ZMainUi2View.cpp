#include "ZMainUi2/ZMainUi2View.h"

ZMainUi2View& ZMainUi2View::getInstance() {
  static ZMainUi2View instance;
  return instance;
}

void ZMainUi2View::updateNotice(const std::vector<std::string>&) {}
