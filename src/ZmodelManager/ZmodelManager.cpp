#include "ZmodelManager/ZmodelManager.h"

ZmodelManager& ZmodelManager::getInstance() {
  static ZmodelManager instance;
  return instance;
}

void ZmodelManager::clearModelData() {}
