/*
 * Builds five task panels once and refills them whenever another mode, chapter or gate is to be
 * shown. initQuestList picks the chapter, lays out the strip of chapter buttons, hands the table
 * records to the panels and detaches the panels left over. It keeps the number filled in _filled,
 * on which panelShowing and scrollLimit rely. Two model events connected in the constructor
 * restart one panel's countdown or refill the whole quest screen.
 */
#include "ZQuest2/ZQuest2View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ZMainUi2/ZMainUi2View.h"
#include "ZMainUi2/ZframeScreen.h"
#include "ZQuest2/ZQuest2Model.h"
#include "ZQuest2/ZQuest2One.h"
#include "Zgate2/ZgateView.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "data/ZbattlePrototype.h"
#include "data/ZchapterPrototype.h"
#include "data/ZgateChapterPrototype.h"
#include "data/ZgatePrototype.h"
#include "data/ZgateTaskPrototype.h"
#include "data/ZtaskPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

// Fills panels 1, 2, ... for as long as the chapter's records hold the task number.
template <class Pool, class Fill>
int fillPanels(const Pool* records, Fill fill) {
  int filled = 0;
  if (!records) return 0;
  // A gap ends the run: records 1, 2 and 4 fill two panels, panel 2 is told that it is the last,
  // and 2 is returned.
  for (int k = 1; k <= ZQuest2View::TASK_NUM; ++k) {
    const auto it = records->find(k);
    if (it == records->end()) break;
    fill(k, *it->second, !records->contains(k + 1));
    filled = k;
  }
  return filled;
}

}  // namespace

ZQuest2View& ZQuest2View::getInstance() {
  return rt::World::single<ZQuest2View>([] { return new ZQuest2View(); });
}

ZQuest2View::ZQuest2View() : tasKOrGate(Zconfig::TASK_QUEST_TYPE), _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  _frontUi->removeFromParent();
  _questBattleName = &rt::child<rt::TextField>(root, "questBattleName");

  const ZlocTable loc = ZconfigLocation::QUEST();
  questScroll = std::make_shared<Scroll>();
  _questContent = std::make_shared<rt::Container>();
  const auto& list = loc.entry("panelList");
  Zshow::setScrollPane(*questScroll, _questContent, list.x, list.y, list.width, list.height);
  // Kept for scrollLimit, which subtracts it from the height of the shown panels.
  _listHeight = list.height;
  _view->addChild(questScroll);

  _chapterScroll = std::make_shared<Scroll>();
  _chapterContent = std::make_shared<rt::Container>();
  const auto& strip = loc.entry("chapterScroll");
  Zshow::setScrollPane(*_chapterScroll, _chapterContent, strip.x, strip.y, strip.width, strip.height);
  _view->addChild(_chapterScroll);

  for (int k = 1; k <= TASK_NUM; ++k) {
    auto panel = std::make_unique<ZQuest2One>();
    // The places are fixed here at 0, 320, 640, 960 and 1280, so a panel that is detached and
    // added again returns to its own row.
    panel->view()->setY(ZQuest2One::PANEL_HEIGHT * (k - 1));
    _questContent->addChild(panel->view());
    questPanelList.emplace(k, std::move(panel));
  }

  _connections += rt::child<rt::DisplayObject>(root, "battleNameBtn").on(rt::ev::MouseDown, [](rt::Event& e) {
    ZgateView::getInstance().backZgateView(&e);
  });
  _connections += Zgate2TaskModel::getInstance().on(Zgate2TaskModel::TASK_CHANGE, [this](rt::Event& e) {
    auto* changed = dynamic_cast<Zgate2TaskModel::TaskEvent*>(&e);
    if (!changed) return;
    // The one task screen shows one chapter at a time: a panel of another gate or chapter is left as it is.
    if (auto* panel = panelShowing(Zconfig::TASK_GATE_TYPE, uint32_t(changed->gateId), uint32_t(changed->chapterId),
                                   uint32_t(changed->taskId)))
      panel->updateCountDown();
  });
  _connections += ZQuest2Model::getInstance().on(ZQuest2Model::NEW_CHAPTER, [this](rt::Event&) {
    initQuestList(Zconfig::TASK_QUEST_TYPE, 0);
    resetScroll();
  });
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

ZQuest2View::~ZQuest2View() = default;

// The order matters: the panels are filled first, then shown or detached by the number filled, and
// the scroll pane is updated last, once its content has its final children. An unknown battle or
// gate gives an empty title, and a chapter without records leaves no panel showing.
void ZQuest2View::initQuestList(int taskType, int gateId) {
  tasKOrGate = taskType;
  const bool quest = taskType == Zconfig::TASK_QUEST_TYPE;
  int filled = 0;
  if (quest) {
    const auto& me = ZmeModel::getInstance();
    const uint32_t battle = me.battleId, chapter = me.chapterId;
    const auto* record = ZbattlePrototype::getBattlePrototype(battle);
    _questBattleName->setText(record ? record->battleName : "");
    _buildChapterStrip(taskType, battle, chapter);
    filled = fillPanels(ZtaskPrototype::getQuestList(battle, chapter), [&](int k, const ZtaskPrototype& r, bool last) {
      questPanelList.at(k)->initZQuest2One(r,
                                           {.id = battle, .chapterId = chapter, .taskId = uint32_t(k), .isLast = last});
    });
  } else {
    const int chapter = Zgate2TaskModel::getInstance().getNowChapter(gateId);
    const auto* record = ZgatePrototype::getZgatePrototype(gateId);
    _questBattleName->setText(record ? record->gateName : "");
    _buildChapterStrip(taskType, uint32_t(gateId), uint32_t(chapter));
    filled = fillPanels(
        ZgateTaskPrototype::getGateTaskList(gateId, chapter), [&](int k, const ZgateTaskPrototype& r, bool last) {
          questPanelList.at(k)->initZQuest2One(
              r, {.id = uint32_t(gateId), .chapterId = uint32_t(chapter), .taskId = uint32_t(k), .isLast = last});
        });
  }
  // Panels beyond the chapter's last task would show another chapter's task: they are hidden, and leave the
  // list, so that it does not scroll on into empty space.
  _filled = filled;
  // With three tasks filled, panels 4 and 5 are detached, and a later chapter of five adds them
  // back. questPanelList owns the panels, so detaching does not destroy them.
  for (const auto& [k, panel] : questPanelList) {
    const auto& v = panel->view();
    v->setVisible(k <= filled);
    if (k > filled) v->removeFromParent();
    else if (v->parent() != _questContent.get()) _questContent->addChild(v);
    panel->showModePictures(taskType);
  }
  questScroll->update();
}

// Buttons are cached by chapter number and reused with new texts, so the old ones are first
// detached and hidden. Chapters are placed from 1 up to the first missing number.
void ZQuest2View::_buildChapterStrip(int type, uint32_t battle, uint32_t current) {
  Zcommon::removeChildrenOf(*_chapterContent);
  for (const auto& [k, btn] : _chapBtns) btn->setVisible(false);

  int last = 0;
  auto place = [&](int k, const std::string& name) {
    auto& btn = _chapterBtn(k);
    rt::child<rt::TextField>(btn, "chapTxt").setText(name);
    // For buttons 100 wide the step is 110, so chapters 1, 2 and 3 stand at 0, 110 and 220.
    btn.setX(btn.width() * CHAP_STEP * (k - 1));
    btn.setAlpha(uint32_t(k) == current ? 1 : 0.5);
    btn.setVisible(true);
    _chapterContent->addChild(_chapBtns.at(k));
    last = k;
  };
  if (type == Zconfig::TASK_QUEST_TYPE) {
    if (const auto* list = ZchapterPrototype::getChapterList(battle))
      for (int k = 1; list->contains(uint32_t(k)); ++k) place(k, list->at(uint32_t(k))->chapterName);
  } else {
    if (const auto* list = ZgateChapterPrototype::getChapterList(int32_t(battle)))
      for (int k = 1; list->contains(k); ++k) place(k, list->at(k)->chapterName);
  }
  // The current chapter stands at the strip's left edge; the last one a step further right, so that the last two
  // chapters show.
  const double step = _chapterBtn(1).width() * CHAP_STEP;
  // A double, because current is unsigned and current - 2 would wrap round for chapter 1. With a
  // step of 110 and five chapters, chapter 3 shifts the strip to -220, while chapter 5 shifts it
  // to -330, which leaves chapter 4 at 0 and chapter 5 at 110.
  const double c = double(current);
  _chapterContent->setX(int(current) == last ? -(step * (c - 2)) : -(step * (c - 1)));
}

rt::Container& ZQuest2View::_chapterBtn(int chapter) {
  auto& btn = _chapBtns[chapter];
  if (!btn) {
    btn = ZArtwork::build(CHAP_SYMBOL);
    btn->mouseChildren = false;
  }
  return *btn;
}

// Searches without making a button. One left from a longer strip is still returned, though hidden,
// so a result does not prove that the chapter is on show.
rt::Container* ZQuest2View::chapterButton(int chapter) const {
  const auto it = _chapBtns.find(chapter);
  return it == _chapBtns.end() ? nullptr : it->second.get();
}

ZQuest2One* ZQuest2View::panelShowing(int kind, uint32_t id, uint32_t chapterId, uint32_t taskId) const {
  // Panels past _filled keep the ids of an earlier fill, so without this test a hidden panel could
  // still match the chapter it last showed.
  if (kind != tasKOrGate || taskId < 1 || int(taskId) > _filled) return nullptr;
  ZQuest2One* panel = getZQuest2One(int(taskId));
  if (!panel || panel->questType != kind || panel->bid != id || panel->cid != chapterId) return nullptr;
  return panel;
}

// With a list 700 high, three panels give 960 - 700 = 260, and one panel gives 0 because its 320
// fit.
double ZQuest2View::scrollLimit() const { return std::max(0.0, ZQuest2One::PANEL_HEIGHT * _filled - _listHeight); }

ZQuest2One* ZQuest2View::getZQuest2One(int taskId) const {
  const auto it = questPanelList.find(taskId);
  return it == questPanelList.end() ? nullptr : it->second.get();
}

void ZQuest2View::show() {
  questScroll->reset();
  ZframeScreen::show(_view, _frontUi, ZframeScreen::InfoBar::Show);
  // Reaches the detached panels too, and stops a picture cycle still running in any of them.
  for (const auto& [k, panel] : questPanelList) panel->showRewardPicture(Zconfig::TASK_REWARD_GATE);
}

void ZQuest2View::hide() {
  // The front layer was detached from the screen in the constructor, so hiding the screen alone
  // would leave it visible.
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

void ZQuest2View::resetScroll() { questScroll->reset(); }

void ZQuest2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZQuest2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }
