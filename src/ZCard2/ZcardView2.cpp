/*
 * Runs the single card popup, which is built once and reused for each card. showCard keeps the
 * card and the show type, hides the optional children, shows those of the type and hands the card
 * to the face. The button handlers later work on that stored card: they step the face through its
 * looks, pass the card to the training view, send a request to the server or hand over to another
 * screen. Moving out and in shifts only the position and leaves the card and its buttons as they
 * are.
 */
#include "ZCard2/ZcardView2.h"

#include <cstdio>
#include <cstring>

#include "ZCard2/ZcardInfoWrap.h"
#include "ZCard2/ZcardLevelCap.h"
#include "ZCard2/ZcardModelCache.h"
#include "ZCard2/ZcardModelInterface.h"
#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZTroop2/ZTroopMatch2.h"
#include "ZinitLoading.h"
#include "Ztrain2/ZtrainModel.h"
#include "Ztrain2/ZtrainView.h"
#include "common/ZArtwork.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "data/ZconfigForClient.h"
#include "runtime/app.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

// Every optional child; showCard hides them all before it shows those of the show type.
constexpr const char* kOptional[] = {
    "weiboBtn", "closeRightDown", "closeCenter",      "zhenLook",           "moLook",
    "shenLook", "yuanLook",       "rewardDesc",       "trainBtn",           "turnBtn",
    "desc",     "troopVsBtn",     "reaveMaterialBtn", "troopHeroChangeBtn", "troopItemOffBtn"};

constexpr const char* kSharePath = "/share/share.php";
constexpr const char* kShareTitleKey = "SNS_GET_CARD";

}  // namespace

ZcardView2& ZcardView2::getInstance() {
  return rt::World::single<ZcardView2>([] { return new ZcardView2(); });
}

// Defined here, where ZcardInfoWrap is a complete type; the header only declares that class, and
// the unique_ptr needs the full type to delete the face.
ZcardView2::~ZcardView2() = default;

// Builds the popup hidden, with the face as a child of the view, so that moving or hiding the view
// takes the face along. Handlers are attached once here and not per card; each reads the current
// card when it is tapped.
ZcardView2::ZcardView2() : _view(ZArtwork::build(SYMBOL)), _face(std::make_unique<ZcardInfoWrap>()) {
  auto& root = *_view;
  for (const char* name : kOptional) (void)rt::child<rt::DisplayObject>(root, name);
  for (const char* name : {"desc", "equipInfo"}) rt::child<rt::TextField>(root, name).mouseEnabled = false;
  auto& gains = rt::child<rt::Container>(root, "rewardDesc");
  for (const char* name : {"expReward", "silverReward"}) rt::child<rt::TextField>(gains, name).mouseEnabled = false;

  _face->view()->setX(FACE_X);
  _face->view()->setY(FACE_Y);
  root.addChild(_face->view());
  _view->setVisible(false);

  _onDown("buttonClose", &ZcardView2::_clkClose, true);
  _onDown("closeCenter", &ZcardView2::_clkClose, true);
  _onDown("closeRightDown", &ZcardView2::_clkClose, true);
  _onDown("zhenLook", &ZcardView2::_clkZhenLook, true);
  _onDown("moLook", &ZcardView2::_clkMoLook, true);
  _onDown("shenLook", &ZcardView2::_clkShenLook, true);
  _onDown("yuanLook", &ZcardView2::_clkYuanLook, true);
  _onDown("trainBtn", &ZcardView2::_clkTrain, true);
  _onDown("turnBtn", &ZcardView2::_clkTurn, true);
  _onDown("troopHeroChangeBtn", &ZcardView2::_clkTroopHeroChange, true);
  _onDown("troopItemOffBtn", &ZcardView2::_clkTroopItemOff, true);
  // The comparison and the plunder handlers play the click sound themselves; the share page plays none.
  _onDown("troopVsBtn", &ZcardView2::_clkTroopVs, false);
  _onDown("reaveMaterialBtn", &ZcardView2::_clkReaveMaterial, false);
  _onDown("weiboBtn", &ZcardView2::_clkWeibo, false);
}

// Attaches a member function to a named child. The sound, when asked for, plays before the handler
// runs. The listener captures this, so its connection is kept in _connections, a member of the
// popup itself.
void ZcardView2::_onDown(const char* name, void (ZcardView2::*handler)(), bool clickSound) {
  _connections +=
      rt::child<rt::DisplayObject>(*_view, name).on(rt::ev::MouseDown, [this, handler, clickSound](rt::Event&) {
        if (clickSound) ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
        (this->*handler)();
      });
}

void ZcardView2::_show(const char* name, bool visible) {
  rt::child<rt::DisplayObject>(*_view, name).setVisible(visible);
}

// A null card returns before anything is touched, so the popup keeps its former card and state.
// Otherwise the stored card and type are replaced, the children are chosen and the view is shown
// last.
void ZcardView2::showCard(const std::shared_ptr<ZcardModelInterface>& card, int showType) {
  if (!card) return;
  auto& root = *_view;
  rt::child<rt::TextField>(root, "desc").setHtmlText(card->getSkillDesc());
  // Stored before the switch below, because _showListChildren and _showTrainOrTurn read _card and
  // take no parameter.
  _card = card;
  _showType = showType;
  // The popup is reused, so buttons of the former show type, or a look step reached by tapping,
  // would stay visible without this reset.
  for (const char* name : kOptional) _show(name, false);

  // Shared by the two show types that follow a gain. The texts are read from the cache now, so
  // later changes to the cache do not alter a popup that is already open.
  auto showGains = [&] {
    _show("rewardDesc");
    const auto& cache = ZcardModelCache::getInstance();
    rt::child<rt::TextField>(root, "expReward").setText(cache.getExpChangeMsg());
    rt::child<rt::TextField>(root, "silverReward").setText(cache.getSilverChangeMsg());
  };
  switch (showType) {
    case Zconfig::CARD_LIST_SHOW:
      _show("desc");
      _showListChildren();
      _face->showCardList();
      break;
    case Zconfig::CARD_REWARD_SHOW:
      _show("closeRightDown");
      _show("weiboBtn");
      showGains();
      break;
    case Zconfig::CARD_MY_CARD_SHOW:
      _show("desc");
      _show("closeRightDown");
      _showTrainOrTurn();
      break;
    case Zconfig::CARD_REAVE_MATERIAL_SUCCESS_SHOW:
      _show("closeRightDown");
      _show("troopVsBtn");
      showGains();
      break;
    case Zconfig::CARD_GO_REAVE_MATERIAL_SHOW:
      _show("desc");
      _show("reaveMaterialBtn");
      _show("closeRightDown");
      break;
    case Zconfig::CARD_LIST_ITEM_SHOW:
      _show("desc");
      _show("closeCenter");
      break;
    case Zconfig::CARD_TROOP_HERO_SHOW:
      _show("desc");
      _show("troopHeroChangeBtn");
      _showTrainOrTurn();
      break;
    case Zconfig::CARD_TROOP_ITEM_SHOW:
      _show("desc");
      _show("troopItemOffBtn");
      _showTrainOrTurn();
      break;
    // An unknown show type shows none of the optional children. The card can still be closed,
    // since buttonClose is not in kOptional and is not hidden by the reset.
    default: break;
  }
  rt::child<rt::TextField>(root, "equipInfo").setText(card->getEquipInfo());
  _face->initZcardInfoWrap(card);

  // Adding the view again on each call brings it to the top of the stage, above views that were
  // added since the last time.
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

// Picks the first look step by stars: 3 starts at zhenLook, 4 at moLook and 5 at shenLook. Cards
// of 1 or 2 stars get only the centre close button, and any other count shows nothing. It only
// shows children, so the caller must have hidden the earlier ones.
void ZcardView2::_showListChildren() {
  switch (_card ? _card->getStarLv() : 0) {
    case 1:
    case 2: _show("closeCenter"); break;
    case 3:
      _show("closeRightDown");
      _show("zhenLook");
      break;
    case 4:
      _show("closeRightDown");
      _show("moLook");
      break;
    case 5:
      _show("closeRightDown");
      _show("shenLook");
      break;
    default: break;
  }
}

// Needs a card in _card, which showCard has checked by then. A hero of 3 stars gets turnBtn at
// level 30 and trainBtn at 29; an item card gets trainBtn at any level.
void ZcardView2::_showTrainOrTurn() { _show(zcard::isTurnable(*_card) ? "turnBtn" : "trainBtn"); }

void ZcardView2::hide() { _view->setVisible(false); }

// The position itself tells whether the view is already out. A second call returns early; without
// that, _returnX would be overwritten with the shifted position and moveIn could not restore the
// real one.
void ZcardView2::moveOut() {
  if (_view->x() >= Zconfig::moveOutOffsetX) return;
  _returnX = _view->x();
  _view->setX(_view->x() + Zconfig::moveOutOffsetX);
}

// Does nothing for a view that was not moved out, so such a view is not brought to the top either.
void ZcardView2::moveIn() {
  if (_view->x() < Zconfig::moveOutOffsetX) return;
  _view->setX(_returnX);
  Zconfig::gameStage()->addChild(_view);
}

void ZcardView2::_clkClose() { hide(); }

// Each look handler changes the face and then swaps its own button for that of the next step. A
// card of 3 stars goes zhenLook, moLook, shenLook, yuanLook; cards of 4 or 5 stars join that chain
// later.
void ZcardView2::_clkZhenLook() {
  _face->zhenTurnLook();
  _show("zhenLook", false);
  _show("moLook");
}

void ZcardView2::_clkMoLook() {
  _face->moTurnLook();
  _show("moLook", false);
  _show("shenLook");
}

void ZcardView2::_clkShenLook() {
  _face->shenTurnLook();
  _show("shenLook", false);
  _show("yuanLook");
}

// Closes the circle: the face shows the hero as it is, and the button for the first step of its
// stars returns, for example moLook for 4 stars.
void ZcardView2::_clkYuanLook() {
  _face->yuanTurnLook();
  _show("yuanLook", false);
  _showListChildren();
}

void ZcardView2::_clkTrain() {
  if (_card) ZtrainView::getInstance().showRemvoeSelOffer(_card);
}

// The request carries only the instance id, so the card itself is left in ZtrainModel first for
// the rebirth that follows.
void ZcardView2::_clkTurn() {
  if (!_card) return;
  ZtrainModel::getInstance().turnCardModelInterface = _card;
  Zsock::getSock().send(ZsrvCode::TRAIN_ENTER_TURN, {std::to_string(_card->getId())});
}

// The card type is set before show, so the chooser opens with heroes selected as its type.
void ZcardView2::_clkTroopHeroChange() {
  hide();
  auto& chooser = ZTroop2SelectCard::getInstance();
  chooser.setCardType(Zconfig::CARD_TYPE_HERO);
  chooser.show();
}

// Sends the off flag, the seat and the item's instance id, in that order. The popup closes whether
// or not a request was sent.
void ZcardView2::_clkTroopItemOff() {
  // Without a seat on the troop screen there is nothing to take the item off.
  const auto& seat = ZTroop2View::getInstance().heroInTroop;
  if (_card && seat)
    Zsock::getSock().send(ZsrvCode::ZTROOP_CHG_ITEM, {std::to_string(Zconfig::IS_OFF_ITEM),
                                                      std::to_string(seat->seatId), std::to_string(_card->getId())});
  hide();
}

// The target handler expects a mouse event, so a fresh one is made for the call.
void ZcardView2::_clkTroopVs() {
  rt::Event e(rt::ev::MouseDown);
  ZTroopMatch2::getInstance().clkTroopMatch(e);
}

void ZcardView2::_clkReaveMaterial() {
  rt::Event e(rt::ev::MouseDown);
  ZReaveMaterial2Controller::getInstance().clkReaveMaterialBtn(e);
}

void ZcardView2::_clkWeibo() {
  if (_card) (void)rt::app().openUrl(shareUrl(*_card));
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: "a b" gives
// "a%20b" and "é" gives "%C3%A9". The reserve covers the longest case, three characters for each
// byte.
std::string ZcardView2::encodeURI(const std::string& text) {
  static constexpr const char* kKept = "-_.!~*'();,/?:@&=+$#";
  std::string out;
  out.reserve(text.size() * 3);
  // The byte must be unsigned: as a negative char, one above 0x7F would be widened with leading F
  // digits and would no longer format as two hex digits.
  for (unsigned char c : text) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    // strchr also finds the terminating zero of kKept, so a zero byte is ruled out first and gets
    // escaped as "%00".
    if (alnum || (c != 0 && std::strchr(kKept, c))) {
      out += static_cast<char>(c);
    } else {
      // Holds the percent sign, two hex digits and the terminating zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string ZcardView2::shareUrl(const ZcardModelInterface& card) {
  // Without the setting the shared title is the card's name alone.
  std::string title = "{0}";
  if (const auto* row = ZconfigForClient::getConfigForClientByKey(kShareTitleKey)) title = row->val;
  const std::string name = card.getName();
  // Replaces each "{0}" and goes on searching behind the inserted name, so a name that itself
  // contains "{0}" cannot make the loop run forever.
  for (std::size_t at = title.find("{0}"); at != std::string::npos; at = title.find("{0}", at + name.size()))
    title.replace(at, 3, name);
  const auto& link = Zconfig::shareLink;
  return link.page + kSharePath + "?url=" + link.url + "&title=" + encodeURI(title) + "&pic=" + Zconfig::CDN_PREFIX() +
         card.getLargeCardImgUrl() + "&appkey=" + link.appkey + "&ralateUid=" + link.ralateUid;
}
