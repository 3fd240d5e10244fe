/*
 * Binds one piece of row artwork to one good and turns its buttons into server messages. The
 * constructor looks up the children once and keeps raw pointers into _view; setGood then stores a
 * good and redraws everything, while a count event repaints just the number and the use button.
 * Buying waits for the shared confirm dialog, using sends at once. Neither touches the count: the
 * row shows what the goods model holds.
 */
#include "ZMall2/ZMall2One.h"

#include "ZConfirm2/ZConfirm2View.h"
#include "ZMall2/ZMall2Model.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "Zgood/ZgoodCardUiView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "data/ZgoodPrototype.h"
#include "runtime/artwork.h"

namespace {

std::string highlight(const std::string& text) {
  return std::string("<font color=\"") + Zconfig::keyColor + "\">" + text + "</font>";
}

}  // namespace

ZMall2One::ZMall2One(rt::Connections& confirm) : _view(ZArtwork::build(SYMBOL)), _confirm(confirm) {
  const auto& root = *_view;
  // Looks up a text field and stops it taking mouse input, so a label lying over a button doesn't
  // become the target of the tap.
  auto text = [&root](const char* name) {
    auto& field = rt::child<rt::TextField>(root, name);
    field.mouseEnabled = false;
    return &field;
  };
  _goodImg = &rt::child<rt::Container>(root, "goodImg");
  _goodName = text("goodName");
  _goodDesc = text("goodDesc");
  _goodPrice = text("goodPrice");
  _goodNum = text("goodNum");
  text("curHave")->setText(ZconfigLang::MALL_ONE_ITEM_NUM_CUR_HAVE);
  text("txtBuy")->setText(ZconfigLang::MALL_ONE_BTN_BUY_TXT);
  text("txtUse")->setText(ZconfigLang::MALL_ONE_BTN_USE_TXT);
  _txtUse = &part("txtUse");
  _cashIcon = &part("cashIcon");
  _moneyIcon = &part("moneyIcon");
  _groupUse = &part("groupUse");
  _itemNumBox = &part("itemNumBox");

  _connections += _goodImg->on(rt::ev::Click, [this](rt::Event&) { clkImg(); });
  _connections += part("groupBuy").on(rt::ev::Click, [this](rt::Event&) { clkBuyBtn(); });
  _connections += _groupUse->on(rt::ev::Click, [this](rt::Event&) { clkUseBtn(); });
  // The event doesn't say which good changed, so the row reads its own count again. It can arrive
  // before setGood has run, hence the null test, which shows 0.
  _connections += ZMall2Model::getInstance().on(ZcustomEvent::MALL_GOOD_NUM_CHG, [this](rt::Event&) {
    setGoodNum(_good ? ZMall2Model::getInstance().getGoodNum(_good->goodId) : 0);
  });
}

ZMall2One::~ZMall2One() = default;

rt::DisplayObject& ZMall2One::part(const std::string& name) const { return rt::child<rt::DisplayObject>(*_view, name); }

void ZMall2One::setGood(std::shared_ptr<const ZgoodPrototype> good) {
  _good = std::move(good);
  draw();
}

void ZMall2One::draw() {
  setGoodNum(_good ? ZMall2Model::getInstance().getGoodNum(_good->goodId) : 0);
  _goodName->setText(_good ? _good->goodName : "");
  _goodDesc->setText(_good ? _good->goodDesc : "");
  _goodPrice->setText(_good ? std::to_string(_good->price) : "");
  _loadPicture();

  // Every price type other than cash gets the money icon, and so does a row without a good.
  const bool cash = _good && _good->priceType == Zconfig::priceType.cash;
  _cashIcon->setVisible(cash);
  _moneyIcon->setVisible(!cash);

  // A row without a good ends here with blank texts and a count of 0; its type-dependent parts
  // stay as they were.
  if (!_good) return;
  if (_good->type == Zconfig::goodType.pkg || _good->type == Zconfig::goodType.egg) {
    _itemNumBox->setVisible(false);
    _groupUse->setVisible(false);
    _txtUse->setVisible(false);
  } else if (_good->type == Zconfig::goodType.item) {
    _groupUse->setVisible(true);
  }
}

void ZMall2One::setGoodNum(int num) {
  if (num > 0) Zcommon::setSimBtnEnable(*_groupUse);
  else Zcommon::setSimBtnDisable(*_groupUse);
  _goodNum->setText(std::to_string(num));
}

void ZMall2One::_loadPicture() {
  // Only the artwork's own first child stays in the box.
  if (_picture) {
    _picture->removeFromParent();
    _picture.reset();
  }
  Zcommon::removeChildrenOf2(*_goodImg);
  // A picture still on its way for the good this row showed before is cancelled.
  _pictureLoad.clear();
  // The return comes after the clean-up above, so a good without a picture name leaves the bare
  // frame and not the previous good's picture.
  if (!_good || _good->goodImg.empty()) return;
  const std::string url = Zcommon::getResourceUrl("good", "s_" + _good->goodImg);
  _pictureLoad += Zcommon::url2bitmap(url, [this](const rt::Picture& picture, const std::string&) {
    _picture = std::make_shared<rt::Bitmap>(picture);
    _picture->setPos(0, 0);
    // The picture fills the artwork's frame of the box, whatever size it was drawn at.
    if (!_goodImg->children().empty() && _picture->width() > 0 && _picture->height() > 0) {
      // The frame is the box's first child, so it has to be read before the picture is added.
      // Width and height are set separately: a 200 by 100 picture in an 80 by 80 frame becomes 80
      // by 80 and loses its proportions.
      const rt::DisplayObject& frame = *_goodImg->children().front();
      _picture->setWidth(frame.width());
      _picture->setHeight(frame.height());
    }
    _goodImg->addChild(_picture);
  });
}

void ZMall2One::clkBuyBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (!_good) return;
  ZConfirm2View& dialog = ZConfirm2View::getInstance();
  dialog.setHtml("确认花费" + highlight(std::to_string(_good->price) + _good->getPriceTypeTxt()) + "，购买一个" +
                 highlight(_good->goodName) + "吗？");
  dialog.show();
  // The dialog's own listeners come first and close it; these only act for this row and then go.
  _confirm.clear();
  // The handler gets a copy of the id and a reference to the shared connections, and nothing of
  // this row. If setGood changes the row while the dialog is open, OK still buys the good named in
  // the question.
  const int goodId = _good->goodId;
  rt::Connections& confirm = _confirm;
  _confirm += dialog.btnOk.on(rt::ev::Click, [goodId, &confirm](rt::Event&) {
    confirm.clear();
    Zsock::getSock().send(ZsrvCode::MALL_BUY_GOOD, {std::to_string(goodId)});
  });
  // Refusing must drop the OK listener too. The dialog is a single shared instance, so a listener
  // left behind would send this purchase when OK answers some later question.
  for (rt::DisplayObject* refuse : {&dialog.btnCancel, &dialog.btnClose})
    _confirm += refuse->on(rt::ev::Click, [&confirm](rt::Event&) { confirm.clear(); });
}

void ZMall2One::clkUseBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (!_good) return;
  Zsock::getSock().send(ZsrvCode::MALL_USE_GOOD, {std::to_string(_good->goodId)});
}

void ZMall2One::clkImg() {
  if (!_good) return;
  ZgoodCardUiView& popup = ZgoodCardUiView::getInstance();
  popup.initZgoodCardUiView(*_good);
  popup.show();
}
