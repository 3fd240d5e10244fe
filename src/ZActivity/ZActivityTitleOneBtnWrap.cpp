/*
 * Builds a tab from its artwork and shows its state by swapping two child objects, curSelect and
 * curUnselect. No separate flag is kept: isSelected reads the visibility of curSelect, so both
 * setters must switch the two together.
 */
#include "ZActivity/ZActivityTitleOneBtnWrap.h"

#include "common/ZArtwork.h"
#include "runtime/artwork.h"

ZActivityTitleOneBtnWrap::ZActivityTitleOneBtnWrap(int typeId, const std::string& name,
                                                   std::function<void(ZActivityTitleOneBtnWrap&)> onTap)
    : id(typeId), _view(ZArtwork::build(SYMBOL)) {
  _view->name = "activityTab" + std::to_string(typeId);
  auto& title = rt::child<rt::TextField>(*_view, "title");
  title.setText(name);
  title.mouseEnabled = false;
  _connections += _view->on(rt::ev::Click, [this, onTap = std::move(onTap)](rt::Event&) {
    if (onTap) onTap(*this);
  });
  // Sets a known state whatever visibility the artwork starts with; the tab does not select itself
  // on a tap, that is left to onTap.
  setUnselect();
}

void ZActivityTitleOneBtnWrap::setSelect() {
  rt::child<rt::DisplayObject>(*_view, "curSelect").setVisible(true);
  rt::child<rt::DisplayObject>(*_view, "curUnselect").setVisible(false);
}

void ZActivityTitleOneBtnWrap::setUnselect() {
  rt::child<rt::DisplayObject>(*_view, "curSelect").setVisible(false);
  rt::child<rt::DisplayObject>(*_view, "curUnselect").setVisible(true);
}

bool ZActivityTitleOneBtnWrap::isSelected() const {
  return rt::child<rt::DisplayObject>(*_view, "curSelect").visible();
}
