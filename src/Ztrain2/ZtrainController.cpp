/*
 * Turns three server answers into model texts and screen changes. Each handler first stores what
 * it read in ZtrainModel, or drops the result field for the success popup, and then drives
 * ZtrainView, which reads the stored texts while it draws.
 */
#include "Ztrain2/ZtrainController.h"

#include "ZCard2/ZheroCardModel2.h"
#include "Ztrain2/ZtrainModel.h"
#include "Ztrain2/ZtrainView.h"
#include "ZtrainSel2/ZtrainSelView.h"
#include "ZtrainSuccess/ZtrainSuccessModel.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/ZconfigLang.h"
#include "runtime/world.h"

namespace {

// Compared as text, so a result that is not a number still counts as a refusal and can be shown as
// it came.
constexpr const char* REQUEST_SUCCESS = "0";

}  // namespace

ZtrainController& ZtrainController::getInstance() {
  return rt::World::single<ZtrainController>([] { return new ZtrainController(); });
}

void ZtrainController::handSelHeroOfter(const std::vector<std::string>& fields) {
  using zfield::numberAt;
  // Written before the screen is shown, because show draws this text in training mode. Field 5 is
  // the first argument of the format, ahead of fields 1, 2 and 3.
  ZtrainModel::getInstance().trainSelDesc =
      ZconfigLang::format(ZconfigLang::TRAIN_DESC, numberAt<int>(fields, 5), numberAt<int>(fields, 1),
                          numberAt<int>(fields, 2), numberAt<int>(fields, 3));
  auto& screen = ZtrainView::getInstance();
  // Hold the target: show replaces what the screen holds.
  const auto target = screen.getCardModelInterface();
  if (target) screen.show(target);
  ZProcessing::getInstance().hide();
}

void ZtrainController::handEnterTurnData(const std::vector<std::string>& fields) {
  const std::string result = zfield::textAt(fields, 0);
  if (result != REQUEST_SUCCESS) {
    ZTips::getInstance().showErr(result);
    return;
  }
  auto& model = ZtrainModel::getInstance();
  // The text is joined in the order shown; titles "A" and "B" in fields 2 and 3 give "A→B". The
  // tier goes through a number, the other parts stay as sent.
  model.turnDesc = "-转生效果:\n卡称谓:\n" + zfield::textAt(fields, 2) + "→" + zfield::textAt(fields, 3) +
                   "\n卡技能:\n" + std::to_string(zfield::numberAt<int>(fields, 4)) + "阶克制技能\n-转生需求:\n" +
                   zfield::textAt(fields, 5);
  // The card remembered when the question was sent, which need not be the one the screen holds by
  // now.
  const auto card = model.turnCardModelInterface;
  if (card) ZtrainView::getInstance().showTurn(card);
  ZProcessing::getInstance().hide();
}

void ZtrainController::handTurnSuccess(const std::vector<std::string>& fields) {
  // Drops the result in front. For empty fields the range starts at begin, which equals end, and
  // the list stays empty instead of stepping past the end.
  const std::vector<std::string> values(fields.empty() ? fields.begin() : fields.begin() + 1, fields.end());
  auto& screen = ZtrainView::getInstance();
  screen.changeTrainView();
  screen.showTrainBtn();
  // Takes the sacrifices still listed by the selection screen; showTrainBtn above leaves that list
  // alone, unlike a tap on the training tab.
  ZheroCardModel2::getInstance().deleteHero(ZtrainSelView::getInstance().getSelOffterArr());
  ZtrainSuccessModel::getInstance().initTurnSuccessModel(values);
  ZProcessing::getInstance().hide();
}
