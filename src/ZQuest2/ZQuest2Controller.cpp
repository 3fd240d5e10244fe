/*
 * Sends task draws, remembers them in a queue and turns each answer into changes of the models,
 * the account and the screen. sendDraw appends to the queue; a success answer or a lost-gate
 * message removes the equal entry, while an error answer removes the oldest. A success stores the
 * new progress in the pools first, then shows the reward, and refreshes the buttons last, because
 * the panels read their state back from those pools. Panels are looked up by the task they show at
 * that moment, so an answer for a task no longer on screen still updates the data.
 */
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
#include "Zgate2Task/Zgate2TaskModel.h"
#include "Zgate2Task/Zgate2TaskOne.h"
#include "ZgateReward/ZgateRewardView.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "Zgood/ZgoodCardUiView.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemModel.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "data/ZgateTaskPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/net.h"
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

ZQuest2Controller::ZQuest2Controller() {
  // Answers never cross connections: what the old session left unanswered will not be answered by the new one.
  _connections += Zsock::getSock().socket().on(rt::ev::Connect, [this](rt::Event&) { _unanswered.clear(); });
}

// Reads four neighbouring values starting at first: {"0", "1", "7", "3", "2"} with first = 1 gives
// kind 1, id 7, chapter 3, task 2. A request and an echo start at 0, a lost-gate message at 1,
// after its result.
ZQuest2Controller::Draw ZQuest2Controller::_drawOf(const Fields& values, std::size_t first) {
  return {.kind = zfield::numberAt<int>(values, first),
          .id = zfield::numberAt<uint32_t>(values, first + 1),
          .chapterId = zfield::numberAt<uint32_t>(values, first + 2),
          .taskId = zfield::numberAt<uint32_t>(values, first + 3)};
}

void ZQuest2Controller::sendDraw(const Fields& fields) {
  Zsock::getSock().send(ZsrvCode::QUEST_LUCKY_DRAW, fields);
  // The request text is parsed back into numbers, so the entry compares equal to the same four
  // values read from an answer.
  _unanswered.push_back(_drawOf(fields, 0));
}

void ZQuest2Controller::handGateFail(const Fields& fields) {
  // The lost-gate message carries the draw's own fields after its result.
  const Draw lost = _drawOf(fields, 1);
  const auto it = std::find(_unanswered.begin(), _unanswered.end(), lost);
  // Erases one entry only, so a second equal draw stays waiting. A message that matches nothing,
  // as after a reconnect emptied the queue, is ignored.
  if (it != _unanswered.end()) _unanswered.erase(it);
}

void ZQuest2Controller::handleQuest(const Fields& fields) {
  const std::string result = zfield::textAt(fields, 0);
  if (zfield::toNumber<int64_t>(result) == 0) {
    _handleSuccess(fields);
  } else {
    _handleError(result);
  }
}

// Fields by position: 0 the result, 1 the new progress, 2 the bonus exp and silver, 3 the reward
// with its type first, 4 the new exp and silver totals, 5 the echoed draw. Fields 2 to 5 are split
// again into their own values.
void ZQuest2Controller::_handleSuccess(const Fields& fields) {
  const bool atDrawStep = ZbeginnerGuildModel::getInstance().getNowGuild() == GUIDE_DRAW_STEP;
  ZbeginnerGuildControl::getInstance().doBenginnerGuild(atDrawStep ? GUIDE_DRAW_STEP : GUIDE_AFTER_DRAW_STEP);

  const Draw echoed = _drawOf(subFields(fields, 5), 0);
  const int kind = echoed.kind;
  const int id = int(echoed.id);
  const int chapter = int(echoed.chapterId);
  const int task = int(echoed.taskId);
  if (const auto it = std::find(_unanswered.begin(), _unanswered.end(), echoed); it != _unanswered.end())
    _unanswered.erase(it);
  const uint32_t progress = zfield::numberAt<uint32_t>(fields, 1);

  int baseExp = 0;
  int baseSilver = 0;
  if (kind == Zconfig::TASK_QUEST_TYPE) {
    baseSilver = task == 5 ? QUEST_LAST_SILVER : QUEST_SILVER;
    // An echoed task the pool does not hold shows no exp and stores nothing: there is no entry to hold it.
    auto& quests = ZQuest2Model::getInstance();
    if (auto* mission = quests.getMissionInfoPool(uint32_t(id), uint32_t(chapter), uint32_t(task))) {
      // At 3 exp per energy, a task costing 10 energy shows 30 exp.
      baseExp = int(mission->energy) * EXP_PER_ENERGY;
      // Must be stored before the buttons are refreshed below: setTaskBtnShow takes the progress
      // from the pool, not from this answer.
      mission->progress = progress;
    }
  } else if (kind == Zconfig::TASK_GATE_TYPE) {
    // Gate tasks take their exp from the data table, and baseSilver stays 0 for them.
    if (const auto* record = ZgateTaskPrototype::getZgateTaskPrototype(id, chapter, task)) baseExp = record->rewardExp;
    if (auto* gateTask = Zgate2TaskModel::getInstance().getZgate2TaskOne(id, chapter, task))
      gateTask->updateFinishRate(int(progress));
  }

  const Fields bonus = subFields(fields, 2);
  const int expHorse = zfield::numberAt<int>(bonus, 0);
  const int silverHorse = zfield::numberAt<int>(bonus, 1);

  const Fields totals = subFields(fields, 4);
  auto& me = ZmeModel::getInstance();
  // These totals replace the account's values. The single gains worked out above serve only for
  // display, so adding them here too would count them twice.
  me.setLvExp(zfield::numberAt<uint32_t>(totals, 0));
  // A negative total would be a server fault; the account never holds less than no silver.
  me.setMoney(std::max(zfield::numberAt<int32_t>(totals, 1), 0));

  auto& view = ZQuest2View::getInstance();
  const Fields reward = subFields(fields, 3);
  const int rewardType = zfield::numberAt<int>(reward, 0);
  // Only the panel that shows the echoed task now takes the answer: the screen may have moved on meanwhile.
  ZQuest2One* shown = view.panelShowing(kind, echoed.id, echoed.chapterId, echoed.taskId);
  if (ZQuest2One* panel = shown) {
    panel->showRewardPicture(rewardType);
    // Switches the button on whatever the progress is; the later setTaskBtnShow switches it off
    // again when the task has reached 100.
    if (kind == Zconfig::TASK_QUEST_TYPE) panel->setTaskEnable();
  }

  // The card's record follows the type at the same level, so it is the reward's values without the first.
  const Fields record = reward.size() > 1 ? Fields(reward.begin() + 1, reward.end()) : Fields{};
  int extraExp = 0;
  int extraSilver = 0;
  switch (rewardType) {
    case Zconfig::TASK_REWARD_EXP: extraExp = zfield::numberAt<int>(reward, 1); break;
    case Zconfig::TASK_REWARD_SILVER: extraSilver = zfield::numberAt<int>(reward, 1); break;
    case Zconfig::TASK_REWARD_HERO: {
      ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_GET_REWARDS);
      auto& heroes = ZheroCardModel2::getInstance();
      // A malformed record names no card: the pool refuses it and there is nothing to show.
      if (auto card = heroes.getHeroModel(heroes.addHeroPoolArr(record))) {
        // The gains are handed over before the card opens, because a hero or fragment reward does
        // not reach the gains message further down.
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
      // For a good, the value after the type is the good's id, not an amount as it is for exp and
      // silver.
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
    default: break;
  }

  // A miss still reports the base gains, with both extras at 0. For example, a quest task 2
  // costing 10 energy, with 5 bonus exp and an exp reward of 50, gives setRewardMsg(30, 5, 50, 35,
  // 0, 0).
  if (rewardType == Zconfig::TASK_REWARD_EXP || rewardType == Zconfig::TASK_REWARD_SILVER ||
      rewardType == Zconfig::TASK_REWARD_MISS) {
    auto& tips = ZTips::getInstance();
    tips.setRewardMsg(baseExp, expHorse, extraExp, baseSilver, silverHorse, extraSilver);
    tips.show();
  }

  if (shown) shown->setFinishRate(progress);

  // The chapter's last panel is refreshed as well, since this draw may have changed whether its
  // button is open: a gate's last task depends on the four before it.
  ZQuest2One* last = view.panelShowing(kind, echoed.id, echoed.chapterId, ZQuest2View::TASK_NUM);
  if (kind == Zconfig::TASK_QUEST_TYPE) {
    if (shown) shown->setTaskBtnShow();
    if (last) last->setTaskBtnShow();
  } else if (kind == Zconfig::TASK_GATE_TYPE) {
    if (last) last->setGateBtnShow();
  }
}

void ZQuest2Controller::_handleError(const std::string& result) {
  ZQuest2One* panel = nullptr;
  if (!_unanswered.empty()) {
    // Copied, not referenced, because pop_front destroys the entry that the lookup still needs.
    const Draw oldest = _unanswered.front();
    _unanswered.pop_front();
    panel = ZQuest2View::getInstance().panelShowing(oldest.kind, oldest.id, oldest.chapterId, oldest.taskId);
  }
  if (panel) panel->showRewardPicture(Zconfig::TASK_REWARD_GATE);  // the box, which stops the cycle
  ZTips::getInstance().showErr(result);
  // Acts on quest panels only; a gate panel's button keeps the state its cool time or progress
  // gave it. With no matching panel on screen, the error message alone appears.
  if (panel) panel->setTaskEnable();
}

void ZQuest2Controller::popQuestPane(int taskType, int gateId) {
  auto& view = ZQuest2View::getInstance();
  view.initQuestList(taskType, gateId);
  view.show();
}
