#include "ZQuest2/ZQuest2Cache.h"

ZQuest2Cache& ZQuest2Cache::getInstance() {
  static ZQuest2Cache instance;
  return instance;
}
