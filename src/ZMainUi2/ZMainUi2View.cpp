/*
 * Builds the frame from artwork, hidden at first, and then keeps its texts and bars in step with
 * the account model through event subscriptions. Taps on the menu and the info bar run the
 * function pointers of moduleActions, so modules open without this code naming their screens.
 * Hiding and shifting walk frameScreenList; when shifting, the frame's own parts follow after the
 * screens. The notice scrolls from a callback run on each display frame, independent of the
 * account events.
 */
#include "ZMainUi2/ZMainUi2View.h"

#include <cmath>

#include "ZChat2/ZChat2Model.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "ZinitLoading.h"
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

// Serves as both the distance of a shift and the test for being shifted, so a tested part needs a
// layout x from 0 to below OFFSET. A bar at 20 goes to 20 + OFFSET, where a second moveOut returns
// early; back at 20, a second moveIn does the same.
constexpr double OFFSET = Zconfig::moveOutOffsetX;

// The number of characters of a UTF-8 text (continuation bytes are not counted).
std::size_t utf8Length(const std::string& text) {
  std::size_t n = 0;
  // Continuation bytes have the top bits 10. In "aé", the bytes 61 C3 A9, the first two count and
  // A9 does not, giving 2.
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
  // The symbol is a prefix: "ZUserXp" builds ZUserXpProgressFront and ZUserXpProgressBg, and the
  // bar is named ZUserXpBar.
  auto bar =
      std::make_shared<ZProgressBar>(ZArtwork::build(symbol + "ProgressFront"), ZArtwork::build(symbol + "ProgressBg"));
  bar->name = symbol + "Bar";
  bar->mouseChildren = false;
  return bar;
}

}  // namespace

ZMainUi2View& ZMainUi2View::getInstance() {
  return rt::World::single<ZMainUi2View>([] { return new ZMainUi2View(); });
}

ZMainUi2View::ZMainUi2View() : _view(ZArtwork::build(SYMBOL)), _mainUibg(ZArtwork::build(BG_SYMBOL)) {
  auto& root = *_view;
  auto button = [&](const char* name) {
    // The lookup gives a plain reference, so the parent is asked for the shared pointer that owns
    // the button. The static cast is sound because the lookup already delivered a Container.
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
  // These pointers do not own their targets; the display tree under _view does, so a part must
  // stay in that tree for as long as this object uses it.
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

  // Needs all six button pointers of moduleMenu filled in, since it dereferences each of them.
  hidAllMainBtnBg();
  _view->setVisible(false);

  // The backdrop goes above the frame now; every screen shown later adds itself and then the frame above it,
  // so the backdrop ends up below them all.
  const auto& stage = Zconfig::gameStage();
  stage->addChild(_view);
  stage->addChild(_mainUibg);
  _mainUibg->setHeight(Zconfig::height);

  const ModuleActions& open = moduleActions();
  auto onDown = [&](rt::DisplayObject& b, void (*action)()) {
    // The function pointer is captured by value because the handler outlives this constructor's
    // locals.
    _connections += b.on(rt::ev::MouseDown, [action](rt::Event&) { action(); });
  };
  onDown(*moduleMenu.btnHome, open.home);
  onDown(*moduleMenu.btnQuest, open.quest);
  onDown(*moduleMenu.btnBook, open.book);
  onDown(*moduleMenu.btnReaveItem, open.reaveItem);
  onDown(*moduleMenu.btnMall, open.mall);
  onDown(*moduleMenu.btnTroop, open.troop);
  onDown(*_userInfo, open.userInfo);

  // The bars. Painting the exp bar is the first use of the information panel, which asks for the energy.
  const ZlocTable me = ZconfigLocation::ME();
  _expBar = makeBar("ZUserXp");
  Zcommon::setCompLoaction(*_expBar, "expBar", me);
  // Writes to _expBar, so the bar has to exist by now. The same holds for setEpVal and setSpVal
  // below.
  repaintExp();
  _userInfo->addChild(_expBar);
  // Adding a child again raises it to the top, which puts the level's background and then its text
  // back above the new exp bar. The strength and energy images are raised over their bars in the
  // same way.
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

  // The account's values follow the account model; a frame built after the login shows the nickname.
  auto& account = ZmeModel::getInstance();
  if (!account.nick.empty()) setNick(account.nick);
  // Subscribed only after the three bars are made, because these handlers dereference them. Level,
  // gold and silver get no first value here; showUserInfo brings them in.
  _connections +=
      account.on(ZmeModel::LEVEL_CHANGE, [this](rt::Event&) { setLv(ZmeModel::getInstance().userLevel()); });
  _connections += account.on(ZmeModel::EXP_CHANGE, [this](rt::Event&) { repaintExp(); });
  _connections += account.on(ZmeModel::CASH_CHANGE, [this](rt::Event&) { setCash(ZmeModel::getInstance().cash()); });
  _connections += account.on(ZmeModel::MONEY_CHANGE, [this](rt::Event&) { setMoney(ZmeModel::getInstance().money()); });
  _connections +=
      account.on(ZmeModel::ENERGY_CHANGE, [this](rt::Event&) { setSpVal(ZmeModel::getInstance().energyExp()); });
  _connections +=
      account.on(ZmeModel::PHYSICAL_CHANGE, [this](rt::Event&) { setEpVal(ZmeModel::getInstance().physicalExp()); });
  _connections += account.on(ZmeModel::NICK_CHANGE, [this](rt::Event& e) {
    // The name comes from the event itself; an event of another type leaves the shown nickname
    // alone.
    if (auto* changed = dynamic_cast<ZmeModel::TextEvent*>(&e)) setNick(changed->text);
  });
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
  // The hide pointer is called without a test, so every entry must supply one, unlike moveOut and
  // moveIn, which may be null.
  for (const auto& entry : frameScreenList()) entry.hide();
}

void ZMainUi2View::moveOut() {
  // Screens go first and the frame's parts last. The notice bar's step must run before the info
  // bar's, as it shifts the info bar too.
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
  // The frame itself is in this list along with parts that lie inside it, so both shifts add up
  // for those parts. The list in _noticeBarMoveIn must name the same objects, or one of them would
  // stay displaced. Null entries are skipped.
  rt::DisplayObject* parts[] = {
      _noticeBar, _mainUiBorder, moduleMenu.view.get(), _mainUibg.get(),
      _userInfo,  _userInfoFg,   _view.get(),           ZinitLoading::getInstance().gameBgBm.get()};
  for (auto* part : parts)
    if (part) part->setX(part->x() + OFFSET);
}

void ZMainUi2View::_noticeBarMoveIn() {
  if (_noticeBar->x() < OFFSET) return;
  // The notice bar returns to its saved x, while the other parts have OFFSET subtracted, so
  // anything that moved them in between is kept.
  _noticeBar->setX(_noticeBarX);
  rt::DisplayObject* parts[] = {_mainUiBorder,
                                moduleMenu.view.get(),
                                _mainUibg.get(),
                                _userInfo,
                                _userInfoFg,
                                _view.get(),
                                ZinitLoading::getInstance().gameBgBm.get()};
  for (auto* part : parts)
    if (part) part->setX(part->x() - OFFSET);
}

// The info bar has its own test as well: after the frame's own step it is already out (or back), so this step
// then changes nothing, and the info bar can never be shifted twice.
void ZMainUi2View::_userInfoMoveOut() {
  // An info bar laid out at x 10 arrives here at 10 + OFFSET after the frame's step, so this
  // returns and _userInfoX is not written.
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
  // Each value is written back unchanged so that the account's change events reach setMoney,
  // setCash and setLv. This relies on the setters announcing a value even when it is the same.
  me.setMoney(me.money());
  me.setCash(me.cash());
  me.setUserLevel(me.userLevel());
}

void ZMainUi2View::hideUserInfo() {
  _userInfo->setVisible(false);
  _userInfoFg->setVisible(false);
}

void ZMainUi2View::updateNotice(const std::vector<std::string>& fields) {
  // Field 0 is skipped. With fewer than two fields the notice becomes empty and its width 0.
  _noticeText->setHtmlText(fields.size() > 1 ? fields[1] : std::string());
  // The text has to be set first, since the width is counted from it, markup included: 50
  // characters give 400. The clip is left alone, so a new notice carries on from the current
  // scroll position.
  _noticeText->setWidth(NOTICE_CHAR_WIDTH * double(utf8Length(_noticeText->htmlText())));
}

void ZMainUi2View::_noticeMarquee() {
  rt::Rect clip = _noticeText->scrollRect().value_or(rt::Rect{});
  clip.x += NOTICE_STEP;
  // The clip keeps its own width when a notice changes the field's. With a field of 400 and a clip
  // of 300, x climbs by 3 to 399, and the next step, 402, restarts it at -300, where the window is
  // still empty and the text then enters from the right.
  if (clip.x > _noticeText->boxWidth()) clip.x = -clip.width;
  _noticeText->setScrollRect(clip);
}

void ZMainUi2View::setNick(const std::string& text) { _nickname->setText(text); }
void ZMainUi2View::setMoney(int32_t n) { _money->setText(std::to_string(n)); }
void ZMainUi2View::setCash(int32_t n) { _cash->setText(std::to_string(n)); }
void ZMainUi2View::setLv(uint32_t n) { _lv->setText(std::to_string(n)); }

void ZMainUi2View::repaintExp() {
  const auto& me = ZmeModel::getInstance();
  // Experience and need are both read now, so a changed need shows at the next repaint. The bar
  // must exist before this is called.
  _expBar->setProgress(share(me.lvExp(), me.lvMaxExp));
  _expBar->setString(fraction(me.lvExp(), me.lvMaxExp));
  ZUserInfo2View::getInstance().setExp();
}

void ZMainUi2View::setSpVal(int32_t n) {
  const uint32_t max = ZmeModel::getInstance().energyMaxExp;
  // With n 30 and a maximum of 120 the bar stands at 0.25 and reads "30/120". Nothing is clamped
  // here: 150 would pass 1.25. A maximum of 0 gives an empty bar, still captioned "30/0".
  _spBar->setProgress(share(n, max));
  _spBar->setString(fraction(n, max));
}

void ZMainUi2View::setEpVal(int32_t n) {
  const uint32_t max = ZmeModel::getInstance().physicalMaxExp;
  _epBar->setProgress(share(n, max));
  _epBar->setString(fraction(n, max));
}

void ZMainUi2View::hidAllMainBtnBg() {
  // Only the alpha changes, so a handler can light a highlight again by setting its alpha to 1.
  for (const auto& b : moduleMenu.buttons()) rt::child<rt::DisplayObject>(*b, "bg").setAlpha(0);
}

void ZMainUi2View::showCurrModule() {
  const ModuleActions& open = moduleActions();
  const int module = ZMainUi2Model::getInstance().currModule;
  const auto& m = Zconfig::moduleList;
  // The module called reaveMaterial is opened by the book action. A value that matches no entry
  // opens nothing and leaves the screen as it is.
  if (module == m.home) open.home();
  else if (module == m.quest) open.quest();
  else if (module == m.reaveMaterial) open.book();
  else if (module == m.reaveItem) open.reaveItem();
  else if (module == m.troop) open.troop();
  else if (module == m.mall) open.mall();
}
