#include "Zgate2/ZgateController.h"

#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZQuest2/ZQuest2Controller.h"
#include "ZQuest2/ZQuest2View.h"
#include "Zgate2/ZgateModel.h"
#include "Zgate2/ZgateView.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "ZgateReward/ZgateRewardView.h"
#include "Zgood/ZgoodCardUiView.h"
#include "ZinitLoading.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

namespace {
constexpr const char* SUCCESS = "0";
constexpr int REWARD_TASK = 5;
constexpr int REWARD_HERO = 3;
constexpr int REWARD_GOOD = 6;
}  // namespace

ZgateController& ZgateController::getInstance() {
  return rt::World::single<ZgateController>([] { return new ZgateController(); });
}

void ZgateController::initGate(const std::vector<std::string>& fields) {
  auto& gates = ZgateModel::getInstance();
  gates.initGateModel(fields);
  ZgateView::getInstance().changeZgateView(gates.getOpenGatePool());
}

void ZgateController::handOpenNewChapter(const std::vector<std::string>& fields) {
  // The gate and its first chapter listed: "gate`chapter^task~...`chapter^...".
  const auto pieces = zfield::split(zfield::textAt(fields, 1), Zconfig::SAPERATOR.level_2);
  const int gateId = zfield::numberAt<int>(pieces, 0);
  const auto chapter = zfield::split(zfield::textAt(pieces, 1), Zconfig::SAPERATOR.level_3);
  const int chapterId = zfield::numberAt<int>(chapter, 0);
  auto& tasks = Zgate2TaskModel::getInstance();
  tasks.initGate2TaskOnePool(fields);
  // The pool's own rule would name the last chapter listed; the new chapter is the first.
  tasks.setNowChapter(gateId, chapterId);
  ZQuest2Controller::getInstance().popQuestPane(Zconfig::TASK_GATE_TYPE, gateId);
}

void ZgateController::handEnterGateTask(const std::vector<std::string>& fields) {
  const std::string result = zfield::textAt(fields, 0);
  if (result != SUCCESS) {
    ZTips::getInstance().showErr(result);
    return;
  }
  ZQuest2Controller::getInstance().popQuestPane(Zconfig::TASK_GATE_TYPE, zfield::numberAt<int>(fields, 1));
}

void ZgateController::handGetGateReward(const std::vector<std::string>& fields) {
  const std::string result = zfield::textAt(fields, 0);
  if (result != SUCCESS) {
    // The dialog stays open, so the player may choose again.
    ZTips::getInstance().showErr(result);
    return;
  }
  auto& dialog = ZgateRewardView::getInstance();
  const int gateId = dialog.getGateId();
  const int chapterId = dialog.getGateChapterId();
  if (auto* task = Zgate2TaskModel::getInstance().getZgate2TaskOne(gateId, chapterId, REWARD_TASK))
    task->setIsGetReward();
  // Back to the chapter, whose fifth task is now greyed; this hides every other screen, the dialog too.
  auto& screen = ZQuest2View::getInstance();
  screen.initQuestList(Zconfig::TASK_GATE_TYPE, gateId);
  screen.show();

  auto reward = zfield::split(zfield::textAt(fields, 1), Zconfig::SAPERATOR.level_2);
  const int type = zfield::toNumber<int>(reward.front());
  reward.erase(reward.begin());
  if (type == REWARD_HERO) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_GET_REWARDS);
    auto& heroes = ZheroCardModel2::getInstance();
    // A record the pool refuses names no card: there is nothing to show.
    if (auto hero = heroes.getHeroModel(heroes.addHeroPoolArr(reward)))
      ZcardView2::getInstance().showCard(hero, Zconfig::CARD_TROOP_HERO_SHOW);
  } else if (type == REWARD_GOOD) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_GET_REWARDS);
    auto& popup = ZgoodCardUiView::getInstance();
    popup.initZgoodCardUiViewByGoodId(zfield::numberAt<int>(reward, 0));
    popup.showGetGateRewardGoodShow();
  }
  dialog.hide();
}
