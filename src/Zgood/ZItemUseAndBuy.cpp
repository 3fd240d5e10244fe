/*
 * Fills a popup for one good and offers either to use it or to buy it. render looks the good up,
 * sets its texts, price icon and picture, and ends in setGoodNum, which picks the button. The
 * buttons send the current goodId to the server without changing the count here; when ZMall2Model
 * announces a new count, the listener runs setGoodNum again. goodId is the state all these paths
 * share, and pictures are cached by good id so a good seen before needs no second load.
 */
#include "Zgood/ZItemUseAndBuy.h"

#include "ZMall2/ZMall2Model.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "data/ZgoodPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZItemUseAndBuy& ZItemUseAndBuy::getInstance() {
  return rt::World::single<ZItemUseAndBuy>([] { return new ZItemUseAndBuy(); });
}

ZItemUseAndBuy::ZItemUseAndBuy() : _view(ZArtwork::build(SYMBOL)) {
  // Centres the popup vertically by its own height: 400 high on a stage of 800 puts it at y 200.
  // This is measured on the bare artwork, before any picture is added.
  _view->setPos(0, (Zconfig::height - _view->height()) / 2);
  _goodBox = rt::childPtr<rt::Container>(*_view, "goodBox");
  txtNoWarTime = rt::childPtr<rt::TextField>(*_view, "txtNoWarTime");
  auto text = [this](const char* name) {
    auto& field = rt::child<rt::TextField>(*_view, name);
    // The labels take no mouse input, so a press on a text lying over a button reaches the button.
    field.mouseEnabled = false;
    return &field;
  };
  _txtTitle = text("txtTitle");
  _txtDesc = text("txtDesc");
  _txtGoodName = text("txtGoodName");
  _txtGoodDesc = text("txtGoodDesc");
  _txtPrice = text("txtPrice");
  _txtTips = text("txtTips");
  _txtNoWar = text("txtNoWar");
  _itemNum = text("itemNum");
  txtNoWarTime->mouseEnabled = false;
  _cashIcon = &part("cashIcon");
  _moneyIcon = &part("moneyIcon");
  _btnBuy = &part("btnBuy");
  _btnUse = &part("btnUse");
  // Neither a good nor a count is known yet; setGoodNum later decides between the two buttons.
  _btnUse->setVisible(false);

  // The handlers fix only the request code. The good is read when the button is pressed, so one
  // subscription serves whichever good is current.
  _connections += _btnBuy->on(rt::ev::MouseDown, [this](rt::Event&) { _send(ZsrvCode::MALL_BUY_GOOD); });
  _connections += _btnUse->on(rt::ev::MouseDown, [this](rt::Event&) { _send(ZsrvCode::MALL_USE_GOOD); });
  _connections += part("btnCancel").on(rt::ev::MouseDown, [this](rt::Event&) { hide(); });
  _connections += part("btnClose").on(rt::ev::MouseDown, [this](rt::Event&) { hide(); });
  _connections += ZMall2Model::getInstance().on(ZcustomEvent::MALL_GOOD_NUM_CHG, [this](rt::Event&) {
    // Before a good is set, goodId is 0 and the count change is ignored. The count is fetched
    // again from the model instead of being taken from the event.
    if (goodId > 0) setGoodNum(ZMall2Model::getInstance().getGoodNum(goodId));
  });
}

rt::DisplayObject& ZItemUseAndBuy::part(const std::string& name) const {
  return rt::child<rt::DisplayObject>(*_view, name);
}

void ZItemUseAndBuy::render(const std::string& title, int id, const std::string& goodDesc, const std::string& tips) {
  _txtTitle->setText(title);
  const ZgoodPrototype* row = id > 0 ? ZgoodPrototype::getGoodPrototype(uint32_t(id)) : nullptr;
  // Has to be set before setGoodNum at the end, which judges the buttons by goodId and not by an
  // argument.
  goodId = id;
  _txtDesc->setText(row ? row->goodDesc : "");

  Zcommon::removeChildrenOf2(*_goodBox);
  _pictureLoad.clear();
  const std::string url = row && !row->goodImg.empty() ? Zcommon::getResourceUrl("good", "s_" + row->goodImg) : "";
  // A cached bitmap goes in at once. A good whose load was cancelled by a later render was never
  // cached, so it is loaded again next time.
  if (auto cached = _pictures.find(id); cached != _pictures.end()) {
    _addPicture(cached->second);
  } else if (!url.empty()) {
    // The id is captured by value because goodId may be set from outside while the load runs; the
    // picture is then still cached under the good it was requested for.
    _pictureLoad += Zcommon::url2bitmap(
        url, [this, id](const rt::Picture& picture, const std::string&) { _onPicture(id, picture); });
  }

  _txtGoodName->setText(row ? row->goodName : "");
  _txtGoodDesc->setText(goodDesc);
  _txtPrice->setText(row ? std::to_string(row->price) : "");
  // Exactly one icon shows for a known good, chosen by its price type. Without a row both are
  // hidden.
  const bool cash = row && row->priceType == Zconfig::priceType.cash;
  _cashIcon->setVisible(row && cash);
  _moneyIcon->setVisible(row && !cash);
  const bool shield = id == Zconfig::NO_WAR_GOOD_ID;
  _txtNoWar->setVisible(shield);
  txtNoWarTime->setVisible(shield);
  _txtTips->setText(tips);
  setGoodNum(ZMall2Model::getInstance().getGoodNum(id));
}

// Shows at most one of the two buttons. A count of 0 offers buying and 3 offers using; for the
// shield, a count of 2 with an expiry of 5000 offers buying at 4000 and using from 5000 on. The
// choice holds for the moment of the call.
void ZItemUseAndBuy::setGoodNum(int count) {
  // The good may have been set directly, without a render: its row is looked up for the good of now.
  const bool known = goodId > 0 && ZgoodPrototype::getGoodPrototype(uint32_t(goodId)) != nullptr;
  bool use = count > 0;
  if (use && goodId == Zconfig::NO_WAR_GOOD_ID) {
    // A shield that still runs cannot be stacked with another one; an expiry of 0 means none was ever set.
    use = Ztime::getNowExpireSecond() >= ZmeModel::getInstance().noWarExpire;
  }
  // A good the table lacks has no price to show and nothing the player could knowingly act on.
  _btnUse->setVisible(known && use);
  _btnBuy->setVisible(known && !use);
  _itemNum->setText(std::to_string(count));
}

void ZItemUseAndBuy::_onPicture(int id, const rt::Picture& picture) {
  auto bitmap = std::make_shared<rt::Bitmap>(picture);
  // The same bitmap object is kept and displayed, so a later render puts it back into the box
  // instead of making a copy.
  _pictures[id] = bitmap;
  _addPicture(bitmap);
}

void ZItemUseAndBuy::_addPicture(const std::shared_ptr<rt::Bitmap>& picture) {
  // The box's size is that of its drawn first child; it is read before the picture goes in.
  const double w = _goodBox->width(), h = _goodBox->height();
  picture->setPos(0, 0);
  // Width and height are set separately, so the picture fills the box whatever its own
  // proportions.
  picture->setWidth(w);
  picture->setHeight(h);
  _goodBox->addChild(picture);
}

void ZItemUseAndBuy::_send(unsigned srvCode) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  Zsock::getSock().send(srvCode, {std::to_string(goodId)});
}

// Displays what the last render left; it neither fills the popup nor refreshes the count.
void ZItemUseAndBuy::show() {
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

// The view stays where it was added, and a picture load under way continues, so its result is
// still cached.
void ZItemUseAndBuy::hide() { _view->setVisible(false); }

void ZItemUseAndBuy::moveOut() { _place.moveOut(*_view); }

void ZItemUseAndBuy::moveIn() { _place.moveIn(*_view); }
