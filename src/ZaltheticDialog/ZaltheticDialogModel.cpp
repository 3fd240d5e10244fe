/*
 * Turns server answers and taps on arena rows into one dialog state: a type, a message and the
 * data for a follow-up request. Each entry point stores its data first and calls _changed() last,
 * because listeners read the getters during that event. Title and button labels are not stored but
 * looked up from the type. The send methods use what was kept by the latest entry point of their
 * kind, so they belong after it.
 */
#include "ZaltheticDialog/ZaltheticDialogModel.h"

#include "ZEvent/ZEvent.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "data/ZgoodPrototype.h"
#include "runtime/world.h"

namespace {

using Fields = std::vector<std::string>;

// Any other flag value counts as a lost challenge.
constexpr int WON = 1;

// The name of a good, empty for one the goods table does not know.
std::string goodName(int goodId) {
  // The sign is checked before the cast, since -1 would otherwise become the id 4294967295.
  const auto* good = goodId > 0 ? ZgoodPrototype::getGoodPrototype(uint32_t(goodId)) : nullptr;
  return good ? good->goodName : std::string();
}

// Replaces every "{n}" of a text by the n-th argument.
std::string format(std::string text, const std::vector<std::string>& args) {
  // format("{0}x{1}", {"5", "Box"}) goes through "5x{1}" to "5xBox". Each search resumes behind
  // the inserted text, so an argument that contains its own placeholder cannot loop forever.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + args[i].size()))
      text.replace(at, key.size(), args[i]);
  }
  return text;
}

// Drops the result in [0]: {"0", "7", "2"} becomes {"7", "2"}. The size check keeps begin() + 1
// from running past the end of an empty list.
Fields dataFields(const Fields& fields) {
  return fields.size() > 1 ? Fields(fields.begin() + 1, fields.end()) : Fields{};
}

}  // namespace

ZaltheticDialogModel& ZaltheticDialogModel::getInstance() {
  return rt::World::single<ZaltheticDialogModel>([] { return new ZaltheticDialogModel(); });
}

void ZaltheticDialogModel::_changed() { dispatchEvent(ZEvent::getInstance().getEventChange()); }

// type is a public member, so it can hold any number; 0 or 12 reads as 1 here. The title and label
// tables rely on this range for their index.
int ZaltheticDialogModel::_shownType() const {
  // A type outside the nine reads as the first.
  return type >= TYPE_ATTACK_ENEMY && type <= TYPE_GATE_ENTER_TIME_OUT_ASK ? type : TYPE_ATTACK_ENEMY;
}

// The new place comes before the old one in the fields but after it in the sentence: [2] = "8" and
// [3] = "12" read as from 12 up to 8. Both are used as text, without parsing.
void ZaltheticDialogModel::handChallengeArr(const Fields& fields) {
  if (zfield::numberAt<int>(fields, 1) == WON) {
    type = TYPE_ATTACK_WIN;
    msg = "您战胜了对手，您的排名从" + zfield::textAt(fields, 3) + "上升到了" + zfield::textAt(fields, 2);
  } else {
    type = TYPE_ATTACK_FAIL;
    msg = MSG_ATTACK_FAIL;
  }
  _changed();
}

// For an egg it returns before type and msg are touched and without an event, so the dialog keeps
// its earlier state. A good the table does not know still gets a message, with an empty name.
void ZaltheticDialogModel::handGetRewardMsg(const Fields& fields) {
  const int goodId = zfield::numberAt<int>(fields, 4);
  const auto* good = goodId > 0 ? ZgoodPrototype::getGoodPrototype(uint32_t(goodId)) : nullptr;
  // An egg is shown by its own popup.
  if (good && good->type == Zconfig::goodType.egg) return;
  const std::string name = good ? good->goodName : std::string();
  const std::string before = zfield::textAt(fields, 2);
  const std::string after = zfield::textAt(fields, 3);
  const std::string number = zfield::textAt(fields, 5);
  // The common tail of the three count messages. With before 10, after 11 and number 2 the
  // sentence says that the count rose from 10 to 11 and won 2 of the good.
  const std::string gain = "增加到了" + after + "获得" + number + "个" + name;
  type = TYPE_GET_ALTHETIC_REWARD;
  // The prestige text uses neither count; format() offers it the number as {0} and the name as
  // {1}. An unknown exchange type clears the message, so no text of an earlier dialog remains, and
  // the event still goes out.
  switch (zfield::numberAt<int>(fields, 1)) {
    case ALTHETIC_REWARDTYPE_TYPE_PRESTIGE:
      msg = format(ZconfigLang::ALTHETIC_HONOR_TO_SILVER_BOX, {number, name});
      break;
    case ALTHETIC_REWARDTYPE_TYPE_ATTACK_WIN: msg = "您的攻击胜利次数从" + before + gain; break;
    case ALTHETIC_REWARDTYPE_TYPE_ATTACK: msg = "您的攻击次数从" + before + gain; break;
    case ALTHETIC_REWARDTYPE_TYPE_DEFEND_WIN: msg = "您的防守胜利次数从" + before + gain; break;
    default: msg.clear(); break;
  }
  _changed();
}

void ZaltheticDialogModel::handGetFirstRewardMsg(const Fields& fields) {
  type = TYPE_GET_FIRST_ORDER_REWARD;
  msg = "感谢您对我们游戏的支持，您的首次充值额外获得金币" + zfield::textAt(fields, 1) + "，";
  // Two separators are nested: level_2 parts the entries, level_3 the id and count within one.
  for (const std::string& entry : zfield::split(zfield::textAt(fields, 2), Zconfig::SAPERATOR.level_2)) {
    const Fields good = zfield::split(entry, Zconfig::SAPERATOR.level_3);
    // An entry that names no known good (an empty goods field has one such entry) has nothing to thank for.
    const std::string name = goodName(zfield::numberAt<int>(good, 0));
    if (name.empty()) continue;
    msg += name + zfield::textAt(good, 1) + "个，";
  }
  _changed();
}

// Shares arrSendToServer with handGateAsk(), so the later of the two messages decides what a gate
// request sends.
void ZaltheticDialogModel::handGateFailMsg(const Fields& fields) {
  arrSendToServer = dataFields(fields);
  type = TYPE_GATE_FILE;
  msg = MSG_GATE_FILE;
  _changed();
}

void ZaltheticDialogModel::handGateAsk(const Fields& fields) {
  arrSendToServer = dataFields(fields);
  type = TYPE_GATE_ENTER_TIME_OUT_ASK;
  msg = MSG_GATE_TIME_ASK;
  _changed();
}

// Any type other than TYPE_BEAT_BACK gets the challenge message. The three ids stay until the next
// call, whatever dialogs come in between, so a lost challenge can be repeated against the same
// target.
void ZaltheticDialogModel::initChallengeType(int t, uint32_t puid, uint32_t enemyOrder, uint32_t selfOrder) {
  type = t;
  enemyPuid = puid;
  enemyOrderId = enemyOrder;
  selfOrderId = selfOrder;
  msg = t == TYPE_BEAT_BACK ? MSG_BEAT_BACK : MSG_CHALLENGE;
  _changed();
}

void ZaltheticDialogModel::initChallengeNotEnoughMsg() {
  type = TYPE_ATTACK_NUM_NOT_ENOUGH;
  msg = MSG_NOT_ENOUGH;
  _changed();
}

// Entry i belongs to type i + 1, so type 4 reads titles[3]. A new type needs an entry here and in
// both label tables, and the upper bound in _shownType() moved.
std::string ZaltheticDialogModel::getTitleNmae() const {
  static constexpr const char* titles[] = {TITLE_NAME_ATTACK_ENEMY,
                                           TITLE_NAME_BEAT_BACK,
                                           TITLE_NAME_ATTACK_WIN,
                                           TITLE_NAME_ATTACK_FAIL,
                                           TITLE_NAME_ATTACK_NUM_NOT_ENOUGH,
                                           TITLE_NAME_GET_REWARD,
                                           TITLE_NAME_GET_FIRST_ORDER_REWARD,
                                           TITLE_NAME_GATE_FILE,
                                           TITLE_NAME_GATE_TIME_OUT};
  return titles[_shownType() - 1];
}

// Types 6 and 7, the two reward dialogs, have an empty left label.
std::string ZaltheticDialogModel::getLeftBtnName() const {
  static constexpr const char* labels[] = {
      BTN_NAME_CHALLENGE, BTN_NAME_BEAT_BACK_NAME, BTN_NAME_TROOP_VS, BTN_NAME_TROOP_VS, BTN_NAME_BUG_CHALLENGE, "", "",
      BTN_NAME_TROOP_VS,  BTN_NAME_GATE_CONTINUE};
  return labels[_shownType() - 1];
}

std::string ZaltheticDialogModel::getRightBtnName() const {
  static constexpr const char* labels[] = {BTN_NAME_CLOSE,        BTN_NAME_CLOSE,      BTN_NAME_CLOSE,
                                           BTN_NAME_ATTACK_AGAIN, BTN_NAME_CLOSE,      BTN_NAME_CLOSE,
                                           BTN_NAME_CLOSE,        BTN_NAME_GATE_AGAIN, BTN_NAME_GATE_RESTART};
  return labels[_shownType() - 1];
}

// For a type out of range the stored msg is passed over, so that the text matches the title and
// labels of type 1.
std::string ZaltheticDialogModel::getMsg() const {
  if (type == _shownType()) return msg;
  return MSG_CHALLENGE;
}

// Before the first initChallengeType() all three values are 0.
void ZaltheticDialogModel::sendAttackArr() const {
  Zsock::getSock().send(ZsrvCode::ALTHETIC_ATTACK,
                        {std::to_string(enemyPuid), std::to_string(enemyOrderId), std::to_string(selfOrderId)});
}

void ZaltheticDialogModel::sendBugChallengeArr() const { Zsock::getSock().send(ZsrvCode::ALTHETIC_BUY_ATTACK_NUM); }

// Sends the same kept fields as sendGateRestartArr(); only the message code tells the server which
// one is meant. The list is empty until a gate message has arrived.
void ZaltheticDialogModel::sendGateContinueArr() const {
  Zsock::getSock().send(ZsrvCode::GATE_ENTER_IGNORE_TIME_OUT, arrSendToServer);
}

void ZaltheticDialogModel::sendGateRestartArr() const { Zsock::getSock().send(ZsrvCode::GATE_ENTER, arrSendToServer); }
