#include "ZMainUi2/ZMainUi2View.h"

#include <cmath>

#include "ZActivity/ZActivityView.h"
#include "ZAlert/ZAlert.h"
#include "ZBattle2/ZBattle2Result.h"
#include "ZBattlePreview2/ZBattlePreview2View.h"
#include "ZCard2/ZcardView2.h"
#include "ZCardList2/ZCardList2View.h"
#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "ZChat2/ZChat2Model.h"
#include "ZChat2/ZChat2View.h"
#include "ZFriend2/ZAddFriend2View.h"
#include "ZFriend2/ZFriend2View.h"
#include "ZFriend2/ZfriendComView.h"
#include "ZHome2/ZHome2View.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "ZMainUi2/ZMainUi2Controller.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMall2/ZMall2Controller.h"
#include "ZMall2/ZMall2View.h"
#include "ZMsg2/ZMsg2View.h"
#include "ZMsg2/ZmsgResponseView.h"
#include "ZNickSet/ZNickSet.h"
#include "ZQuest2/ZQuest2View.h"
#include "ZReaveItem2/ZReaveItem2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZReaveMaterial2/ZReaveMaterial2View.h"
#include "ZSettings2/ZSettings2View.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZTroop2/ZTroopMatch2.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "Zalthetic/ZaltheticView.h"
#include "ZaltheticCount/ZaltheticCountView.h"
#include "ZaltheticDialog/ZaltheticDialogView.h"
#include "Zannouncement/ZannouncementView.h"
#include "ZactivitySel/ZactivitySelView.h"
#include "Zfilter2/ZfilterView.h"
#include "ZfriendTroop/ZfriendTroopView.h"
#include "Zgate2/ZgateView.h"
#include "ZgateReward/ZgateRewardView.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "Zgood/ZgoodCardUiView.h"
#include "ZinitLoading.h"
#include "ZloginHeroSel/ZloginHeroSelView.h"
#include "ZloginReward/ZloginRewardView.h"
#include "Zrank/ZrankView.h"
#include "ZresSkill/ZresSkillView.h"
#include "Ztrain2/ZtrainView.h"
#include "ZtrainSel2/ZtrainSelView.h"
#include "ZtrainSuccess/ZtrainSuccessView.h"
#include "ZuserUpLevel/ZuserUpLevelView.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "common/ZArtwork.h"
#include "common/ZProgressBar.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/clock.h"
#include "runtime/world.h"

namespace {

constexpr double OFFSET = Zconfig::moveOutOffsetX;

// A named event of the mall, dispatched on its controller (the mall's hub).
void mallEvent(const char* type) {
  ZMall2Controller::getInstance().dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(type));
}

// The number of characters of a UTF-8 text (continuation bytes are not counted).
std::size_t utf8Length(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// "a/b" in decimal.
template <class A, class B>
std::string fraction(A a, B b) {
  return std::to_string(a) + "/" + std::to_string(b);
}

// a / b for a bar; a zero maximum gives an empty bar.
double share(double a, double b) { return b != 0 ? a / b : 0.0; }

std::shared_ptr<ZProgressBar> makeBar(const std::string& symbol) {
  auto bar = std::make_shared<ZProgressBar>(ZArtwork::build(symbol + "ProgressFront"),
                                            ZArtwork::build(symbol + "ProgressBg"));
  bar->name = symbol + "Bar";
  bar->mouseChildren = false;
  return bar;
}

using Moves = ZMainUi2View::Moves;

}  // namespace

ZMainUi2View& ZMainUi2View::getInstance() {
  return rt::World::single<ZMainUi2View>([] { return new ZMainUi2View(); });
}

// NOTE: the order of this list is the order in which the first hideAll constructs the screens, and so the order
// of their first requests to the server.
const std::vector<ZMainUi2View::ScreenEntry>& ZMainUi2View::frameScreenList() {
  static const std::vector<ScreenEntry> list = {
      {"gameBgBm",
       [] {
         if (auto& bg = ZinitLoading::getInstance().gameBgBm) bg->setVisible(false);
       },
       nullptr, nullptr, Moves::WithFrame},
      {"ZHome2View", [] { ZHome2View::getInstance().hide(); }, [] { ZHome2View::getInstance().moveOut(); },
       [] { ZHome2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZQuest2View", [] { ZQuest2View::getInstance().hide(); }, [] { ZQuest2View::getInstance().moveOut(); },
       [] { ZQuest2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZReaveMaterial2View", [] { ZReaveMaterial2View::getInstance().hide(); },
       [] { ZReaveMaterial2View::getInstance().moveOut(); }, [] { ZReaveMaterial2View::getInstance().moveIn(); },
       Moves::Yes},
      {"ZReaveItem2View", [] { ZReaveItem2View::getInstance().hide(); },
       [] { ZReaveItem2View::getInstance().moveOut(); }, [] { ZReaveItem2View::getInstance().moveIn(); },
       Moves::Yes},
      // The mall screen hides through its controller's event and moves out with the recharge list's event
      // further down; on the way back it is moved in here directly. It is touched before the event so that it
      // is made at this place of the list, whoever listens to the event.
      {"ZMall2View",
       [] {
         ZMall2View::getInstance();
         mallEvent(ZcustomEvent::HIDE);
       },
       nullptr, [] { ZMall2View::getInstance().moveIn(); }, Moves::InOnly},
      {"ZMsg2View", [] { ZMsg2View::getInstance().hide(); }, [] { ZMsg2View::getInstance().moveOut(); },
       [] { ZMsg2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZSettings2View", [] { ZSettings2View::getInstance().hide(); },
       [] { ZSettings2View::getInstance().moveOut(); }, [] { ZSettings2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZCardList2View", [] { ZCardList2View::getInstance().hide(); },
       [] { ZCardList2View::getInstance().moveOut(); }, [] { ZCardList2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZUserInfo2View", [] { ZUserInfo2View::getInstance().hide(); },
       [] { ZUserInfo2View::getInstance().moveOut(); }, [] { ZUserInfo2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZFriend2View", [] { ZFriend2View::getInstance().hide(); }, [] { ZFriend2View::getInstance().moveOut(); },
       [] { ZFriend2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZChat2View", [] { ZChat2View::getInstance().hide(); }, [] { ZChat2View::getInstance().moveOut(); },
       [] { ZChat2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZgateView", [] { ZgateView::getInstance().hide(); }, [] { ZgateView::getInstance().moveOut(); },
       [] { ZgateView::getInstance().moveIn(); }, Moves::Yes},
      {"ZcardSelectNew2View", [] { ZcardSelectNew2View::getInstance().hide(); },
       [] { ZcardSelectNew2View::getInstance().moveOut(); }, [] { ZcardSelectNew2View::getInstance().moveIn(); },
       Moves::Yes},
      {"ZcardView2", [] { ZcardView2::getInstance().hide(); }, [] { ZcardView2::getInstance().moveOut(); },
       [] { ZcardView2::getInstance().moveIn(); }, Moves::Yes},
      {"ZfilterView", [] { ZfilterView::getInstance().hide(); }, [] { ZfilterView::getInstance().moveOut(); },
       [] { ZfilterView::getInstance().moveIn(); }, Moves::Yes},
      {"ZtrainView", [] { ZtrainView::getInstance().hide(); }, [] { ZtrainView::getInstance().moveOut(); },
       [] { ZtrainView::getInstance().moveIn(); }, Moves::Yes},
      {"ZtrainSelView", [] { ZtrainSelView::getInstance().hide(); }, [] { ZtrainSelView::getInstance().moveOut(); },
       [] { ZtrainSelView::getInstance().moveIn(); }, Moves::Yes},
      {"ZtrainSuccessView", [] { ZtrainSuccessView::getInstance().hide(); },
       [] { ZtrainSuccessView::getInstance().moveOut(); }, [] { ZtrainSuccessView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZItemMix", [] { ZItemMix::getInstance().hide(); }, [] { ZItemMix::getInstance().moveOut(); },
       [] { ZItemMix::getInstance().moveIn(); }, Moves::Yes},
      {"ZTroop2View", [] { ZTroop2View::getInstance().hide(); }, [] { ZTroop2View::getInstance().moveOut(); },
       [] { ZTroop2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZgoodCardUiView", [] { ZgoodCardUiView::getInstance().hide(); },
       [] { ZgoodCardUiView::getInstance().moveOut(); }, [] { ZgoodCardUiView::getInstance().moveIn(); },
       Moves::Yes},
      // The recharge list: its events on the mall controller also move the mall screen.
      {"ZMall2Pay", [] { mallEvent(ZcustomEvent::MALL_HIDE_PAY); }, [] { mallEvent(ZcustomEvent::MOVE_OUT); },
       [] { mallEvent(ZcustomEvent::MOVE_IN); }, Moves::ByEvent},
      {"ZgateRewardView", [] { ZgateRewardView::getInstance().hide(); },
       [] { ZgateRewardView::getInstance().moveOut(); }, [] { ZgateRewardView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZTroopMatch2", [] { ZTroopMatch2::getInstance().hide(); }, [] { ZTroopMatch2::getInstance().moveOut(); },
       [] { ZTroopMatch2::getInstance().moveIn(); }, Moves::Yes},
      {"ZTroop2SelectCard", [] { ZTroop2SelectCard::getInstance().hide(); },
       [] { ZTroop2SelectCard::getInstance().moveOut(); }, [] { ZTroop2SelectCard::getInstance().moveIn(); },
       Moves::Yes},
      {"ZBattlePreview2View", [] { ZBattlePreview2View::getInstance().hide(); },
       [] { ZBattlePreview2View::getInstance().moveOut(); }, [] { ZBattlePreview2View::getInstance().moveIn(); },
       Moves::Yes},
      {"ZBattle2Result", [] { ZBattle2Result::getInstance().hide(); },
       [] { ZBattle2Result::getInstance().moveOut(); }, [] { ZBattle2Result::getInstance().moveIn(); }, Moves::Yes},
      {"ZAlert", [] { ZAlert::getInstance().hide(); }, [] { ZAlert::getInstance().moveOut(); },
       [] { ZAlert::getInstance().moveIn(); }, Moves::Yes},
      {"ZAddFriend2View", [] { ZAddFriend2View::getInstance().hide(); },
       [] { ZAddFriend2View::getInstance().moveOut(); }, [] { ZAddFriend2View::getInstance().moveIn(); },
       Moves::Yes},
      {"ZItemUseAndBuy", [] { ZItemUseAndBuy::getInstance().hide(); },
       [] { ZItemUseAndBuy::getInstance().moveOut(); }, [] { ZItemUseAndBuy::getInstance().moveIn(); }, Moves::Yes},
      {"ZuserUpLevelView", [] { ZuserUpLevelView::getInstance().hide(); },
       [] { ZuserUpLevelView::getInstance().moveOut(); }, [] { ZuserUpLevelView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZmsgResponseView", [] { ZmsgResponseView::getInstance().hide(); },
       [] { ZmsgResponseView::getInstance().moveOut(); }, [] { ZmsgResponseView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZfriendComView", [] { ZfriendComView::getInstance().hide(); },
       [] { ZfriendComView::getInstance().moveOut(); }, [] { ZfriendComView::getInstance().moveIn(); }, Moves::Yes},
      {"ZfriendTroopView", [] { ZfriendTroopView::getInstance().hide(); },
       [] { ZfriendTroopView::getInstance().moveOut(); }, [] { ZfriendTroopView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZannouncementView", [] { ZannouncementView::getInstance().hide(); },
       [] { ZannouncementView::getInstance().moveOut(); }, [] { ZannouncementView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZaltheticView", [] { ZaltheticView::getInstance().hide(); }, [] { ZaltheticView::getInstance().moveOut(); },
       [] { ZaltheticView::getInstance().moveIn(); }, Moves::Yes},
      {"ZaltheticCountView", [] { ZaltheticCountView::getInstance().hide(); },
       [] { ZaltheticCountView::getInstance().moveOut(); }, [] { ZaltheticCountView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZaltheticDialogView", [] { ZaltheticDialogView::getInstance().hide(); },
       [] { ZaltheticDialogView::getInstance().moveOut(); }, [] { ZaltheticDialogView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZloginRewardView", [] { ZloginRewardView::getInstance().hide(); },
       [] { ZloginRewardView::getInstance().moveOut(); }, [] { ZloginRewardView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZrankView", [] { ZrankView::getInstance().hide(); }, [] { ZrankView::getInstance().moveOut(); },
       [] { ZrankView::getInstance().moveIn(); }, Moves::Yes},
      {"ZresSkillView", [] { ZresSkillView::getInstance().hide(); }, [] { ZresSkillView::getInstance().moveOut(); },
       [] { ZresSkillView::getInstance().moveIn(); }, Moves::Yes},
      {"ZactivitySelView", [] { ZactivitySelView::getInstance().hide(); },
       [] { ZactivitySelView::getInstance().moveOut(); }, [] { ZactivitySelView::getInstance().moveIn(); },
       Moves::Yes},
      {"ZJoinLogin", [] { ZJoinLogin::getInstance().hide(); }, nullptr, nullptr, Moves::No},
      {"noticeBar", [] { ZMainUi2View::getInstance().hideNoticeBar(); }, nullptr, nullptr, Moves::WithFrame},
      {"userInfo", [] { ZMainUi2View::getInstance().hideUserInfo(); }, nullptr, nullptr, Moves::WithFrame},
      // Last of the moved screens: after the popups above, before the frame's own step.
      {"ZActivityView", [] { ZActivityView::getInstance().hide(); }, [] { ZActivityView::getInstance().moveOut(); },
       [] { ZActivityView::getInstance().moveIn(); }, Moves::Yes},
      {"ZNickSet", [] { ZNickSet::getInstance().hide(); }, nullptr, nullptr, Moves::No},
      {"ZloginHeroSelView", [] { ZloginHeroSelView::getInstance().hide(); }, nullptr, nullptr, Moves::No},
  };
  return list;
}

ZMainUi2View::ZMainUi2View() : _view(ZArtwork::build(SYMBOL)), _mainUibg(ZArtwork::build(BG_SYMBOL)) {
  auto& root = *_view;
  auto button = [&](const char* name) {
    auto& b = rt::child<rt::Container>(root, name);
    return std::static_pointer_cast<rt::Container>(b.parent()->childPtr(&b));
  };
  moduleMenu.view = button("moduleMenu");
  moduleMenu.btnHome = button("btnHome");
  moduleMenu.btnQuest = button("btnQuest");
  moduleMenu.btnBook = button("btnBook");
  moduleMenu.btnReaveItem = button("btnReaveItem");
  moduleMenu.btnMall = button("btnMall");
  moduleMenu.btnTroop = button("btnTroop");
  for (const auto& b : moduleMenu.buttons()) rt::child<rt::DisplayObject>(*b, "bg");
  _userInfo = &rt::child<rt::Container>(root, "userInfo");
  _userInfoFg = &rt::child<rt::DisplayObject>(root, "userInfoFg");
  _noticeBar = &rt::child<rt::Container>(root, "noticeBar");
  _noticeBarFg = &rt::child<rt::DisplayObject>(root, "noticeBarFg");
  _noticeText = &rt::child<rt::TextField>(*_noticeBar, "noticeText");
  _mainUiBorder = &rt::child<rt::DisplayObject>(root, "mainUiBorder");
  _nickname = &rt::child<rt::TextField>(*_userInfo, "nickname");
  _money = &rt::child<rt::TextField>(*_userInfo, "money");
  _cash = &rt::child<rt::TextField>(*_userInfo, "cash");
  _lv = &rt::child<rt::TextField>(*_userInfo, "lv");
  auto& lvBg = rt::child<rt::DisplayObject>(*_userInfo, "lvBg");
  auto& strengthImg = rt::child<rt::DisplayObject>(*_userInfo, "userInfoStrengthImg");
  auto& energyImg = rt::child<rt::DisplayObject>(*_userInfo, "userInfoEnerghImg");

  hidAllMainBtnBg();
  _view->setVisible(false);

  // The backdrop goes above the frame now; every screen shown later adds itself and then the frame above it,
  // so the backdrop ends up below them all.
  const auto& stage = Zconfig::gameStage();
  stage->addChild(_view);
  stage->addChild(_mainUibg);
  _mainUibg->setHeight(Zconfig::height);

  auto& ctl = ZMainUi2Controller::getInstance();
  auto onDown = [&](const std::shared_ptr<rt::Container>& b, void (ZMainUi2Controller::*handler)(rt::Event*)) {
    _connections += b->on(rt::ev::MouseDown, [&ctl, handler](rt::Event& e) { (ctl.*handler)(&e); });
  };
  onDown(moduleMenu.btnHome, &ZMainUi2Controller::clkHomeBtn);
  onDown(moduleMenu.btnQuest, &ZMainUi2Controller::clkQuestBtn);
  onDown(moduleMenu.btnBook, &ZMainUi2Controller::clkReaveMaterial);
  onDown(moduleMenu.btnReaveItem, &ZMainUi2Controller::clkReaveItem);
  onDown(moduleMenu.btnMall, &ZMainUi2Controller::clkMall);
  onDown(moduleMenu.btnTroop, &ZMainUi2Controller::clkTroop);
  _connections += _userInfo->on(rt::ev::MouseDown, [&ctl](rt::Event& e) { ctl.clkUserInfo(&e); });

  // The bars. Painting the exp bar is the first use of the information panel, which asks for the energy.
  const ZlocTable me = ZconfigLocation::ME();
  _expBar = makeBar("ZUserXp");
  Zcommon::setCompLoaction(*_expBar, "expBar", me);
  repaintExp();
  _userInfo->addChild(_expBar);
  _userInfo->addChild(_userInfo->childPtr(&lvBg));
  _userInfo->addChild(_userInfo->childPtr(_lv));

  _epBar = makeBar("ZUserEp");
  Zcommon::setCompLoaction(*_epBar, "epBar", me);
  setEpVal(ZmeModel::getInstance().physicalExp());
  _spBar = makeBar("ZUserSp");
  Zcommon::setCompLoaction(*_spBar, "spBar", me);
  setSpVal(ZmeModel::getInstance().energyExp());
  _userInfo->addChild(_spBar);
  _userInfo->addChild(_epBar);
  _userInfo->addChild(_userInfo->childPtr(&strengthImg));
  _userInfo->addChild(_userInfo->childPtr(&energyImg));

  // The marquee moves a clip over the notice, laid out once per notice, instead of moving the text.
  _noticeText->setScrollRect(rt::Rect{0, 0, _noticeText->boxWidth(), _noticeText->boxHeight()});
  _connections += rt::scheduler().onEnterFrame([this] { _noticeMarquee(); });
}

double ZMainUi2View::ModuleMenu::height() const { return view ? view->height() : 0; }

std::vector<std::shared_ptr<rt::Container>> ZMainUi2View::ModuleMenu::buttons() const {
  return {btnHome, btnQuest, btnBook, btnReaveItem, btnMall, btnTroop};
}

void ZMainUi2View::show() {
  hideAll();
  _mainUibg->setVisible(true);
  _view->setVisible(true);
}

void ZMainUi2View::hideGame() {
  _view->setVisible(false);
  hideAll();
  _mainUibg->setVisible(false);
}

void ZMainUi2View::hideAll() {
  _hideAll();
  ZChat2Model::getInstance().exitChat();
}

void ZMainUi2View::hideAllNotSentExitChat() { _hideAll(); }

void ZMainUi2View::_hideAll() {
  for (const auto& entry : frameScreenList()) entry.hide();
}

void ZMainUi2View::moveOut() {
  for (const auto& entry : frameScreenList())
    if (entry.moveOut) entry.moveOut();
  _noticeBarMoveOut();
  _userInfoMoveOut();
}

void ZMainUi2View::moveIn() {
  for (const auto& entry : frameScreenList())
    if (entry.moveIn) entry.moveIn();
  _noticeBarMoveIn();
  _userInfoMoveIn();
}

// The notice bar's x tells whether the frame is out: the frame's own parts move together with it.
void ZMainUi2View::_noticeBarMoveOut() {
  if (_noticeBar->x() >= OFFSET) return;
  _noticeBarX = _noticeBar->x();
  rt::DisplayObject* parts[] = {_noticeBar, _mainUiBorder, moduleMenu.view.get(), _mainUibg.get(), _userInfo,
                                _userInfoFg, _view.get(), ZinitLoading::getInstance().gameBgBm.get()};
  for (auto* part : parts)
    if (part) part->setX(part->x() + OFFSET);
}

void ZMainUi2View::_noticeBarMoveIn() {
  if (_noticeBar->x() < OFFSET) return;
  _noticeBar->setX(_noticeBarX);
  rt::DisplayObject* parts[] = {_mainUiBorder, moduleMenu.view.get(), _mainUibg.get(), _userInfo, _userInfoFg,
                                _view.get(), ZinitLoading::getInstance().gameBgBm.get()};
  for (auto* part : parts)
    if (part) part->setX(part->x() - OFFSET);
}

// The info bar has its own test as well: after the frame's own step it is already out (or back), so this step
// then changes nothing, and the info bar can never be shifted twice.
void ZMainUi2View::_userInfoMoveOut() {
  if (_userInfo->x() >= OFFSET) return;
  _userInfoX = _userInfo->x();
  _userInfo->setX(_userInfo->x() + OFFSET);
}

void ZMainUi2View::_userInfoMoveIn() {
  if (_userInfo->x() < OFFSET) return;
  _userInfo->setX(_userInfoX);
}

void ZMainUi2View::showNoticeBar() {
  _noticeBar->setVisible(true);
  _noticeBarFg->setVisible(true);
}

void ZMainUi2View::hideNoticeBar() {
  _noticeBar->setVisible(false);
  _noticeBarFg->setVisible(false);
}

void ZMainUi2View::showUserInfo() {
  _userInfo->setVisible(true);
  _userInfoFg->setVisible(true);
  auto& me = ZmeModel::getInstance();
  me.setMoney(me.money());
  me.setCash(me.cash());
  me.setUserLevel(me.userLevel());
}

void ZMainUi2View::hideUserInfo() {
  _userInfo->setVisible(false);
  _userInfoFg->setVisible(false);
}

void ZMainUi2View::updateNotice(const std::vector<std::string>& fields) {
  _noticeText->setHtmlText(fields.size() > 1 ? fields[1] : std::string());
  _noticeText->setWidth(NOTICE_CHAR_WIDTH * double(utf8Length(_noticeText->htmlText())));
}

void ZMainUi2View::_noticeMarquee() {
  rt::Rect clip = _noticeText->scrollRect().value_or(rt::Rect{});
  clip.x += NOTICE_STEP;
  if (clip.x > _noticeText->boxWidth()) clip.x = -clip.width;
  _noticeText->setScrollRect(clip);
}

void ZMainUi2View::setNick(const std::string& text) { _nickname->setText(text); }
void ZMainUi2View::setMoney(int32_t n) { _money->setText(std::to_string(n)); }
void ZMainUi2View::setCash(int32_t n) { _cash->setText(std::to_string(n)); }
void ZMainUi2View::setLv(uint32_t n) { _lv->setText(std::to_string(n)); }

void ZMainUi2View::repaintExp() {
  const auto& me = ZmeModel::getInstance();
  _expBar->setProgress(share(me.lvExp(), me.lvMaxExp));
  _expBar->setString(fraction(me.lvExp(), me.lvMaxExp));
  ZUserInfo2View::getInstance().setExp();
}

void ZMainUi2View::setSpVal(int32_t n) {
  const uint32_t max = ZmeModel::getInstance().energyMaxExp;
  _spBar->setProgress(share(n, max));
  _spBar->setString(fraction(n, max));
}

void ZMainUi2View::setEpVal(int32_t n) {
  const uint32_t max = ZmeModel::getInstance().physicalMaxExp;
  _epBar->setProgress(share(n, max));
  _epBar->setString(fraction(n, max));
}

void ZMainUi2View::hidAllMainBtnBg() {
  for (const auto& b : moduleMenu.buttons()) rt::child<rt::DisplayObject>(*b, "bg").setAlpha(0);
}

void ZMainUi2View::showCurrModule() {
  auto& ctl = ZMainUi2Controller::getInstance();
  const int module = ZMainUi2Model::getInstance().currModule;
  const auto& m = Zconfig::moduleList;
  if (module == m.home) ctl.clkHomeBtn();
  else if (module == m.quest) ctl.clkQuestBtn();
  else if (module == m.reaveMaterial) ctl.clkReaveMaterial();
  else if (module == m.reaveItem) ctl.clkReaveItem();
  else if (module == m.troop) ctl.clkTroop();
  else if (module == m.mall) ctl.clkMall();
}
