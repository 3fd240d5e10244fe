/*
 * Carries the sacrifice list's figures from the model to the view and applies the server's answers
 * to a training. A change of the ticks comes in as a count, goes through the model, which works
 * out the cost, and returns to the list as four finished texts. An answer first refreshes the
 * training screen, then takes the ticked cards out of their pool.
 */
#include "ZtrainSel2/ZtrainSelController.h"

#include "ZCard2/ZheroCardModel2.h"
#include "Zitem2/ZitemModel.h"
#include "Ztrain2/ZtrainModel.h"
#include "Ztrain2/ZtrainView.h"
#include "ZtrainSel2/ZtrainSelModel.h"
#include "ZtrainSel2/ZtrainSelView.h"
#include "common/ZProcessing.h"
#include "common/ZserverFields.h"
#include "runtime/world.h"

ZtrainSelController& ZtrainSelController::getInstance() {
  return rt::World::single<ZtrainSelController>([] { return new ZtrainSelController(); });
}

void ZtrainSelController::_writeTexts() {
  const auto& model = ZtrainSelModel::getInstance();
  ZtrainSelView::getInstance().setTextChange(model.getUpNeedExp(), model.getOfferExp(), model.getNowSilver(),
                                             model.getNeedSilver());
}

void ZtrainSelController::enterTrainSel() {
  ZtrainSelModel::getInstance().initZtrainSelModel();
  _writeTexts();
}

void ZtrainSelController::changeTrainSelText(int count) {
  ZtrainSelModel::getInstance().changeNum(count);
  _writeTexts();
}

// Reads fields 1 to 3 of the answer as whole numbers for the success text.
void ZtrainSelController::_trainSuccess(const std::vector<std::string>& fields) {
  auto& screen = ZtrainView::getInstance();
  screen.changeTrainView();
  screen.setTrainSuccess(ZtrainModel::getTrainSuccessDesc(
      zfield::numberAt<int>(fields, 1), zfield::numberAt<int>(fields, 2), zfield::numberAt<int>(fields, 3)));
}

void ZtrainSelController::handTrainHeroSuccess(const std::vector<std::string>& fields) {
  _trainSuccess(fields);
  // The ids come from the rows that are still ticked, not from the answer, so the rows must
  // outlast the request.
  ZheroCardModel2::getInstance().deleteHero(ZtrainSelView::getInstance().getSelOffterArr());
  ZProcessing::getInstance().hide();
}

void ZtrainSelController::handTrainItemSuccess(const std::vector<std::string>& fields) {
  _trainSuccess(fields);
  ZitemModel::getInstance().deleteHeroArr(ZtrainSelView::getInstance().getSelOffterArr());
  ZProcessing::getInstance().hide();
}
