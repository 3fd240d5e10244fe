/*
 * Keeps the player's hero cards in one map from instance id to shared card object and answers
 * queries over it. Records from the server are split, checked for an id and written into the card
 * of that id. The map queries share one filter helper and return new maps that point to the same
 * card objects, so changing a result map leaves the pool alone, while changing a card shows
 * everywhere.
 */
#include "ZCard2/ZheroCardModel2.h"

#include <algorithm>
#include <cstdint>

#include "ZCard2/ZcardLevelCap.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

namespace {

// The instance id is the record's second value.
constexpr std::size_t USER_HID_FIELD = 1;

bool inTroop(const ZoneHeroModel& card) { return ZTroop2Hero::isOnTroop(static_cast<uint32_t>(card.getId())); }

// An empty star list matches no card, so the queries by stars then return an empty map.
bool starsIn(const std::vector<int>& stars, const ZoneHeroModel& card) {
  return std::find(stars.begin(), stars.end(), card.getStarLv()) != stars.end();
}

// The pool is walked in ascending key order, so each kept entry belongs at the end of the result
// and the hint spares a search. It dereferences each card, so the pool must hold no null pointers.
template <class Keep>
ZheroCardModel2::HeroMap select(const ZheroCardModel2::HeroMap& pool, Keep keep) {
  ZheroCardModel2::HeroMap out;
  for (const auto& [id, card] : pool)
    if (keep(*card)) out.emplace_hint(out.end(), id, card);
  return out;
}

}  // namespace

ZheroCardModel2& ZheroCardModel2::getInstance() {
  return rt::World::single<ZheroCardModel2>([] { return new ZheroCardModel2(); });
}

void ZheroCardModel2::initHeroPool(const std::vector<std::string>& fields) {
  // Starts at 1 because field 0 is the result field, not a card; an empty list adds nothing.
  for (std::size_t i = 1; i < fields.size(); ++i) (void)addHeroPool(fields[i]);
}

int ZheroCardModel2::addHeroPool(const std::string& record) {
  return addHeroPoolArr(zfield::split(record, Zconfig::SAPERATOR.level_2));
}

int ZheroCardModel2::addHeroPoolArr(const std::vector<std::string>& record) {
  const int key = zfield::numberAt<int>(record, USER_HID_FIELD);
  // Instance id 0 is a display card's: a record without an id of its own would file a card nobody owns.
  if (key <= 0) return 0;
  // For a new id the index operator files an empty pointer, which the next line fills at once. For
  // a known id the existing object is refilled, so holders of that card see the new values.
  auto& card = heroPool[key];
  if (!card) card = std::make_shared<ZoneHeroModel>();
  (void)card->initOneHeroModel(record);
  return key;
}

// Uses find, so asking for an unknown id does not leave an empty entry in the pool.
std::shared_ptr<ZoneHeroModel> ZheroCardModel2::getHeroModel(int userHid) const {
  const auto it = heroPool.find(userHid);
  return it == heroPool.end() ? nullptr : it->second;
}

// Counts cards on troop seats too, unlike getHidNotInTroopNum.
int ZheroCardModel2::getHidNum(int hid) const {
  return static_cast<int>(std::count_if(heroPool.begin(), heroPool.end(),
                                        [hid](const auto& e) { return e.second->getPrototypeId() == hid; }));
}

int ZheroCardModel2::getHidNotInTroopNum(int hid) const { return static_cast<int>(getSameOff(hid).size()); }

std::vector<std::shared_ptr<ZoneHeroModel>> ZheroCardModel2::getSameOff(int hid) const {
  std::vector<std::shared_ptr<ZoneHeroModel>> out;
  for (const auto& [id, card] : heroPool)
    if (card->getPrototypeId() == hid && !inTroop(*card)) out.push_back(card);
  return out;
}

ZheroCardModel2::HeroMap ZheroCardModel2::getAllNotInTroopHero() const {
  return select(heroPool, [](const ZoneHeroModel& card) { return !inTroop(card); });
}

ZheroCardModel2::HeroMap ZheroCardModel2::getFilterObject(const std::vector<int>& stars) const {
  return select(heroPool, [&stars](const ZoneHeroModel& card) { return starsIn(stars, card); });
}

ZheroCardModel2::HeroMap ZheroCardModel2::getFilterSelOfterObject(const std::vector<int>& stars,
                                                                  const ZcardModelInterface& target) const {
  // Decided once for the target, not per card. For a hero of 3 stars at level 30 only the same
  // prototype id counts and the star list is ignored; at level 29 the star list decides.
  const bool turn = zcard::isTurnable(target);
  const int targetId = target.getId();
  const int targetHid = target.getPrototypeId();
  return select(heroPool, [&](const ZoneHeroModel& card) {
    if (inTroop(card) || card.getId() == targetId) return false;
    return turn ? card.getPrototypeId() == targetHid : starsIn(stars, card);
  });
}

// Gives the overlap of getAllNotInTroopHero and getFilterObject in a single walk.
ZheroCardModel2::HeroMap ZheroCardModel2::getTroopHeros(const std::vector<int>& stars) const {
  return select(heroPool, [&stars](const ZoneHeroModel& card) { return !inTroop(card) && starsIn(stars, card); });
}

void ZheroCardModel2::deleteHero(const std::vector<int>& userHids) {
  // Erasing drops only the pool's own reference. A view may still hold the old card, and a later
  // record with that id creates a new object which that view does not follow.
  for (int id : userHids) heroPool.erase(id);
}

void ZheroCardModel2::removeAllHeroes() { heroPool.clear(); }

void ZheroCardModel2::clearModelData() { heroPool = HeroMap(); }
