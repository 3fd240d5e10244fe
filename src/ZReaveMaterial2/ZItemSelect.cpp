/*
 * Builds a horizontal strip of picture boxes and reports the chosen entry to its owner through a
 * callback. render() creates the boxes and requests their pictures; _onPicture() places each one
 * as it arrives and, with auto tap on, clicks the one at the wanted place, so that first selection
 * and a player's tap share _onBoxClick(). Dragging and the arrows both move _boxRow, and _clamp()
 * keeps it between _minX and _maxX. Call clearAll() before rendering a filled strip again, because
 * pictures find their box by entry index.
 */
#include "ZReaveMaterial2/ZItemSelect.h"

#include <algorithm>

#include "ZEvent/ZEvent.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "common/ZslipPane.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "runtime/artwork.h"
#include "runtime/clock.h"

// A negative lock number counts as none. The callback may be empty, and without an autoTapPlace
// the first entry is the one tapped automatically.
ZItemSelect::ZItemSelect(int lockNum, Arrows arrows, Callback callback, Place autoTapPlace)
    : _view(ZArtwork::build(SYMBOL)),
      _boxRow(rt::makeContainer("boxRow")),
      _lockNum(std::max(0, lockNum)),
      _callback(std::move(callback)),
      _autoTapPlace(std::move(autoTapPlace)) {
  const ZlocTable loc = ZconfigLocation::TROOP();
  const ZlocEntry& place = loc.entry("ZitemSelect");
  const ZlocEntry& row = loc.entry("itemSelectScroll");
  _boxWidth = row.get("box_width");
  _maxX = row.get("maxX");
  // Built only to be measured. The height also stands in for a box's width when the window is
  // sized and when pictures are centred.
  const auto probe = ZArtwork::build(BOX_SYMBOL);
  _boxHeight = probe->height();
  _windowWidth = VISIBLE_BOXES * _boxHeight + place.get("width_suffix");

  scroll = std::make_shared<ZslipPane>();
  scroll->name = "itemSelectScroll";
  Zcommon::setSlip(*scroll, Zconfig::SCROLL_TYPE.hor, place.x, place.y, _windowWidth, _boxHeight);
  scroll->horizontalLineScrollSize = 4;
  scroll->horizontalPageScrollSize = 4;
  // The box row is dragged by the strip itself and stays within its range; the pane only clips it.
  scroll->scrollDrag = false;
  scroll->setSource(_boxRow);
  _view->addChild(scroll);

  _connections += _boxRow->on(rt::ev::MouseDown, [this](rt::Event& e) { _startDrag(e); });

  auto& left = rt::child<rt::DisplayObject>(*_view, "btnLeft");
  auto& right = rt::child<rt::DisplayObject>(*_view, "btnRight");
  if (arrows == Arrows::On) {
    const double speed = Zconfig::ITEM_SELECT_STAFF_SPD;
    // The right arrow moves the row by the negated speed, which brings later boxes into the
    // window; the left arrow does the reverse.
    _connections += right.on(rt::ev::MouseDown, [this, speed](rt::Event&) { _startArrow(-speed); });
    _connections += left.on(rt::ev::MouseDown, [this, speed](rt::Event&) { _startArrow(speed); });
    _connections += right.on(rt::ev::MouseUp, [this](rt::Event&) { _stopArrow(); });
    _connections += left.on(rt::ev::MouseUp, [this](rt::Event&) { _stopArrow(); });
  }
}

// The frame handler and the stage's listeners hold this object but hang on things that outlive it,
// so they are cut here.
ZItemSelect::~ZItemSelect() {
  _stopArrow();
  _dragConnections.clear();
}

std::shared_ptr<rt::DisplayObject> ZItemSelect::pictureOf(const rt::Container& box) {
  for (const auto& c : box.children())
    if (std::dynamic_pointer_cast<rt::Bitmap>(c)) return c;
  return nullptr;
}

// Creates exactly boxNum item boxes, then the locked ones. With 3 entries and a boxNum of 5 the
// last two boxes stay empty and have no click handler; entries beyond boxNum aren't shown.
void ZItemSelect::render(const std::vector<Entry>& entries, int boxNum, AutoTap autoTap) {
  _entries = entries;
  _boxNum = boxNum;
  _autoTap = autoTap;
  for (int i = 0; i < boxNum; ++i) _addItemBox(i);
  for (int i = 0; i < _lockNum; ++i) _addLockBox();
  // Handed over again now that the row has its boxes, so that the pane measures the new width.
  scroll->setSource(_boxRow);
  // The last box can reach the right end of the window, and no further.
  _minX = std::min(_maxX, -_boxWidth * (boxNum - (VISIBLE_BOXES - _lockNum)));
}

void ZItemSelect::_addItemBox(int index) {
  auto box = ZArtwork::build(BOX_SYMBOL);
  box->name = "itemBox" + std::to_string(index + 1);
  box->setX(double(_boxes.size()) * _boxWidth);
  _boxRow->addChild(box);
  _boxes.push_back(box);
  if (index >= int(_entries.size())) return;
  const Entry& entry = _entries[std::size_t(index)];
  if (!entry.imgName.empty()) {
    // The callback keeps the slot's number and not its address, because _slots can reallocate as
    // further boxes are added.
    const std::size_t slot = _slots.size();
    _slots.push_back({.index = index});
    _pictureLoads += Zcommon::url2bitmap(
        Zcommon::getResourceUrl(entry.className, entry.imgName),
        [this, slot](const rt::Picture& picture, const std::string&) { _onPicture(slot, picture); });
  }
  // A plain pointer, so the handler doesn't own the box it hangs on; clearAll() drops these
  // handlers before it releases the boxes.
  rt::Container* raw = box.get();
  _boxConnections += box->on(rt::ev::Click, [this, raw, index](rt::Event&) { _onBoxClick(*raw, index); });
}

void ZItemSelect::_addLockBox() {
  auto box = ZArtwork::build(LOCK_SYMBOL);
  box->name = "lockBox";
  box->setX(double(_boxes.size()) * _boxWidth);
  _boxRow->addChild(box);
  _boxes.push_back(box);
  _boxConnections += box->on(rt::ev::MouseUp, [this](rt::Event&) { _onLockUp(); });
}

void ZItemSelect::_onPicture(std::size_t slotIndex, const rt::Picture& picture) {
  if (slotIndex >= _slots.size()) return;
  Slot& slot = _slots[slotIndex];
  const auto boxIndex = std::size_t(slot.index);
  if (boxIndex >= _boxes.size()) return;
  const auto& box = _boxes[boxIndex];
  auto bitmap = std::make_shared<rt::Bitmap>(picture);
  bitmap->name = "itemPicture";
  bitmap->setAlpha(Zconfig::ITEM_SELECT_STAFF_ALPHA);
  // In a box of 100 a picture 80 wide stands at x = 10; one of 120 gets -10 and sticks out equally
  // on both sides.
  bitmap->setX((_boxHeight - picture.width()) / 2);
  bitmap->setY((_boxHeight - picture.height()) / 2);
  box->addChild(bitmap);
  // Stored before the automatic click below, because _onBoxClick() finds the entry by comparing
  // the box's picture with the slots.
  slot.picture = bitmap;

  // The strip selects the entry at the place its owner names, the first without one.
  const int wanted = _autoTapPlace ? _autoTapPlace() : 1;
  // Places count from 1, so a wanted 3 matches index 2. The click is sent only when the picture
  // that has just arrived is the wanted one, so other arrivals don't repeat it.
  for (const Slot& s : _slots) {
    if (s.index + 1 != wanted) continue;
    if (s.picture == bitmap && _autoTap == AutoTap::On)
      bitmap->dispatchEvent(ZEvent::getInstance().getMouseEventClick());
    break;
  }
}

void ZItemSelect::_onBoxClick(rt::Container& box, int index) {
  // Keep the strip's owner-facing state alive across the callback, which may rebuild the strip.
  const auto picture = pictureOf(box);
  const Slot* chosen = nullptr;
  if (picture)
    for (const Slot& s : _slots)
      if (s.picture == picture) chosen = &s;
  if (chosen) {
    for (const Slot& s : _slots)
      if (s.picture) s.picture->setAlpha(Zconfig::ITEM_SELECT_STAFF_ALPHA);
    picture->setAlpha(1);
    // A copy, because a callback that runs clearAll() would empty _entries and leave a reference
    // dangling.
    const Entry entry = _entries.at(std::size_t(chosen->index));
    if (_callback) _callback(entry, picture);
  } else if (index < int(_entries.size())) {
    // The picture hasn't come or the entry has none: the owner still gets the entry, with null for
    // the picture, and the alphas stay as they are.
    const Entry entry = _entries[std::size_t(index)];
    if (_callback) _callback(entry, nullptr);
  }
  ZbeginnerGuildControl::getInstance().doBenginnerGuild(6);
}

void ZItemSelect::_onLockUp() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // Without a condition text the tap gives just the sound.
  const auto& text = ZTroop2Model::getInstance().unlockTroopCondition;
  if (text) ZTips::getInstance().showCustomMsg(*text);
}

void ZItemSelect::clearAll() {
  // Pictures still on their way for the entries cleared are cancelled.
  _pictureLoads.clear();
  // Slot numbers start at 0 again after this, so a late picture from before could land on a new
  // entry if its request were still open.
  _boxConnections.clear();
  for (const auto& box : _boxes) {
    if (auto picture = pictureOf(*box)) {
      box->removeChild(picture.get());
      if (auto* bitmap = dynamic_cast<rt::Bitmap*>(picture.get())) bitmap->setPicture({});
    }
    box->removeFromParent();
  }
  _boxes.clear();
  _slots.clear();
  _entries.clear();
  _boxRow->removeAllChildren();
}

void ZItemSelect::_clamp() {
  _boxRow->setY(0);
  // std::clamp requires a lower bound no greater than the upper one; the inner min ensures that
  // even before render() has set _minX.
  _boxRow->setX(std::clamp(_boxRow->x(), std::min(_minX, _maxX), _maxX));
}

void ZItemSelect::_startDrag(const rt::Event& e) {
  _clamp();
  rt::Stage* stage = _boxRow->stage();
  // A second press during a drag must not add another pair of stage listeners, and off the stage
  // there is nothing to listen to.
  if (!stage || _dragging) return;
  _dragging = true;
  _dragStartX = e.stageX;
  _dragRowX = _boxRow->x();
  // The finger may leave the row while it drags, so the stage hears the rest of the drag.
  _dragConnections += stage->on(rt::ev::MouseMove, [this](rt::Event& m) { _drag(m); });
  _dragConnections += stage->on(rt::ev::MouseUp, [this](rt::Event&) { _stopDrag(); });
}

void ZItemSelect::_drag(const rt::Event& e) {
  if (!_dragging) return;
  // A drag measures in stage pixels; the row may stand in a scaled parent.
  const double scale = _view->scaleX() != 0 ? _view->scaleX() : 1;
  // Measured from the start of the drag, not from the last move: at a scale of 0.5, 30 stage
  // pixels move the row by 60. After a pull past the end, the row stays put until the finger is
  // back within range.
  _boxRow->setX(_dragRowX + (e.stageX - _dragStartX) / scale);
  _clamp();
}

void ZItemSelect::_stopDrag() {
  _dragging = false;
  _dragConnections.clear();
  _clamp();
}

void ZItemSelect::_startArrow(double step) {
  // Ends a run still going, so two presses never add up to double speed.
  _stopArrow();
  _arrowFrame = rt::scheduler().onEnterFrame([this, step] {
    _boxRow->setX(_boxRow->x() + step);
    _clamp();
  });
  // A finger lifted off the arrow stops it too.
  if (rt::Stage* stage = _view->stage()) _arrowUp = stage->on(rt::ev::MouseUp, [this](rt::Event&) { _stopArrow(); });
}

void ZItemSelect::_stopArrow() {
  _arrowFrame.disconnect();
  _arrowUp.disconnect();
}
