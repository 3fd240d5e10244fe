/*
 * Shows one task, of a quest or of a gate, and runs its draw. Filling the panel stores the task's
 * ids first; progress, energy cost and cool time are then looked up in the models by those ids
 * whenever they are needed. A press passes the lock, reward and energy checks, locks the screen,
 * starts the picture cycle, and after a delay hands the request to the controller. The controller
 * brings the answer back through showRewardPicture, setFinishRate and the button methods.
 */
#include "ZQuest2/ZQuest2One.h"

#include <algorithm>

#include "ZQuest2/ZQuest2Cache.h"
#include "ZQuest2/ZQuest2Controller.h"
#include "ZQuest2/ZQuest2Model.h"
#include "ZQuest2/ZQuest2View.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "Zgate2Task/Zgate2TaskOne.h"
#include "ZgateReward/ZgateRewardView.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZProgressBar.h"
#include "common/Zcommon.h"
#include "common/ZcountDown.h"
#include "common/Zsock.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "data/ZgateTaskPrototype.h"
#include "data/ZtaskPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"

namespace {

constexpr uint32_t DONE = 100;

}  // namespace

// The text and picture members are plain pointers into the tree that _view owns, so they are good
// only while those children exist.
ZQuest2One::ZQuest2One() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  auto text = [&](const char* name) { return &rt::child<rt::TextField>(root, name); };
  _questName = text("questName");
  _questDesc = text("questDesc");
  _questReq = text("questReq");
  _questDiff = text("questDiff");
  _questSn = text("questSn");
  _questRWXp = text("questRWXp");
  _questRWMoney = text("questRWMoney");
  _gateXpIncNum = text("gateXpIncNum");
  _gateCoolTime = text("gateCoolTime");
  _btnText = text("btnText");
  _xpImg = &rt::child<rt::DisplayObject>(root, "xpImg");
  _silverImg = &rt::child<rt::DisplayObject>(root, "silverImg");
  _gateXpImg = &rt::child<rt::DisplayObject>(root, "gateXpImg");
  const auto& box = rt::child<rt::Container>(root, "rewardBox");
  // Each picture is stored at its number minus one, which is the index _showPicture expects.
  _pictures[BOX - 1] = &rt::child<rt::DisplayObject>(box, "rewardBoxImg");
  _pictures[EXP - 1] = &rt::child<rt::DisplayObject>(box, "rewardExpImg");
  _pictures[SILVER - 1] = &rt::child<rt::DisplayObject>(box, "rewardSilverImg");
  _pictures[MISS - 1] = &rt::child<rt::DisplayObject>(box, "rewardMissImg");
  btnLuckyDraw = rt::childPtr<rt::Container>(root, "btnLuckyDraw");

  finishBar =
      std::make_shared<ZProgressBar>(ZArtwork::build("QuestOneProgressFront"), ZArtwork::build("QuestOneProgressBg"));
  finishBar->mouseEnabled = false;
  finishBar->mouseChildren = false;
  _view->addChild(finishBar);

  // Starts with no moment to wait for; updateCountDown supplies the real one for each gate task.
  _countDown =
      std::make_unique<ZcountDown>(0, _gateCoolTime, ZcountDown::Hooks{.onFinish = [this] { _coolTimeEnd(); }});
  _pictureTimer = std::make_unique<rt::Timer>(PICTURE_MS, PICTURE_STEPS);
  _connections += _pictureTimer->on(rt::ev::Timer, [this](rt::Event&) { _changeBoxPicture(); });
  // The draw starts on the press itself, and plays its own sound in place of the click.
  _connections += btnLuckyDraw->on(rt::ev::MouseDown, [this](rt::Event&) { _clickLuckyBtn(); });
}

// The delayed send captures this panel, so a delay still pending must be cut or it would run on a
// destroyed object.
ZQuest2One::~ZQuest2One() { _drawTimer.disconnect(); }

void ZQuest2One::initZQuest2One(const ZtaskPrototype& record, const Slot& slot) {
  questType = Zconfig::TASK_QUEST_TYPE;
  // The ids have to be set before _mission() is called, because it looks up the pool entry by
  // them.
  bid = slot.id;
  cid = slot.chapterId;
  qid = slot.taskId;
  const ZQuest2Mission m = _mission();
  _questName->setText(record.taskName);
  _questDesc->setText(record.taskDesc);
  _questReq->setText(std::to_string(m.energy));
  // Widened before multiplying: an energy of 1,500,000,000 gives 4,500,000,000, which would wrap
  // in 32 bits.
  _questRWXp->setText(std::to_string(uint64_t(m.energy) * 3));
  _questDiff->setText(std::to_string(m.difficulty));
  _questRWMoney->setText(slot.isLast ? LAST_TASK_SILVER : TASK_SILVER);
  setTaskBtnShow();
  _fillCommon(slot, m.progress);
}

void ZQuest2One::initZQuest2One(const ZgateTaskPrototype& record, const Slot& slot) {
  questType = Zconfig::TASK_GATE_TYPE;
  bid = slot.id;
  cid = slot.chapterId;
  qid = slot.taskId;
  _questDiff->setText(GATE_DIFFICULTY);
  // The gate task table has no name of its own to show: the description stands in the name field too.
  _questName->setText(record.taskDesc);
  _questDesc->setText(record.taskDesc);
  _questReq->setText(std::to_string(record.needEnergy));
  _gateXpIncNum->setText(std::to_string(record.rewardExp));
  _questRWMoney->setText(GATE_SILVER);
  setGateBtnShow();
  _fillCommon(slot, _gateProgress());
}

void ZQuest2One::_fillCommon(const Slot& slot, uint32_t progress) {
  isLast = slot.isLast;
  _questSn->setText(std::to_string(slot.id) + "-" + std::to_string(slot.chapterId) + "-" + std::to_string(slot.taskId));
  // Task 1 stands at 0 and task 3 at two panel heights. The conversion to double comes before the
  // subtraction, so a task id of 0 gives -1 instead of wrapping round.
  _view->setY(PANEL_HEIGHT * (double(slot.taskId) - 1));
  Zcommon::setCompLoaction(*finishBar, "finishBar", ZconfigLocation::QUEST());
  setFinishRate(progress);
}

void ZQuest2One::showModePictures(int type) {
  const bool quest = type == Zconfig::TASK_QUEST_TYPE;
  _xpImg->setVisible(quest);
  _questRWXp->setVisible(quest);
  _silverImg->setVisible(quest);
  _questRWMoney->setVisible(quest);
  _gateXpImg->setVisible(!quest);
  _gateXpIncNum->setVisible(!quest);
  // Only hidden here, never shown: for a gate task, setGateBtnShow and updateCountDown decide
  // whether there is a cool time to display.
  if (quest) _gateCoolTime->setVisible(false);
}

ZQuest2Mission ZQuest2One::_mission() const {
  // A task that the table lists but the pool lacks shows as a fresh task at 0; the server judges its draw.
  const auto* m = ZQuest2Model::getInstance().getMissionInfoPool(bid, cid, qid);
  return m ? *m : ZQuest2Mission{};
}

uint32_t ZQuest2One::_gateProgress() const {
  const auto* t = Zgate2TaskModel::getInstance().getZgate2TaskOne(int(bid), int(cid), int(qid));
  return t ? t->getFinishRate() : 0;
}

// The value is used as a moment, not a duration: updateCountDown asks getFitureTime how much of it
// is left.
uint32_t ZQuest2One::_gateExpire() const {
  const auto* t = Zgate2TaskModel::getInstance().getZgate2TaskOne(int(bid), int(cid), int(qid));
  return t ? t->getRemainTime() : 0;
}

void ZQuest2One::_setBtnOn(bool on) {
  if (on) Zcommon::setSimBtnEnable(*btnLuckyDraw);
  else Zcommon::setSimBtnDisable(*btnLuckyDraw);
}

void ZQuest2One::setTaskBtnShow() {
  // The panel may have shown a gate task before; a countdown left running would end in
  // _coolTimeEnd and change this quest task's button.
  _countDown->stop();
  _btnText->setText(BTN_RUN);
  if (_mission().progress >= DONE) {
    _setBtnOn(false);
    // Never past the last shown panel: a chapter of fewer tasks has nothing further down.
    const auto& screen = ZQuest2View::getInstance();
    const auto& list = screen.questScroll;
    // Taking the larger of the current position and the limit keeps the list from jumping back.
    // With a scroll limit of two panels, a list at one panel moves to two, and a list already at
    // two stays there.
    const double limit = std::max(list->verticalScrollPosition(), std::min(5 * PANEL_HEIGHT, screen.scrollLimit()));
    list->setVerticalScrollPosition(std::min(list->verticalScrollPosition() + PANEL_HEIGHT, limit));
  } else {
    _setBtnOn(true);
  }
}

void ZQuest2One::setGateBtnShow() {
  if (qid <= 4) {
    _btnText->setText(BTN_RUN);
    const uint32_t expire = _gateExpire();
    _gateCoolTime->setText(Ztime::getFitureTimeStr(expire));
    // For tasks 1 to 4 the button, the countdown and the visibility of the time are all settled by
    // updateCountDown.
    updateCountDown();
    return;
  }
  // The chapter's reward task has no cool time: it opens once the four tasks before it are done.
  _countDown->stop();
  const auto* task = Zgate2TaskModel::getInstance().getZgate2TaskOne(int(bid), int(cid), int(qid));
  if (Zgate2TaskModel::getInstance().isFinishFourTask(int(bid), int(cid))) {
    _setBtnOn(true);
    // The label is also state: _clickLuckyBtn compares it with BTN_REWARD to choose between
    // opening the reward dialog and drawing.
    _btnText->setText(_gateProgress() >= DONE ? BTN_REWARD : BTN_RUN);
  } else {
    _setBtnOn(false);
    _btnText->setText(BTN_RUN);
  }
  // Has to follow the branches above, since a reward already collected closes the button even when
  // all four tasks are done.
  if (task && task->getIsGetReward() == 1) _setBtnOn(false);
  _gateCoolTime->setVisible(false);
}

void ZQuest2One::updateCountDown() {
  if (qid > 4) return;
  // Progress is tested before the cool time, so a finished task stays closed even if a cool time
  // is still running.
  if (_gateProgress() >= DONE) {
    _countDown->stop();
    _gateCoolTime->setVisible(false);
    _setBtnOn(false);
    return;
  }
  const uint32_t expire = _gateExpire();
  if (Ztime::getFitureTime(expire) == 0) {
    // Nothing to wait for (no cool time, or it is over): a countdown to a past moment would tick on for ever.
    _countDown->stop();
    _coolTimeEnd();
    return;
  }
  _gateCoolTime->setVisible(true);
  // The button stays off until the countdown's finish hook calls _coolTimeEnd.
  _setBtnOn(false);
  _countDown->updateZcountDown(expire);
}

void ZQuest2One::_coolTimeEnd() {
  // The end of the wait reopens an unfinished task only: at 60 the button goes on, at 100 it stays
  // off.
  _setBtnOn(_gateProgress() < DONE);
  _gateCoolTime->setVisible(false);
}

void ZQuest2One::setTaskEnable() {
  // Gate panels are left alone, because switching their button on here would bypass the cool time.
  if (questType == Zconfig::TASK_QUEST_TYPE) _setBtnOn(true);
}

void ZQuest2One::setFinishRate(uint32_t rate) {
  // A rate of 45 fills the bar to 0.45; the cap keeps a larger value from filling it beyond its
  // end.
  finishBar->setProgress(double(std::min(rate, DONE)) / 100.0);
  finishBar->setString(std::to_string(rate) + "%");
}

void ZQuest2One::showRewardPicture(int rewardType) {
  // Stopped first, otherwise the next tick would replace the result with another picture of the
  // cycle.
  _pictureTimer->stop();
  int picture = 0;
  switch (rewardType) {
    case Zconfig::TASK_REWARD_EXP: picture = EXP; break;
    case Zconfig::TASK_REWARD_SILVER: picture = SILVER; break;
    case Zconfig::TASK_REWARD_HERO:
    case Zconfig::TASK_REWARD_SKY_BOOK_FRA:
    case Zconfig::TASK_REWARD_GOOD:
    // Rewards that open a card, popup or dialog of their own share the box picture. A type not
    // listed leaves picture at 0, which hides all four.
    case Zconfig::TASK_REWARD_GATE: picture = BOX; break;
    case Zconfig::TASK_REWARD_MISS: picture = MISS; break;
    default: break;
  }
  _showPicture(picture);
}

bool ZQuest2One::pictureCycleRunning() const { return _pictureTimer->running(); }

void ZQuest2One::_showPicture(int picture) {
  for (int i = 0; i < 4; ++i) _pictures[i]->setVisible(i + 1 == picture);
}

void ZQuest2One::_startPictureTimer() {
  _pictureTimer->reset();
  _pictureTimer->start();
}

// The counter is never reset, so a new draw goes on from the picture after the one the last cycle stopped on.
void ZQuest2One::_changeBoxPicture() {
  _showPicture(_pictureCounter);
  // Runs 1, 2, 3, 4 and back to 1: after showing 3 it holds 4, and after showing 4 it holds 4 % 4
  // + 1 = 1.
  _pictureCounter = _pictureCounter % 4 + 1;
}

int64_t ZQuest2One::_energyNeed() const {
  if (questType == Zconfig::TASK_QUEST_TYPE) return _mission().energy;
  const auto* r = ZgateTaskPrototype::getZgateTaskPrototype(int(bid), int(cid), int(qid));
  // A gate task missing from the table needs 0 energy, so the press passes the energy check and
  // the draw is sent.
  return r ? r->needEnergy : 0;
}

void ZQuest2One::_clickLuckyBtn() {
  auto& screen = ZQuest2View::getInstance();
  // The lock belongs to the screen, not to this panel, so during the delay of one draw a press on
  // another panel is ignored as well.
  if (screen.drawLock()) return;
  ZQuest2Cache::getInstance().taskId = int(qid);
  // Comes before the energy check because opening the reward dialog sends no draw and spends
  // nothing here.
  if (_btnText->text() == BTN_REWARD) {
    auto& reward = ZgateRewardView::getInstance();
    reward.initZgateRewardView(int(bid), int(cid));
    reward.show();
    return;
  }
  if (int64_t(ZmeModel::getInstance().energyExp()) < _energyNeed()) {
    auto& popup = ZItemUseAndBuy::getInstance();
    popup.render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, Zconfig::BIG_ENERGY_DAN);
    popup.show();
    return;
  }
  ZQuest2Controller::getInstance().luckyObj = this;
  // What goes out is what was tapped: a push during the wait may refill the panel with another task.
  _drawFields = {std::to_string(questType), std::to_string(bid), std::to_string(cid), std::to_string(qid)};
  // Held from here until _sendDraw; the two exits above return before it is set, so they leave
  // nothing to release.
  screen.setDrawLock(true);
  _startPictureTimer();
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_LUCKY_DRAW);
  _drawTimer.disconnect();
  _drawTimer = rt::scheduler().delay(Zconfig::QUEST_MOVIE_PLAY_MS, [this] { _sendDraw(); });
}

void ZQuest2One::_sendDraw() {
  ZQuest2Controller::getInstance().sendDraw(_drawFields);
  // Released once the request is out, not when its answer arrives. Several draws can therefore be
  // waiting together, which is why the controller keeps a queue.
  ZQuest2View::getInstance().setDrawLock(false);
}
