/*
 * Shows one tab's name and, when tapped, makes its tab the selected one across the whole strip.
 * The selection is stored nowhere else: the visibility of the `front` part is the state, and
 * clickThis() keeps it to one tab by going over every button of the screen.
 */
#include "ZCardList2/ZcardListTitleOneWrap.h"

#include "ZCardList2/ZCardList2View.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "data/ZcardListPrototype.h"
#include "runtime/artwork.h"

ZcardListTitleOneWrap::ZcardListTitleOneWrap() : _view(ZArtwork::build(SYMBOL)) {
  auto& box = rt::child<rt::Container>(*_view, "box");
  _bg = &rt::child<rt::DisplayObject>(box, "bg");
  _front = &rt::child<rt::DisplayObject>(box, "front");
  _name = &rt::child<rt::TextField>(*_view, "cardListTitleName");
  // The label lets the mouse through, so it does not take part in taps on the button.
  _name->mouseEnabled = false;
  _front->setVisible(false);
  _tap = _view->on(rt::ev::Click, [this](rt::Event& e) { clickThis(&e); });
}

// The handler captures this, while the view is shared and may outlive the button.
ZcardListTitleOneWrap::~ZcardListTitleOneWrap() { _tap.disconnect(); }

void ZcardListTitleOneWrap::initZcardListTitleOneWrap(std::shared_ptr<ZcardListModelOne> tab) {
  titleModelOne = std::move(tab);
  _name->setText(titleModelOne && titleModelOne->cardListPrototype ? titleModelOne->cardListPrototype->name : "");
}

void ZcardListTitleOneWrap::clickThis(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // Read before the loop, which turns this button to its front look and would hide the change of
  // tab.
  const bool wasFront = isFront();
  const int id = titleModelOne ? titleModelOne->id() : 0;
  auto& screen = ZCardList2View::getInstance();
  for (const auto& button : screen.titleViewArr) {
    if (button->titleModelOne && button->titleModelOne->id() == id) button->showFront();
    else button->showBg();
  }
  if (!wasFront && titleModelOne) screen.showCardList(*titleModelOne);
  screen.showCardlist();
}

void ZcardListTitleOneWrap::showFront() {
  _bg->setVisible(false);
  _front->setVisible(true);
}

void ZcardListTitleOneWrap::showBg() {
  _bg->setVisible(true);
  _front->setVisible(false);
}
