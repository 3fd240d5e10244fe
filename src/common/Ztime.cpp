#include "common/Ztime.h"

#include <charconv>
#include <optional>

#include "common/Zcommon.h"
#include "common/ZstringSplit.h"
#include "runtime/clock.h"

namespace {

// The server's seconds: exactly one field after the result, holding an unsigned decimal number that fits in
// 32 bits. Anything else is no readable time.
std::optional<uint32_t> readServerSeconds(const std::vector<std::string>& fields) {
  if (fields.size() != 2) return std::nullopt;
  const std::string& s = fields[1];
  uint32_t value = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, value);
  if (s.empty() || ec != std::errc() || p != end) return std::nullopt;
  return value;
}

}  // namespace

uint32_t Ztime::_localSeconds() {
  const int64_t ms = rt::scheduler().clock().epochMs();
  return static_cast<uint32_t>(ms / 1000);
}

void Ztime::setTimeGap(const std::vector<std::string>& fields) {
  // A zero taken for an unreadable time would push every moment from the server decades into the future, so
  // such a message changes nothing.
  const std::optional<uint32_t> server = readServerSeconds(fields);
  if (!server) return;
  // The gap is kept modulo 2^32, so the server's time now comes out right even when the difference itself
  // does not fit in 32 signed bits.
  timeGap = static_cast<int32_t>(*server - _localSeconds());
}

uint32_t Ztime::getNowExpireSecond() { return _localSeconds() + static_cast<uint32_t>(timeGap); }

uint32_t Ztime::getFitureTime(uint32_t t) {
  const uint32_t now = getNowExpireSecond();
  return t < now ? 0 : t - now;
}

std::string Ztime::getFitureTimeStr(uint32_t t) { return Zcommon::convertTime(getFitureTime(t)); }

std::string Ztime::getFitureTimeFormat(uint32_t t) { return ZstringSplit::getTimeFormat(getFitureTime(t)); }

std::string Ztime::getGapTimeStr(uint32_t t) {
  const uint32_t now = getNowExpireSecond();
  return Zcommon::convertTime(t > now ? 0 : int64_t(now) - int64_t(t));
}
