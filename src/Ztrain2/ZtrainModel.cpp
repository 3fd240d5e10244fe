/*
 * Holds the training screen's texts between an answer and the next drawing, and composes the
 * success text.
 */
#include "Ztrain2/ZtrainModel.h"

#include "ZCard2/ZcardModelInterface.h"
#include "runtime/world.h"

ZtrainModel& ZtrainModel::getInstance() {
  return rt::World::single<ZtrainModel>([] { return new ZtrainModel(); });
}

// Exp 120 from level 3 to 4 gives "CXP 120" and "等级 3→4" below the title.
std::string ZtrainModel::getTrainSuccessDesc(int exp, int levelBefore, int levelAfter) {
  return "强化成功\nCXP " + std::to_string(exp) + "\n等级 " + std::to_string(levelBefore) + "→" +
         std::to_string(levelAfter);
}
