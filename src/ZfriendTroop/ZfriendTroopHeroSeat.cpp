/*
 * Parses a hero seat record into plain fields plus a prototype looked up by hero id, then derives
 * the texts, image names and colours of a card from them. The getters only read what
 * initZfriendTroopHeroSeat stored, so it has to run first. An id without a prototype leaves _hero
 * null, and the getters that use it check for that.
 */
#include "ZfriendTroop/ZfriendTroopHeroSeat.h"

#include <charconv>
#include <cstdint>

#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "common/ZstringSplit.h"
#include "config/Zconfig.h"
#include "config/ZconfigColor.h"
#include "data/ZheroPrototype.h"

namespace {
constexpr const char* TURN_NONE = "普";
}  // namespace

void ZfriendTroopHeroSeat::initZfriendTroopHeroSeat(const std::string& record) {
  // Fields are found by position alone, so this order has to match the record; an entry added in
  // the middle shifts all those after it.
  const auto v = zfield::split(record, Zconfig::SAPERATOR.level_2);
  hid = zfield::numberAt<int>(v, 0);
  userHid = zfield::numberAt<int>(v, 1);
  level = zfield::numberAt<int>(v, 2);
  levelExp = zfield::numberAt<int>(v, 3);
  levelExpMax = zfield::numberAt<int>(v, 4);
  starId = zfield::numberAt<int>(v, 5);
  turnName = zfield::textAt(v, 6);
  apMin = zfield::numberAt<int>(v, 7);
  apMax = zfield::numberAt<int>(v, 8);
  defendMin = zfield::numberAt<int>(v, 9);
  defendMax = zfield::numberAt<int>(v, 10);
  apWeaponId = zfield::numberAt<int>(v, 11);
  defendWeaponId = zfield::numberAt<int>(v, 12);
  horseId = zfield::numberAt<int>(v, 13);
  skyBookId = zfield::numberAt<int>(v, 14);
  const auto& pool = ZheroPrototype::heroPrototypePool;
  // Ids of zero or below skip the lookup, since the cast would turn -1 into the key 4294967295.
  const auto it = hid > 0 ? pool.find(uint32_t(hid)) : pool.end();
  _hero = it == pool.end() ? nullptr : it->second;
}

int ZfriendTroopHeroSeat::getType() const { return Zconfig::CARD_TYPE_HERO; }

std::string ZfriendTroopHeroSeat::getName() const {
  const std::string name = _hero ? _hero->heroName : std::string();
  // The plain turn adds no prefix; turn "神" with hero name "X" gives "神·X".
  return turnName == TURN_NONE ? name : turnName + "·" + name;
}

std::string ZfriendTroopHeroSeat::getCardImg() const { return _hero ? _hero->heroImage : std::string(); }

std::string ZfriendTroopHeroSeat::getLargeCardImgUrl() const {
  return _hero ? Zcommon::getResourceUrl("card", _hero->heroImage) : std::string();
}

std::string ZfriendTroopHeroSeat::getSmallCardImgUrl() const {
  return _hero ? Zcommon::getResourceUrl("hero", _hero->heroImage) : std::string();
}

std::string ZfriendTroopHeroSeat::getApDesc() const { return std::to_string(apMin) + "~" + std::to_string(apMax); }

std::string ZfriendTroopHeroSeat::getDpDesc() const {
  return std::to_string(defendMin) + "~" + std::to_string(defendMax);
}

std::string ZfriendTroopHeroSeat::getCardDesc() const { return _hero ? _hero->desc : std::string(); }

std::string ZfriendTroopHeroSeat::getLevelExpStr() const {
  // A level that needs no exp has no percentage; the card face shows such a bar empty.
  if (levelExpMax == 0) return "0";
  // Converting to double first avoids integer division and overflow: 1 of 8 gives 12.5. Nothing is
  // clamped, so 150 of 100 gives 150.
  const double percent = double(levelExp) * 100.0 / double(levelExpMax);
  char buf[64];
  // Without a precision, to_chars writes the shortest exact form, "50" and not "50.000000". It
  // adds no terminating null, so the string is built from the range up to end.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, percent, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string ZfriendTroopHeroSeat::getEquipInfo() const { return "英雄卡牌"; }

std::string ZfriendTroopHeroSeat::getLevelShow() const {
  // The second number is ten times the star, so level 12 at star 3 reads "12/30"; the wider type
  // keeps the product from overflowing.
  return std::to_string(level) + "/" + std::to_string(int64_t(starId) * 10);
}

std::string ZfriendTroopHeroSeat::getHtmlName() const {
  // Any turn not matched below, the plain one included, keeps this default colour.
  const char* color = ZconfigColor::CARD_DEFAULT_COLOR;
  if (turnName == "真") color = ZconfigColor::CARD_ZHEN_COLOR;
  else if (turnName == "魔") color = ZconfigColor::CARD_MO_COLOR;
  else if (turnName == "神") color = ZconfigColor::CARD_SHEND_COLOR;
  return ZstringSplit::getColorHtmlText(getName(), color);
}

// A missing prototype counts as not evil, so both camp getters then give the "联盟" side.
bool ZfriendTroopHeroSeat::_evil() const { return _hero && int(_hero->camp) == Zconfig::HERO_CAMP.evil; }

std::string ZfriendTroopHeroSeat::getCampIconName() const { return _evil() ? "亡灵" : "联盟"; }

std::string ZfriendTroopHeroSeat::getCampIconPropName() const { return _evil() ? "camp2" : "camp1"; }
