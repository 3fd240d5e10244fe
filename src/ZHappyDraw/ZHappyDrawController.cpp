/*
 * Routes the lucky draw's messages to the gold or the silver board by their code. A board message
 * fills the model, whose change event redraws the view. A draw answer reorders the model's cards
 * and then switches the view to its new-board button. A failed result shows its text and leaves
 * the model as it was.
 */
#include "ZHappyDraw/ZHappyDrawController.h"

#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

namespace {

// Shows a failed result's text; true when the result is a success.
bool resultOk(const std::vector<std::string>& fields) {
  // A message without a result reads as empty text here and so counts as failed.
  const std::string result = zfield::textAt(fields, 0);
  if (result == "0") return true;
  ZTips& tips = ZTips::getInstance();
  tips.setErrMsg(result);
  tips.show();
  return false;
}

}  // namespace

ZHappyDrawController& ZHappyDrawController::getInstance() {
  return rt::World::single<ZHappyDrawController>([] { return new ZHappyDrawController(); });
}

ZHappyDrawController::ZHappyDrawController()
    : goldModel({.draw = ZsrvCode::ZHAPPY_DRAW_GOLD,
                 .board = ZsrvCode::ZHAPPY_DRAW_GOLD_GET_DATA,
                 .strCostLang = ZconfigLang::ZHAPPY_DRAW_COST_GOLD}),
      silverModel({.draw = ZsrvCode::ZHAPPY_DRAW_SILVER,
                   .board = ZsrvCode::ZHAPPY_DRAW_SILVER_GET_DATA,
                   .strCostLang = ZconfigLang::ZHAPPY_DRAW_COST_SILVER}) {
  _connections += goldModel.on(rt::ev::Change, [this](rt::Event&) { goldDrawView.refreshView(goldModel); });
  _connections += silverModel.on(rt::ev::Change, [this](rt::Event&) { silverDrawView.refreshView(silverModel); });
}

// Both codes of a board lead to its model, so callers that care which request it was must compare
// the code themselves.
ZHappyDrawModel* ZHappyDrawController::_modelOf(unsigned code) {
  for (ZHappyDrawModel* model : {&goldModel, &silverModel}) {
    if (model->boardCode == code || model->drawCode == code) return model;
  }
  return nullptr;
}

ZHappyDrawView* ZHappyDrawController::_viewOf(const ZHappyDrawModel& model) {
  // Compares addresses, not contents: pass one of this controller's own models, as a copy of the
  // gold one would get the silver view.
  return &model == &goldModel ? &goldDrawView : &silverDrawView;
}

void ZHappyDrawController::handleLoginDrawData(unsigned code, const std::vector<std::string>& fields) {
  if (!resultOk(fields)) return;
  ZHappyDrawModel* model = _modelOf(code);
  if (!model) return;
  model->init(zfield::numberAt<int>(fields, 1), zfield::numberAt<int>(fields, 2), zfield::textAt(fields, 3));
}

void ZHappyDrawController::handleDrawResult(unsigned code, const std::vector<std::string>& fields) {
  if (!resultOk(fields)) {
    // The view is still waiting for this draw, so its covers are released at once instead of after
    // the timeout.
    handleDrawRefused(code);
    return;
  }
  ZHappyDrawModel* model = _modelOf(code);
  if (!model) return;
  model->shuffle(zfield::numberAt<int>(fields, 1));
  // The redraw set off by shuffle leaves the buttons alone, so the switch to the new-board button
  // is made here.
  _viewOf(*model)->toUpdateCardsMode();
}

void ZHappyDrawController::handleDrawRefused(unsigned code) {
  ZHappyDrawModel* model = _modelOf(code);
  // A board code finds a model too, but only a refused draw may release the covers.
  if (model && model->drawCode == code) _viewOf(*model)->drawRefused();
}

void ZHappyDrawController::hideAll() {
  goldDrawView.hide();
  silverDrawView.hide();
}
