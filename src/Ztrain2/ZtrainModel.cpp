#include "Ztrain2/ZtrainModel.h"

#include "ZCard2/ZcardModelInterface.h"

ZtrainModel& ZtrainModel::getInstance() {
  static ZtrainModel instance;
  return instance;
}
