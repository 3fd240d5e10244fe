/*
 * Queues the data tables on a bulk loader and hands each arrived text to the reader of its record
 * class, which files the records in that class's static pools. Control runs from makeCacheReady
 * through loadCache to a completion callback that calls makeRecords. The class name links these
 * steps: it finds the table's entry, its size limit and its reader in kRecordClasses. The
 * callbacks are held in _connections, which loadCache fills and clearRecords empties together with
 * the pools. A new record class therefore needs both a row in kRecordClasses and its pool in
 * clearRecords.
 */
#include "data/Zprototype.h"

#include <utility>

#include "config/Zconfig.h"
#include "data/ZactivityTypePrototype.h"
#include "data/ZaltheticRewardPrototype.h"
#include "data/ZannouncementPrototype.h"
#include "data/ZbattlePrototype.h"
#include "data/ZcardListPrototype.h"
#include "data/ZchapterPrototype.h"
#include "data/ZconfigForClient.h"
#include "data/ZdirtyWordListPrototype.h"
#include "data/ZgateChapterPrototype.h"
#include "data/ZgatePrototype.h"
#include "data/ZgateTaskPrototype.h"
#include "data/ZgoodPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "data/ZorderPrototype.h"
#include "data/ZrankTypePrototype.h"
#include "data/Zrecord.h"
#include "data/ZrestraintSkillPrototype.h"
#include "data/ZserverPrototype.h"
#include "data/ZskillPrototype.h"
#include "data/ZtaskPrototype.h"
#include "runtime/loader.h"

namespace {

using Reader = int (*)(std::string_view);

// Every record class by the name under which its table stands in the table list. A fixed table rather than
// self-registration, so no record class can be dropped by the linker from the static library.
const std::pair<const char*, Reader> kRecordClasses[] = {
    {"ZconfigForClient", &ZtableReader::read<ZconfigForClient>},
    {"ZbattlePrototype", &ZtableReader::read<ZbattlePrototype>},
    {"ZchapterPrototype", &ZtableReader::read<ZchapterPrototype>},
    {"ZtaskPrototype", &ZtableReader::read<ZtaskPrototype>},
    {"ZskillPrototype", &ZtableReader::read<ZskillPrototype>},
    {"ZheroPrototype", &ZtableReader::read<ZheroPrototype>},
    {"ZgoodPrototype", &ZtableReader::read<ZgoodPrototype>},
    {"ZitemPrototype", &ZtableReader::read<ZitemPrototype>},
    {"ZgatePrototype", &ZtableReader::read<ZgatePrototype>},
    {"ZgateTaskPrototype", &ZtableReader::read<ZgateTaskPrototype>},
    {"ZgateChapterPrototype", &ZtableReader::read<ZgateChapterPrototype>},
    {"ZrestraintSkillPrototype", &ZtableReader::read<ZrestraintSkillPrototype>},
    {"ZannouncementPrototype", &ZtableReader::read<ZannouncementPrototype>},
    {"ZaltheticRewardPrototype", &ZtableReader::read<ZaltheticRewardPrototype>},
    {"ZrankTypePrototype", &ZtableReader::read<ZrankTypePrototype>},
    {"ZcardListPrototype", &ZtableReader::read<ZcardListPrototype>},
    {"ZactivityTypePrototype", &ZtableReader::read<ZactivityTypePrototype>},
    {"ZserverPrototype", &ZtableReader::read<ZserverPrototype>},
    {"ZorderPrototype", &ZtableReader::read<ZorderPrototype>},
    {"ZdirtyWordListPrototype", &ZtableReader::read<ZdirtyWordListPrototype>},
};

// Compares names exactly, one after another; an unknown name gives null, which makeRecords reports
// as -1.
Reader readerOf(const std::string& className) {
  for (const auto& [name, reader] : kRecordClasses)
    if (className == name) return reader;
  return nullptr;
}

}  // namespace

void Zprototype::makeCacheReady(rt::BulkLoader& loader) {
  // A copy: nothing the loader does while tables are queued may change the list under us.
  const auto entries = Zconfig::STATIC_CACHE_LIST;
  // Only the name is passed on: loadCache searches the live list again, so an entry that has gone
  // from it meanwhile is skipped.
  for (const auto& entry : entries) loadCache(entry.className, loader);
}

void Zprototype::loadCache(const std::string& className, rt::BulkLoader& loader) {
  const zcfg::StaticCacheEntry* entry = nullptr;
  for (const auto& e : Zconfig::STATIC_CACHE_LIST)
    if (e.className == className) {
      entry = &e;
      break;
    }
  // A class without an entry or with an empty url is passed over silently: nothing is queued and
  // no callback is added.
  if (!entry || entry->url.empty()) return;
  // Copied because the entry belongs to the live list, while the callback needs the url long after
  // this call.
  const std::string url = entry->url;
  // The url doubles as the item's id, so onItemComplete and takeText below must use the same
  // string.
  loader.add(url,
             {.id = url, .priority = TABLE_PRIORITY, .kind = rt::LoadKind::Text, .maxBytes = maxBytesOf(className)});
  // The callback is the loader's own, so the loader is there when it runs.
  _connections += loader.onItemComplete(url, [className, url, from = &loader](bool ok) {
    // After a failed load the pools stay as they were.
    if (!ok) return;
    // A table that is no valid JSON makes no records; the start-up goes on without it. Its text goes with
    // this call: the records are all that is kept.
    static_cast<void>(makeRecords(className, from->takeText(url)));
  });
}

std::size_t Zprototype::maxBytesOf(const std::string& className) {
  // Any other name, even an unknown one, gets the general limit: 16 << 20 is 16777216 bytes,
  // against 4 << 20 or 4194304 for the word list.
  return className == "ZdirtyWordListPrototype" ? MAX_WORD_LIST_BYTES : MAX_TABLE_BYTES;
}

// The text need only live until the call returns, since the records keep copies of their strings.
// The result counts rows made into records, not pool growth: two rows with one key count as 2
// though the later replaces the earlier. An empty array gives 0, not -1.
int Zprototype::makeRecords(const std::string& className, std::string_view text) {
  Reader reader = readerOf(className);
  return reader ? reader(text) : -1;
}

// The names come in the order of kRecordClasses, whether or not their tables have been loaded.
std::vector<std::string> Zprototype::recordClassNames() {
  std::vector<std::string> out;
  for (const auto& [name, reader] : kRecordClasses) out.emplace_back(name);
  return out;
}

// Plain pointers from lookups such as getObj dangle after this unless a Zlist or another shared
// pointer still holds the record.
void Zprototype::clearRecords() {
  // Callbacks go first, so that a table arriving later does not refill the emptied pools.
  _connections.clear();
  // This class and ZskillPrototype have two pools each; both must be emptied, or records would
  // stay reachable through the other.
  ZconfigForClient::configForClientPoolById.clear();
  ZconfigForClient::configForClientPoolByKey.clear();
  ZbattlePrototype::battlePrototypePool.clear();
  ZchapterPrototype::chapterPrototypePool.clear();
  ZtaskPrototype::taskPrototypePool.clear();
  ZskillPrototype::poolWithItem.clear();
  ZskillPrototype::pool.clear();
  ZheroPrototype::heroPrototypePool.clear();
  ZgoodPrototype::goodPrototypePool.clear();
  ZitemPrototype::pool.clear();
  ZgatePrototype::gatePrototypePool.clear();
  ZgateTaskPrototype::pool.clear();
  ZgateChapterPrototype::gateChapterPrototypePool.clear();
  ZrestraintSkillPrototype::pool.clear();
  ZannouncementPrototype::prototypePool.clear();
  ZaltheticRewardPrototype::prototypePool.clear();
  ZrankTypePrototype::pool.clear();
  ZcardListPrototype::pool.clear();
  ZactivityTypePrototype::activityTypePrototypePool.clear();
  ZserverPrototype::pool.clear();
  ZorderPrototype::pool.clear();
  ZdirtyWordListPrototype::pool.clear();
}
