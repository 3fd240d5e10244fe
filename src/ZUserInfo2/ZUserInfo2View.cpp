/*
 * Builds the two-tab information panel and keeps its texts in step with the models. Account values
 * arrive through ZmeModel's change events, fight statistics through ZbattleInfoModel's Change
 * event, and the troop summary, horse rates and recovery moments through direct calls from
 * outside. Both tabs exist from the constructor on; _show only switches their visibility and
 * restacks the panel around the main frame. The front layer with the OK button is detached from
 * the panel, so showing, hiding and moving must treat both parts together.
 */
#include "ZUserInfo2/ZUserInfo2View.h"

#include <cmath>

#include "ZMainUi2/ZMainUi2View.h"
#include "ZUserInfo2/ZUserInfo2Controller.h"
#include "ZUserInfo2/ZbattleInfoModel.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZUserInfo2View& ZUserInfo2View::getInstance() {
  return rt::World::single<ZUserInfo2View>([] { return new ZUserInfo2View(); });
}

ZUserInfo2View::ZUserInfo2View() : _view(ZArtwork::build(SYMBOL)) {
  auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the panel on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  _frontUi->removeFromParent();
  // The button hangs below the detached front layer, so it is looked up there and not from the
  // root. The raw pointers kept here and below point into the trees that _frontUi and _view hold.
  _btnOk = &rt::child<rt::DisplayObject>(*_frontUi, "btnOk");
  auto& top = rt::child<rt::Container>(root, "topPanel");
  _btnBasic = &rt::child<rt::Clip>(top, "btnBasic");
  _btnStat = &rt::child<rt::Clip>(top, "btnStat");
  _statUi = &rt::child<rt::Container>(root, "statUi");

  basicUi.view = rt::childPtr<rt::Container>(root, "basicUi");
  auto& basic = *basicUi.view;
  // Pairs a member of basicUi with its name in the artwork. The field is a reference, so the
  // assignment in the loop fills basicUi itself even though the table is const.
  struct Binding {
    std::shared_ptr<rt::TextField>& field;
    const char* name;
  };
  const Binding fields[] = {{basicUi.nick, "nick"},
                            {basicUi.lv, "lv"},
                            {basicUi.exp, "exp"},
                            {basicUi.cash, "cash"},
                            {basicUi.money, "money"},
                            {basicUi.energy, "energy"},
                            {basicUi.nextEnergyBack, "nextEnergyBack"},
                            {basicUi.allEnergyBack, "allEnergyBack"},
                            {basicUi.nextPhysicalBack, "nextPhysicalBack"},
                            {basicUi.allPhysicalBack, "allPhysicalBack"}};
  for (const auto& b : fields) {
    b.field = rt::childPtr<rt::TextField>(basic, b.name);
    // Values only: a press on them reaches what lies below, the panel's drag among it.
    b.field->mouseEnabled = false;
  }
  // These two stay out of the table because its loop switches the mouse off, which they do not
  // get. The noWarCd assignment replaces the placeholder field that BasicUi starts with.
  basicUi.physical = rt::childPtr<rt::TextField>(basic, "physical");
  basicUi.noWarCd = rt::childPtr<rt::TextField>(basic, "noWarCd");

  _view->setVisible(false);
  _frontUi->setVisible(false);

  auto& ctl = ZUserInfo2Controller::getInstance();
  // The buttons act on the press and not on a finished click. The controller is a single shared
  // object, so capturing it by reference is enough.
  _connections += _btnBasic->on(rt::ev::MouseDown, [&ctl](rt::Event&) { ctl.clkBasicBtn(); });
  _connections += _btnStat->on(rt::ev::MouseDown, [&ctl](rt::Event&) { ctl.clkStatBtn(); });
  // _repaintStat reads _statContent, which is made further down, so no Change event may be raised
  // before this constructor has got that far.
  _connections += ZbattleInfoModel::getInstance().on(rt::ev::Change, [this](rt::Event&) { _repaintStat(); });

  // The basic tab follows the account model; a panel built after the login shows the nickname.
  auto& account = ZmeModel::getInstance();
  // Only the nickname is copied at once; the other account values are written when their change
  // event comes.
  if (!account.nick.empty()) setNick(account.nick);
  _connections +=
      account.on(ZmeModel::LEVEL_CHANGE, [this](rt::Event&) { setLv(ZmeModel::getInstance().userLevel()); });
  // These handlers read the value from the model when the event comes, so the text shows the
  // model's state at that moment.
  _connections += account.on(ZmeModel::EXP_CHANGE, [this](rt::Event&) { setExp(); });
  _connections += account.on(ZmeModel::CASH_CHANGE, [this](rt::Event&) { setCash(ZmeModel::getInstance().cash()); });
  _connections += account.on(ZmeModel::MONEY_CHANGE, [this](rt::Event&) { setMoney(ZmeModel::getInstance().money()); });
  _connections +=
      account.on(ZmeModel::ENERGY_CHANGE, [this](rt::Event&) { setEnergyVal(ZmeModel::getInstance().energyExp()); });
  _connections += account.on(ZmeModel::PHYSICAL_CHANGE,
                             [this](rt::Event&) { setPhysicalVal(ZmeModel::getInstance().physicalExp()); });
  _connections += account.on(ZmeModel::NICK_CHANGE, [this](rt::Event& e) {
    // The new nickname is taken from the event itself, unlike the other values. An event of
    // another type is ignored.
    if (auto* changed = dynamic_cast<ZmeModel::TextEvent*>(&e)) setNick(changed->text);
  });

  // The first energy value and energy times of the run come from this answer; the strength ones wait for the
  // server's first strength push.
  Zsock::getSock().send(ZsrvCode::USER_ENE_UPD);

  _connections += _btnOk->on(rt::ev::MouseDown, [&ctl](rt::Event&) { ctl.clkOkBtn(); });

  const ZlocTable loc = ZconfigLocation::ZUserInfo2View();
  // The statistics content is an artwork of its own, not a part of the panel's, because the pane
  // needs it as the source it drags. statField searches this content.
  _statContent = ZArtwork::build(STAT_SYMBOL);
  _statPane = std::make_shared<ZslipPane>();
  _statPane->name = "statPane";
  (void)Zcommon::setSlip(*_statPane, Zconfig::SCROLL_TYPE.ver, loc.number("scrollX"), loc.number("scrollY"),
                         STAT_PANE_WIDTH, loc.number("scrollHeight"));
  _statUi->addChild(_statPane);
  _statPane->setSource(_statContent);

  // Until the first updates arrive every value counts as full.
  _nextEnergyCd = ZuserInfoCountDown::create(0, basicUi.nextEnergyBack.get());
  _allEnergyCd = ZuserInfoCountDown::create(0, basicUi.allEnergyBack.get());
  _nextPhysicalCd = ZuserInfoCountDown::create(0, basicUi.nextPhysicalBack.get());
  _allPhysicalCd = ZuserInfoCountDown::create(0, basicUi.allPhysicalBack.get());
}

// The name is looked up on each call, so the names used below must match those in the STAT_SYMBOL
// artwork.
rt::TextField& ZUserInfo2View::statField(const std::string& name) const {
  return rt::child<rt::TextField>(*_statContent, name);
}

void ZUserInfo2View::showBasic() { _show(Tab::Basic); }

void ZUserInfo2View::showStat() { _show(Tab::Stat); }

// hideAll also hides the notice bar and the info bar of the frame; the panel leaves them so.
void ZUserInfo2View::_show(Tab tab) {
  auto& frame = ZMainUi2View::getInstance();
  // Everything is hidden first and the panel made visible afterwards; the other way round, hideAll
  // could undo part of the opening.
  frame.hideAll();
  const auto& stage = Zconfig::gameStage();
  // The order of adding is the order of drawing: the panel lowest, the main frame over it, the
  // front layer on top. A tab change in an open panel runs through the same steps and gives the
  // same stacking.
  stage->addChild(_view);
  stage->addChild(frame.view());
  stage->addChild(_frontUi);
  _view->setVisible(true);
  _frontUi->setVisible(true);
  // For Tab::Stat, basic is false: btnBasic goes to frame 2, btnStat to frame 1, basicUi
  // disappears and statUi shows. Exactly one tab is visible after each call.
  const bool basic = tab == Tab::Basic;
  _btnBasic->gotoAndStop(basic ? TAB_SELECTED : TAB_OTHER);
  _btnStat->gotoAndStop(basic ? TAB_OTHER : TAB_SELECTED);
  basicUi.view->setVisible(basic);
  _statUi->setVisible(!basic);
}

// Both parts stay on the stage, merely invisible. What hideAll hid on opening is not restored
// here; clkOkBtn does that through showCurrModule.
void ZUserInfo2View::hide() {
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

// The front layer is not a child of the panel, so it would stay on the stage unless named here.
// moveIn names the same parts, so both come back together.
void ZUserInfo2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZUserInfo2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

void ZUserInfo2View::setExp() {
  const ZmeModel& me = ZmeModel::getInstance();
  // Reads as "120/500" for 120 exp gained within a level that needs 500.
  basicUi.exp->setText(std::to_string(me.lvExp()) + "/" + std::to_string(me.lvMaxExp));
}

// The troop texts come ready-made from the caller and go to the statistics tab. _repaintStat does
// not write these three fields, so a statistics change leaves them alone.
void ZUserInfo2View::setHeroNum(const std::string& text) { statField("troopHeroNum").setText(text); }
void ZUserInfo2View::setAp(const std::string& text) { statField("troopAtk").setText(text); }
void ZUserInfo2View::setDp(const std::string& text) { statField("troopDef").setText(text); }
void ZUserInfo2View::setNick(const std::string& nick) { basicUi.nick->setText(nick); }
void ZUserInfo2View::setLv(uint32_t level) { basicUi.lv->setText(std::to_string(level)); }
void ZUserInfo2View::setCash(int32_t cash) { basicUi.cash->setText(std::to_string(cash)); }
void ZUserInfo2View::setMoney(int32_t money) { basicUi.money->setText(std::to_string(money)); }

void ZUserInfo2View::setEnergyVal(int32_t energy) {
  // The maximum is read from the model at the time of writing, so a changed maximum shows only
  // with the next call. The same holds for the strength.
  basicUi.energy->setText(std::to_string(energy) + "/" + std::to_string(ZmeModel::getInstance().energyMaxExp));
}

void ZUserInfo2View::setPhysicalVal(int32_t strength) {
  basicUi.physical->setText(std::to_string(strength) + "/" + std::to_string(ZmeModel::getInstance().physicalMaxExp));
}

// The four rate fields have two sources, these setters and _repaintStat; the last write stays
// visible.
void ZUserInfo2View::setXpRate(const std::string& text) { statField("expGetExp").setText(text); }
void ZUserInfo2View::setMoneyRate(const std::string& text) { statField("expGetMoney").setText(text); }
void ZUserInfo2View::setEnergyRate(const std::string& text) { statField("energyRecoverSpd").setText(text); }
void ZUserInfo2View::setPhysicalRate(const std::string& text) { statField("physicalRecoverSpd").setText(text); }

void ZUserInfo2View::updateEnergy(uint32_t nextExpire, uint32_t allExpire) {
  // The countdowns made in the constructor are given new end moments instead of being replaced, so
  // they stay bound to their text fields.
  _nextEnergyCd->updateZcountDown(nextExpire);
  _allEnergyCd->updateZcountDown(allExpire);
}

void ZUserInfo2View::updateStrength(uint32_t nextExpire, uint32_t allExpire) {
  _nextPhysicalCd->updateZcountDown(nextExpire);
  _allPhysicalCd->updateZcountDown(allExpire);
}

// Rewrites every field fed by ZbattleInfoModel, whichever value changed. Counts and sums are
// turned into text here, while the rates come from the model already formatted.
void ZUserInfo2View::_repaintStat() {
  const ZbattleInfoModel& m = ZbattleInfoModel::getInstance();
  statField("atkCount").setText(std::to_string(m.getAtkCount()));
  statField("atkWinCount").setText(std::to_string(m.getAtkWinCount()));
  statField("atkWinRate").setText(m.getAtkWinRateStr());
  statField("reaveMaterialMoneyTotal").setText(std::to_string(m.getReaveMaterialMoneyTotal()));
  statField("reaveMaterialCount").setText(std::to_string(m.getReaveMaterialCount()));
  statField("beAtkCount").setText(std::to_string(m.getBeAtkCount()));
  statField("defSucCount").setText(std::to_string(m.getDefSucCount()));
  statField("defSucRate").setText(m.getDefSucRateStr());
  statField("defSucGetMoney").setText(std::to_string(m.getDefSucGetMoney()));
  // From here on the fields are the ones that the horse data also writes, so a Change event
  // replaces those texts with the model's own.
  statField("expGetExp").setText(m.getExpGetExpStr());
  statField("expGetMoney").setText(m.getExpGetMoneyStr());
  statField("energyRecoverSpd").setText(m.getEnergyRecoverSpdStr());
  statField("physicalRecoverSpd").setText(m.getPhysicalRecoverSpdStr());
}
