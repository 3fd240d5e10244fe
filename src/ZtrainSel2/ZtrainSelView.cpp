/*
 * Builds the list of possible sacrifices for a target, keeps its rows by card id and sends the
 * ticked ones to the server. Opening it clears the old rows, asks the filter for candidates and
 * adds the first batch, and further batches go below. Ticks live in the rows, so count and ids are
 * gathered from them on demand, and the controller turns the count into the four texts. Confirming
 * chooses between rebirth, hero training and item training by the training screen's card.
 */
#include "ZtrainSel2/ZtrainSelView.h"

#include "ZCard2/ZcardLevelCap.h"
#include "ZCard2/ZcardModelInterface.h"
#include "Zfilter2/ZfilterModel.h"
#include "Zfilter2/ZfilterView.h"
#include "ZinitLoading.h"
#include "Ztrain2/ZtrainView.h"
#include "ZtrainSel2/ZtrainSelController.h"
#include "ZtrainSel2/ZtrainSelOneWrap.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

namespace {

// Shown when confirm is tapped with nothing ticked.
constexpr const char* ERR_NO_OFFER = "-40006";
// Shown when the target is at its level cap and cannot be reborn, so there is nothing to train.
constexpr const char* ERR_AT_CAP = "-40018";

// The texts of the four figures, in the order setTextChange takes them.
constexpr const char* kTexts[] = {"trainUpNeed", "upNeed", "nowSilver", "useSilver"};

// Puts the separator between ids only, so one id stands alone and an empty list gives an empty
// string.
std::string joinIds(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) {
    if (!out.empty()) out += Zconfig::SAPERATOR.level_2;
    out += std::to_string(id);
  }
  return out;
}

}  // namespace

ZtrainSelView& ZtrainSelView::getInstance() {
  return rt::World::single<ZtrainSelView>([] { return new ZtrainSelView(); });
}

// Defined here because the header only declares ZtrainSelOneWrap, and the unique_ptr rows need the
// complete type to be destroyed.
ZtrainSelView::~ZtrainSelView() = default;

ZtrainSelView::ZtrainSelView()
    : _view(ZArtwork::build(SYMBOL)), _scroll(std::make_shared<Scroll>()), _sprite(std::make_shared<rt::Container>()) {
  for (const char* name : kTexts) rt::child<rt::TextField>(*_view, name).mouseEnabled = false;
  const ZlocTable loc = ZconfigLocation::TRAIN();
  const auto& pane = loc.entry("ZtrainSelViewScrollPane");
  Zshow::setScrollPane(*_scroll, _sprite, pane.x, pane.y, pane.width, pane.height);
  _view->addChild(_scroll);
  _pager.setRefreshNum(Zrefresh<ZfilterModelOne::CardPool>::DEFAULT_REFRESH_NUM);

  _onDown("backBtn", &ZtrainSelView::_clkBack);
  _onDown("trainFilterBtn", &ZtrainSelView::_clkFilter);
  _onDown("moreBtn", &ZtrainSelView::_clkMore);
  _onDown("selAllBtn", &ZtrainSelView::_clkSelAll);
  _onDown("confirmBtn", &ZtrainSelView::_clkConfirm);
  _view->setVisible(false);
}

void ZtrainSelView::_onDown(const char* name, void (ZtrainSelView::*handler)()) {
  _connections += rt::child<rt::DisplayObject>(*_view, name).on(rt::ev::MouseDown, [this, handler](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    (this->*handler)();
  });
}

void ZtrainSelView::show(const std::shared_ptr<ZcardModelInterface>& card) {
  if (!card) return;
  _cardModelInterface = card;
  // The old rows go first, as their ticks would otherwise count towards the new target's offer.
  removeAllChild();
  _scroll->reset();
  _candidates = ZfilterModel::getInstance().getTrainFilter().getTrainModelInterfacePool(*card);
  _pager.initZrefresh(_candidates);
  _addBatch();
  // The figures follow ZtrainSelModel's target, which the training screen sets, while the rows
  // follow the card passed in, so both must be the same card.
  ZtrainSelController::getInstance().enterTrainSel();
  Zshow::showStage(*_view);
  ZProcessing::getInstance().hide();
}

void ZtrainSelView::_addBatch() {
  for (const auto& [id, card] : _pager.getNowObject()) addViewOnePool(card);
  // Runs after the rows are in place, so that the scroll pane takes in the new content.
  _scroll->update();
}

void ZtrainSelView::addViewOnePool(const std::shared_ptr<ZcardModelInterface>& card) {
  if (!card) return;
  auto row = std::make_unique<ZtrainSelOneWrap>();
  row->initZtrainSelOneWrap(card);
  // Named by the card, so that drive mode can tell the rows apart.
  row->view()->name = "trainSelOne" + std::to_string(card->getId());
  // The number of rows so far gives the place: with three listed, the next one stands at 3 * 136 =
  // 408.
  row->view()->setY(ZtrainSelOneWrap::ROW_HEIGHT * double(_viewOnePool.size()));
  _sprite->addChild(row->view());
  // A card already listed keeps one row: the new one takes its place.
  if (auto old = _viewOnePool.find(card->getId()); old != _viewOnePool.end()) {
    old->second->removeListener();
    old->second->view()->removeFromParent();
  }
  _viewOnePool[card->getId()] = std::move(row);
}

// The sprite shares ownership of each row's view, so clearing the map alone would leave the rows
// on screen.
void ZtrainSelView::removeAllChild() {
  for (auto& [id, row] : _viewOnePool) {
    row->removeListener();
    row->view()->removeFromParent();
  }
  _viewOnePool.clear();
}

int ZtrainSelView::getSelOffterNum() const {
  int n = 0;
  for (const auto& [id, row] : _viewOnePool) n += row->isTicked() ? 1 : 0;
  return n;
}

// The map is ordered by id, so the result ascends whatever the order of ticking: 12 ticked before
// 7 gives 7, 12.
std::vector<int> ZtrainSelView::getSelOffterArr() const {
  std::vector<int> ids;
  for (const auto& [id, row] : _viewOnePool)
    if (row->isTicked()) ids.push_back(id);
  return ids;
}

void ZtrainSelView::setTextChange(const std::string& exp, const std::string& count, const std::string& silver,
                                  const std::string& cost) {
  // Must keep the order and length of kTexts, since the two arrays are paired by index.
  const std::string* values[] = {&exp, &count, &silver, &cost};
  for (std::size_t k = 0; k < std::size(kTexts); ++k) rt::child<rt::TextField>(*_view, kTexts[k]).setText(*values[k]);
}

void ZtrainSelView::_clkBack() {
  // A copy rather than a reference, because show sets the very member that the getter returns.
  const auto target = ZtrainView::getInstance().getCardModelInterface();
  if (target) ZtrainView::getInstance().show(target);
}

void ZtrainSelView::_clkFilter() { ZfilterView::getInstance().show(Zconfig::CARD_FILTER_TRAIN_TYPE); }

// New rows come unticked, so count and cost need no rewriting.
void ZtrainSelView::_clkMore() { _addBatch(); }

void ZtrainSelView::_clkSelAll() {
  // Reaches only the rows added so far: with 10 of 25 candidates listed, 10 are ticked.
  for (auto& [id, row] : _viewOnePool) row->setTicked(true);
  ZtrainSelController::getInstance().changeTrainSelText(getSelOffterNum());
}

void ZtrainSelView::_clkConfirm() {
  const std::vector<int> ids = getSelOffterArr();
  if (ids.empty()) {
    ZTips::getInstance().showErr(ERR_NO_OFFER);
    return;
  }
  const auto& target = ZtrainView::getInstance().getCardModelInterface();
  if (!target) return;
  // This test must precede the cap test: a hero ready for rebirth is at its cap and would be
  // turned away there.
  if (target->getType() == Zconfig::CARD_TYPE_HERO && zcard::isTurnable(*target)) {
    std::vector<std::string> fields;
    // A rebirth sends each id as a field of its own, without the target's id. For ids 7 and 12
    // that makes two fields; a training also sends two, but they are the target's id and both ids
    // joined in one string.
    for (int id : ids) fields.push_back(std::to_string(id));
    Zsock::getSock().send(ZsrvCode::TRAIN_SEL_TURN_OFFER, fields);
    return;
  }
  if (zcard::isAtLevelCap(*target)) {
    ZTips::getInstance().showErr(ERR_AT_CAP);
    return;
  }
  const unsigned code = target->getType() == Zconfig::CARD_TYPE_HERO ? ZsrvCode::TRAIN_SELECT_HERO_OFFER
                                                                     : ZsrvCode::TRAIN_SELECT_ITEM_OFFETER;
  // Rows and ticks stay untouched here, because the answer's handler reads them to remove the
  // cards.
  Zsock::getSock().send(code, {std::to_string(target->getId()), joinIds(ids)});
}

void ZtrainSelView::hide() { _view->setVisible(false); }

void ZtrainSelView::moveOut() { _place.moveOut(*_view); }

void ZtrainSelView::moveIn() { _place.moveIn(*_view); }
