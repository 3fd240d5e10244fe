/*
 * Draws the selected book with its fragments and follows its mix from the request to the collected
 * card. A tap on the strip runs _clkItem(), which sets _lastBookId and ends in rerender(); that
 * method picks mix or collect mode from the book's entry in _bookPool. The two buttons only send
 * requests, and the pool changes when setMixStart(), handleItemGet() or handleAllBookInfo() takes
 * in an answer. Pictures arrive later through callbacks, which compare their book with _lastBookId
 * before they show anything.
 */
#include "ZReaveMaterial2/ZItemMix.h"

#include "ZCard2/ZcardController.h"
#include "ZCard2/ZcardModelCache.h"
#include "ZCard2/ZcardView2.h"
#include "ZMainUi2/ZframeScreen.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemModel.h"
#include "ZmodelManager/ZmodelManager.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/ZcountDown.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "data/ZitemPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

void setEnabled(rt::DisplayObject& button, bool enabled) {
  if (enabled) Zcommon::setSimBtnEnable(button);
  else Zcommon::setSimBtnDisable(button);
}

}  // namespace

ZItemMix& ZItemMix::getInstance() {
  return rt::World::single<ZItemMix>([] { return new ZItemMix(); });
}

ZItemMix::ZItemMix() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  // The shared pointer taken above keeps the layer alive once it has left its parent, so the two
  // steps can't be swapped.
  _frontUi->removeFromParent();
  _mixMc = &rt::child<rt::Container>(root, "mixMc");
  _getMc = &rt::child<rt::Container>(root, "getMc");
  _mixBtn = &rt::child<rt::DisplayObject>(*_mixMc, "kbtn");
  _getBtn = &rt::child<rt::DisplayObject>(*_getMc, "kbtn");
  _getBookCd = &rt::child<rt::TextField>(root, "getBookCd");
  _getBookTitle = &rt::child<rt::DisplayObject>(root, "getBookTitle");
  _itemName = &rt::child<rt::TextField>(root, "itemName");
  _bigContainer = &rt::child<rt::Container>(root, "bigContainer");
  noWarCd = rt::childPtr<rt::TextField>(root, "noWarCd");
  apTxt = rt::childPtr<rt::TextField>(root, "apTxt");
  dpTxt = rt::childPtr<rt::TextField>(root, "dpTxt");
  _view->setVisible(false);
  _frontUi->setVisible(false);

  // 1. The six fragment boxes by their place, hidden until a book shows its fragments.
  for (int posId = 1; posId <= BOX_NUM; ++posId) {
    Box box;
    box.view = rt::childPtr<rt::Container>(root, "materialBox" + std::to_string(posId));
    box.bg = rt::childPtr<rt::Container>(*box.view, "bg");
    box.num = &rt::child<rt::TextField>(*box.view, "materialNumText");
    // The handler keeps the place and looks the box up on each click, because this local box is
    // moved into _boxes below.
    _connections += box.view->on(rt::ev::Click, [this, posId](rt::Event&) { _clkBox(posId); });
    box.view->setVisible(false);
    _boxes.push_back(std::move(box));
  }

  // 2. One strip entry per book of the item table, in the table's order.
  _itemSelect = std::make_unique<ZItemSelect>(
      0, ZItemSelect::Arrows::On,
      [this](const ZItemSelect::Entry& entry, const std::shared_ptr<rt::DisplayObject>& picture) {
        _clkItem(entry, picture);
      },
      ZTroop2View::selectedSeatPlace);
  std::vector<ZItemSelect::Entry> entries;
  for (const auto& book : ZitemPrototype::getObjsByType(Zconfig::ITEM_TYPE.book))
    entries.push_back({.className = "itemCardSmall", .imgName = book->img, .itemId = book->itemId});
  // The box count equals the entry count, so this strip has neither empty boxes nor, with a lock
  // number of 0, locked ones.
  _itemSelect->render(entries, int(entries.size()));
  Zcommon::setCompLoaction(*_itemSelect->view(), "itemSelect", ZconfigLocation::ZreaveMaterial());
  _view->addChild(_itemSelect->view());

  // 3. and 4. The mix and collect buttons, mix mode first.
  _connections += _mixBtn->on(rt::ev::Click, [this](rt::Event&) { _clkMix(); });
  _connections += _getBtn->on(rt::ev::Click, [this](rt::Event&) { _clkGet(); });
  setMix();
  rt::child<rt::TextField>(*_mixMc, "txtInBtn").setText(ZconfigLang::REAVE_MATERIAL_MIX_ITEM_TXT);
  rt::child<rt::TextField>(*_getMc, "txtInBtn").setText(ZconfigLang::REAVE_MATERIAL_GET_ITEM_TXT);

  // 5. The countdown of the selected book's mix; it runs only while a mix of that book is shown.
  _bookCd = std::make_unique<ZcountDown>(0, _getBookCd, ZcountDown::Hooks{.onFinish = [this] { _countDownEnd(); }});

  // 6. Texts let taps through; the peace-shield button. Nothing is sent.
  for (const char* name : {"getBookCd", "getBookTitle", "noWarCd", "noWarCdDesc", "itemName", "apTxt", "dpTxt"})
    rt::child<rt::DisplayObject>(root, name).mouseEnabled = false;
  initNoWarBtn();

  _connections +=
      ZmodelManager::getInstance().on(ZmodelManager::PLAYER_DATA_CLEAR, [this](rt::Event&) { clearModelData(); });
}

// Defined here and not in the header, where ZcountDown is only declared: the unique_ptr needs the
// complete type to delete it.
ZItemMix::~ZItemMix() = default;

void ZItemMix::initNoWarBtn() {
  _connections += rt::child<rt::DisplayObject>(*_view, "btnNoBattle").on(rt::ev::MouseDown, [](rt::Event&) {
    auto& popup = ZItemUseAndBuy::getInstance();
    popup.render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_WAR, Zconfig::NO_WAR_GOOD_ID);
    popup.show();
  });
}

void ZItemMix::show() { ZframeScreen::show(_view, _frontUi, ZframeScreen::InfoBar::Leave); }

void ZItemMix::hide() { ZframeScreen::hide(*_view, *_frontUi); }

// The front layer is passed along because it is no longer a child of _view and would not move with
// it.
void ZItemMix::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZItemMix::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

void ZItemMix::setMix() {
  _mixMc->setVisible(true);
  _getMc->setVisible(false);
  hideGetBookCd();
}

// Leaves the collect button enabled or disabled as it was, so rerender() and setMixStart() set
// that right after this call.
void ZItemMix::setGet() {
  _mixMc->setVisible(false);
  _getMc->setVisible(true);
  showGetBookCd();
}

void ZItemMix::showGetBookCd() {
  _getBookCd->setVisible(true);
  _getBookTitle->setVisible(true);
}

void ZItemMix::hideGetBookCd() {
  _getBookCd->setVisible(false);
  _getBookTitle->setVisible(false);
}

void ZItemMix::_setGetEnabled(bool enabled) { setEnabled(*_getBtn, enabled); }

// Places count from 1 and the vector from 0: place 1 gives _boxes[0], place 6 gives _boxes[5],
// while 0 and 7 give null. Callers must check for null, since the place comes from the item table.
ZItemMix::Box* ZItemMix::_box(int posId) {
  if (posId < 1 || posId > BOX_NUM) return nullptr;
  return &_boxes[std::size_t(posId - 1)];
}

// Makes the entry's book the selected one. An id the item table doesn't know is still selected,
// but with an empty name and no request for a large picture.
void ZItemMix::_clkItem(const ZItemSelect::Entry& entry, const std::shared_ptr<rt::DisplayObject>&) {
  const auto* book = ZitemPrototype::getObj(entry.itemId);
  _itemName->setText(book ? book->name : "");
  Zcommon::removeChildrenOf2(*_bigContainer);
  _lastBookId = entry.itemId;
  // A large picture still on its way for the book chosen before is cancelled.
  _bookPictureLoad.clear();
  const auto cached = _bookLoaderPool.find(_lastBookId);
  if (cached != _bookLoaderPool.end()) {
    _placeBookPicture(cached->second);
    rerender();
    return;
  }
  // The large picture is asked for even before the strip's small one has come, and the book is drawn at once:
  // its fragments and mode do not wait for a picture that may never arrive.
  if (book) {
    // Copied for the callback, because _lastBookId may name another book by the time the picture
    // arrives.
    const int bookId = _lastBookId;
    _bookPictureLoad += Zcommon::url2bitmap(
        Zcommon::getResourceUrl("itemCardLarge", book->img),
        [this, bookId](const rt::Picture& picture, const std::string&) { _onBookPicture(bookId, picture); });
  }
  rerender();
}

void ZItemMix::_onBookPicture(int bookId, const rt::Picture& picture) {
  // A second picture for the same book is dropped, so each book keeps one bitmap with one click
  // handler, which later selections reuse.
  if (_bookLoaderPool.contains(bookId)) return;
  auto bitmap = std::make_shared<rt::Bitmap>(picture);
  bitmap->setScale(0.5);
  _connections += bitmap->on(rt::ev::Click, [this](rt::Event&) { _clkBookPicture(); });
  _bookLoaderPool[bookId] = bitmap;
  // The picture is already in the pool here, so a book that is no longer selected still has it
  // ready for the next tap.
  if (bookId != _lastBookId) return;
  _placeBookPicture(bitmap);
  rerender();
}

// Centres the picture: 300 wide in a container of 400 gives x = 50. The container is measured
// before the picture joins it, so the picture can't change the size it is centred in.
void ZItemMix::_placeBookPicture(const std::shared_ptr<rt::Bitmap>& picture) {
  picture->setPos((_bigContainer->width() - picture->width()) / 2, (_bigContainer->height() - picture->height()) / 2);
  _bigContainer->addChild(picture);
}

void ZItemMix::rerender() {
  bool allOwned = true;
  // The fragments' pictures are asked for again below; those of an earlier render are cancelled.
  _fragmentPictureLoads.clear();
  // A book may have fewer fragments than the one shown before, so all boxes are hidden first and
  // those in use are shown again below.
  for (auto& box : _boxes) box.view->setVisible(false);
  const ZitemModel& items = ZitemModel::getInstance();
  for (const auto& fragment : ZitemPrototype::getObjsByBookId(_lastBookId)) {
    const int owned = items.getItemNum(fragment->itemId);
    // One missing fragment is enough to block the mix: counts of 2, 1 and 0 disable the button, 2,
    // 1 and 1 enable it.
    if (owned == 0) allOwned = false;
    // A fragment whose place names no box is still needed for the mix, but has nowhere to be shown.
    Box* box = _box(fragment->posId);
    if (!box) continue;
    box->view->setVisible(true);
    if (box->picture) box->picture->removeFromParent();
    box->picture.reset();
    // With no picture and id 0 the box ignores the fragment part of a tap, until
    // _onFragmentPicture() fills both again.
    box->fragmentId = 0;
    const int fragmentId = fragment->itemId;
    _fragmentPictureLoads += Zcommon::url2bitmap(Zcommon::getResourceUrl("itemCardSmall", fragment->img),
                                                 [this, fragmentId](const rt::Picture& picture, const std::string&) {
                                                   _onFragmentPicture(fragmentId, picture);
                                                 });
  }
  setEnabled(*_mixBtn, allOwned);

  const auto state = _bookPool.find(_lastBookId);
  if (state == _bookPool.end()) {
    // No mix known for this book: never the mode or the countdown of the book shown before.
    _bookCd->stop();
    setMix();
    return;
  }
  BookMixState& s = state->second;
  // A negative end is raised to 0 before the cast; -5 as an unsigned number would be 4294967291,
  // an end far in the future.
  _bookCd->updateZcountDown(uint32_t(std::max(0, s.expire)));
  // A collectable book wins over any end time. Otherwise, with the clock at 10000, an end of 13600
  // shows the collect button disabled, an end of 9000 or exactly 10000 counts as finished, and an
  // end of 0 leads back to mix mode.
  if (s.canGet != 0) {
    setGet();
    _setGetEnabled(true);
  } else if (s.expire > 0) {
    setGet();
    if (uint32_t(s.expire) > Ztime::getNowExpireSecond()) {
      _setGetEnabled(false);
    } else {
      // Written through the reference into _bookPool, so the next redraw takes the collectable
      // branch without asking the clock again.
      s.canGet = 1;
      s.expire = 0;
      _setGetEnabled(true);
    }
  } else {
    setMix();
  }
}

void ZItemMix::_onFragmentPicture(int fragmentId, const rt::Picture& picture) {
  _materialBitmapPool[fragmentId] = picture;
  const auto* fragment = ZitemPrototype::getObj(fragmentId);
  // The callback knows only its fragment, so the fragment's book is checked against the selection;
  // otherwise the picture would land in a box of another book.
  if (!fragment || fragment->belongBook != _lastBookId) return;
  Box* box = _box(fragment->posId);
  if (!box) return;
  if (box->picture) box->picture->removeFromParent();
  // The count is read when the picture arrives, not when it was requested, so items gained in
  // between are included. A fragment the player lacks is drawn with the faded alpha.
  const int owned = ZitemModel::getInstance().getItemNum(fragmentId);
  auto bitmap = std::make_shared<rt::Bitmap>(picture);
  bitmap->setAlpha(owned > 0 ? 1 : Zconfig::ITEM_SELECT_STAFF_ALPHA);
  const auto& place = ZconfigLocation::ZreaveMaterial().entry("ZReaveMaterialBoxImg");
  bitmap->setPos(place.x, place.y);
  // An empty picture keeps its own scale, which avoids a division by zero. Otherwise each axis is
  // fitted separately: 50 wide in a place of 75 gives a scale of 1.5, whatever the height needs.
  if (picture.width() > 0 && picture.height() > 0) {
    bitmap->setScaleX(place.width / picture.width());
    bitmap->setScaleY(place.height / picture.height());
  }
  box->num->setText(std::to_string(owned));
  box->bg->addChild(bitmap);
  box->picture = bitmap;
  box->fragmentId = fragmentId;
}

// The sound and the guide step run for any tap on the box; the fragment's card opens only once its
// picture is there, because fragmentId is set together with it.
void ZItemMix::_clkBox(int posId) {
  clickSound();
  const Box* box = _box(posId);
  if (box && box->picture && box->fragmentId > 0) {
    lastClkMaterialId = box->fragmentId;
    ZcardController::getInstance().showGoItemReaveMaterial(box->fragmentId);
  }
  ZbeginnerGuildControl::getInstance().doReaveMaterialGuideIfNeed();
}

void ZItemMix::_clkBookPicture() {
  clickSound();
  ZcardController::getInstance().showItemPrototype(_lastBookId);
}

// Sends the request and changes nothing on the screen; the mode switches when setMixStart() is
// called. Id 0 means that no book is selected, and then nothing is sent.
void ZItemMix::_clkMix() {
  clickSound();
  if (_lastBookId > 0) Zsock::getSock().send(ZsrvCode::ITEM_MIX, {std::to_string(_lastBookId)});
}

// Asks for the finished book without touching its state, which handleItemGet() resets when the
// server agrees.
void ZItemMix::_clkGet() {
  clickSound();
  Zsock::getSock().send(ZsrvCode::ITEM_GET, {std::to_string(_lastBookId)});
}

void ZItemMix::setMixStart(int bookId) {
  // With the server clock at 10000 the mix ends at 13600. The entry replaces whatever state the
  // book had, so an old collectable mark doesn't survive a new mix.
  const uint32_t end = Ztime::getNowExpireSecond() + MIX_SECONDS;
  _bookPool[bookId] = {.bookId = bookId, .expire = int(end), .canGet = 0};
  // An answer that comes after the player chose another book changes only the state of the book it names.
  if (bookId != _lastBookId) return;
  _bookCd->updateZcountDown(end);
  setGet();
  _setGetEnabled(false);
}

// Changes the button only. The pool keeps canGet at 0 until the next rerender(), which compares
// the end with the clock and marks the book collectable itself.
void ZItemMix::_countDownEnd() {
  _getMc->setVisible(true);
  _setGetEnabled(true);
}

// Field 0 is the result, and anything but 0 drops the answer. Each further field holds one book:
// the values 7, 13600 and 0 store book 7 with its end at 13600 and not yet collectable. Books the
// answer doesn't list keep the state they had.
void ZItemMix::handleAllBookInfo(const std::vector<std::string>& fields) {
  if (zfield::numberAt<int>(fields, 0) != 0) return;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const auto values = zfield::split(fields[i], Zconfig::SAPERATOR.level_2);
    const int bookId = zfield::numberAt<int>(values, 0);
    _bookPool[bookId] = {
        .bookId = bookId, .expire = zfield::numberAt<int>(values, 1), .canGet = zfield::numberAt<int>(values, 2)};
  }
}

void ZItemMix::handleItemGet(const std::vector<std::string>& fields) {
  if (zfield::numberAt<int>(fields, 0) != 0) return;
  ZitemModel& items = ZitemModel::getInstance();
  // The second field holds the values of the new item; the pool takes it in and returns the id
  // under which the card is fetched below.
  const int userItemId = items.addOnePool(zfield::split(zfield::textAt(fields, 1), Zconfig::SAPERATOR.level_2));
  const auto card = items.getItemOne(userItemId);
  if (card) {
    ZcardModelCache::getInstance().setExpSilverInc(0, 0, 0, 0);
    ZcardView2::getInstance().showCard(card, Zconfig::CARD_REAVE_MATERIAL_SUCCESS_SHOW);
  }
  // The book collected is the one of the card; the player may have chosen another book since asking.
  const int bookId = card && card->getPrototypeId() > 0 ? card->getPrototypeId() : _lastBookId;
  const auto state = _bookPool.find(bookId);
  // Looked up with find(), so a book without a state doesn't gain an empty one here.
  if (state != _bookPool.end()) {
    state->second.canGet = 0;
    state->second.expire = 0;
  }
  // Must follow the reset above, since the mode is read from the pool. If another book is selected
  // by now, that one is redrawn from its own state.
  rerender();
}

// The large pictures stay in _bookLoaderPool, because they belong to the item table and not to an
// account. One that arrives after this call is stored there too, but no longer matches _lastBookId
// and isn't placed.
void ZItemMix::clearModelData() {
  _bookPool.clear();
  _lastBookId = 0;
  lastClkMaterialId = 0;
  _bookCd->stop();
  for (auto& box : _boxes) {
    if (box.picture) box.picture->removeFromParent();
    box.picture.reset();
    box.fragmentId = 0;
    box.view->setVisible(false);
  }
  Zcommon::removeChildrenOf2(*_bigContainer);
  _itemName->setText("");
  setMix();
}
