// The message dispatcher: the result rules, the login guard and the table from server code to handler.
//
// Most cases run the dispatcher against a copy of the client's table whose handlers record their calls, so a
// case states exactly which handlers a message reaches, with what, and in which order.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZTroop2/ZTroop2Model.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZerrCode.h"
#include "config/ZsrvCode.h"
#include "runtime/events.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/test_runtime.h"
#include "user/ZLogin.h"

namespace {

using Fields = ZsockBusiness::Fields;

// One handler call as the recording table saw it: the handler's name, the message code passed to
// it and the fields it received, the result included as the first of them when the message has
// one.
struct Call {
  std::string handler;
  unsigned code = 0;
  Fields fields;
  // Memberwise comparison, so two calls are equal only when name, code and every field agree.
  // Comparing two vectors of calls therefore checks the order of the calls as well.
  bool operator==(const Call&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Call. A failed comparison then prints, for example, "name <- 2003 [-30000|1]" instead of raw
// bytes.
void PrintTo(const Call& c, std::ostream* os) {
  *os << c.handler << " <- " << c.code << " [";
  for (std::size_t i = 0; i < c.fields.size(); ++i) *os << (i ? "|" : "") << c.fields[i];
  *os << "]";
}

// The client's table with every handler replaced by one that records its call under the handler's name.
class Recording {
 public:
  // Works on a copy of the client's table, so the handlers used by the DispatcherSteps tests stay
  // intact. Codes, order and names are kept and only the call behind each handler changes, which
  // is why a case here still exercises the real routing.
  Recording() : _table(ZsockBusiness::table()) {
    // These five stand beside the route maps as single members, so the loops below do not reach
    // them. A further single handler in the table has to be added here, or its real action would
    // run during a recorded dispatch.
    for (ZsockBusiness::Handler* h :
         {&_table.questError, &_table.energyOut, &_table.strengthOut, &_table.challengesOut, &_table.errorTip}) {
      record(*h);
    }
    for (auto& [code, handlers] : _table.routes) {
      for (ZsockBusiness::Handler& h : handlers) record(h);
    }
    // Handlers that run in addition to the toast when a code fails, such as the one that arms the
    // refresh button again after a failed 1101.
    for (auto& [code, handlers] : _table.errorRoutes) {
      for (ZsockBusiness::Handler& h : handlers) record(h);
    }
  }

  // Runs one message through the dispatcher and returns the calls it caused, in order. Clearing
  // first makes each result belong to one message only, so one Recording can serve several
  // messages in a row, as the login guard tests need.
  std::vector<Call> dispatch(const std::string& text) {
    calls.clear();
    ZsockBusiness::dispatch(text, _table);
    return calls;
  }

  std::vector<Call> calls;

 private:
  void record(ZsockBusiness::Handler& h) {
    // The lambda keeps a pointer to this object, so a Recording must not be copied or moved once
    // built: the copy's handlers would still write into the first object. The name is captured by
    // value, and the fields are copied into the Call, so a record does not depend on the
    // dispatcher's own data after the dispatch.
    h.call = [this, name = h.name](unsigned code, const Fields& f) { calls.push_back({name, code, f}); };
  }
  ZsockBusiness::Table _table;
};

// The helpers below read the names of the special handlers from the table itself, so renaming one
// of them does not break the rule cases. They are called while the test parameters are built,
// before any fixture exists, so the table must be obtainable without a test runtime.
const ZsockBusiness::Table& client() { return ZsockBusiness::table(); }
const std::string& questHandler() { return client().questError.name; }
const std::string& energyPopup() { return client().energyOut.name; }
const std::string& strengthPopup() { return client().strengthOut.name; }
const std::string& challengesDialog() { return client().challengesOut.name; }
const std::string& errorToast() { return client().errorTip.name; }

// ---- Result rules -------------------------------------------------------------------------------------------

struct RuleCase {
  const char* what;
  // The raw message: the code, the result, then any further fields, separated by "|".
  std::string text;
  // The complete list of expected calls in order. An empty list means that the message must reach
  // no handler at all.
  std::vector<Call> calls;
};

// Names a case by its label, so the test listing does not dump the whole structure.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class ResultRules : public testing::TestWithParam<RuleCase> {
 protected:
  // Built anew for each case, since GoogleTest creates one fixture object per parameter.
  rt::test::TestRuntime rt;
};

// Compares the whole list, so an additional, missing or swapped call fails the case just as a
// wrong field does.
TEST_P(ResultRules, DecideWhichHandlersAMessageReaches) {
  const RuleCase& c = GetParam();
  Recording table;
  EXPECT_EQ(table.dispatch(c.text), c.calls) << c.what;
}

// To trace one case: "2003|-30002|1|3" splits into code 2003 and the fields "-30002", "1", "3".
// The toast receives the result alone, while the quest handler after it receives all three. A
// missing result differs by handler too: "2025" gives the toast one empty field, but "2019" gives
// the nickname handler no fields. Test names come from the position in this list, so inserting a
// case renumbers those behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultRules,
    testing::Values(
        // The special results act whatever the code and end the dispatch.
        RuleCase{"energy out on a task draw",
                 "2003|-30000|1",
                 {{questHandler(), 2003, {"-30000", "1"}}, {energyPopup(), 2003, {"-30000", "1"}}}},
        RuleCase{"energy out on any code",
                 "5003|-30000",
                 {{questHandler(), 5003, {"-30000"}}, {energyPopup(), 5003, {"-30000"}}}},
        RuleCase{"energy out on an unknown code",
                 "7777|-30000",
                 {{questHandler(), 7777, {"-30000"}}, {energyPopup(), 7777, {"-30000"}}}},
        RuleCase{"strength out on a plunder fight", "5003|-20015", {{strengthPopup(), 5003, {"-20015"}}}},
        RuleCase{"strength out on a task draw: no quest handler", "2003|-20015", {{strengthPopup(), 2003, {"-20015"}}}},
        RuleCase{"arena challenges used up", "1903|-18002", {{challengesDialog(), 1903, {"-18002"}}}},
        RuleCase{
            "arena challenges used up on any code", "9002|-18002|16", {{challengesDialog(), 9002, {"-18002", "16"}}}},
        // Success goes to the handler of the code, with the result first.
        RuleCase{"a chat line", "1402|0|7`你好", {{"ZChat2Controller::handAddChatMsg", 1402, {"0", "7`你好"}}}},
        RuleCase{"fields are not limited in number",
                 "1100|0|a|b||c",
                 {{"ZfriendModel::initZfriendModel", 1100, {"0", "a", "b", "", "c"}}}},
        RuleCase{"00 is a success", "2025|00", {{"ZmodelManager::clearModelData", 2025, {"00"}}}},
        RuleCase{"an empty result field is a success", "2025|", {{"ZmodelManager::clearModelData", 2025, {""}}}},
        RuleCase{"handlers that take the code",
                 "2401|0|3",
                 {{"ZHappyDrawController::handleLoginDrawData(code, fields)", 2401, {"0", "3"}}}},
        // Any other failure is a toast and nothing else.
        RuleCase{"a failed chat line", "1402|-15001", {{errorToast(), 1402, {"-15001"}}}},
        RuleCase{"a failed friend suggestion list also arms the refresh again",
                 "1101|-13000",
                 {{errorToast(), 1101, {"-13000"}}, {"ZAddFriend2View::enableRefresh", 1101, {"-13000"}}}},
        RuleCase{"a failed search does not", "1102|-13000", {{errorToast(), 1102, {"-13000"}}}},
        RuleCase{"a result that is no number fails", "2025|abc", {{errorToast(), 2025, {"abc"}}}},
        RuleCase{"no result field at all fails", "2025", {{errorToast(), 2025, {""}}}},
        RuleCase{"an empty text: code 0 and no result", "", {{errorToast(), 0, {""}}}},
        RuleCase{"a failed task draw also reaches the quest handler",
                 "2003|-30002|1|3",
                 {{errorToast(), 2003, {"-30002"}}, {questHandler(), 2003, {"-30002", "1", "3"}}}},
        RuleCase{
            "a refused lucky draw also reaches the draw",
            "2403|-19003",
            {{errorToast(), 2403, {"-19003"}}, {"ZHappyDrawController::handleDrawRefused(code)", 2403, {"-19003"}}}},
        RuleCase{"a refused board does not", "2401|-19003", {{errorToast(), 2401, {"-19003"}}}},
        // The nickname answer always reaches its handler, and "-70005" passes like a success.
        RuleCase{"a refused nickname", "2019|-20022", {{"ZNickSet::handleSetNick", 2019, {"-20022"}}}},
        RuleCase{"a nickname answer without a result", "2019", {{"ZNickSet::handleSetNick", 2019, {}}}},
        RuleCase{"no fragment won", "6003|-70005", {{"ZReaveMaterial2Controller::handlePkGetBook", 6003, {"-70005"}}}},
        RuleCase{"-70005 on a code without a handler", "9001|-70005", {}},
        // Codes without an entry change nothing.
        RuleCase{"a code that is not in the table", "4242|0|x", {}},
        RuleCase{"an answer that is ignored", "2023|0", {}},
        RuleCase{"a code that is no number reads as 0", "20x1|0", {}},
        RuleCase{"a negative code reads as 0", "-2001|0", {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- Login guard --------------------------------------------------------------------------------------------

TEST(LoginGuard, DropsALoginAnswerWithinFiveSecondsOfTheLastAcceptedOne) {
  rt::test::TestRuntime rt;
  // The monotonic clock of a run starts at 0: the first answer is accepted all the same.
  Recording table;
  // Moves the clock to an absolute time, sends a successful login answer and returns how often the
  // login handler ran: 1 when accepted, 0 when dropped. The calls build on each other, because the
  // guard remembers the last accepted time between them, so their order matters.
  auto loginsAt = [&](int64_t ms) {
    rt.clock.set(ms);
    int logins = 0;
    // An accepted answer reaches several handlers; counting just this one gives a plain 0 or 1.
    for (const Call& c : table.dispatch("2001|0|1`0`0`0`0`0`0`0`0`阿飞`pw"))
      logins += c.handler == "ZmeModel::handleLoginResult";
    return logins;
  };
  EXPECT_EQ(loginsAt(0), 1);
  EXPECT_EQ(loginsAt(3000), 0);  // 3 seconds later: dropped
  EXPECT_EQ(loginsAt(6000), 1);  // 6 seconds after the accepted one
  EXPECT_EQ(loginsAt(8000), 0);
  EXPECT_EQ(loginsAt(10500), 0);  // the dropped answers did not move the time: 4 whole seconds
  // The gap is counted from 6000, the last accepted answer. Exactly 5000 ms is enough, so the
  // limit itself already belongs to the accepted side.
  EXPECT_EQ(loginsAt(11000), 1);  // 5 whole seconds
  // A failed login answer is only a toast; it neither counts nor is dropped.
  rt.clock.set(12000);
  // Only 1000 ms after the answer accepted at 11000, yet the toast still appears: the guard does
  // not hold back failures.
  EXPECT_EQ(table.dispatch("2001|-20001"), (std::vector<Call>{{errorToast(), 2001, {"-20001"}}}));
  // 5000 ms after 11000 but only 4000 ms after the failure at 12000. Had the failure moved the
  // remembered time, this answer would be dropped.
  EXPECT_EQ(loginsAt(16000), 1);
}

// The clock has not been moved and no login came before, so this answer is accepted. The content
// "x" is no valid user record, which does not matter here because the recording handlers never
// parse it.
TEST(LoginGuard, AnAcceptedLoginAnswerRunsItsStepsInOrder) {
  rt::test::TestRuntime rt;
  Recording table;
  const std::vector<Call> calls = table.dispatch("2001|0|x");
  std::vector<std::string> names;
  // Only the names are kept, since the order of the steps is the point and the fields are covered
  // by the result rules.
  for (const Call& c : calls) names.push_back(c.handler);
  EXPECT_EQ(names, (std::vector<std::string>{"ZJoin91::ndToolBar (nd platform)", "ZmeModel::handleLoginResult",
                                             "Zcommon::setSimBtnEnable(ZLogin::btnFirstPlay)"}));
}

// ---- The table ----------------------------------------------------------------------------------------------

enum class Dir { Received, Both, Sent, Neither, Ignored, SentAnswerIgnored };
// One row per server code: its number, its name for failure messages, and who sends it. The
// direction decides whether the dispatcher must have a route for it.
struct CodeDirection {
  unsigned code;
  const char* name;
  Dir dir;
};
// The rows are pulled in at compile time, so the included file has to contain nothing but
// initialisers that fit CodeDirection.
const CodeDirection CODES[] = {
#include "srv_code_directions.inc"
};

// Checks both ways: every listed code has a route exactly when its direction asks for one, and
// every route belongs to a listed code.
TEST(DispatchTable, HandlesExactlyTheCodesTheServerSendsToAHandler) {
  // Holds pointers into the static CODES array, which outlives the test.
  std::map<unsigned, const CodeDirection*> byCode;
  for (const CodeDirection& c : CODES) {
    // emplace leaves an existing key alone and reports false, so a number listed under two names
    // is caught here.
    EXPECT_TRUE(byCode.emplace(c.code, &c).second) << "two names for " << c.code;
    // Only these two directions need a handler. The other four, which include answers that are
    // deliberately ignored, must have no route.
    const bool handled = c.dir == Dir::Received || c.dir == Dir::Both;
    EXPECT_EQ(client().routes.count(c.code), handled ? 1u : 0u) << c.name;
  }
  // The loop above looks only at listed codes and would miss a route under a number that is not
  // among them. It also counts a route with an empty handler list as present, hence the second
  // check.
  for (const auto& [code, handlers] : client().routes) {
    EXPECT_TRUE(byCode.count(code)) << "a route for the unknown code " << code;
    EXPECT_FALSE(handlers.empty()) << code;
  }
}

// Spells out the wiring by hand and compares it with the client's table. Changing a route, a
// handler's name or the order of the handlers of one code means changing this list too.
TEST(DispatchTable, RoutesEveryCodeToItsHandlers) {
  using C = ZsrvCode;
  // Groups codes that share the same handlers; each code in the group is expected to have the full
  // list.
  struct Entry {
    std::vector<unsigned> codes;
    std::vector<std::string> handlers;
  };
  // The order of the entries is free, but the order of handlers inside an entry is the order in
  // which they must run. The strings are the handlers' labels, compared as text, so parts such as
  // "(code, fields)" or "= d1" must match letter for letter.
  const std::vector<Entry> expected = {
      {{C::USER_LOGIN},
       {"ZJoin91::ndToolBar (nd platform)", "ZmeModel::handleLoginResult",
        "Zcommon::setSimBtnEnable(ZLogin::btnFirstPlay)"}},
      {{C::REPEAT_LOGIN}, {"ZmeController::loginAtOtherClient"}},
      {{C::QUEST_LUCKY_DRAW}, {"ZQuest2Controller::handleQuest"}},
      {{C::USER_UP}, {"ZmeController::handleUserUp"}},
      {{C::USER_ENE_UPD}, {"ZUserInfo2Controller::handUpdateEnergy"}},
      {{C::USER_PHY_UPD}, {"ZUserInfo2Controller::handUpdateStrength"}},
      {{C::QUEST_NEW_CHAP}, {"ZQuest2Model::handleNewChap"}},
      {{C::QUEST_LIST}, {"ZQuest2Model::initMissionInfo"}},
      {{C::REAVE_MATERIAL_BOOK_INFO}, {"ZItemMix::handleAllBookInfo"}},
      {{C::ITEM_MIX}, {"ZReaveItem2Controller::handleItemMix"}},
      {{C::ITEM_GET}, {"ZItemMix::handleItemGet"}},
      {{C::CREATE_USER}, {"ZmeController::handleCreateAccount"}},
      {{C::BIND_USER}, {"ZmeController::handleBindUser"}},
      {{C::UPD_MONEY_AND_CASH}, {"ZmeController::handleMoneyAndRmbChange"}},
      {{C::USER_BATTLE_INFO}, {"ZbattleInfoModel::initZbattleInfoModel"}},
      {{C::INPUT_NICKNAME}, {"ZNickSet::handleSetNick"}},
      {{C::ADJUST_TIME_EXPIRE}, {"Ztime::setTimeGap"}},
      {{C::TASK_CHANGE_DIFFICULTY},
       {"ZQuest2Model::initMissionInfo", "ZQuest2View::initQuestList(TASK_QUEST_TYPE, 0)", "ZQuest2View::resetScroll"}},
      {{C::USER_NEED_BEGINNER_GUILD},
       {"ZbeginnerGuildModel::initZbeginnerGuildModel", "ZbeginnerGuildControl::doBenginnerGuild(1)"}},
      {{C::LOGIN_SEL_HERO}, {"ZloginHeroSelView::show"}},
      {{C::CLEAR_MODEL_DATA}, {"ZmodelManager::clearModelData"}},
      {{C::BEGINNER_REAVE_ITEM_GUILD}, {"ZbeginnerGuildModel::enableReaveItemGuide"}},
      {{C::BEGINNER_REAVE_MATERIAL_GUILD}, {"ZbeginnerGuildModel::enableReaveMaterialGuide"}},
      {{C::RANK_ENTER}, {"ZrankModel::initRankModel"}},
      {{C::ACTIVITY_LOGIN_MSG}, {"ZActivityView::getInstance", "ZActivityModel::initZcardlistActivityModel"}},
      {{C::ACTIVITY_SWITCH}, {"ZActivityModel::deleteOfferObj"}},
      {{C::ACTIVITY_DRAW}, {"ZActivityController::draw"}},
      {{C::ZHAPPY_DRAW_GOLD_GET_DATA, C::ZHAPPY_DRAW_SILVER_GET_DATA},
       {"ZHappyDrawController::handleLoginDrawData(code, fields)"}},
      {{C::ZHAPPY_DRAW_GOLD, C::ZHAPPY_DRAW_SILVER}, {"ZHappyDrawController::handleDrawResult(code, fields)"}},
      {{C::TRAIN_SELECT_HERO_OFFER, C::TRAIN_SELECT_ITEM_OFFETER}, {"ZtrainController::handSelHeroOfter"}},
      {{C::TRAIN_HERO}, {"ZtrainSelController::handTrainHeroSuccess"}},
      {{C::TRAIN_ENTER_TURN}, {"ZtrainController::handEnterTurnData"}},
      {{C::TRAIN_TURN}, {"ZtrainController::handTurnSuccess"}},
      {{C::TRAIN_ITEM}, {"ZtrainSelController::handTrainItemSuccess"}},
      {{C::TRAIN_HERO_UP_LEVEL}, {"ZtrainSuccessController::handShow"}},
      {{C::TRAIN_ITEM_UP_LEVEL}, {"ZtrainSuccessModel::initTrainItemModel"}},
      {{C::TROOP_TOTAL_AP_AND_DP}, {"ZTroop2Controller::handleSetApAndDp"}},
      {{C::ZTROOP_HERO_DATA}, {"ZHome2View, ZTroop2View::getInstance", "ZmeModel::handleHeroCastInfo"}},
      {{C::TROOP_HORSE_INC}, {"ZUserInfo2Controller::handleHorseData"}},
      {{C::ZTROOP_CLICK_FIRST}, {"ZMainUi2View::moduleMenu.btnHome (pressed)", "ZannouncementView::show"}},
      {{C::TROOP_UN_LOCK_TROOP_CONDITION}, {"ZTroop2Model::unlockTroopCondition = d1"}},
      {{C::REAVE_ITEM_LIST, C::REAVE_ITEM_SEARCH}, {"ZReaveItem2Controller::handleList"}},
      {{C::REAVE_ITEM_PK}, {"ZReaveItem2Controller::handlePkRes"}},
      {{C::REAVE_ITEM_TROOP}, {"ZBattle2View::getInstance", "ZTroopMatch2::handleTroopVs"}},
      {{C::REAVE_MATERIAL_LIST}, {"ZReaveMaterial2Controller::handleList"}},
      {{C::REAVE_MATERIAL_PK}, {"ZReaveMaterial2Controller::handlePkRes"}},
      {{C::REAVE_ITEM_ENEMY_LIST}, {"ZReaveItem2Controller::handleList(nemeses)"}},
      {{C::REAVE_BEAT_BACK}, {"ZReaveItem2Controller::handleList", "ZMainUi2View::moduleMenu.btnReaveItem (pressed)"}},
      {{C::REAVE_MATERIAL_BEAT_BACK}, {"ZReaveMaterial2Controller::handleList", "ZReaveMaterial2View::show"}},
      {{C::REAVE_MATERIAL_ITEM_PROTOTYPE}, {"ZItemMix::lastClkMaterialId = d1"}},
      {{C::ITEM_ADD_WEAPON, C::ITEM_ADD_ARMOR, C::ITEM_ADD_HORSE, C::ITEM_ADD_BOOK, C::ITEM_ADD_MATERIAL},
       {"ZReaveMaterial2Controller::handlePkGetBook"}},
      {{C::ITEM_INC_AP_WEAPON, C::ITEM_INC_DEFEND_WEAPON, C::ITEM_INC_HORSE}, {"ZitemModel::addItemPool"}},
      {{C::ITEM_DELETE_SKY_BOOK_FRA}, {"ZitemModel::deleteHero"}},
      {{C::ITEM_INC_SKY_BOOK_FRA, C::ITEM_INC_SKY_BOOK}, {"ZitemModel::addItemPool", "ZItemMix::rerender"}},
      {{C::ITEM_INC_AP_WEWPON_DIALOG, C::ITEM_INC_DEFEND_WEAPON_DIALOG, C::ITEM_INC_HORSE_DIALOG},
       {"ZitemModel::addItemPool, then ZcardView2::showCard(CARD_MY_CARD_SHOW) or ZTips::showCustomMsg"}},
      {{C::ZHERO_INIT_LIST}, {"ZheroCardModel2::initHeroPool"}},
      {{C::ZHERO_ADD_ONE}, {"ZMall2Controller::addNewHero"}},
      {{C::GATE_LOGIN_GATE_TASK_MSG}, {"Zgate2TaskModel::initGate2TaskOnePool"}},
      {{C::GATE_LOGIN_GATE_MSG}, {"ZgateController::initGate"}},
      {{C::GATE_OPEN_NEW_MSG}, {"ZgateController::handOpenNewChapter"}},
      {{C::GATE_ENTER}, {"ZgateController::handEnterGateTask"}},
      {{C::GATE_REWARD}, {"ZgateController::handGetGateReward"}},
      {{C::GATE_FAIL}, {"ZQuest2Controller::handGateFail", "ZaltheticDialogModel::handGateFailMsg"}},
      {{C::GATE_ENTER_ASK}, {"ZaltheticDialogModel::handGateAsk"}},
      {{C::MALL_GET_GOOD_NUM, C::MALL_UPD_GOOD_NUM}, {"ZMall2Controller::handleMallGoodNum"}},
      {{C::MALL_USE_GOOD}, {"ZMall2Controller::handleGoodUse"}},
      {{C::MALL_UPD_NO_WAR_CD}, {"ZmeController::handleNoWarCdUpd"}},
      {{C::FRIEND_LOGIN_MSG}, {"ZfriendModel::initZfriendModel"}},
      {{C::FRIEND_GET_FRIEND_LIST}, {"ZAddFriend2Controller::handAddFriendList", "ZAddFriend2View::enableRefresh"}},
      {{C::FRIEND_SEARCH_FRIEND}, {"ZAddFriend2Controller::handAddFriendList"}},
      {{C::FRIEND_TROOP_MSG}, {"ZfriendTroopModel::initZfriendTroopModel"}},
      {{C::MSG_LOGIN_ALL_MSG}, {"ZMsg2Model::initZMsg2Model"}},
      {{C::MSG_NEW_MSG_NUM}, {"ZMsg2Controller::handChangeNewMsgNum"}},
      {{C::CARD_LIST_LIAN_MEM, C::CARD_LIST_WANG_LING, C::CARD_LIST_AP_WEAPON, C::CARD_LIST_DEFEND_WEAPON,
        C::CARD_LIST_HORSE, C::CARD_LIST_SKY_BOOK, C::CARD_LIST_TURN, C::CARD_LIST_KING},
       {"ZCardList2Model::initCardListModel(code, fields)"}},
      {{C::CHAT_ENTER_CHAT}, {"ZChat2Controller::handEnterChat"}},
      {{C::CHAT_SEND_CHAT_MSG}, {"ZChat2Controller::handAddChatMsg"}},
      {{C::NOTICE_SHOW}, {"ZMainUi2View::updateNotice"}},
      {{C::LOGIN_REWARD_MSG}, {"ZloginRewardModel::initZloginRewardModel"}},
      {{C::LOGIN_REWARD_OPEN}, {"ZloginRewardModel::openLoginReward"}},
      {{C::SET_LOGIN_DATA}, {"ZSettings2Controller::handLoginSet"}},
      {{C::MALL_ORDER_CREATE}, {"ZMall2Controller::handleOrderCreation"}},
      {{C::MALL_ADD_CASH}, {"ZMall2Controller::handleAddCash"}},
      {{C::MALL_FIRST_ORDER_REWARD_MSG}, {"ZaltheticDialogModel::handGetFirstRewardMsg"}},
      {{C::ALTHETIC_ENTER_ALTHETIC}, {"ZaltheticModel::initSelf"}},
      {{C::ALTHETIC_ENEMY_DATA}, {"ZaltheticModel::initEnemy"}},
      {{C::ALTHETIC_ATTACK}, {"ZaltheticDialogModel::handChallengeArr"}},
      {{C::ALTHETIC_COUNT_RECORD}, {"ZaltheticCountModel::initZaltheticModel"}},
      {{C::ALTHETIC_GET_REWARD}, {"ZaltheticDialogModel::handGetRewardMsg"}},
  };
  // Flattens the groups to one key per code. For example, the entry for REAVE_ITEM_LIST and
  // REAVE_ITEM_SEARCH becomes two keys with equal lists.
  std::map<unsigned, std::vector<std::string>> want;
  for (const Entry& e : expected) {
    // A code listed in two entries fails here; otherwise the first entry would win and the second
    // would go unnoticed.
    for (unsigned code : e.codes) EXPECT_TRUE(want.emplace(code, e.handlers).second) << "listed twice: " << code;
  }
  std::map<unsigned, std::vector<std::string>> have;
  for (const auto& [code, handlers] : client().routes) {
    // A key appears with its first handler, so a route with an empty list would leave no trace in
    // this map. The previous test covers that case.
    for (const ZsockBusiness::Handler& h : handlers) have[code].push_back(h.name);
  }
  // One comparison finds missing codes, surplus codes, wrong names and wrong order alike.
  EXPECT_EQ(have, want);
}

// ---- Steps of the dispatcher itself, with the client's own handlers -----------------------------------------

class DispatcherSteps : public testing::Test {
 protected:
  // These tests use the client's real handlers, so they check effects on the singletons rather
  // than recorded calls.
  rt::test::TestRuntime rt;
};

TEST_F(DispatcherSteps, AFailedResultShowsItsTextAsAToastAndHidesTheBusyOverlay) {
  // The overlay is shown first so that the stopped dots further down can be put down to the
  // message.
  ZProcessing::getInstance().show();
  ZsockBusiness::handleMsg("1402|-15001");
  EXPECT_EQ(ZTips::getInstance().msg(), ZerrCode::getMsg("-15001"));
  EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());
  // A result number without a text of its own ends in the general error text.
  ZsockBusiness::handleMsg("1402|-99999");
  EXPECT_EQ(ZTips::getInstance().msg(), ZconfigLang::ERR_UNKNOW_ERR);
  // An empty message reads as code 0 with an empty result, and it still gives a toast rather than
  // passing silently.
  ZsockBusiness::handleMsg("");
  EXPECT_EQ(ZTips::getInstance().msg(), "未定义错误");
}

TEST_F(DispatcherSteps, StoresTheUnlockConditionAndTheLastFragment) {
  ZsockBusiness::handleMsg("4006|0|等级达到20级开启");
  EXPECT_EQ(ZTroop2Model::getInstance().unlockTroopCondition, "等级达到20级开启");
  // The field after the result is stored as a number here, unlike the text of 4006 above, which is
  // kept as it came.
  ZsockBusiness::handleMsg("5010|0|3105");
  EXPECT_EQ(ZItemMix::getInstance().lastClkMaterialId, 3105);
  // The value is 3105 at this point, so the 0 shows that an unreadable id overwrites the old one
  // instead of leaving it in place.
  ZsockBusiness::handleMsg("5010|0|x");
  EXPECT_EQ(ZItemMix::getInstance().lastClkMaterialId, 0);
  ZsockBusiness::handleMsg("5010|0");
  EXPECT_EQ(ZItemMix::getInstance().lastClkMaterialId, 0);
}

TEST_F(DispatcherSteps, AnAcceptedLoginEnablesTheFirstPlayButtonAgain) {
  rt::Container& button = *ZLogin::getInstance().btnFirstPlay;
  // Disabling puts a filter on the button, and the tests read the presence of that filter as the
  // disabled state. The ASSERT makes sure it is there, or the check after the login would prove
  // nothing.
  Zcommon::setSimBtnDisable(button);
  ASSERT_FALSE(button.filters().empty());
  ZsockBusiness::handleMsg("2001|0|1`0`0`0`0`0`0`0`0`阿飞`pw");
  EXPECT_TRUE(button.filters().empty());
  // Dropped within five seconds: the button stays as it is.
  Zcommon::setSimBtnDisable(button);
  // 3000 ms after the accepted login lies within the guard's five seconds, so the whole message is
  // dropped, this button step included.
  rt.advance(3000);
  ZsockBusiness::handleMsg("2001|0|1`0`0`0`0`0`0`0`0`阿飞`pw");
  EXPECT_FALSE(button.filters().empty());
}

TEST_F(DispatcherSteps, PressesTheModuleMenuButtonsAsATapWould) {
  int home = 0, reaveItem = 0;
  // Declared after the counters, so it is destroyed before them; the listeners it holds refer to
  // both by reference.
  rt::Connections c;
  // Listens for the mouse press itself, the event that a finger on the button would cause, so the
  // count shows that the handler goes through the button.
  c += ZMainUi2View::getInstance().moduleMenu.btnHome->on(rt::ev::MouseDown, [&](rt::Event&) { ++home; });
  c += ZMainUi2View::getInstance().moduleMenu.btnReaveItem->on(rt::ev::MouseDown, [&](rt::Event&) { ++reaveItem; });
  ZsockBusiness::handleMsg("4005|0");
  EXPECT_EQ(home, 1);
  // Sent once with an enemy record and once without any: the button is pressed both times, so the
  // press does not depend on the content of the list. The home count must stay at 1 meanwhile.
  ZsockBusiness::handleMsg("5008|0|1`10`敌人`1`1`1`1`1`1`1`1");
  ZsockBusiness::handleMsg("5008|0");
  EXPECT_EQ(reaveItem, 2);
  EXPECT_EQ(home, 1);
}

TEST_F(DispatcherSteps, AnItemGainWithoutACardShowsNothing) {
  // The pool answers a key even for a message without a record; no card may be shown or announced for it.
  ZMainUi2Model::getInstance().currModule = Zconfig::moduleList.mall;
  // Three ways for the record to be absent: no field after the result, an empty field, and a field
  // that holds only the inner separator.
  for (const char* text : {"6011|0", "6012|0|", "6013|0|`"}) {
    ZsockBusiness::handleMsg(text);
    EXPECT_EQ(ZTips::getInstance().msg(), "") << text;
  }
}

TEST_F(DispatcherSteps, EnergyOutWithNoDrawUnderWayShowsOnlyTheQuestHandlersToast) {
  // The special result is no generic error: the one toast is the quest handler's, with the energy text.
  for (const char* text : {"2003|-30000", "9002|-30000"}) {
    // Both messages lead to the same text, so without this reset the second pass could succeed on
    // the toast left by the first.
    ZTips::getInstance().setMsg("");
    // 2003 is the task draw and 9002 another code; the energy result is handled before the code is
    // looked at, so both must end in the same toast.
    ZsockBusiness::handleMsg(text);
    EXPECT_EQ(ZTips::getInstance().msg(), "精力不足") << text;
  }
}

}  // namespace
