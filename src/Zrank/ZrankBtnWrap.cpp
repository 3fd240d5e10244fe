/*
 * Switches one tab between two stacked containers by visibility alone; the tap listener sits on
 * one of them and passes the tab itself to the handler.
 */
#include "Zrank/ZrankBtnWrap.h"

#include "common/ZArtwork.h"
#include "runtime/artwork.h"

ZrankBtnWrap::ZrankBtnWrap(std::function<void(ZrankBtnWrap&)> onTap)
    : _view(ZArtwork::build(SYMBOL)), _onTap(std::move(onTap)) {
  _bg = &rt::child<rt::Container>(*_view, "bg");
  _front = &rt::child<rt::Container>(*_view, "front");
  _tap = _bg->on(rt::ev::Click, [this](rt::Event&) { clickBtn(); });
}

ZrankBtnWrap::~ZrankBtnWrap() { _tap.disconnect(); }

void ZrankBtnWrap::initZrankBtnWrap(int id, const std::string& label) {
  _id = id;
  for (auto* look : {_bg, _front}) {
    auto& text = rt::child<rt::TextField>(*look, "btnName");
    text.setText(label);
    // Keeps the label from being a mouse target of its own above the tab.
    text.mouseEnabled = false;
  }
}

void ZrankBtnWrap::setBtnSel() {
  _bg->setVisible(false);
  _front->setVisible(true);
}

void ZrankBtnWrap::setBtnNotSel() {
  _bg->setVisible(true);
  _front->setVisible(false);
}

// Read from the artwork's visibility, since no separate flag is kept.
bool ZrankBtnWrap::selected() const { return _front->visible(); }

void ZrankBtnWrap::clickBtn() {
  // The handler may be empty: ZrankView builds such a tab just to measure it.
  if (_onTap) _onTap(*this);
}
