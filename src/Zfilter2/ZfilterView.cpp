/*
 * Opening copies a filter's flags into the visibility of five ticks, and those ticks hold the
 * player's pending choice until confirm copies them back and rebuilds the list. _open also stores
 * the filter kind and card type, which _clkConfirm needs to choose the filter to write.
 */
#include "Zfilter2/ZfilterView.h"

#include <string>

#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "Zfilter2/ZfilterModel.h"
#include "ZinitLoading.h"
#include "Ztrain2/ZtrainView.h"
#include "ZtrainSel2/ZtrainSelView.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZfilterView& ZfilterView::getInstance() {
  return rt::World::single<ZfilterView>([] { return new ZfilterView(); });
}

ZfilterView::ZfilterView() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  for (int star = 1; star <= 5; ++star) {
    auto& hookSel = rt::child<rt::DisplayObject>(root, "hookSel" + std::to_string(star));
    auto* tick = &rt::child<rt::DisplayObject>(hookSel, "hook");
    // The raw pointer is kept here and in the handler below, so the hook has to live as long as
    // the artwork tree held by _view.
    _ticks[std::size_t(star - 1)] = tick;
    // Toggling a hook applies nothing yet.
    _connections += hookSel.on(rt::ev::MouseDown, [tick](rt::Event&) {
      ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
      tick->setVisible(!tick->visible());
    });
  }
  _connections +=
      rt::child<rt::DisplayObject>(root, "confrimBtn").on(rt::ev::MouseDown, [this](rt::Event&) { _clkConfirm(); });
  for (const char* name : {"cancelBtn", "closeBtn"})
    _connections += rt::child<rt::DisplayObject>(root, name).on(rt::ev::MouseDown, [this](rt::Event&) { hide(); });
  _view->setVisible(false);
}

// The 0 is a filler that the my-cards and sacrifice branches don't read; a troop kind passed here
// would end up on the hero filter.
void ZfilterView::show(int filterType) { _open(filterType, 0); }

void ZfilterView::showTroopFilter(int cardType) { _open(Zconfig::CARD_FILTER_TROOP_TYPE, cardType); }

void ZfilterView::_open(int filterType, int cardType) {
  _filterType = filterType;
  _cardType = cardType;
  auto& model = ZfilterModel::getInstance();
  // Any kind other than my-cards and sacrifice counts as a troop filter. _clkConfirm repeats this
  // choice, and the two must agree, or the ticks shown would come from one filter and be saved to
  // another.
  const ZfilterModelOne& filter = filterType == Zconfig::CARD_FILTER_MYCARD_TYPE  ? model.getNowCardZfilter()
                                  : filterType == Zconfig::CARD_FILTER_TRAIN_TYPE ? model.getTrainFilter()
                                                                                  : model.getTroopFilter(cardType);
  // Each tick is set either way, because the dialog is reused and may still carry toggles from a
  // cancelled visit.
  for (std::size_t i = 0; i < _ticks.size(); ++i) _ticks[i]->setVisible(filter.filterStatus[i] == 1);
  _view->setVisible(true);
  Zcommon::setStageCenter(*_view);
  Zconfig::gameStage()->addChild(_view);
}

void ZfilterView::_clkConfirm() {
  hide();
  ZfilterModelOne::Flags flags{};
  // The view is already hidden at this point, so this relies on visible() reporting the tick's own
  // flag and not its parent's. Ticks on stars 1 and 3 give {1, 0, 1, 0, 0}.
  for (std::size_t i = 0; i < _ticks.size(); ++i) flags[i] = _ticks[i]->visible() ? 1 : 0;
  auto& model = ZfilterModel::getInstance();
  if (_filterType == Zconfig::CARD_FILTER_MYCARD_TYPE) {
    // The flags are stored before the list is rebuilt, in this branch and the two below, because
    // the list reads its stars from the filter.
    model.getNowCardZfilter().changeFilterStatus(flags);
    ZcardSelectNew2View::getInstance().show();
  } else if (_filterType == Zconfig::CARD_FILTER_TRAIN_TYPE) {
    model.getTrainFilter().changeFilterStatus(flags);
    ZtrainSelView::getInstance().show(ZtrainView::getInstance().getCardModelInterface());
  } else {
    model.getTroopFilter(_cardType).changeFilterStatus(flags);
    ZTroop2SelectCard::getInstance().refresh();
  }
}

void ZfilterView::hide() { _view->setVisible(false); }

void ZfilterView::moveOut() { _place.moveOut(*_view); }

void ZfilterView::moveIn() { _place.moveIn(*_view); }
