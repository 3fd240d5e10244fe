// The tables that tie the features together: the dispatcher's routes (which feature handles each server
// message), the frame's module menu and the home screen's buttons (what each of them opens) and the frame's
// screen list (every screen the frame hides and moves, in order).
//
// This is the one file that knows every feature. The dispatcher and the frame only walk the tables, so a
// feature's model never needs the screens, and a new screen or message is wired in by one entry here: a
// route in its group of ZsockBusiness::makeTable, an entry at its place in ZMainUi2View::frameScreenList.
// The screens of the start-up (the loading bar, then the login screen) are tied to the start-up loader here
// too, at the end of the file.

#include "ZMainUi2/ZMainUi2Controller.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "sockBusiness/ZsockBusiness.h"

#include "ZActivity/ZActivityController.h"
#include "ZActivity/ZActivityModel.h"
#include "ZActivity/ZActivityView.h"
#include "ZAlert/ZAlert.h"
#include "ZBattle2/ZBattle2Result.h"
#include "ZBattle2/ZBattle2View.h"
#include "ZBattlePreview2/ZBattlePreview2View.h"
#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZCardList2/ZCardList2Model.h"
#include "ZCardList2/ZCardList2View.h"
#include "ZCardSelect2/ZCardSelect2Controller.h"
#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "ZChat2/ZChat2Controller.h"
#include "ZChat2/ZChat2View.h"
#include "ZEvent/ZEvent.h"
#include "ZFriend2/ZAddFriend2Controller.h"
#include "ZFriend2/ZAddFriend2View.h"
#include "ZFriend2/ZFriend2Controller.h"
#include "ZFriend2/ZFriend2View.h"
#include "ZFriend2/ZfriendComView.h"
#include "ZFriend2/ZfriendModel.h"
#include "ZHappyDraw/ZHappyDrawController.h"
#include "ZHome2/ZHome2Controller.h"
#include "ZHome2/ZHome2View.h"
#include "ZJoin91.h"
#include "ZJoinUc.h"
#include "ZJoinXiaomi.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMall2/ZMall2Controller.h"
#include "ZMall2/ZMall2View.h"
#include "ZMsg2/ZMsg2Controller.h"
#include "ZMsg2/ZMsg2Model.h"
#include "ZMsg2/ZMsg2View.h"
#include "ZMsg2/ZmsgResponseView.h"
#include "ZNickSet/ZNickSet.h"
#include "ZQuest2/ZQuest2Controller.h"
#include "ZQuest2/ZQuest2Model.h"
#include "ZQuest2/ZQuest2View.h"
#include "ZReaveItem2/ZReaveItem2Controller.h"
#include "ZReaveItem2/ZReaveItem2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"
#include "ZReaveMaterial2/ZReaveMaterial2View.h"
#include "ZSettings2/ZSettings2Controller.h"
#include "ZSettings2/ZSettings2View.h"
#include "ZTroop2/ZTroop2Controller.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZTroop2/ZTroopMatch2.h"
#include "ZUserInfo2/ZUserInfo2Controller.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "ZUserInfo2/ZbattleInfoModel.h"
#include "ZactivitySel/ZactivitySelView.h"
#include "Zalthetic/ZaltheticModel.h"
#include "Zalthetic/ZaltheticView.h"
#include "ZaltheticCount/ZaltheticCountModel.h"
#include "ZaltheticCount/ZaltheticCountView.h"
#include "ZaltheticDialog/ZaltheticDialogModel.h"
#include "ZaltheticDialog/ZaltheticDialogView.h"
#include "Zannouncement/ZannouncementView.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "Zfilter2/ZfilterView.h"
#include "ZfriendTroop/ZfriendTroopModel.h"
#include "ZfriendTroop/ZfriendTroopView.h"
#include "Zgate2/ZgateController.h"
#include "Zgate2/ZgateView.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "ZgateReward/ZgateRewardView.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "Zgood/ZgoodCardUiView.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemModel.h"
#include "Zitem2/ZitemOne.h"
#include "ZloginHeroSel/ZloginHeroSelView.h"
#include "ZloginReward/ZloginRewardModel.h"
#include "ZloginReward/ZloginRewardView.h"
#include "ZmodelManager/ZmodelManager.h"
#include "Zrank/ZrankModel.h"
#include "Zrank/ZrankView.h"
#include "ZresSkill/ZresSkillView.h"
#include "Ztrain2/ZtrainController.h"
#include "Ztrain2/ZtrainView.h"
#include "ZtrainSel2/ZtrainSelController.h"
#include "ZtrainSel2/ZtrainSelView.h"
#include "ZtrainSuccess/ZtrainSuccessController.h"
#include "ZtrainSuccess/ZtrainSuccessModel.h"
#include "ZtrainSuccess/ZtrainSuccessView.h"
#include "ZuserUpLevel/ZuserUpLevelView.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "data/ZserverPrototype.h"
#include "loading/Zloading.h"
#include "loading/ZloadingView.h"
#include "me/ZmeController.h"
#include "me/ZmeModel.h"
#include "user/ZLogin.h"

namespace {

using Fields = ZsockBusiness::Fields;
using Handler = ZsockBusiness::Handler;

// The stars from which a card bought in the mall is shown in the card popup rather than announced by a toast.
constexpr int MALL_POPUP_MIN_STARS = 3;

bool platformIs(const zcfg::PlatformRow& row) { return Zconfig::platformId == row.id; }

// Presses a module menu button by code: the shared pointer-down event runs what a tap of the player runs.
void press(const std::shared_ptr<rt::Container>& button) {
  // The button may be null when the message that presses it arrives. The press is then dropped and
  // the handler returns normally.
  if (!button) return;
  // Hold the button while its handlers run: one of them may take it off the menu.
  auto hold = button;
  // The mouse-down event alone stands for the tap. A listener bound to another event of the button
  // does not run from here.
  hold->dispatchEvent(ZEvent::getInstance().getMouseEventDown());
}

// A won item card (6011 to 6013): shown in the card popup, except that in the mall a card of few stars is
// only announced. A message that carries no card shows nothing, whatever the pool answers for it.
void showGainedItemCard(const Fields& fields) {
  // The pool call comes before the checks below because the message has to reach the pool even
  // when nothing can be shown for it. The key it returns is the link to the card: the display part
  // looks the card up by that key instead of reading the fields a second time.
  const int key = ZitemModel::getInstance().addItemPool(fields);
  // Fewer than two entries means that there is no field 1. Without this return, a card already
  // stored under the returned key could be presented as if it had just been won.
  if (fields.size() < 2) return;
  const std::shared_ptr<ZitemOne> card = ZitemModel::getInstance().getItemOne(key);
  // The pool may hold no card under the key, and both branches below need one.
  if (!card) return;
  // The module is read when the message arrives, so what counts is where the player is at that
  // moment, not where the card was asked for.
  const bool inMall = ZMainUi2Model::getInstance().currModule == Zconfig::moduleList.mall;
  // With the limit at 3, a card of 2 stars in the mall gives the toast and one of 3 stars opens
  // the popup. Outside the mall the stars are not asked for, so a card of 1 star opens the popup
  // too.
  if (inMall && card->getStarLv() < MALL_POPUP_MIN_STARS) {
    ZTips::getInstance().showCustomMsg(ZconfigLang::format(ZconfigLang::MALL_ADD_ITEM_CARD, card->getName()));
  } else {
    // The mode differs from the CARD_LIST_ITEM_SHOW that ZcardShowMan uses for a card built from a
    // prototype row, because this card comes out of the player's own pool.
    ZcardView2::getInstance().showCard(card, Zconfig::CARD_MY_CARD_SHOW);
  }
}

// A handler that gets the fields.
template <class F>
Handler onFields(std::string name, F f) {
  // The callable is captured by value, so the handler stays usable after makeTable has returned.
  // The code is dropped here: use this form where the codes of a route need no telling apart, and
  // withCode where they do. The name is stored beside the callable as a label and plays no part in
  // the call.
  return {std::move(name), [f](unsigned, const Fields& fields) { f(fields); }};
}

// A handler that gets nothing.
template <class F>
Handler plain(std::string name, F f) {
  // For steps that need no data, either because the arrival of the message says enough or because
  // an earlier handler of the same route has already taken the fields.
  return {std::move(name), [f](unsigned, const Fields&) { f(); }};
}

// A handler that gets the code, then the fields.
template <class F>
Handler withCode(std::string name, F f) {
  // Serves the routes where one method takes several messages and has to know which of them came:
  // the card lists, the gold and silver draws and the refusals of those draws.
  return {std::move(name), [f](unsigned code, const Fields& fields) { f(code, fields); }};
}

// A named event of the mall, dispatched on its controller (the mall's hub).
void mallEvent(const char* type) {
  // The mall's steps in the screen list go through here, so their effect depends on who listens on
  // the controller at that moment. The type has to be a name that the mall's screens listen for;
  // with another name the event is dispatched, but none of them reacts.
  ZMall2Controller::getInstance().dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(type));
}

using Moves = ZMainUi2View::Moves;

}  // namespace

// ---- The dispatcher's routes ------------------------------------------------------------------------------

ZsockBusiness::Table ZsockBusiness::makeTable() {
  using C = ZsrvCode;
  // The code below fills this local table and returns it. The handlers look their singletons up
  // when a message runs them, not while the table is being built, so makeTable itself constructs
  // no screen and no model. Keep getInstance calls inside the lambdas: one made out here would
  // move the construction of that feature to the moment the table is made.
  Table t;

  // This slot and the QUEST_LUCKY_DRAW route further down run the same method, so a change to
  // handleQuest has to suit both the error message and the normal answer.
  t.questError = onFields("ZQuest2Controller::handleQuest",
                          [](const Fields& f) { ZQuest2Controller::getInstance().handleQuest(f); });
  // This slot and strengthOut drive one shared dialog. render sets the title and the offered good
  // and has to come before show, because the dialog may still hold what its previous use put
  // there.
  t.energyOut = plain("ZItemUseAndBuy::render(ITEM_USE_AND_BUY_TITLE_NO_ENERGY, BIG_ENERGY_DAN), show", [] {
    ZItemUseAndBuy::getInstance().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, Zconfig::BIG_ENERGY_DAN);
    ZItemUseAndBuy::getInstance().show();
  });
  // The same dialog with the title and the good for strength. If both messages arrive in a row,
  // the later render decides what the dialog offers.
  t.strengthOut = plain("ZItemUseAndBuy::render(ITEM_USE_AND_BUY_TITLE_NO_STRENGTH, BIG_STRENGTH_DAN), show", [] {
    ZItemUseAndBuy::getInstance().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_STRENGTH, Zconfig::BIG_STRENGTH_DAN);
    ZItemUseAndBuy::getInstance().show();
  });
  // The message's fields are not passed on: the dialog model makes up its text without them.
  t.challengesOut = plain("ZaltheticDialogModel::initChallengeNotEnoughMsg",
                          [] { ZaltheticDialogModel::getInstance().initChallengeNotEnoughMsg(); });
  // The text to show is field 0 here. The routes below that read a field themselves, for the troop
  // unlock condition and the last clicked material, take field 1 instead, so the two layouts must
  // not be mixed up.
  t.errorTip = onFields("ZTips::showErr", [](const Fields& f) { ZTips::getInstance().showErr(zfield::textAt(f, 0)); });

  auto& r = t.routes;
  // Gives each listed code its own copy of the handler list: two codes with one handler make two
  // entries of one handler. The entry is assigned, not extended, so naming a code again in a later
  // call would replace its first handlers without notice. Steps that belong to one code therefore
  // go into one list, in the order in which they depend on each other.
  auto route = [&r](std::initializer_list<unsigned> codes, std::vector<Handler> handlers) {
    for (unsigned code : codes) r[code] = handlers;
  };

  // Account and session.
  route({C::USER_LOGIN},
        {plain("ZJoin91::ndToolBar (nd platform)",
               [] {
                 // The platform is tested when the login message is handled, not when the table is
                 // built, so the table has the same shape on every platform and this step simply
                 // does nothing on the others.
                 if (platformIs(ZconfigGame::platform.nd)) ZJoin91::getInstance().ndToolBar();
               }),
         onFields("ZmeModel::handleLoginResult", [](const Fields& f) { ZmeModel::getInstance().handleLoginResult(f); }),
         plain("Zcommon::setSimBtnEnable(ZLogin::btnFirstPlay)", [] {
           // The button is a pointer that may be null, in which case there is nothing to enable.
           // This step stands after handleLoginResult, so the button becomes usable again once the
           // login answer has been taken in.
           if (const auto& button = ZLogin::getInstance().btnFirstPlay) Zcommon::setSimBtnEnable(*button);
         })});
  // The fields are dropped; the arrival of this code is all that the controller is told.
  route({C::REPEAT_LOGIN},
        {plain("ZmeController::loginAtOtherClient", [] { ZmeController::getInstance().loginAtOtherClient(); })});
  route({C::USER_UP}, {onFields("ZmeController::handleUserUp",
                                [](const Fields& f) { ZmeController::getInstance().handleUserUp(f); })});
  route({C::CREATE_USER}, {onFields("ZmeController::handleCreateAccount",
                                    [](const Fields& f) { ZmeController::getInstance().handleCreateAccount(f); })});
  route({C::BIND_USER}, {onFields("ZmeController::handleBindUser",
                                  [](const Fields& f) { ZmeController::getInstance().handleBindUser(f); })});
  route({C::UPD_MONEY_AND_CASH}, {onFields("ZmeController::handleMoneyAndRmbChange", [](const Fields& f) {
          ZmeController::getInstance().handleMoneyAndRmbChange(f);
        })});
  route({C::INPUT_NICKNAME},
        {onFields("ZNickSet::handleSetNick", [](const Fields& f) { ZNickSet::getInstance().handleSetNick(f); })});
  route({C::ADJUST_TIME_EXPIRE}, {onFields("Ztime::setTimeGap", [](const Fields& f) { Ztime::setTimeGap(f); })});
  // The message itself opens the screen: show takes the fields directly, without a model step
  // before it.
  route({C::LOGIN_SEL_HERO},
        {onFields("ZloginHeroSelView::show", [](const Fields& f) { ZloginHeroSelView::getInstance().show(f); })});
  // Nothing is read from the message, whose arrival is the order to clear. Which models take part
  // is decided in ZmodelManager, not here.
  route({C::CLEAR_MODEL_DATA},
        {plain("ZmodelManager::clearModelData", [] { ZmodelManager::getInstance().clearModelData(); })});
  // The home and troop screens follow the troop's seats from their construction on, so they are made before the
  // seats arrive.
  route({C::ZTROOP_HERO_DATA}, {plain("ZHome2View, ZTroop2View::getInstance",
                                      [] {
                                        (void)ZHome2View::getInstance();
                                        (void)ZTroop2View::getInstance();
                                      }),
                                onFields("ZmeModel::handleHeroCastInfo",
                                         [](const Fields& f) { ZmeModel::getInstance().handleHeroCastInfo(f); })});
  // Routes are grouped by the feature that takes the message, not by the prefix of the code. A
  // MALL_ code goes to ZmeController here, and another one goes to the typed dialog further down.
  route({C::MALL_UPD_NO_WAR_CD}, {onFields("ZmeController::handleNoWarCdUpd",
                                           [](const Fields& f) { ZmeController::getInstance().handleNoWarCdUpd(f); })});
  route({C::SET_LOGIN_DATA}, {onFields("ZSettings2Controller::handLoginSet",
                                       [](const Fields& f) { ZSettings2Controller::getInstance().handLoginSet(f); })});

  // Main interface.
  route({C::USER_ENE_UPD}, {onFields("ZUserInfo2Controller::handUpdateEnergy", [](const Fields& f) {
          ZUserInfo2Controller::getInstance().handUpdateEnergy(f);
        })});
  route({C::USER_PHY_UPD}, {onFields("ZUserInfo2Controller::handUpdateStrength", [](const Fields& f) {
          ZUserInfo2Controller::getInstance().handUpdateStrength(f);
        })});
  route({C::TROOP_HORSE_INC}, {onFields("ZUserInfo2Controller::handleHorseData", [](const Fields& f) {
          ZUserInfo2Controller::getInstance().handleHorseData(f);
        })});
  route({C::USER_BATTLE_INFO}, {onFields("ZbattleInfoModel::initZbattleInfoModel", [](const Fields& f) {
          ZbattleInfoModel::getInstance().initZbattleInfoModel(f);
        })});
  route({C::NOTICE_SHOW},
        {onFields("ZMainUi2View::updateNotice", [](const Fields& f) { ZMainUi2View::getInstance().updateNotice(f); })});
  // The home button is pressed first and the announcement shown after it. ZannouncementView is
  // itself an entry of frameScreenList, so a hide of the whole list that ran after its show would
  // take it down again.
  route({C::ZTROOP_CLICK_FIRST}, {plain("ZMainUi2View::moduleMenu.btnHome (pressed)",
                                        [] { press(ZMainUi2View::getInstance().moduleMenu.btnHome); }),
                                  plain("ZannouncementView::show", [] { ZannouncementView::getInstance().show(); })});

  // Quests, gates, troop, guide and the typed dialog.
  route({C::QUEST_LUCKY_DRAW}, {onFields("ZQuest2Controller::handleQuest",
                                         [](const Fields& f) { ZQuest2Controller::getInstance().handleQuest(f); })});
  // Draw answers and questError meet in handleQuest. A new chapter and the plain quest list, in
  // contrast, go straight to the quest model in the two routes below.
  route({C::QUEST_NEW_CHAP}, {onFields("ZQuest2Model::handleNewChap",
                                       [](const Fields& f) { ZQuest2Model::getInstance().handleNewChap(f); })});
  // The same model call opens the difficulty route below. Here it stands alone, so this route does
  // not itself rebuild the view's list or reset its scroll position.
  route({C::QUEST_LIST}, {onFields("ZQuest2Model::initMissionInfo",
                                   [](const Fields& f) { ZQuest2Model::getInstance().initMissionInfo(f); })});
  // The order follows the data. The model takes the quests of the new difficulty, the view then
  // builds its list for TASK_QUEST_TYPE, and the scroll position is reset for the list just built.
  // With the first two swapped, the list would be built while the model still held the old quests.
  route({C::TASK_CHANGE_DIFFICULTY},
        {onFields("ZQuest2Model::initMissionInfo",
                  [](const Fields& f) { ZQuest2Model::getInstance().initMissionInfo(f); }),
         plain("ZQuest2View::initQuestList(TASK_QUEST_TYPE, 0)",
               [] { ZQuest2View::getInstance().initQuestList(Zconfig::TASK_QUEST_TYPE, 0); }),
         plain("ZQuest2View::resetScroll", [] { ZQuest2View::getInstance().resetScroll(); })});
  // The guide's model is set up before the control starts step 1, so that the step does not run on
  // a model left from before. The message's fields are not used: the guide starts from the same
  // step whatever they hold.
  route({C::USER_NEED_BEGINNER_GUILD}, {plain("ZbeginnerGuildModel::initZbeginnerGuildModel",
                                              [] { ZbeginnerGuildModel::getInstance().initZbeginnerGuildModel(); }),
                                        plain("ZbeginnerGuildControl::doBenginnerGuild(1)",
                                              [] { ZbeginnerGuildControl::getInstance().doBenginnerGuild(1); })});
  // This code and the next work as switches. Their fields are ignored, and the arrival alone turns
  // on the guide for plundering items or for plundering materials.
  route({C::BEGINNER_REAVE_ITEM_GUILD}, {plain("ZbeginnerGuildModel::enableReaveItemGuide",
                                               [] { ZbeginnerGuildModel::getInstance().enableReaveItemGuide(); })});
  route({C::BEGINNER_REAVE_MATERIAL_GUILD}, {plain("ZbeginnerGuildModel::enableReaveMaterialGuide", [] {
          ZbeginnerGuildModel::getInstance().enableReaveMaterialGuide();
        })});
  route({C::TROOP_TOTAL_AP_AND_DP}, {onFields("ZTroop2Controller::handleSetApAndDp", [](const Fields& f) {
          ZTroop2Controller::getInstance().handleSetApAndDp(f);
        })});
  // Writes the model's field directly and keeps the condition as text, without parsing it. No
  // method of the model or the view is called, so a screen sees the new condition when it next
  // reads the field, and a later message replaces the earlier value.
  route({C::TROOP_UN_LOCK_TROOP_CONDITION}, {onFields("ZTroop2Model::unlockTroopCondition = d1", [](const Fields& f) {
          ZTroop2Model::getInstance().unlockTroopCondition = zfield::textAt(f, 1);
        })});
  // The playback listens to the fight's teams from its construction on, so it is made before the troops arrive.
  route({C::REAVE_ITEM_TROOP}, {plain("ZBattle2View::getInstance", [] { (void)ZBattle2View::getInstance(); }),
                                onFields("ZTroopMatch2::handleTroopVs",
                                         [](const Fields& f) { ZTroopMatch2::getInstance().handleTroopVs(f); })});
  // Gate messages have two receivers. The tasks go straight into Zgate2TaskModel, while the gates,
  // new chapters, entering and rewards in the routes below pass through ZgateController.
  route({C::GATE_LOGIN_GATE_TASK_MSG}, {onFields("Zgate2TaskModel::initGate2TaskOnePool", [](const Fields& f) {
          Zgate2TaskModel::getInstance().initGate2TaskOnePool(f);
        })});
  route({C::GATE_LOGIN_GATE_MSG},
        {onFields("ZgateController::initGate", [](const Fields& f) { ZgateController::getInstance().initGate(f); })});
  route({C::GATE_OPEN_NEW_MSG}, {onFields("ZgateController::handOpenNewChapter", [](const Fields& f) {
          ZgateController::getInstance().handOpenNewChapter(f);
        })});
  route({C::GATE_ENTER}, {onFields("ZgateController::handEnterGateTask",
                                   [](const Fields& f) { ZgateController::getInstance().handEnterGateTask(f); })});
  route({C::GATE_REWARD}, {onFields("ZgateController::handGetGateReward",
                                    [](const Fields& f) { ZgateController::getInstance().handGetGateReward(f); })});
  // A lost gate task answers its draw: it is no longer waited for, then the dialog offers the retry.
  route({C::GATE_FAIL}, {onFields("ZQuest2Controller::handGateFail",
                                  [](const Fields& f) { ZQuest2Controller::getInstance().handGateFail(f); }),
                         onFields("ZaltheticDialogModel::handGateFailMsg",
                                  [](const Fields& f) { ZaltheticDialogModel::getInstance().handGateFailMsg(f); })});
  // ZaltheticDialogModel serves several features: a lack of challenges, a lost gate, this
  // question, arena challenges and rewards, and the first order's reward. Each message has its own
  // method there, so a change to the state they share in that model has to be checked against all
  // of these routes.
  route({C::GATE_ENTER_ASK}, {onFields("ZaltheticDialogModel::handGateAsk",
                                       [](const Fields& f) { ZaltheticDialogModel::getInstance().handGateAsk(f); })});
  route({C::FRIEND_TROOP_MSG}, {onFields("ZfriendTroopModel::initZfriendTroopModel", [](const Fields& f) {
          ZfriendTroopModel::getInstance().initZfriendTroopModel(f);
        })});
  route({C::ALTHETIC_ATTACK}, {onFields("ZaltheticDialogModel::handChallengeArr", [](const Fields& f) {
          ZaltheticDialogModel::getInstance().handChallengeArr(f);
        })});
  route({C::ALTHETIC_GET_REWARD}, {onFields("ZaltheticDialogModel::handGetRewardMsg", [](const Fields& f) {
          ZaltheticDialogModel::getInstance().handGetRewardMsg(f);
        })});
  route({C::MALL_FIRST_ORDER_REWARD_MSG}, {onFields("ZaltheticDialogModel::handGetFirstRewardMsg", [](const Fields& f) {
          ZaltheticDialogModel::getInstance().handGetFirstRewardMsg(f);
        })});

  // Plunder, book mixing, arena and rankings.
  using ListKind = ZReaveItem2Controller::ListKind;
  // A list and a search result are handled alike, with the method's default kind. The code is not
  // passed on, so handleList cannot tell the two apart.
  route({C::REAVE_ITEM_LIST, C::REAVE_ITEM_SEARCH}, {onFields("ZReaveItem2Controller::handleList", [](const Fields& f) {
          ZReaveItem2Controller::getInstance().handleList(f);
        })});
  // The same method as for the ordinary list, but the kind is given explicitly. Since the code
  // does not reach the method, this argument is what marks the entries as nemeses; without it they
  // would be taken for an ordinary list.
  route({C::REAVE_ITEM_ENEMY_LIST}, {onFields("ZReaveItem2Controller::handleList(nemeses)", [](const Fields& f) {
          ZReaveItem2Controller::getInstance().handleList(f, ListKind::Nemeses);
        })});
  route({C::REAVE_ITEM_PK}, {onFields("ZReaveItem2Controller::handlePkRes",
                                      [](const Fields& f) { ZReaveItem2Controller::getInstance().handlePkRes(f); })});
  route({C::ITEM_MIX}, {onFields("ZReaveItem2Controller::handleItemMix",
                                 [](const Fields& f) { ZReaveItem2Controller::getInstance().handleItemMix(f); })});
  // The list is handed over first and the plunder button pressed after it, so the press finds the
  // controller already holding the opponent to strike back at. The press goes through the menu and
  // therefore runs the button's own handlers, as when the player changes to that module by hand.
  route({C::REAVE_BEAT_BACK}, {onFields("ZReaveItem2Controller::handleList",
                                        [](const Fields& f) { ZReaveItem2Controller::getInstance().handleList(f); }),
                               plain("ZMainUi2View::moduleMenu.btnReaveItem (pressed)",
                                     [] { press(ZMainUi2View::getInstance().moduleMenu.btnReaveItem); })});
  route({C::REAVE_MATERIAL_LIST}, {onFields("ZReaveMaterial2Controller::handleList", [](const Fields& f) {
          ZReaveMaterial2Controller::getInstance().handleList(f);
        })});
  route({C::REAVE_MATERIAL_PK}, {onFields("ZReaveMaterial2Controller::handlePkRes", [](const Fields& f) {
          ZReaveMaterial2Controller::getInstance().handlePkRes(f);
        })});
  // The counterpart for materials also hands its list over first, but then calls the view's show
  // itself instead of pressing a menu button. What the menu's handlers do on a change of module is
  // therefore not triggered from here.
  route({C::REAVE_MATERIAL_BEAT_BACK},
        {onFields("ZReaveMaterial2Controller::handleList",
                  [](const Fields& f) { ZReaveMaterial2Controller::getInstance().handleList(f); }),
         plain("ZReaveMaterial2View::show", [] { ZReaveMaterial2View::getInstance().show(); })});
  // Stores field 1 as an int in ZItemMix and calls nothing, so the id takes effect when ZItemMix
  // next uses it. A later message overwrites it.
  route({C::REAVE_MATERIAL_ITEM_PROTOTYPE}, {onFields("ZItemMix::lastClkMaterialId = d1", [](const Fields& f) {
          ZItemMix::getInstance().lastClkMaterialId = zfield::numberAt<int>(f, 1);
        })});
  // Five codes, one for each kind of item, share this handler. The code is dropped, so
  // handlePkGetBook has to work from the fields alone; if it ever needs the kind, the route has to
  // change to withCode.
  route({C::ITEM_ADD_WEAPON, C::ITEM_ADD_ARMOR, C::ITEM_ADD_HORSE, C::ITEM_ADD_BOOK, C::ITEM_ADD_MATERIAL},
        {onFields("ZReaveMaterial2Controller::handlePkGetBook",
                  [](const Fields& f) { ZReaveMaterial2Controller::getInstance().handlePkGetBook(f); })});
  route(
      {C::REAVE_MATERIAL_BOOK_INFO},
      {onFields("ZItemMix::handleAllBookInfo", [](const Fields& f) { ZItemMix::getInstance().handleAllBookInfo(f); })});
  route({C::ITEM_GET},
        {onFields("ZItemMix::handleItemGet", [](const Fields& f) { ZItemMix::getInstance().handleItemGet(f); })});
  // The player's own arena data and the opponents' arrive as separate messages and fill separate
  // parts of one model. Nothing here orders the two, so neither method should count on the other
  // having run.
  route({C::ALTHETIC_ENTER_ALTHETIC},
        {onFields("ZaltheticModel::initSelf", [](const Fields& f) { ZaltheticModel::getInstance().initSelf(f); })});
  route({C::ALTHETIC_ENEMY_DATA},
        {onFields("ZaltheticModel::initEnemy", [](const Fields& f) { ZaltheticModel::getInstance().initEnemy(f); })});
  route({C::ALTHETIC_COUNT_RECORD}, {onFields("ZaltheticCountModel::initZaltheticModel", [](const Fields& f) {
          ZaltheticCountModel::getInstance().initZaltheticModel(f);
        })});
  route({C::RANK_ENTER},
        {onFields("ZrankModel::initRankModel", [](const Fields& f) { ZrankModel::getInstance().initRankModel(f); })});

  // Item and hero cards, training and the card album.
  route({C::ITEM_INC_AP_WEAPON, C::ITEM_INC_DEFEND_WEAPON, C::ITEM_INC_HORSE},
        {onFields("ZitemModel::addItemPool", [](const Fields& f) { (void)ZitemModel::getInstance().addItemPool(f); })});
  // This deleteHero belongs to ZitemModel and receives an item message. The hero pool in
  // ZheroCardModel2 is not touched.
  route({C::ITEM_DELETE_SKY_BOOK_FRA},
        {onFields("ZitemModel::deleteHero", [](const Fields& f) { ZitemModel::getInstance().deleteHero(f); })});
  // As in the route for weapons and horses, the returned key is not needed and is discarded. The
  // second step redraws ZItemMix and has to follow the pool call, or it would draw the mixing
  // screen without the piece that has just arrived.
  route({C::ITEM_INC_SKY_BOOK_FRA, C::ITEM_INC_SKY_BOOK},
        {onFields("ZitemModel::addItemPool", [](const Fields& f) { (void)ZitemModel::getInstance().addItemPool(f); }),
         plain("ZItemMix::rerender", [] { ZItemMix::getInstance().rerender(); })});
  // These three also put the item into the pool, through showGainedItemCard, and then tell the
  // player about it. The three codes without DIALOG in their names add to the pool silently, so
  // moving a code between the two routes changes what the player sees but not what the pool is
  // given.
  route({C::ITEM_INC_AP_WEWPON_DIALOG, C::ITEM_INC_DEFEND_WEAPON_DIALOG, C::ITEM_INC_HORSE_DIALOG},
        {onFields("ZitemModel::addItemPool, then ZcardView2::showCard(CARD_MY_CARD_SHOW) or ZTips::showCustomMsg",
                  showGainedItemCard)});
  route({C::ZHERO_INIT_LIST}, {onFields("ZheroCardModel2::initHeroPool",
                                        [](const Fields& f) { ZheroCardModel2::getInstance().initHeroPool(f); })});
  // Hero and item offers share one method and the code is not handed on, so handSelHeroOfter
  // receives both in the same form.
  route({C::TRAIN_SELECT_HERO_OFFER, C::TRAIN_SELECT_ITEM_OFFETER},
        {onFields("ZtrainController::handSelHeroOfter",
                  [](const Fields& f) { ZtrainController::getInstance().handSelHeroOfter(f); })});
  route({C::TRAIN_HERO}, {onFields("ZtrainSelController::handTrainHeroSuccess", [](const Fields& f) {
          ZtrainSelController::getInstance().handTrainHeroSuccess(f);
        })});
  route({C::TRAIN_ENTER_TURN}, {onFields("ZtrainController::handEnterTurnData", [](const Fields& f) {
          ZtrainController::getInstance().handEnterTurnData(f);
        })});
  route({C::TRAIN_TURN}, {onFields("ZtrainController::handTurnSuccess",
                                   [](const Fields& f) { ZtrainController::getInstance().handTurnSuccess(f); })});
  route({C::TRAIN_ITEM}, {onFields("ZtrainSelController::handTrainItemSuccess", [](const Fields& f) {
          ZtrainSelController::getInstance().handTrainItemSuccess(f);
        })});
  // The two level-up messages take different ways in: a hero's goes through the controller's
  // handShow, an item's goes directly to the model. A step added to the controller therefore does
  // not reach items.
  route({C::TRAIN_HERO_UP_LEVEL}, {onFields("ZtrainSuccessController::handShow", [](const Fields& f) {
          ZtrainSuccessController::getInstance().handShow(f);
        })});
  route({C::TRAIN_ITEM_UP_LEVEL}, {onFields("ZtrainSuccessModel::initTrainItemModel", [](const Fields& f) {
          ZtrainSuccessModel::getInstance().initTrainItemModel(f);
        })});
  // Eight lists share one model method, which takes the code as its first argument because that is
  // what says which list the fields belong to. A ninth list needs its code added here and a case
  // for it in initCardListModel.
  route({C::CARD_LIST_LIAN_MEM, C::CARD_LIST_WANG_LING, C::CARD_LIST_AP_WEAPON, C::CARD_LIST_DEFEND_WEAPON,
         C::CARD_LIST_HORSE, C::CARD_LIST_SKY_BOOK, C::CARD_LIST_TURN, C::CARD_LIST_KING},
        {withCode("ZCardList2Model::initCardListModel(code, fields)",
                  [](unsigned code, const Fields& f) { ZCardList2Model::getInstance().initCardListModel(code, f); })});

  // Social, shop and events.
  route({C::ZHERO_ADD_ONE}, {onFields("ZMall2Controller::addNewHero",
                                      [](const Fields& f) { ZMall2Controller::getInstance().addNewHero(f); })});
  // The answer to a request for the counts and a later update of them are handled alike, so
  // handleMallGoodNum must cope with being run repeatedly for the same good.
  route({C::MALL_GET_GOOD_NUM, C::MALL_UPD_GOOD_NUM},
        {onFields("ZMall2Controller::handleMallGoodNum",
                  [](const Fields& f) { ZMall2Controller::getInstance().handleMallGoodNum(f); })});
  route({C::MALL_USE_GOOD}, {onFields("ZMall2Controller::handleGoodUse",
                                      [](const Fields& f) { ZMall2Controller::getInstance().handleGoodUse(f); })});
  route({C::MALL_ORDER_CREATE}, {onFields("ZMall2Controller::handleOrderCreation", [](const Fields& f) {
          ZMall2Controller::getInstance().handleOrderCreation(f);
        })});
  route({C::MALL_ADD_CASH}, {onFields("ZMall2Controller::handleAddCash",
                                      [](const Fields& f) { ZMall2Controller::getInstance().handleAddCash(f); })});
  route({C::FRIEND_LOGIN_MSG}, {onFields("ZfriendModel::initZfriendModel",
                                         [](const Fields& f) { ZfriendModel::getInstance().initZfriendModel(f); })});
  // The friends are taken in first and the refresh button is enabled last, so the player cannot
  // ask for another list while this one is still being processed.
  route({C::FRIEND_GET_FRIEND_LIST},
        {onFields("ZAddFriend2Controller::handAddFriendList",
                  [](const Fields& f) { ZAddFriend2Controller::getInstance().handAddFriendList(f); }),
         plain("ZAddFriend2View::enableRefresh", [] { ZAddFriend2View::getInstance().enableRefresh(); })});
  // A search result fills the same list through the same method but leaves the refresh button
  // alone, because that button waits for the answer to its own request, not for a search.
  route({C::FRIEND_SEARCH_FRIEND}, {onFields("ZAddFriend2Controller::handAddFriendList", [](const Fields& f) {
          ZAddFriend2Controller::getInstance().handAddFriendList(f);
        })});
  // The refresh button waits for the answer of its list; a failed one arms it again as well.
  t.errorRoutes[C::FRIEND_GET_FRIEND_LIST] = {
      plain("ZAddFriend2View::enableRefresh", [] { ZAddFriend2View::getInstance().enableRefresh(); })};
  route({C::MSG_LOGIN_ALL_MSG},
        {onFields("ZMsg2Model::initZMsg2Model", [](const Fields& f) { ZMsg2Model::getInstance().initZMsg2Model(f); })});
  route({C::MSG_NEW_MSG_NUM}, {onFields("ZMsg2Controller::handChangeNewMsgNum", [](const Fields& f) {
          ZMsg2Controller::getInstance().handChangeNewMsgNum(f);
        })});
  route({C::CHAT_ENTER_CHAT}, {onFields("ZChat2Controller::handEnterChat",
                                        [](const Fields& f) { ZChat2Controller::getInstance().handEnterChat(f); })});
  route({C::CHAT_SEND_CHAT_MSG}, {onFields("ZChat2Controller::handAddChatMsg", [](const Fields& f) {
          ZChat2Controller::getInstance().handAddChatMsg(f);
        })});
  // Two messages feed the login reward model: this one sets it up, and the next reports an opened
  // reward through openLoginReward.
  route({C::LOGIN_REWARD_MSG}, {onFields("ZloginRewardModel::initZloginRewardModel", [](const Fields& f) {
          ZloginRewardModel::getInstance().initZloginRewardModel(f);
        })});
  route({C::LOGIN_REWARD_OPEN}, {onFields("ZloginRewardModel::openLoginReward", [](const Fields& f) {
          ZloginRewardModel::getInstance().openLoginReward(f);
        })});
  // The view is touched before the model is filled, so that on the first message it already exists
  // when the activities arrive. On later messages the call just finds the existing view. The
  // result is discarded, since the construction is what matters.
  route({C::ACTIVITY_LOGIN_MSG}, {plain("ZActivityView::getInstance", [] { (void)ZActivityView::getInstance(); }),
                                  onFields("ZActivityModel::initZcardlistActivityModel", [](const Fields& f) {
                                    ZActivityModel::getInstance().initZcardlistActivityModel(f);
                                  })});
  route({C::ACTIVITY_SWITCH}, {onFields("ZActivityModel::deleteOfferObj",
                                        [](const Fields& f) { ZActivityModel::getInstance().deleteOfferObj(f); })});
  route({C::ACTIVITY_DRAW},
        {onFields("ZActivityController::draw", [](const Fields& f) { ZActivityController::getInstance().draw(f); })});
  // Gold and silver share the method, and the code passed along tells it which of the two boards
  // the data is for.
  route({C::ZHAPPY_DRAW_GOLD_GET_DATA, C::ZHAPPY_DRAW_SILVER_GET_DATA},
        {withCode("ZHappyDrawController::handleLoginDrawData(code, fields)", [](unsigned code, const Fields& f) {
          ZHappyDrawController::getInstance().handleLoginDrawData(code, f);
        })});
  // The result of a draw is told apart by its code in the same way. The refusal of either draw is
  // not handled here but in errorRoutes below.
  route({C::ZHAPPY_DRAW_GOLD, C::ZHAPPY_DRAW_SILVER},
        {withCode("ZHappyDrawController::handleDrawResult(code, fields)", [](unsigned code, const Fields& f) {
          ZHappyDrawController::getInstance().handleDrawResult(code, f);
        })});
  // A refused draw lets the board's covers take a tap again.
  for (unsigned code : {C::ZHAPPY_DRAW_GOLD, C::ZHAPPY_DRAW_SILVER}) {
    // The lambda uses the code passed in at dispatch and not the loop variable, so both entries
    // hold an identical callable and nothing of the loop is captured. The fields of the refusal
    // are dropped: the controller learns just which of the two draws was turned down.
    t.errorRoutes[code] = {withCode("ZHappyDrawController::handleDrawRefused(code)", [](unsigned c, const Fields&) {
      ZHappyDrawController::getInstance().handleDrawRefused(c);
    })};
  }
  // Three codes have an entry in errorRoutes as well as in routes: the friend list and the two
  // draws. What they have in common is a control that waits for its answer, so a new request that
  // locks a control until it is answered needs an entry in both tables.
  return t;
}

// ---- The frame's module menu ------------------------------------------------------------------------------

const ZMainUi2View::ModuleActions& ZMainUi2View::moduleActions() {
  // Built on the first call and kept for the rest of the program, which is why a reference can be
  // returned. The lambdas store no controller; they look it up at the click. Every entry goes
  // through ZMainUi2Controller, so steps common to changing modules belong there and not in this
  // table.
  static const ModuleActions actions = {
      .home = [] { ZMainUi2Controller::getInstance().clkHomeBtn(); },
      .quest = [] { ZMainUi2Controller::getInstance().clkQuestBtn(); },
      .book = [] { ZMainUi2Controller::getInstance().clkReaveMaterial(); },
      .reaveItem = [] { ZMainUi2Controller::getInstance().clkReaveItem(); },
      .mall = [] { ZMainUi2Controller::getInstance().clkMall(); },
      .troop = [] { ZMainUi2Controller::getInstance().clkTroop(); },
      .userInfo = [] { ZMainUi2Controller::getInstance().clkUserInfo(); },
  };
  return actions;
}

// ---- The home screen's buttons -----------------------------------------------------------------------------

const ZHome2View::HomeActions& ZHome2View::homeActions() {
  // Kept once and returned by reference, like the menu's table above. Most entries hand the tap to
  // the feature's own controller or view, and messages also passes the click event along.
  // madeWithHome shows nothing: running it just brings ZaltheticView into being, so that the view
  // exists from then on, before its button is used.
  static const HomeActions actions = {
      .gates = [] { ZgateView::getInstance().showZgateView(); },
      .arena = [] { ZaltheticView::getInstance().clickEnterAltheticBtn(); },
      .rank = [] { ZrankView::getInstance().clickRankBtn(); },
      .items =
          [] {
            // Two taps in a row, as a player would make them: first the mall module, then the item
            // button inside it. The order matters because the second call acts on the mall that
            // the first one has opened.
            ZMainUi2Controller::getInstance().clkMall();
            ZMall2Controller::getInstance().clkItemBtn();
          },
      .activity =
          [] {
            // This entry goes straight to the view, so the click sound is played here. No other
            // entry of this table plays a sound in its own lambda; a sound for one of those has to
            // come from the method it calls.
            ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
            ZActivityView::getInstance().show();
          },
      .cardList = [] { ZCardList2View::getInstance().enterCardList(); },
      .myCards = [] { ZCardSelect2Controller::getInstance().cliCardSelBtn(); },
      .friends = [] { ZFriend2Controller::getInstance().clkFriendBtn(); },
      .chat = [] { ZChat2Controller::getInstance().clkChatBtn(); },
      .settings = [] { ZHome2Controller::getInstance().clkSettingBtn(); },
      .messages = [](rt::Event* click) { ZHome2Controller::getInstance().clkMsgBtn(click); },
      .madeWithHome = [] { (void)ZaltheticView::getInstance(); },
  };
  return actions;
}

// ---- The frame's screen list -----------------------------------------------------------------------------

// NOTE: the order of this list is the order in which the first hideAll constructs the screens, and so the order
// of their first requests to the server.
const std::vector<ZMainUi2View::ScreenEntry>& ZMainUi2View::frameScreenList() {
  // An entry holds a name, a hide step, a move-out step, a move-in step and the kind of movement.
  // The kind agrees with the steps that are present: Yes and ByEvent fill in both moves, InOnly
  // has just the move-in, No and WithFrame leave both null. Code that walks the list has to test a
  // step before calling it, and a changed step has to be matched by its kind.
  static const std::vector<ScreenEntry> list = {
      {"gameBgBm",
       [] {
         // The background picture belongs to the start-up loader and may be null, in which case
         // there is nothing to hide. Hiding clears its visible flag and leaves the picture itself
         // in place.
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
       [] { ZReaveItem2View::getInstance().moveOut(); }, [] { ZReaveItem2View::getInstance().moveIn(); }, Moves::Yes},
      // The mall screen hides through its controller's event and moves out with the recharge list's event
      // further down; on the way back it is moved in here directly. It is touched before the event so that it
      // is made at this place of the list, whoever listens to the event.
      {"ZMall2View",
       [] {
         ZMall2View::getInstance();
         // This event is for the mall screen alone. The recharge list is hidden by a second event,
         // MALL_HIDE_PAY, sent from the ZMall2Pay entry, so a walk that hides the whole list
         // dispatches two events on the mall controller.
         mallEvent(ZcustomEvent::HIDE);
       },
       nullptr, [] { ZMall2View::getInstance().moveIn(); }, Moves::InOnly},
      {"ZMsg2View", [] { ZMsg2View::getInstance().hide(); }, [] { ZMsg2View::getInstance().moveOut(); },
       [] { ZMsg2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZSettings2View", [] { ZSettings2View::getInstance().hide(); }, [] { ZSettings2View::getInstance().moveOut(); },
       [] { ZSettings2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZCardList2View", [] { ZCardList2View::getInstance().hide(); }, [] { ZCardList2View::getInstance().moveOut(); },
       [] { ZCardList2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZUserInfo2View", [] { ZUserInfo2View::getInstance().hide(); }, [] { ZUserInfo2View::getInstance().moveOut(); },
       [] { ZUserInfo2View::getInstance().moveIn(); }, Moves::Yes},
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
       [] { ZgoodCardUiView::getInstance().moveOut(); }, [] { ZgoodCardUiView::getInstance().moveIn(); }, Moves::Yes},
      // The recharge list: its events on the mall controller also move the mall screen.
      {"ZMall2Pay", [] { mallEvent(ZcustomEvent::MALL_HIDE_PAY); }, [] { mallEvent(ZcustomEvent::MOVE_OUT); },
       [] { mallEvent(ZcustomEvent::MOVE_IN); }, Moves::ByEvent},
      {"ZgateRewardView", [] { ZgateRewardView::getInstance().hide(); },
       [] { ZgateRewardView::getInstance().moveOut(); }, [] { ZgateRewardView::getInstance().moveIn(); }, Moves::Yes},
      {"ZTroopMatch2", [] { ZTroopMatch2::getInstance().hide(); }, [] { ZTroopMatch2::getInstance().moveOut(); },
       [] { ZTroopMatch2::getInstance().moveIn(); }, Moves::Yes},
      {"ZTroop2SelectCard", [] { ZTroop2SelectCard::getInstance().hide(); },
       [] { ZTroop2SelectCard::getInstance().moveOut(); }, [] { ZTroop2SelectCard::getInstance().moveIn(); },
       Moves::Yes},
      {"ZBattlePreview2View", [] { ZBattlePreview2View::getInstance().hide(); },
       [] { ZBattlePreview2View::getInstance().moveOut(); }, [] { ZBattlePreview2View::getInstance().moveIn(); },
       Moves::Yes},
      {"ZBattle2Result", [] { ZBattle2Result::getInstance().hide(); }, [] { ZBattle2Result::getInstance().moveOut(); },
       [] { ZBattle2Result::getInstance().moveIn(); }, Moves::Yes},
      {"ZAlert", [] { ZAlert::getInstance().hide(); }, [] { ZAlert::getInstance().moveOut(); },
       [] { ZAlert::getInstance().moveIn(); }, Moves::Yes},
      {"ZAddFriend2View", [] { ZAddFriend2View::getInstance().hide(); },
       [] { ZAddFriend2View::getInstance().moveOut(); }, [] { ZAddFriend2View::getInstance().moveIn(); }, Moves::Yes},
      {"ZItemUseAndBuy", [] { ZItemUseAndBuy::getInstance().hide(); }, [] { ZItemUseAndBuy::getInstance().moveOut(); },
       [] { ZItemUseAndBuy::getInstance().moveIn(); }, Moves::Yes},
      {"ZuserUpLevelView", [] { ZuserUpLevelView::getInstance().hide(); },
       [] { ZuserUpLevelView::getInstance().moveOut(); }, [] { ZuserUpLevelView::getInstance().moveIn(); }, Moves::Yes},
      {"ZmsgResponseView", [] { ZmsgResponseView::getInstance().hide(); },
       [] { ZmsgResponseView::getInstance().moveOut(); }, [] { ZmsgResponseView::getInstance().moveIn(); }, Moves::Yes},
      {"ZfriendComView", [] { ZfriendComView::getInstance().hide(); }, [] { ZfriendComView::getInstance().moveOut(); },
       [] { ZfriendComView::getInstance().moveIn(); }, Moves::Yes},
      {"ZfriendTroopView", [] { ZfriendTroopView::getInstance().hide(); },
       [] { ZfriendTroopView::getInstance().moveOut(); }, [] { ZfriendTroopView::getInstance().moveIn(); }, Moves::Yes},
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
       [] { ZloginRewardView::getInstance().moveOut(); }, [] { ZloginRewardView::getInstance().moveIn(); }, Moves::Yes},
      {"ZrankView", [] { ZrankView::getInstance().hide(); }, [] { ZrankView::getInstance().moveOut(); },
       [] { ZrankView::getInstance().moveIn(); }, Moves::Yes},
      {"ZresSkillView", [] { ZresSkillView::getInstance().hide(); }, [] { ZresSkillView::getInstance().moveOut(); },
       [] { ZresSkillView::getInstance().moveIn(); }, Moves::Yes},
      {"ZactivitySelView", [] { ZactivitySelView::getInstance().hide(); },
       [] { ZactivitySelView::getInstance().moveOut(); }, [] { ZactivitySelView::getInstance().moveIn(); }, Moves::Yes},
      {"ZJoinLogin", [] { ZJoinLogin::getInstance().hide(); }, nullptr, nullptr, Moves::No},
      {"noticeBar", [] { ZMainUi2View::getInstance().hideNoticeBar(); }, nullptr, nullptr, Moves::WithFrame},
      {"userInfo", [] { ZMainUi2View::getInstance().hideUserInfo(); }, nullptr, nullptr, Moves::WithFrame},
      // Last of the moved screens: after the popups above, before the frame's own step.
      {"ZActivityView", [] { ZActivityView::getInstance().hide(); }, [] { ZActivityView::getInstance().moveOut(); },
       [] { ZActivityView::getInstance().moveIn(); }, Moves::Yes},
      {"ZNickSet", [] { ZNickSet::getInstance().hide(); }, nullptr, nullptr, Moves::No},
      {"ZloginHeroSelView", [] { ZloginHeroSelView::getInstance().hide(); }, nullptr, nullptr, Moves::No},
  };
  // A hide step that calls getInstance makes its screen on the first walk, even if the player has
  // not opened that screen yet. When adding an entry, place it after the screens whose first
  // requests have to go out earlier.
  return list;
}

// ---- The screens of the start-up ----------------------------------------------------------------------------

void ZinitLoading::_showProgress() { Zloading::getInstance().getView().updCurrProgress(getCurrentPercent()); }

// Closes the loading phase. The same view that _showProgress updates is switched over first, and
// the login screen is shown last, so that the progress display is gone by the time the login
// appears.
void ZinitLoading::_showLoginScreen() {
  // Held by reference, so both calls below act on the loader's own view and not on a copy of it.
  ZloadingView& view = Zloading::getInstance().getView();
  view.showTf();
  view.hideLoadingUI();
  // The first show also constructs ZLogin if nothing has asked for it before. The USER_LOGIN route
  // reaches the same instance later, when it enables btnFirstPlay.
  ZLogin::getInstance().show();
}
