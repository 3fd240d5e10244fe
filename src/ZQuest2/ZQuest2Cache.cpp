/*
 * Creates the shared holder of the last tapped task number.
 */
#include "ZQuest2/ZQuest2Cache.h"
#include "runtime/world.h"

ZQuest2Cache& ZQuest2Cache::getInstance() {
  return rt::World::single<ZQuest2Cache>([] { return new ZQuest2Cache(); });
}
