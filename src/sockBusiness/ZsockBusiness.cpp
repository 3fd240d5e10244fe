#include "sockBusiness/ZsockBusiness.h"

#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/clock.h"

namespace {

// The special results, which act whatever the code of the message.
constexpr std::string_view ENERGY_OUT = "-30000";
constexpr std::string_view STRENGTH_OUT = "-20015";
constexpr std::string_view CHALLENGES_OUT = "-18002";
// No book fragment was won: the item handler shows that in an alert, so it passes like a success.
constexpr std::string_view NO_FRAGMENT_WON = "-70005";

}  // namespace

// ---- Dispatcher ---------------------------------------------------------------------------------------------

bool ZsockBusiness::isSuccess(const Fields& fields) {
  if (fields.empty()) return false;
  std::string_view r = fields[0];
  while (!r.empty() && r.front() == ' ') r.remove_prefix(1);
  while (!r.empty() && r.back() == ' ') r.remove_suffix(1);
  if (r.empty()) return true;
  if (r.front() == '+' || r.front() == '-') r.remove_prefix(1);
  // A number that reads as 0: zeros, with at most one decimal point among them.
  bool digit = false, point = false;
  for (char c : r) {
    if (c == '0') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

void ZsockBusiness::handleMsg(std::string_view text) { dispatch(text, table()); }

void ZsockBusiness::dispatch(std::string_view text, const Table& table) {
  Fields fields = zfield::split(text, Zconfig::SAPERATOR.level_1);
  const unsigned code = zfield::toNumber<unsigned>(fields.front());
  fields.erase(fields.begin());
  const std::string* result = fields.empty() ? nullptr : &fields.front();

  if (result && *result == ENERGY_OUT) {
    table.questError.call(code, fields);
    table.energyOut.call(code, fields);
    return;
  }
  if (result && *result == STRENGTH_OUT) {
    table.strengthOut.call(code, fields);
    return;
  }
  if (result && *result == CHALLENGES_OUT) {
    table.challengesOut.call(code, fields);
    return;
  }
  if (!isSuccess(fields) && !(result && *result == NO_FRAGMENT_WON) && code != ZsrvCode::INPUT_NICKNAME) {
    table.errorTip.call(code, {result ? *result : std::string()});
    if (code == ZsrvCode::QUEST_LUCKY_DRAW) table.questError.call(code, fields);
    if (const auto failed = table.errorRoutes.find(code); failed != table.errorRoutes.end()) {
      for (const Handler& handler : failed->second) handler.call(code, fields);
    }
    return;
  }

  if (code == ZsrvCode::USER_LOGIN) {
    // A login answer soon after an accepted one is dropped (the server may answer a re-login twice); a dropped
    // one does not move the time. The clock is monotonic, so the guard holds whatever the wall clock does.
    const int64_t now = rt::scheduler().now() / 1000;
    if (_lastLogints && now - *_lastLogints < LOGIN_GUARD_SECONDS) return;
    _lastLogints = now;
  }
  const auto route = table.routes.find(code);
  if (route == table.routes.end()) return;
  for (const Handler& handler : route->second) handler.call(code, fields);
}

const ZsockBusiness::Table& ZsockBusiness::table() {
  static const Table instance = makeTable();
  return instance;
}
