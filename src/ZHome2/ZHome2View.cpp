/*
 * Builds the home screen from one artwork symbol and keeps it as two containers, the screen and a
 * front layer, which show, hide, moveOut and moveIn handle as a pair. The constructor ties the
 * buttons to the action table, and the account model's troop change event to setTroopHeroNum. The
 * summary setters write this screen's field first and then hand the same text to the other
 * screens. All of it runs on one shared instance, whose containers stay invisible until show is
 * called.
 */
#include "ZHome2/ZHome2View.h"
#include "common/ZserverFields.h"

#include <cmath>

#include "ZAlert/ZAlert.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZReaveItem2/ZReaveItem2View.h"
#include "ZReaveMaterial2/ZItemSelect.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZHome2View& ZHome2View::getInstance() {
  return rt::World::single<ZHome2View>([] { return new ZHome2View(); });
}

ZHome2View::ZHome2View() : _view(ZArtwork::build(SYMBOL)) {
  auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  // The shared pointer taken just before keeps the layer alive once it has left its parent. From
  // here on its fields must be looked up in _frontUi, since a search from root no longer reaches
  // them.
  _frontUi->removeFromParent();
  newMsgNum = rt::childPtr<rt::TextField>(*_frontUi, "newMsgNum");
  newMsgNumBg = rt::childPtr<rt::DisplayObject>(*_frontUi, "newMsgNumBg");
  noWarCd = rt::childPtr<rt::TextField>(root, "noWarCd");
  // These three are plain pointers into the artwork and own nothing; they stay usable because
  // _view holds the tree for as long as this object exists.
  _heroNum = &rt::child<rt::TextField>(root, "heroNum");
  _apTxt = &rt::child<rt::TextField>(root, "apTxt");
  _dpTxt = &rt::child<rt::TextField>(root, "dpTxt");
  _activityBg = rt::childPtr<rt::DisplayObject>(root, "activityBg");
  // The ring is decoration and takes no mouse input: its children are switched off here if it is a
  // container, and the ring itself on the next line.
  if (auto* ring = dynamic_cast<rt::Container*>(_activityBg.get())) ring->mouseChildren = false;
  _activityBg->mouseEnabled = false;

  const bool zandor = Zconfig::gameType == Zconfig::gameList.zandor;
  if (zandor) noWarCd->setVisible(false);
  _view->setVisible(false);
  _frontUi->setVisible(false);

  // An event of another type fails the cast and is ignored, so only a TextEvent changes the hero
  // count.
  _connections += ZmeModel::getInstance().on(ZmeModel::TROOP_CHANGE, [this](rt::Event& e) {
    if (auto* changed = dynamic_cast<ZmeModel::TextEvent*>(&e)) setTroopHeroNum(changed->text);
  });

  const HomeActions& open = homeActions();
  // Wires a named button to act on the press, not on the full click. The handler is moved into the
  // listener, which therefore doesn't depend on this local lambda after the constructor returns.
  auto onDown = [&](const char* name, std::function<void()> handler) {
    _connections +=
        rt::child<rt::DisplayObject>(root, name).on(rt::ev::MouseDown, [h = std::move(handler)](rt::Event&) { h(); });
  };
  onDown("btnInstance", open.gates);
  open.madeWithHome();
  onDown("btnArena", open.arena);
  onDown("rankBtn", open.rank);
  onDown("btnItem2", open.items);
  onDown("btnActivity", open.activity);
  onDown("btnCityWar", [this] { _clkCityWarBtn(); });
  // The ring turns only for the zandor game type; for others the counter stays 0.
  if (zandor) _turnActivityBg();

  onDown("btnCardList", open.cardList);
  onDown("btnMyCards", open.myCards);
  onDown("btnFriends", open.friends);
  onDown("btnChat", open.chat);
  onDown("btnSetting", open.settings);
  // The message button alone waits for a whole click.
  _connections +=
      rt::child<rt::DisplayObject>(root, "btnMsg").on(rt::ev::Click, [messages = open.messages](rt::Event& e) {
        messages(&e);
      });

  newMsgNumBg->setVisible(false);
}

void ZHome2View::show() {
  ZMainUi2Model::getInstance().currModule = Zconfig::moduleList.home;
  auto& frame = ZMainUi2View::getInstance();
  frame.hideAll();
  const auto& stage = Zconfig::gameStage();
  if (const auto& bg = ZinitLoading::getInstance().gameBgBm) {
    bg->setVisible(true);
    stage->addChild(bg);
  }
  // The order of these calls sets the layers: the screen over the background, the frame over the
  // screen, the front layer over both.
  stage->addChild(_view);
  stage->addChild(frame.view());
  stage->addChild(_frontUi);
  _view->setVisible(true);
  _frontUi->setVisible(true);
  frame.showNoticeBar();
  frame.showUserInfo();
  // A tap in the seat strip, while it stands here, first opens the troop screen.
  ZTroop2Model::getInstance().setIsNeedShow(true);
  setHeroSelectToMain();
  // The menu's home button puts up the busy overlay before calling show, so it has to be taken
  // down here.
  ZProcessing::getInstance().hide();
}

// Does nothing while the troop screen has no strip yet. Otherwise the strip becomes a child of
// _view, so hiding or moving the home screen takes it along.
void ZHome2View::setHeroSelectToMain() {
  const auto& strip = ZTroop2View::getInstance().itemSelect;
  if (!strip) return;
  Zcommon::setCompLoaction(*strip->view(), "heroSelect", ZconfigLocation::HOME());
  _view->addChild(strip->view());
}

void ZHome2View::hide() {
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

void ZHome2View::backToHomeUi(rt::Event&) { getInstance().show(); }

// Turns "maximum, separator, in use" round for display: 30 and 12 joined by the separator become
// "12/30". Without a separator the whole text counts as the maximum and the seats in use as 0, so
// "30" gives "0/30".
void ZHome2View::setTroopHeroNum(const std::string& text) {
  const std::string_view all(text);
  const auto tick = all.find(Zconfig::SAPERATOR.level_2);
  const long long max = zfield::toNumber<long long>(all.substr(0, tick));
  const long long inUse = tick == std::string_view::npos ? 0 : zfield::toNumber<long long>(all.substr(tick + 1));
  const std::string shown = std::to_string(inUse) + "/" + std::to_string(max);
  _heroNum->setText(shown);
  ZUserInfo2View::getInstance().setHeroNum(shown);
  ZReaveItem2View::getInstance().setHeroNum(shown);
  // These two fields can be null, so each is tested before it is written.
  if (const auto& f = ZTroop2View::getInstance().troopHeroNum) f->setText(shown);
  if (const auto& f = ZTroop2SelectCard::getInstance().troopNum) f->setText(shown);
}

// The text is passed on exactly as received, with no parsing, unlike the hero count.
void ZHome2View::setAp(const std::string& text) {
  _apTxt->setText(text);
  ZUserInfo2View::getInstance().setAp(text);
  ZReaveItem2View::getInstance().setAp(text);
}

void ZHome2View::setDp(const std::string& text) {
  _dpTxt->setText(text);
  ZUserInfo2View::getInstance().setDp(text);
  ZReaveItem2View::getInstance().setDp(text);
}

// The front layer is not a child of _view, so it is named separately; otherwise it would stay
// behind when the screen shifts.
void ZHome2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZHome2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

// One full turn at constant speed; its end starts the next, so the ring turns for the whole run.
void ZHome2View::_turnActivityBg() {
  _activityTurn += 360;
  _activityTween = rt::tween(_activityBg, {.to = {.rotation = double(_activityTurn)},
                                           .duration = ACTIVITY_TURN_MS,
                                           .ease = rt::Ease::Linear,
                                           .onComplete = [this] { _turnActivityBg(); }});
  // The tween already has its own copy of the target angle, so this reset doesn't disturb it. Each
  // call thus counts 0, 360, 0, and the number cannot grow during a long run.
  if (_activityTurn >= 360) _activityTurn = 0;
}

void ZHome2View::_clkCityWarBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZAlert::getInstance().setContent(CITY_WAR_NOTICE);
  ZAlert::getInstance().show();
}
