/*
 * Decides whether a guide step may show now, and leaves the step data to the model and the drawing
 * to the view. Showing a step also advances the model's counter, which is why repeated triggers of
 * the main guide fall silent. The two plunder guides depend on their switches instead.
 */
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"

#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "ZbenginnerGuild/ZbeginnerGuildView.h"
#include "runtime/world.h"

ZbeginnerGuildControl& ZbeginnerGuildControl::getInstance() {
  return rt::World::single<ZbeginnerGuildControl>([] { return new ZbeginnerGuildControl(); });
}

void ZbeginnerGuildControl::doBenginnerGuild(int step) {
  auto& model = ZbeginnerGuildModel::getInstance();
  auto& view = ZbeginnerGuildView::getInstance();
  // There is no return here: deleting the model sets the counter to 0, and the check below then
  // ends the call.
  if (model.getIsFinishGuild()) {
    model.deleteGuildModel();
    view.finishGuild();
  }
  const int now = model.getNowGuild();
  // With the counter at 3 only trigger 3 passes. Showing that step moves the counter to 4, so a
  // second trigger 3 does nothing.
  if (now == 0 || step != now) return;
  if (!model.getNowGuildOne(ZbeginnerGuildModel::KIND_NORMAL)) return;
  view.showGuildView(ZbeginnerGuildModel::KIND_NORMAL);
}

void ZbeginnerGuildControl::doReaveItemGuideIfNeed() {
  auto& model = ZbeginnerGuildModel::getInstance();
  if (!model.haveToDoReaveItemGuide()) return;
  // The list has to be filled before the view asks for the current step, or it would find none and
  // draw nothing.
  model.initReaveItemGuildModel();
  ZbeginnerGuildView::getInstance().showGuildView(ZbeginnerGuildModel::KIND_REAVE_ITEM);
}

void ZbeginnerGuildControl::doReaveMaterialGuideIfNeed() {
  auto& model = ZbeginnerGuildModel::getInstance();
  if (!model.haveToDoReaveMaterialGuide()) return;
  model.initReaveMaterialGuildModel();
  ZbeginnerGuildView::getInstance().showGuildView(ZbeginnerGuildModel::KIND_REAVE_MATERIAL);
}

void ZbeginnerGuildControl::finishReaveItemGuide() {
  auto& model = ZbeginnerGuildModel::getInstance();
  // Finishing clears this switch, so further calls send nothing until the guide is enabled again.
  if (!model.haveToDoReaveItemGuide()) return;
  model.finishReaveItemGuide();
  ZbeginnerGuildView::getInstance().finishGuild();
}

void ZbeginnerGuildControl::finishReaveMaterialGuide() {
  auto& model = ZbeginnerGuildModel::getInstance();
  if (!model.haveToDoReaveMaterialGuide()) return;
  model.finishReaveMaterialGuide();
  ZbeginnerGuildView::getInstance().finishGuild();
}
