/*
 * Drives the arena screen from two model events: ALTHETIC_SHOW rebuilds the ladder and shows the
 * screen, ALTHETIC_COUNT_DOWN refreshes the numbers and both countdowns. The constructor builds
 * all that lasts (tabs, both scroll lists, the own row, the exchange rows), while the ladder rows
 * are made anew on each show and dropped by hide(). Entering is a round trip:
 * clickEnterAltheticBtn() shows the processing indicator and sends the request, and _onShow()
 * hides the indicator as its last step. _placed and _enemyRows describe the same ladder, so
 * _removeRows() clears them together.
 */
#include "Zalthetic/ZaltheticView.h"

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZTroop2/ZTroop2Model.h"
#include "Zalthetic/ZaltheticCountDown.h"
#include "Zalthetic/ZaltheticEnemyOneWrap.h"
#include "Zalthetic/ZaltheticModel.h"
#include "Zalthetic/ZaltheticRewardModel.h"
#include "Zalthetic/ZaltheticRewardOneUiWrap.h"
#include "Zalthetic/ZaltheticSelfOneWrap.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

namespace {

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

// The texts of one tab; each tab shows its own and hides the other's.
constexpr const char* LADDER_ITEMS[] = {"altheticAttack", "altheticDefend", "nextAddAttackNum",
                                        "nowAttakNum",    "nowOrderId",     "nextRefreshAttackNumStatic"};
// Names that stand in neither list, such as apDesc and defendDesc, are not touched by a tab
// change.
constexpr const char* REWARD_ITEMS[] = {"nowPrestige", "nextRefreshPrestige", "nextRefreshPrestigeStatic",
                                        "onceRewardPrestige"};

// For example, range(120, 180) gives "120~180"; equal bounds still print both numbers.
std::string range(int low, int high) { return std::to_string(low) + "~" + std::to_string(high); }

}  // namespace

// The lambda belongs to a member function, which is what lets it call the private constructor.
ZaltheticView& ZaltheticView::getInstance() {
  return rt::World::single<ZaltheticView>([] { return new ZaltheticView(); });
}

// Defaulted here and not in the header, because the unique_ptr members point to types that the
// header only declares; deleting them needs the full definitions included above.
ZaltheticView::~ZaltheticView() = default;

ZaltheticView::ZaltheticView() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // Both countdowns start at 0 and get their real times in _onCountDown(). They write to text
  // fields inside _view, so the view has to keep those fields alive.
  _attackCountDown = ZaltheticCountDown::create(0, &rt::child<rt::TextField>(root, "nextAddAttackNum"));
  _prestigeCountDown = ZaltheticCountDown::create(0, &rt::child<rt::TextField>(root, "nextRefreshPrestige"));

  // Each tab button holds a selected look ("front") and an unselected one ("bg"), of which
  // _selectTab() shows one at a time, so both need the label.
  for (const auto& [tab, label] :
       {std::pair{"altheticAttackBtn", TAB_ATTACK}, std::pair{"altheticRewardBtn", TAB_REWARD}}) {
    const auto& button = rt::child<rt::Container>(root, tab);
    for (const char* look : {"front", "bg"}) {
      auto& text = rt::child<rt::TextField>(rt::child<rt::Container>(button, look), "btnName");
      text.setText(label);
      text.mouseEnabled = false;
    }
  }
  _view->setVisible(false);

  auto& model = ZaltheticModel::getInstance();
  _connections += model.on(ZcustomEvent::ALTHETIC_SHOW, [this](rt::Event&) { _onShow(); });
  _connections += model.on(ZcustomEvent::ALTHETIC_COUNT_DOWN, [this](rt::Event&) { _onCountDown(); });
  _connections += rt::child<rt::DisplayObject>(root, "altheticAttackBtn").on(rt::ev::MouseDown, [this](rt::Event&) {
    clickSound();
    _selectTab(true);
  });
  _connections += rt::child<rt::DisplayObject>(root, "altheticRewardBtn").on(rt::ev::MouseDown, [this](rt::Event&) {
    clickSound();
    _selectTab(false);
  });
  _connections += rt::child<rt::DisplayObject>(root, "backBtn").on(rt::ev::MouseDown, [](rt::Event& e) {
    clickSound();
    ZHome2View::backToHomeUi(e);
  });

  // Made once and reused for every ladder; _removeRows() only detaches its view and leaves its
  // button connected.
  _selfRow = std::make_unique<ZaltheticSelfOneWrap>();
  {
    // A throwaway row, built only to measure the artwork. Its size sets the width of both lists
    // and the spacing of all rows, the own row and the exchange rows included.
    const ZaltheticEnemyOneWrap probe;
    _rowWidth = probe.view()->width();
    _rowHeight = probe.view()->height();
  }
  const ZlocTable loc = ZconfigLocation::Zalthetic();
  const auto& origin = loc.entry("ZaltheticSp");
  _enemyList = std::make_shared<Scroll>();
  _enemyContent = std::make_shared<rt::Container>();
  // The window is exactly VISIBLE_ROWS rows tall: with a row height of 80 it is 240. The exchange
  // list below gets the same place and size.
  Zshow::setScrollPane(*_enemyList, _enemyContent, origin.x, origin.y, _rowWidth, _rowHeight * VISIBLE_ROWS);
  _view->addChild(_enemyList);
  _rewardList = std::make_shared<Scroll>();
  _rewardContent = std::make_shared<rt::Container>();
  Zshow::setScrollPane(*_rewardList, _rewardContent, origin.x, origin.y, _rowWidth, _rowHeight * VISIBLE_ROWS);
  _view->addChild(_rewardList);

  // The exchange rows are built only here, from modelArr as it is at this moment, so the exchange
  // table has to be loaded before the first getInstance(). Row n sits at n times the row height.
  int n = 0;
  for (const auto& exchange : ZaltheticRewardModel::getInstance().modelArr) {
    auto row = std::make_unique<ZaltheticRewardOneUiWrap>(exchange);
    row->view()->setY(n * _rowHeight);
    _rewardContent->addChild(row->view());
    _rewardRows.push_back(std::move(row));
    ++n;
  }
  _rewardList->update();
  _selectTab(true);
}

// The event is not read, so the default null is fine.
void ZaltheticView::clickEnterAltheticBtn(rt::Event*) {
  ZProcessing::getInstance().show();
  clickSound();
  Zsock::getSock().send(ZsrvCode::ALTHETIC_ENTER_ALTHETIC);
}

// Switches every paired element in one place, so exactly one tab is showing afterwards. The
// exchange list goes back to its start each time its tab is chosen; the ladder keeps its position
// here and is reset only in _onShow().
void ZaltheticView::_selectTab(bool ladder) {
  const auto& root = *_view;
  if (!ladder) _rewardList->reset();
  auto look = [&](const char* tab, bool selected) {
    const auto& button = rt::child<rt::Container>(root, tab);
    rt::child<rt::DisplayObject>(button, "front").setVisible(selected);
    rt::child<rt::DisplayObject>(button, "bg").setVisible(!selected);
  };
  look("altheticAttackBtn", ladder);
  look("altheticRewardBtn", !ladder);
  for (const char* name : LADDER_ITEMS) rt::child<rt::DisplayObject>(root, name).setVisible(ladder);
  for (const char* name : REWARD_ITEMS) rt::child<rt::DisplayObject>(root, name).setVisible(!ladder);
  _enemyContent->setVisible(ladder);
  _rewardContent->setVisible(!ladder);
  // The two panes overlap; only the shown tab's pane takes drags and taps.
  _enemyList->mouseEnabled = ladder;
  _rewardList->mouseEnabled = !ladder;
}

// Fills the texts of both tabs whichever is showing, so a tab change needs no refresh of its own.
void ZaltheticView::_onCountDown() {
  const auto& model = ZaltheticModel::getInstance();
  const auto& root = *_view;
  _attackCountDown->updateZcountDown(model.getNextRecoverAttackNum());
  rt::child<rt::TextField>(root, "nowAttakNum").setHtmlText(model.getCanAttackNumStr());
  rt::child<rt::TextField>(root, "nowOrderId").setText(model.getOrderIdStr());
  rt::child<rt::TextField>(root, "nowPrestige").setText(model.getPrestigeStr());
  _prestigeCountDown->updateZcountDown(model.getNextGetRewardExpire());
  rt::child<rt::TextField>(root, "onceRewardPrestige").setText(model.getOnceAddPrestigeStr());
}

// Rebuilds the ladder from the model. The own row must be filled and the old rows removed before
// new ones are placed, since _placeRow() counts from what is already in _placed. The scroll offset
// comes last because it needs the own row's final y: as the fifth row it lies at 4 row heights, so
// the content moves to -4 + 2 = -2 row heights and the own row fills the third slot of the window.
void ZaltheticView::_onShow() {
  Zshow::showStage(*_view);
  clickSound();
  _selectTab(true);
  _enemyList->reset();

  const auto& model = ZaltheticModel::getInstance();
  const auto& troop = ZTroop2Model::getInstance();
  const auto& root = *_view;
  rt::child<rt::TextField>(root, "apDesc").setText(range(troop.getMinAp(), troop.getMaxAp()));
  rt::child<rt::TextField>(root, "defendDesc").setText(range(troop.getMinDp(), troop.getMaxDp()));
  rt::child<rt::TextField>(root, "nowOrderId").setText(model.getOrderIdStr());
  rt::child<rt::TextField>(root, "nowAttakNum").setHtmlText(model.getCanAttackNumStr());
  _selfRow->initZaltheticSelfOneWrap();

  _removeRows();
  // The own row goes in front of the first entry with a larger place, which relies on
  // altheticEnemyArr being sorted by ascending place. With own place 5 and entries 3, 4, 6, 7 it
  // lands between 4 and 6. An entry with the same place stays above it.
  const uint32_t own = model.getOrderId();
  bool ownPlaced = false;
  for (const auto& entry : model.altheticEnemyArr) {
    auto row = std::make_unique<ZaltheticEnemyOneWrap>();
    row->view()->setAlpha(ZaltheticEnemyOneWrap::ALPHA);
    row->initZaltheticEnemyOneWrap(*entry);
    if (!ownPlaced && entry->getOrderId() > own) {
      _placeRow(_selfRow->view());
      ownPlaced = true;
    }
    _placeRow(row->view());
    _enemyRows.push_back(std::move(row));
  }
  // No entry has a larger place, or the list is empty: the own row closes the ladder.
  if (!ownPlaced) _placeRow(_selfRow->view());
  _enemyList->update();
  // The own row as the third of the three rows in the window, once the place leaves room above it.
  if (own > 3) _enemyContent->setY(-_selfRow->view()->y() + 2 * _rowHeight);
  else _enemyContent->setY(0);

  ZMainUi2View::getInstance().showUserInfo();
  ZProcessing::getInstance().hide();
}

// The y is taken from the count before the push: with two rows placed, the new one gets 2 row
// heights. Reordering these lines would leave a gap at the top.
void ZaltheticView::_placeRow(const std::shared_ptr<rt::Container>& row) {
  row->setY(double(_placed.size()) * _rowHeight);
  _enemyContent->addChild(row);
  _placed.push_back(row);
}

// Does nothing on an empty ladder, so a show after hide() is fine. Listeners are removed while the
// wraps still exist, and the views are detached through _placed, which includes the own row; that
// row's wrap survives in _selfRow.
void ZaltheticView::_removeRows() {
  for (const auto& row : _enemyRows) row->removeListener();
  for (const auto& row : _placed) row->removeFromParent();
  _placed.clear();
  _enemyRows.clear();
}

void ZaltheticView::hide() {
  _removeRows();
  _view->setVisible(false);
}

// Unlike hide(), this leaves the ladder rows in place, so moveIn() needs no rebuild.
void ZaltheticView::moveOut() { _place.moveOut(*_view); }

void ZaltheticView::moveIn() { _place.moveIn(*_view); }
