/*
 * Keeps the player's item cards in a map by instance id and answers filtered queries over it.
 * Server records come in through addItemPool, which splits each one and passes it to addOnePool,
 * where a card is created or refilled. The filters share one select helper and hand out the pool's
 * own card objects in a new map, so a later record changes cards in earlier results too, while
 * adding or deleting cards leaves those results' membership as it was.
 */
#include "Zitem2/ZitemModel.h"

#include <algorithm>
#include <cstdint>

#include "ZTroop2/ZTroop2Hero.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

namespace {

// The instance id is the record's second value.
constexpr std::size_t USER_ITEM_ID_FIELD = 1;

// What an item gain without any record gives.
constexpr int NO_RECORD_KEY = 1;

// Asks by instance id, not by item id: of two cards of the same item, one may be worn and the
// other free.
bool worn(const ZitemOne& card) { return ZTroop2Hero::isItemUsed(static_cast<uint32_t>(card.getId())); }

// An empty star list matches no card, so the filters then give an empty map.
bool starsIn(const std::vector<int>& stars, const ZitemOne& card) {
  return std::find(stars.begin(), stars.end(), card.getStarLv()) != stars.end();
}

template <class Keep>
ZitemModel::ItemMap select(const ZitemModel::ItemMap& pool, Keep keep) {
  ZitemModel::ItemMap out;
  for (const auto& [id, card] : pool)
    if (keep(*card)) out.emplace_hint(out.end(), id, card);
  // The pool is walked in ascending id order, so each kept entry belongs at the end of the result
  // and the hint saves a search.
  return out;
}

}  // namespace

ZitemModel& ZitemModel::getInstance() {
  return rt::World::single<ZitemModel>([] { return new ZitemModel(); });
}

std::shared_ptr<ZitemOne> ZitemModel::getItemOne(int userItemId) const {
  const auto it = _itemPool.find(userItemId);
  return it == _itemPool.end() ? nullptr : it->second;
}

int ZitemModel::addItemPool(const std::vector<std::string>& fields) {
  int key = NO_RECORD_KEY;
  // Index 0 is the result field, so records start at 1. The key is overwritten on each pass: when
  // the last record is refused the call gives 0, even if earlier ones were added.
  for (std::size_t i = 1; i < fields.size(); ++i)
    key = addOnePool(zfield::split(fields[i], Zconfig::SAPERATOR.level_2));
  return key;
}

int ZitemModel::addOnePool(const std::vector<std::string>& record) {
  const int key = zfield::numberAt<int>(record, USER_ITEM_ID_FIELD);
  // Instance id 0 is a display card's: a record without an id of its own would file a card nobody owns.
  if (key <= 0) return 0;
  // For a new id the lookup itself creates a null entry, which is filled at once; the queries
  // dereference every entry without a null check.
  auto& card = _itemPool[key];
  if (!card) card = std::make_shared<ZitemOne>();
  card->initItem(record);
  return key;
}

std::vector<std::shared_ptr<ZitemOne>> ZitemModel::getSameCardOffer(int itemId) const {
  std::vector<std::shared_ptr<ZitemOne>> out;
  for (const auto& [id, card] : _itemPool)
    if (card->getPrototypeId() == itemId && !worn(*card)) out.push_back(card);
  return out;
}

ZitemModel::ItemMap ZitemModel::getFilterObject(int cardType, const std::vector<int>& stars) const {
  return select(_itemPool, [&](const ZitemOne& card) { return card.getType() == cardType && starsIn(stars, card); });
}

// The target may be another kind of card. Pool ids are above 0, so a target with id 0 excludes no
// card by identity.
ZitemModel::ItemMap ZitemModel::getFilterSelOfterObject(const std::vector<int>& stars,
                                                        const ZcardModelInterface& target) const {
  const bool bookTarget = target.getType() == Zconfig::CARD_TYPE_SKY_BOOK;
  const int targetId = target.getId();
  return select(_itemPool, [&](const ZitemOne& card) {
    const int type = card.getType();
    if (type == Zconfig::CARD_TYPE_SKY_BOOK_FRA) return false;
    // Both sides must agree on being a book: a weapon target rejects books, and a book target
    // rejects everything else.
    if ((type == Zconfig::CARD_TYPE_SKY_BOOK) != bookTarget) return false;
    return !worn(card) && card.getId() != targetId && starsIn(stars, card);
  });
}

ZitemModel::ItemMap ZitemModel::getTroopFilterObj(int cardType, const std::vector<int>& stars) const {
  return select(_itemPool, [&](const ZitemOne& card) {
    return card.getType() == cardType && !worn(card) && starsIn(stars, card);
  });
}

int ZitemModel::getItemNum(int itemId) const {
  return static_cast<int>(std::count_if(_itemPool.begin(), _itemPool.end(),
                                        [itemId](const auto& e) { return e.second->getPrototypeId() == itemId; }));
}

int ZitemModel::getItemOntInTroopNum(int itemId) const { return static_cast<int>(getSameCardOffer(itemId).size()); }

void ZitemModel::deleteHero(const std::vector<std::string>& fields) {
  std::vector<int> ids;
  for (std::size_t i = 1; i < fields.size(); ++i) ids.push_back(zfield::toNumber<int>(fields[i]));
  deleteHeroArr(ids);
}

// Erasing drops only the pool's share of a card; a view that still holds the pointer keeps a
// usable object.
void ZitemModel::deleteHeroArr(const std::vector<int>& userItemIds) {
  for (int id : userItemIds) _itemPool.erase(id);
}

void ZitemModel::clearModelData() { _itemPool = ItemMap(); }
