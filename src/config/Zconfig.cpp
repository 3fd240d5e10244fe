/*
 * Turns a settings text into the static configuration and answers the getters that depend on the
 * game type, the platform and the test switch. loadSettings parses the JSON and looks up a reader
 * for each top-level key; the readers write into the fields of Zconfig::settings and note mistakes
 * in one shared Problems list instead of stopping. Composite settings are read into a copy and
 * stored only when the whole copy was read without a mistake. The getters map the game type to an
 * array slot on each call, except that the asset-server list is kept once built, so loading and
 * resetting both drop it. The root container lives in a slot of its own, which resetSettings
 * empties and the next gameStage call fills again.
 */
#include "config/Zconfig.h"

#include <simdjson.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>

#include "config/ZconfigGame.h"
#include "runtime/display.h"

namespace {

// The root container; a new game world makes a new one.
std::shared_ptr<rt::Container>& gameStageSlot() {
  // Null until gameStage is first called and again after resetSettings. It is handed out as a
  // non-const reference so that both can change the slot itself.
  static std::shared_ptr<rt::Container> stage;
  return stage;
}

}  // namespace

// The result refers to the slot, not to one container: a reference held across resetSettings reads
// null until the next call here makes a new stage. Copy the shared_ptr to hold on to one
// particular stage.
const std::shared_ptr<rt::Container>& Zconfig::gameStage() {
  auto& stage = gameStageSlot();
  if (!stage) stage = rt::makeContainer("gameStage");
  return stage;
}

namespace {

// Index of a game type into the per-type settings arrays, or 0 for a type outside gameList.
int gameTypeIndex() {
  // The settings arrays have three slots, and slot 0 belongs to no game type. Callers must
  // therefore test for 0 before they index, or they would hand out that slot's defaults as if they
  // were configured.
  if (Zconfig::gameType == Zconfig::gameList.zbrisel) return 1;
  if (Zconfig::gameType == Zconfig::gameList.zandor) return 2;
  return 0;
}

}  // namespace

void Zconfig::resetCdnPrefixListForNewSwitches() { _cdnPrefixList.reset(); }

void Zconfig::resetSettings() {
  // Assigned in place on purpose: platformId, gameType and the other static names are references
  // bound to the fields of this one object, so they show the defaults right after this line.
  settings = {};
  ZconfigGame::platform = {};
  STATIC_CACHE_LIST.clear();
  _cdnPrefixList.reset();
  realStage = nullptr;
  if (auto& stage = gameStageSlot()) {
    // Emptying the slot gives up only this one reference. Without the removal the old stage would
    // stay a child of its parent, beside the one the next world adds.
    if (auto* parent = stage->parent()) parent->removeChild(stage.get());
    stage.reset();
  }
}

std::optional<std::string> Zconfig::LOCAL_RES_PREFIX() {
  switch (gameTypeIndex()) {
    case 1: return "assets/";
    case 2: return "assets2/";
    default: return std::nullopt;
  }
}

std::optional<std::string> Zconfig::SO_LOCAL_NAME() {
  switch (gameTypeIndex()) {
    case 1: return "zbrisel";
    case 2: return "zandor";
    default: return std::nullopt;
  }
}

// The first read fixes the list: with gameType 2 and isTestServer false it copies
// cdnPrefixListSetting[2].release, and a later change of a switch has no effect until the kept
// list is dropped. The returned reference is good only until then, since loadSettings and both
// reset functions destroy the vector it refers to.
const std::vector<std::string>& Zconfig::CDN_PREFIX_LIST() {
  static const std::vector<std::string> none;
  if (!_cdnPrefixList) {
    const int i = gameTypeIndex();
    // This result is not kept, so a read made before the game type is valid does not block
    // building the list later.
    if (i == 0) return none;  // nothing is built for an unknown game type
    const auto& s = cdnPrefixListSetting[i];
    _cdnPrefixList = isTestServer ? s.test : s.release;
  }
  return *_cdnPrefixList;
}

std::string Zconfig::CDN_PREFIX() {
  const int i = gameTypeIndex();
  if (i == 0) return "";
  return isTestServer ? cdnPrefixSetting[i].test : cdnPrefixSetting[i].release;
}

zcfg::AppIdAndKey Zconfig::appIdAndKey() {
  const int i = gameTypeIndex();
  if (i == 0) return {};
  return appIdAndKeySetting[i];
}

// Only an unknown game type gives nullopt. A known type whose address was not configured gives an
// empty string, so callers have two cases to tell apart.
std::optional<std::string> Zconfig::updateURL() {
  const int i = gameTypeIndex();
  if (i == 0) return std::nullopt;
  return updateURLSetting[i];
}

std::string Zconfig::monetaryUnit() { return platformId == ZconfigGame::platform.nd.id ? "91豆" : "RMB"; }

// Both known game types give 3; 16 is the answer for a type outside gameList.
int ZconfigGame::BATTLE_UNIT_SHOW_NUM() {
  return (Zconfig::gameType == Zconfig::gameList.zbrisel || Zconfig::gameType == Zconfig::gameList.zandor) ? 3 : 16;
}

// ---- Settings file ------------------------------------------------------------------------------------------

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Collects the problems of one settings text. Messages name keys and expected types, never values: some
// settings are secrets.
struct Problems {
  std::vector<std::string> list;
  void wrongType(const std::string& path, const char* expected) { list.push_back(path + ": expected " + expected); }
  void outOfRange(const std::string& path, const char* range) { list.push_back(path + ": must be " + range); }
};

// The view points into memory owned by the parser, which ends with loadSettings, so the characters
// are copied into out. On a wrong type out keeps its old value.
bool readString(element e, const std::string& path, Problems& p, std::string& out) {
  std::string_view v;
  if (e.get_string().get(v) != simdjson::SUCCESS) {
    p.wrongType(path, "a string");
    return false;
  }
  out.assign(v);
  return true;
}

// simdjson writes out only on success, so the setting can be passed directly and a wrong type
// leaves it as it was.
bool readBool(element e, const std::string& path, Problems& p, bool& out) {
  if (e.get_bool().get(out) != simdjson::SUCCESS) {
    p.wrongType(path, "true or false");
    return false;
  }
  return true;
}

// Whole numbers written as decimals count as integers: 30.0 and 3e1 both give 30, while 30.5 is
// refused. 3e9 passes the whole-number test but fails the 32-bit check below. out is written only
// at the end, after both tests.
bool readInt(element e, const std::string& path, Problems& p, int& out) {
  int64_t i = 0;
  double d = 0;
  if (e.type() == element_type::INT64 && e.get_int64().get(i) == simdjson::SUCCESS) {
    // fall through to the range check
  } else if (e.type() == element_type::UINT64) {
    // simdjson uses this type only for integers above the largest int64_t, so the value cannot fit
    // and need not be read.
    p.wrongType(path, "an integer of 32 bits");
    return false;
  } else if (e.type() == element_type::DOUBLE && e.get_double().get(d) == simdjson::SUCCESS && std::floor(d) == d &&
             std::fabs(d) < 1e10) {
    // The bound of 1e10 above keeps this cast within int64_t; converting a double such as 1e300
    // would be undefined behaviour.
    i = int64_t(d);
  } else {
    p.wrongType(path, "an integer");
    return false;
  }
  if (i < INT_MIN || i > INT_MAX) {
    p.wrongType(path, "an integer of 32 bits");
    return false;
  }
  out = int(i);
  return true;
}

// A list is replaced as a whole or not at all, and an empty array is a valid, empty list. Reading
// goes on past a bad item so that each one is reported with its index, as in
// "CDN_PREFIX_LIST.zandor.test[1]: expected a string".
bool readStringList(element e, const std::string& path, Problems& p, std::vector<std::string>& out) {
  simdjson::dom::array arr;
  if (e.get_array().get(arr) != simdjson::SUCCESS) {
    p.wrongType(path, "an array of strings");
    return false;
  }
  std::vector<std::string> tmp;
  bool ok = true;
  size_t n = 0;
  for (element item : arr) {
    std::string s;
    if (readString(item, path + "[" + std::to_string(n) + "]", p, s)) tmp.push_back(std::move(s));
    else ok = false;
    // Counts bad items too, so the index in a message is the position in the file's array and not
    // in tmp.
    ++n;
  }
  if (ok) out = std::move(tmp);
  return ok;
}

// Reads the fields of an object by name; unknown fields are ignored. Nothing is applied unless every named
// field present has the right type.
using FieldReader = std::function<bool(element, const std::string&, Problems&)>;

// Readers write as they run, even when a later field fails. The all-or-nothing rule therefore
// rests on the callers, which bind their readers to a copy and store it only when this returns
// true.
bool readObject(element e, const std::string& path, Problems& p,
                const std::vector<std::pair<const char*, FieldReader>>& fields) {
  simdjson::dom::object obj;
  if (e.get_object().get(obj) != simdjson::SUCCESS) {
    p.wrongType(path, "an object");
    return false;
  }
  bool ok = true;
  for (const auto& [name, reader] : fields) {
    element v;
    // An absent field is no problem and keeps its value. A field that is present with JSON null
    // does reach its reader and is reported as a wrong type.
    if (obj[name].get(v) != simdjson::SUCCESS) continue;
    // The loop continues after a failure, so one load reports each mistaken field of the object.
    if (!reader(v, path + "." + name, p)) ok = false;
  }
  return ok;
}

bool readUcParams(element e, const std::string& path, Problems& p, zcfg::UcParams& out) {
  // Starting from the current values lets a file name only some fields. If gameId is 1 and the
  // file gives gameId 7 with a numeric key, tmp gets the 7, the key fails, and the stored gameId
  // stays 1.
  zcfg::UcParams tmp = out;
  const bool ok = readObject(
      e, path, p,
      {
          {"gameId", [&](element v, const std::string& k, Problems& q) { return readInt(v, k, q, tmp.gameId); }},
          {"cpId", [&](element v, const std::string& k, Problems& q) { return readInt(v, k, q, tmp.cpId); }},
          {"serverId", [&](element v, const std::string& k, Problems& q) { return readInt(v, k, q, tmp.serverId); }},
          {"serverName",
           [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.serverName); }},
          {"channelId", [&](element v, const std::string& k, Problems& q) { return readInt(v, k, q, tmp.channelId); }},
          {"key", [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.key); }},
      });
  if (ok) out = std::move(tmp);
  return ok;
}

// A setting kept per game type is an object keyed by the names of gameList.
template <class T, class ReadOne>
bool readPerGameType(element e, const std::string& path, Problems& p, T (&out)[3], ReadOne readOne) {
  // All three slots are copied because the commit below writes all three back; slot 0 has no
  // reader and returns unchanged.
  T tmp[3] = {out[0], out[1], out[2]};
  const bool ok = readObject(
      e, path, p,
      {
          {"zbrisel", [&](element v, const std::string& k, Problems& q) { return readOne(v, k, q, tmp[1]); }},
          {"zandor", [&](element v, const std::string& k, Problems& q) { return readOne(v, k, q, tmp[2]); }},
      });
  // The two game types stand or fall together: a wrong field under "zandor" also holds back a
  // correct "zbrisel" in the same setting.
  if (ok) {
    for (int i = 0; i < 3; ++i) out[i] = std::move(tmp[i]);
  }
  return ok;
}

// A file that gives only "test" leaves the release list alone. A list that is given replaces the
// old one; nothing is appended.
bool readCdnListOne(element e, const std::string& path, Problems& p, zcfg::CdnPrefixListSetting& out) {
  zcfg::CdnPrefixListSetting tmp = out;
  const bool ok = readObject(
      e, path, p,
      {
          {"test", [&](element v, const std::string& k, Problems& q) { return readStringList(v, k, q, tmp.test); }},
          {"release",
           [&](element v, const std::string& k, Problems& q) { return readStringList(v, k, q, tmp.release); }},
      });
  if (ok) out = std::move(tmp);
  return ok;
}

bool readCdnOne(element e, const std::string& path, Problems& p, zcfg::CdnPrefixSetting& out) {
  zcfg::CdnPrefixSetting tmp = out;
  const bool ok = readObject(
      e, path, p,
      {
          {"test", [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.test); }},
          {"release", [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.release); }},
      });
  if (ok) out = std::move(tmp);
  return ok;
}

bool readAppIdAndKeyOne(element e, const std::string& path, Problems& p, zcfg::AppIdAndKey& out) {
  zcfg::AppIdAndKey tmp = out;
  const bool ok = readObject(
      e, path, p,
      {
          {"id", [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.id); }},
          {"key", [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.key); }},
      });
  if (ok) out = std::move(tmp);
  return ok;
}

// The field names must match the file exactly, including the spelling "ralateUid"; under another
// spelling the value would be ignored as an unknown field without a message.
bool readShareLink(element e, const std::string& path, Problems& p, zcfg::ShareLink& out) {
  zcfg::ShareLink tmp = out;
  const bool ok = readObject(
      e, path, p,
      {
          {"page", [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.page); }},
          {"url", [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.url); }},
          {"appkey", [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.appkey); }},
          {"ralateUid",
           [&](element v, const std::string& k, Problems& q) { return readString(v, k, q, tmp.ralateUid); }},
      });
  if (ok) out = std::move(tmp);
  return ok;
}

bool readPlatformFlags(element e, const std::string& path, Problems& p, zcfg::PlatformTable& out) {
  zcfg::PlatformTable tmp = out;
  // Makes the reader for one platform row, which expects an object such as {"debug": true} and not
  // a bare boolean. row is itself a reference, so the inner captures refer to the row inside tmp
  // and remain valid after debugOf has returned.
  auto debugOf = [&](zcfg::PlatformRow& row) {
    return [&row](element v, const std::string& k, Problems& q) {
      return readObject(v, k, q, {{"debug", [&row](element d, const std::string& kk, Problems& qq) {
                                     return readBool(d, kk, qq, row.debug);
                                   }}});
    };
  };
  // Only the debug flags are settings; the ids are fixed by the server's and the tables' values.
  const bool ok = readObject(e, path, p,
                             {
                                 {"nd", debugOf(tmp.nd)},
                                 {"desktop", debugOf(tmp.desktop)},
                                 {"uc", debugOf(tmp.uc)},
                                 {"official_app", debugOf(tmp.official_app)},
                                 {"amazon", debugOf(tmp.amazon)},
                                 {"xiaomi", debugOf(tmp.xiaomi)},
                                 {"qihu", debugOf(tmp.qihu)},
                                 {"google_play", debugOf(tmp.google_play)},
                                 {"blackberry", debugOf(tmp.blackberry)},
                                 {"gamebase", debugOf(tmp.gamebase)},
                             });
  if (ok) out = tmp;
  return ok;
}

}  // namespace

// Settings are applied key by key: a mistake in one top-level key does not hold back the others,
// so a non-empty result can still mean that most of the file took effect. Only invalid JSON or a
// top level that is no object changes nothing. Keys the text does not name keep what an earlier
// load gave them.
std::string Zconfig::loadSettings(const std::string& jsonText) {
  // The parser owns the parsed document; root, obj and each element below are views into it, so it
  // must outlive them.
  simdjson::dom::parser parser;
  // simdjson reads some bytes past the end of its input, and padded_string is a copy with room for
  // that.
  simdjson::padded_string padded(jsonText);
  element root;
  if (auto err = parser.parse(padded).get(root); err != simdjson::SUCCESS) {
    return std::string("settings: not valid JSON (") + simdjson::error_message(err) + ")";
  }
  simdjson::dom::object obj;
  if (root.get_object().get(obj) != simdjson::SUCCESS) return "settings: expected an object at the top";

  Problems p;
  // The reader's result can be dropped here: a failure is already noted in p, and the target was
  // not touched.
  auto str = [&p](std::string& target) {
    return [&target, &p](element v, const std::string& k) { readString(v, k, p, target); };
  };
  // The number goes through tmp so that an out-of-range value never reaches the setting: frameRate
  // 0 yields "frameRate: must be from 1 to 240" and the old rate stays. For keys with the full int
  // range readInt has already refused everything outside, so their empty range text is never used.
  auto intIn = [&p](int& target, int lo, int hi, const char* range) {
    return [&target, &p, lo, hi, range](element v, const std::string& k) {
      int tmp = 0;
      if (!readInt(v, k, p, tmp)) return;
      if (tmp < lo || tmp > hi) {
        p.outOfRange(k, range);
        return;
      }
      target = tmp;
    };
  };

  // The transparent comparison lets find take simdjson's string_view without building a string.
  // The closures refer to p and to static settings, so the map must not outlive this call.
  // gameType is not checked against gameList here; an unlisted number is stored, and the getters
  // then answer as for an unknown type.
  const std::map<std::string, std::function<void(element, const std::string&)>, std::less<>> keys = {
      {"platformId", intIn(platformId, INT_MIN, INT_MAX, "")},
      {"osId", intIn(osId, INT_MIN, INT_MAX, "")},
      {"gameType", intIn(gameType, INT_MIN, INT_MAX, "")},
      {"isTestServer", [&](element v, const std::string& k) { readBool(v, k, p, isTestServer); }},
      {"platform", [&](element v, const std::string& k) { readPlatformFlags(v, k, p, ZconfigGame::platform); }},
      {"ucRealParams", [&](element v, const std::string& k) { readUcParams(v, k, p, ucRealParams); }},
      {"ucDebugParams", [&](element v, const std::string& k) { readUcParams(v, k, p, ucDebugParams); }},
      {"defaultPwd", str(defaultPwd)},
      {"testUin", str(testUin)},
      {"testSessionId", str(testSessionId)},
      {"CDN_PREFIX_LIST",
       [&](element v, const std::string& k) { readPerGameType(v, k, p, cdnPrefixListSetting, readCdnListOne); }},
      {"CDN_PREFIX", [&](element v, const std::string& k) { readPerGameType(v, k, p, cdnPrefixSetting, readCdnOne); }},
      {"appIdAndKey",
       [&](element v, const std::string& k) { readPerGameType(v, k, p, appIdAndKeySetting, readAppIdAndKeyOne); }},
      {"updateURL",
       [&](element v, const std::string& k) {
         readPerGameType(
             v, k, p, updateURLSetting,
             [](element e, const std::string& kk, Problems& q, std::string& out) { return readString(e, kk, q, out); });
       }},
      {"reachabilityURL", str(reachabilityURL)},
      {"dirtyWordListURL", str(dirtyWordListURL)},
      {"shareLink", [&](element v, const std::string& k) { readShareLink(v, k, p, shareLink); }},
      {"webShopURL", str(webShopURL)},
      {"gameWebPort", intIn(gameWebPort, 1, 65535, "from 1 to 65535")},
      {"sdkSessionId", str(sdkSessionId)},
      {"frameRate", intIn(frameRate, 1, 240, "from 1 to 240")},
      {"dataFolder", str(dataFolder)},
  };

  // Runs in file order, so if a top-level key appears twice both values are applied and the later
  // valid one stays.
  for (auto field : obj) {
    const auto it = keys.find(field.key);
    if (it == keys.end()) continue;  // unknown keys are ignored, so older clients read newer files
    // The key itself is the start of the path that messages show, and nested readers extend it
    // with dots and indexes.
    it->second(field.value, it->first);
  }
  // The bases or the switches may have changed: the next read builds the list anew.
  _cdnPrefixList.reset();

  std::string result;
  for (const auto& s : p.list) {
    if (!result.empty()) result += "; ";
    result += s;
  }
  // The prefix is added only when there is something to report, because callers take an empty text
  // as success. Two mistakes read "settings: osId: expected an integer; testUin: expected a
  // string".
  return result.empty() ? std::string() : "settings: " + result;
}
