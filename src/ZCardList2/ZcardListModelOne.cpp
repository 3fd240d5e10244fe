/*
 * Turns a server push into the sorted entry list of one catalogue tab. The bound row decides
 * everything: its code says whether a push belongs here, and its table type says where stars are
 * looked up and whether the list is sorted. Until a row is bound, every push is refused.
 */
#include "ZCardList2/ZcardListModelOne.h"

#include <algorithm>

#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "data/ZcardListPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"

void ZcardListModelOne::initZcardListModelOne(std::shared_ptr<const ZcardListPrototype> row) {
  cardListPrototype = std::move(row);
}

int ZcardListModelOne::id() const { return cardListPrototype ? cardListPrototype->id : 0; }

int ZcardListModelOne::tableType() const { return cardListPrototype ? cardListPrototype->tableType : 0; }

// An id the table lacks gets star 0 and sorts behind the known cards. The other table types give 1
// throughout, so sorting leaves their order alone.
int ZcardListModelOne::_starOf(const std::string& id) const {
  const int n = zfield::toNumber<int>(id);
  switch (tableType()) {
    case Zconfig::CARD_TABLE_TYPE_HERO: {
      const auto* hero = ZheroPrototype::getHeroPrototype(uint32_t(n));
      return hero ? int(hero->heroStarLv) : 0;
    }
    case Zconfig::CARD_TABLE_TYPE_ITEM: {
      const auto* item = ZitemPrototype::getObj(n);
      return item ? int(item->starId) : 0;
    }
    default: return 1;
  }
}

bool ZcardListModelOne::initFromServer(int code, const std::vector<std::string>& entries) {
  if (!cardListPrototype || code != cardListPrototype->srvCode) return false;
  std::vector<catalogueEntry> list;
  list.reserve(entries.size());
  for (const std::string& text : entries) {
    // An empty field names no card (a push of no entries may still carry one).
    if (text.empty()) continue;
    const auto parts = zfield::split(text, Zconfig::SAPERATOR.level_2);
    catalogueEntry entry{zfield::textAt(parts, 0), zfield::textAt(parts, 1)};
    entry.star = _starOf(entry.id);
    list.push_back(std::move(entry));
  }
  // Restraint-skill tabs, and hero tabs in the second game type, show the entries as the server lists them.
  const int type = tableType();
  const bool keepOrder = type == Zconfig::CARD_TABLE_TYPE_RES_SKLL ||
                         (type == Zconfig::CARD_TABLE_TYPE_HERO && Zconfig::gameType == Zconfig::gameList.zandor);
  if (!keepOrder) {
    // Highest star first, with equal stars kept in server order: stars 3, 5, 3 become 5, 3, 3 with
    // the two threes unswapped.
    std::stable_sort(list.begin(), list.end(),
                     [](const catalogueEntry& a, const catalogueEntry& b) { return a.star > b.star; });
  }
  // The list is built aside and replaces the old one whole. A push without cards leaves a present
  // but empty list, unlike a tab that had no push yet.
  oneArr = std::move(list);
  return true;
}
