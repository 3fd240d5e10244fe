/*
 * Builds hero records from table rows, files them by hero id and derives further values from a
 * record's fields. The skill list comes from the skill table and is cached in the record, so that
 * table must be loaded before the first request. Picture addresses, names and restraint skill ids
 * are worked out afresh on each call.
 */
#include "data/ZheroPrototype.h"

#include "data/Zrecord.h"
#include "data/ZskillPrototype.h"

namespace {

constexpr Zfield<ZheroPrototype> kFields[] = {
    {"hid", &ZheroPrototype::hid},
    {"camp", &ZheroPrototype::camp},
    {"heroName", &ZheroPrototype::heroName},
    {"heroImage", &ZheroPrototype::heroImage},
    {"heroStarLv", &ZheroPrototype::heroStarLv},
    {"startMinAp", &ZheroPrototype::startMinAp},
    {"startMaxAp", &ZheroPrototype::startMaxAp},
    {"startMinDefend", &ZheroPrototype::startMinDefend},
    {"startMaxDefend", &ZheroPrototype::startMaxDefend},
    {"desc", &ZheroPrototype::desc},
    {"kingRestraintSkill", &ZheroPrototype::kingRestraintSkill},
};

}  // namespace

ZheroPrototype::ZheroPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZheroPrototype::file(std::shared_ptr<const ZheroPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  heroPrototypePool.insert_or_assign(heroPrototypePool.end(), r->hid, std::move(r));
}

const ZheroPrototype* ZheroPrototype::getHeroPrototype(uint32_t hid) { return Zlookup(heroPrototypePool, hid); }

const Zlist<ZskillPrototype>& ZheroPrototype::getSkillList() const {
  // An empty list is cached as well, so a hero without skills is not searched for again. Skills
  // filed after this point do not appear in the list.
  if (!_skillList) _skillList = ZskillPrototype::getSkillList(static_cast<int32_t>(hid));
  return *_skillList;
}

std::vector<std::string> ZheroPrototype::getKingRestrainSkill() const {
  std::vector<std::string> out;
  // Without this exit the loop below would return one empty text for an empty field.
  if (kingRestraintSkill.empty()) return out;
  std::string_view rest = kingRestraintSkill;
  while (true) {
    const auto bar = rest.find('|');
    // With "12|7" the first pass finds the bar at 2 and adds "12"; the second finds none, and
    // substr then takes the whole rest, "7".
    out.emplace_back(rest.substr(0, bar));
    // Must come before the cut: npos + 1 wraps to 0, so nothing would be removed and the loop
    // would not end.
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return out;
}

std::string ZheroPrototype::getLargeCardImgUrl(Zcommon::Source source) const {
  return Zcommon::getResourceUrl("card", heroImage, source);
}

std::string ZheroPrototype::getSmallCardImgUrl() const { return Zcommon::getResourceUrl("hero", heroImage); }

std::string ZheroPrototype::getNick(const std::string& prefix) const { return prefix + "·" + heroName; }
