/*
 * Shows the activities by type, with a tab and a scrolling row list built once for each entry of
 * the type table. The selected type lives in the model, not here: a tap writes it there and fires
 * the model's change event, and the handler then switches lists, sorts the activities and refills
 * the rows. A new push takes the same path through that event. Rows are kept and reused between
 * rebuilds, so their number for a type grows to the largest seen and does not shrink.
 */
#include "ZActivity/ZActivityView.h"

#include <algorithm>

#include "ZActivity/ZActivityModel.h"
#include "ZActivity/ZActivityTitleOneBtnWrap.h"
#include "ZActivity/ZcardlistActivityOneWrap.h"
#include "ZHappyDraw/ZHappyDrawController.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLocation.h"
#include "data/ZactivityTypePrototype.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

namespace {

// Unfinished activities by id, then every other by its finish value; activities with one finish value other
// than 0 keep the order they came in.
bool listsBefore(const std::shared_ptr<ZactivityOneModel>& a, const std::shared_ptr<ZactivityOneModel>& b) {
  // The id decides just between two unfinished ones: ids 7 and 3 with isFinish 0 list as 3, 7, but
  // with isFinish 1 they compare as equal and stay as they came.
  if (a->isFinish == 0 && b->isFinish == 0) return a->id < b->id;
  return a->isFinish < b->isFinish;
}

}  // namespace

ZActivityView& ZActivityView::getInstance() {
  return rt::World::single<ZActivityView>([] { return new ZActivityView(); });
}

// Defined here, where the tab and row classes are complete; the header only declares them, and the
// unique_ptr members need the full types to delete them.
ZActivityView::~ZActivityView() = default;

ZActivityView::ZActivityView()
    : _view(ZArtwork::build(SYMBOL)),
      _titleScroll(std::make_shared<Scroll>()),
      _titleSprite(std::make_shared<rt::Container>()) {
  const ZlocTable loc = ZconfigLocation::ZCardList2View();
  const ZlocEntry& at = loc.entry("activity");

  for (const auto& [typeId, type] : ZactivityTypePrototype::activityTypePrototypePool) {
    (void)type;
    TypeList& list = _lists[typeId];
    list.content = std::make_shared<rt::Container>();
    auto scroll = std::make_shared<Scroll>();
    scroll->name = "activityList" + std::to_string(typeId);
    Zshow::setScrollPane(*scroll, list.content, at.get("scrollXForActivity"), at.get("scrollY"), at.get("scrollWidth"),
                         at.get("scrollHeight"));
    scroll->setVisible(false);
    _view->addChild(scroll);
    activityScrollList[typeId] = std::move(scroll);
  }

  // Asking for the model here also makes it exist before this view is registered, so a teardown,
  // newest first, destroys the view before the model it listens to.
  _connections += ZActivityModel::getInstance().on(rt::ev::Change, [this](rt::Event&) { _onChange(); });

  _titleScroll->name = "activityTabs";
  _titleScroll->setViewPort(_titleSprite);
  _titleScroll->setPos(at.get("titleStartX"), at.get("titleStartY"));
  _titleScroll->setWidth(at.get("titleScrollWidth"));
  _titleScroll->setHeight(at.get("titleOneViewHeight"));
  for (const auto& [typeId, type] : ZactivityTypePrototype::activityTypePrototypePool) {
    auto tab = std::make_unique<ZActivityTitleOneBtnWrap>(typeId, type->name,
                                                          [this](ZActivityTitleOneBtnWrap& t) { _clkTab(t); });
    // The count before the push is the tab's index: the first tab sits at 0, the third at two tab
    // widths.
    tab->view()->setX(double(titleViewArr.size()) * at.get("titleOneViewWidth"));
    _titleSprite->addChild(tab->view());
    titleViewArr.push_back(std::move(tab));
  }
  _view->addChild(_titleScroll);
  _view->setVisible(false);
}

const std::vector<std::unique_ptr<ZcardlistActivityOneWrap>>& ZActivityView::rowsOf(int typeId) const {
  // An empty list that outlives the call, so an unknown type can still be answered by reference.
  static const std::vector<std::unique_ptr<ZcardlistActivityOneWrap>> none;
  const auto it = _lists.find(typeId);
  return it == _lists.end() ? none : it->second.rows;
}

void ZActivityView::_clkTab(ZActivityTitleOneBtnWrap& tab) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZActivityModel& model = ZActivityModel::getInstance();
  // A tap on the selected tab ends after the sound, without a rebuild.
  if (tab.id == model.curActivityTypeId) return;
  model.curActivityTypeId = tab.id;
  setAllTitleBtnUnselect();
  tab.setSelect();
  // The boards are hidden before the change event, because the rebuild it sets off shows the board
  // of a lucky-draw tab again; in the other order that board would vanish at once.
  ZHappyDrawController::getInstance().hideAll();
  model.activityChange();
}

void ZActivityView::setAllTitleBtnUnselect() {
  for (auto& tab : titleViewArr) tab->setUnselect();
}

void ZActivityView::_onChange() {
  ZActivityModel& model = ZActivityModel::getInstance();
  for (auto& [typeId, scroll] : activityScrollList) scroll->setVisible(typeId == model.curActivityTypeId);
  // Sorts the model's own vector, since row k below takes the k-th matching activity. The sort
  // must be stable for equal finish values to keep their push order.
  std::stable_sort(model.activityModelOneArr.begin(), model.activityModelOneArr.end(), listsBefore);
  initAllPanel();
}

void ZActivityView::initAllPanel() {
  ZActivityModel& model = ZActivityModel::getInstance();
  const int typeId = model.curActivityTypeId;
  const auto found = _lists.find(typeId);
  if (found == _lists.end()) return;
  TypeList& list = found->second;

  std::size_t k = 0;
  for (const auto& activity : model.activityModelOneArr) {
    if (!activity || activity->activityTypeId != typeId) continue;
    // Since k grows by one per match, it can equal the row count but not pass it, so one new row
    // is enough. With five rows built and three activities, rows 0 to 2 are refilled and rows 3
    // and 4 are hidden after the loop.
    if (k == list.rows.size()) {
      auto row = std::make_unique<ZcardlistActivityOneWrap>();
      row->view()->name = "activityRow" + std::to_string(k + 1);
      row->view()->setY(double(k) * ZcardlistActivityOneWrap::ROW_HEIGHT);
      list.content->addChild(row->view());
      list.rows.push_back(std::move(row));
    }
    ZcardlistActivityOneWrap& row = *list.rows[k];
    row.view()->setVisible(true);
    row.initZcardlistActivityOneWrap(activity);
    ++k;
  }
  for (std::size_t rest = k; rest < list.rows.size(); ++rest) list.rows[rest]->view()->setVisible(false);
  // Comes after rows were added, shown or hidden, so that the scroll works from the final set.
  if (auto scroll = activityScrollList.find(typeId); scroll != activityScrollList.end()) scroll->second->update();

  if (typeId == ZconfigGame::HAPPY_DRAW_GOLD || typeId == ZconfigGame::HAPPY_DRAW_SILVER) {
    ZHappyDrawController& draws = ZHappyDrawController::getInstance();
    ZHappyDrawView& board = typeId == ZconfigGame::HAPPY_DRAW_GOLD ? draws.goldDrawView : draws.silverDrawView;
    _view->addChild(board.view());
    board.show();
  }
}

void ZActivityView::show(int activityTypeId) {
  if (activityTypeId <= 0) {
    // Goes through the tap handler, so it plays the click sound too, and rebuilds nothing when the
    // first tab is already the selected one.
    if (!titleViewArr.empty()) _clkTab(*titleViewArr.front());
  } else {
    const bool hasTab = std::any_of(titleViewArr.begin(), titleViewArr.end(),
                                    [activityTypeId](const auto& tab) { return tab->id == activityTypeId; });
    if (hasTab) initAllPanel();
  }
  Zshow::showStage(*_view);
  // Nothing here waits on the server: an overlay left by an earlier step must not stand over the screen.
  ZProcessing::getInstance().hide();
}

void ZActivityView::hide() { _view->setVisible(false); }

void ZActivityView::moveOut() { _place.moveOut(*_view); }

void ZActivityView::moveIn() { _place.moveIn(*_view); }
