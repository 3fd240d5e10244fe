#include "Ztrain2/ZtrainModel.h"

#include "ZCard2/ZcardModelInterface.h"
#include "runtime/world.h"

ZtrainModel& ZtrainModel::getInstance() {
  return rt::World::single<ZtrainModel>([] { return new ZtrainModel(); });
}
