#include "ZQuest2/ZQuest2Controller.h"

#include <algorithm>
#include <cstdint>

#include "ZCard2/ZcardModelCache.h"
#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZMall2/ZMall2Model.h"
#include "ZQuest2/ZQuest2Cache.h"
#include "ZQuest2/ZQuest2Model.h"
#include "ZQuest2/ZQuest2One.h"
#include "ZQuest2/ZQuest2View.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "ZgateReward/ZgateRewardView.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "Zgate2Task/Zgate2TaskOne.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "Zgood/ZgoodCardUiView.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemModel.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "data/ZgateTaskPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"

namespace {

using Fields = std::vector<std::string>;

/// The values of one field, split at the backtick.
Fields subFields(const Fields& fields, std::size_t i) {
  return zfield::split(zfield::textAt(fields, i), Zconfig::SAPERATOR.level_2);
}

/// The guide step the draw answer advances: 3 while it is the current one, else 4.
constexpr int GUIDE_DRAW_STEP = 3;
constexpr int GUIDE_AFTER_DRAW_STEP = 4;

}  // namespace

ZQuest2Controller& ZQuest2Controller::getInstance() {
  return rt::World::single<ZQuest2Controller>([] { return new ZQuest2Controller(); });
}

void ZQuest2Controller::handleQuest(const Fields& fields) {
  const std::string result = zfield::textAt(fields, 0);
  if (zfield::toNumber<int64_t>(result) == 0) {
    _handleSuccess(fields);
  } else {
    _handleError(result);
  }
}

void ZQuest2Controller::_handleSuccess(const Fields& fields) {
  const bool atDrawStep = ZbeginnerGuildModel::getInstance().getNowGuild() == GUIDE_DRAW_STEP;
  ZbeginnerGuildControl::getInstance().doBenginnerGuild(atDrawStep ? GUIDE_DRAW_STEP : GUIDE_AFTER_DRAW_STEP);

  const Fields echo = subFields(fields, 5);
  const int kind = zfield::numberAt<int>(echo, 0);
  const int id = zfield::numberAt<int>(echo, 1);
  const int chapter = zfield::numberAt<int>(echo, 2);
  const int task = zfield::numberAt<int>(echo, 3);
  const uint32_t progress = zfield::numberAt<uint32_t>(fields, 1);

  int baseExp = 0;
  int baseSilver = 0;
  if (kind == Zconfig::TASK_QUEST_TYPE) {
    baseSilver = task == 5 ? QUEST_LAST_SILVER : QUEST_SILVER;
    // An echoed task the pool does not hold shows no exp and stores nothing: there is no entry to hold it.
    auto& quests = ZQuest2Model::getInstance();
    if (auto* mission = quests.getMissionInfoPool(uint32_t(id), uint32_t(chapter), uint32_t(task))) {
      baseExp = int(mission->energy) * EXP_PER_ENERGY;
      mission->progress = progress;
    }
  } else if (kind == Zconfig::TASK_GATE_TYPE) {
    if (const auto* record = ZgateTaskPrototype::getZgateTaskPrototype(id, chapter, task)) baseExp = record->rewardExp;
    if (auto* gateTask = Zgate2TaskModel::getInstance().getZgate2TaskOne(id, chapter, task))
      gateTask->updateFinishRate(int(progress));
  }

  const Fields bonus = subFields(fields, 2);
  const int expHorse = zfield::numberAt<int>(bonus, 0);
  const int silverHorse = zfield::numberAt<int>(bonus, 1);

  const Fields totals = subFields(fields, 4);
  auto& me = ZmeModel::getInstance();
  me.setLvExp(zfield::numberAt<uint32_t>(totals, 0));
  // A negative total would be a server fault; the account never holds less than no silver.
  me.setMoney(std::max(zfield::numberAt<int32_t>(totals, 1), 0));

  auto& view = ZQuest2View::getInstance();
  const Fields reward = subFields(fields, 3);
  const int rewardType = zfield::numberAt<int>(reward, 0);
  if (ZQuest2One* panel = view.getZQuest2One(task)) {
    panel->showRewardPicture(rewardType);
    if (kind == Zconfig::TASK_QUEST_TYPE) panel->setTaskEnable();
  }

  // The card's record follows the type at the same level, so it is the reward's values without the first.
  const Fields record = reward.size() > 1 ? Fields(reward.begin() + 1, reward.end()) : Fields{};
  int extraExp = 0;
  int extraSilver = 0;
  switch (rewardType) {
    case Zconfig::TASK_REWARD_EXP:
      extraExp = zfield::numberAt<int>(reward, 1);
      break;
    case Zconfig::TASK_REWARD_SILVER:
      extraSilver = zfield::numberAt<int>(reward, 1);
      break;
    case Zconfig::TASK_REWARD_HERO: {
      ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_GET_REWARDS);
      auto& heroes = ZheroCardModel2::getInstance();
      // A malformed record names no card: the pool refuses it and there is nothing to show.
      if (auto card = heroes.getHeroModel(heroes.addHeroPoolArr(record))) {
        ZcardModelCache::getInstance().setExpSilverInc(baseExp, expHorse, baseSilver, silverHorse);
        ZcardView2::getInstance().showCard(card, Zconfig::CARD_REWARD_SHOW);
      }
      break;
    }
    case Zconfig::TASK_REWARD_SKY_BOOK_FRA: {
      ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_GET_REWARDS);
      auto& items = ZitemModel::getInstance();
      if (auto card = items.getItemOne(items.addOnePool(record))) {
        ZcardModelCache::getInstance().setExpSilverInc(baseExp, expHorse, baseSilver, silverHorse);
        ZcardView2::getInstance().showCard(card, Zconfig::CARD_REWARD_SHOW);
      }
      break;
    }
    case Zconfig::TASK_REWARD_GOOD: {
      const int goodId = zfield::numberAt<int>(reward, 1);
      auto& popup = ZgoodCardUiView::getInstance();
      popup.initZgoodCardUiViewByGoodId(goodId);
      popup.showGetGateRewardGoodShow();
      if (goodId == Zconfig::BIG_ENERGY_DAN || goodId == Zconfig::BIG_STRENGTH_DAN) {
        ZItemUseAndBuy::getInstance().goodId = goodId;
        ZMall2Model::getInstance().addOneGood(goodId);
      }
      break;
    }
    case Zconfig::TASK_REWARD_GATE: {
      auto& dialog = ZgateRewardView::getInstance();
      dialog.initZgateRewardView(id, chapter);
      dialog.show();
      break;
    }
    default:
      break;
  }

  if (rewardType == Zconfig::TASK_REWARD_EXP || rewardType == Zconfig::TASK_REWARD_SILVER ||
      rewardType == Zconfig::TASK_REWARD_MISS) {
    auto& tips = ZTips::getInstance();
    tips.setRewardMsg(baseExp, expHorse, extraExp, baseSilver, silverHorse, extraSilver);
    tips.show();
  }

  if (luckyObj) luckyObj->setFinishRate(progress);

  if (kind == Zconfig::TASK_QUEST_TYPE) {
    if (ZQuest2One* panel = view.getZQuest2One(task)) panel->setTaskBtnShow();
    if (ZQuest2One* last = view.getZQuest2One(ZQuest2View::TASK_NUM)) last->setTaskBtnShow();
  } else if (kind == Zconfig::TASK_GATE_TYPE) {
    if (ZQuest2One* last = view.getZQuest2One(ZQuest2View::TASK_NUM)) last->setGateBtnShow();
  }
}

void ZQuest2Controller::_handleError(const std::string& result) {
  ZQuest2One* panel = ZQuest2View::getInstance().getZQuest2One(ZQuest2Cache::getInstance().taskId);
  if (panel) panel->showRewardPicture(Zconfig::TASK_REWARD_GATE);  // the box, which stops the cycle
  ZTips::getInstance().showErr(result);
  if (panel) panel->setTaskEnable();
}

void ZQuest2Controller::popQuestPane(int taskType, int gateId) {
  auto& view = ZQuest2View::getInstance();
  view.initQuestList(taskType, gateId);
  view.show();
}
