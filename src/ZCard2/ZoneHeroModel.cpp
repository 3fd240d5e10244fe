/*
 * Fills one hero card from a server record or from a hero table row, then builds the names, texts
 * and image paths of the card from the stored values. Both fillers write the same fields and look
 * the table row up through _findPrototype(), so one of them has to run before the getters say
 * anything useful. The getters are const and work their text out anew on each call, so a refill
 * shows at once. Those that read the row give empty text or a default when it is null. Neither
 * filler empties skillPool, so skill states carry over from one fill to the next.
 */
#include "ZCard2/ZoneHeroModel.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "common/ZstringSplit.h"
#include "config/Zconfig.h"
#include "config/ZconfigColor.h"
#include "data/ZheroPrototype.h"
#include "data/ZrestraintSkillPrototype.h"
#include "data/ZskillPrototype.h"

namespace {

// The record's values, in order.
enum RecordField : std::size_t {
  // Each name is an index into the split record, from HID at 0 to RESTRAINT_SKILLS at 12, so a
  // name added in the middle shifts every later value.
  HID,
  USER_HID,
  LEVEL,
  LEVEL_EXP,
  LEVEL_EXP_MAX,
  STAR_ID,
  TURN_NAME,
  AP_MIN,
  AP_MAX,
  DEFEND_MIN,
  DEFEND_MAX,
  SKILLS,
  RESTRAINT_SKILLS,
};

// The tier of a card that was never reborn.
constexpr std::string_view TURN_NONE = "普";
// These are compared byte for byte with the tier text of the record, so this file's encoding has
// to match the server's.
constexpr std::string_view TURN_ZHEN = "真";
constexpr std::string_view TURN_MO = "魔";
constexpr std::string_view TURN_SHEN = "神";

// The two kinds of skill line differ here: a full-width colon for skills, an ASCII one for
// restraint skills.
constexpr std::string_view SKILL_COLON = "：";
constexpr std::string_view RESTRAINT_COLON = ":";
constexpr std::string_view LINE_BREAK = "\n";

// The attack and defence rates in percent that a rebirth of the turn 1, 2 or 3 gives a card of 3, 4 or 5 stars.
constexpr int TURN_RATES[3][3] = {
    {150, 200, 300},
    {100, 200, 300},
    {100, 100, 300},
};

// Stars or turns outside the table give 100, which leaves a value unchanged and keeps both indexes
// within bounds. For 4 stars and turn 2 the cell is [1][1], so 200.
int turnRate(int stars, int turn) {
  if (stars < 3 || stars > 5 || turn < 1 || turn > 3) return 100;
  return TURN_RATES[stars - 3][turn - 1];
}

std::string rangeText(int64_t low, int64_t high) { return std::to_string(low) + "~" + std::to_string(high); }

// Both ends are scaled alike: 75 to 101 at 3 stars and turn 1 (rate 150) gives "112~151".
std::string turnedRange(int low, int high, int stars, int turn) {
  // The rate is 64 bits wide so that the products below are too; a large int stat times 300 would
  // overflow an int.
  const int64_t rate = turnRate(stars, turn);
  // Division of integers cuts toward zero, as the preview asks.
  return rangeText(low * rate / 100, high * rate / 100);
}

}  // namespace

void ZoneHeroModel::_findPrototype() {
  const auto& pool = ZheroPrototype::heroPrototypePool;
  // A hero id missing from the pool sets the row to null, so a refilled card never keeps the row
  // of its former hero.
  const auto it = pool.find(static_cast<uint32_t>(_hid));
  _heroPrototype = it == pool.end() ? nullptr : it->second;
}

int ZoneHeroModel::initOneHeroModel(const std::vector<std::string>& record) {
  using zfield::numberAt;
  _hid = numberAt<int>(record, HID);
  _userHid = numberAt<int>(record, USER_HID);
  _level = numberAt<int>(record, LEVEL);
  _levelExp = numberAt<int>(record, LEVEL_EXP);
  _levelExpMax = numberAt<int>(record, LEVEL_EXP_MAX);
  _starId = numberAt<int>(record, STAR_ID);
  _turnName = zfield::textAt(record, TURN_NAME);
  _apMin = numberAt<int>(record, AP_MIN);
  _apMax = numberAt<int>(record, AP_MAX);
  _defendMin = numberAt<int>(record, DEFEND_MIN);
  _defendMax = numberAt<int>(record, DEFEND_MAX);
  _findPrototype();

  // The map is not emptied: the server may send a card again with only some of its skills.
  const std::string skills = zfield::textAt(record, SKILLS);
  // Each entry is a skill id and its state. The id goes through a number and back to text, so the
  // keys have one decimal form, the same that initPrototypeHeroModel() writes. A skill already in
  // the map takes the new state.
  if (!skills.empty()) {
    for (const std::string& entry : zfield::split(skills, Zconfig::SAPERATOR.level_3)) {
      const auto parts = zfield::split(entry, Zconfig::SAPERATOR.level_4);
      skillPool[std::to_string(numberAt<int32_t>(parts, 0))] = numberAt<int>(parts, 1);
    }
  }
  resSkillArr = zfield::split(zfield::textAt(record, RESTRAINT_SKILLS), Zconfig::SAPERATOR.level_3);
  return _userHid;
}

int ZoneHeroModel::initPrototypeHeroModel(int hid) {
  _hid = hid;
  _findPrototype();
  // Instance id 0 marks a display card; getSkillDesc() tests it to leave the restraint skills
  // uncoloured.
  _userHid = 0;
  _level = 1;
  _levelExp = 0;
  // A maximum of 1 with exp 0 makes getLevelExpStr() give "0" by the normal division.
  _levelExpMax = 1;
  _turnName = TURN_NONE;
  const ZheroPrototype* row = _heroPrototype.get();
  _starId = row ? static_cast<int>(row->heroStarLv) : 0;
  _apMin = row ? static_cast<int>(row->startMinAp) : 0;
  _apMax = row ? static_cast<int>(row->startMaxAp) : 0;
  _defendMin = row ? static_cast<int>(row->startMinDefend) : 0;
  _defendMax = row ? static_cast<int>(row->startMaxDefend) : 0;
  if (row) {
    // This resets the skills of this hero to inactive, but entries of other skills from an earlier
    // fill stay in the map.
    for (const auto& skill : row->getSkillList()) skillPool[std::to_string(skill->skillId)] = 0;
    resSkillArr = row->getKingRestrainSkill();
  } else {
    resSkillArr.clear();
  }
  return 0;
}

std::string ZoneHeroModel::getApDescTurn(int turn) const { return turnedRange(_apMin, _apMax, _starId, turn); }

std::string ZoneHeroModel::getDefendDescTurn(int turn) const {
  return turnedRange(_defendMin, _defendMax, _starId, turn);
}

int ZoneHeroModel::getType() const { return Zconfig::CARD_TYPE_HERO; }

int ZoneHeroModel::getId() const { return _userHid; }

int ZoneHeroModel::getPrototypeId() const { return _hid; }

// Only the tier "普" is left out of the name; another tier goes in front with a dot, as in "真·" and
// the hero's name.
std::string ZoneHeroModel::getName() const {
  const std::string heroName = _heroPrototype ? _heroPrototype->heroName : std::string();
  if (_turnName == TURN_NONE) return heroName;
  return _turnName + "·" + heroName;
}

std::string ZoneHeroModel::getCardImg() const { return _heroPrototype ? _heroPrototype->heroImage : std::string(); }

// The large and small pictures share one image name and differ only in the resource kind, "card"
// or "hero".
std::string ZoneHeroModel::getLargeCardImgUrl() const { return Zcommon::getResourceUrl("card", getCardImg()); }

std::string ZoneHeroModel::getSmallCardImgUrl() const { return Zcommon::getResourceUrl("hero", getCardImg()); }

int ZoneHeroModel::getCardLv() const { return _level; }

int ZoneHeroModel::getStarLv() const { return _starId; }

std::string ZoneHeroModel::getApDesc() const { return rangeText(_apMin, _apMax); }

std::string ZoneHeroModel::getDpDesc() const { return rangeText(_defendMin, _defendMax); }

std::string ZoneHeroModel::getCampImg() const { return {}; }

std::string ZoneHeroModel::getCardDesc() const { return _heroPrototype ? _heroPrototype->desc : std::string(); }

std::string ZoneHeroModel::getSkillDesc() const {
  // The map keeps its keys as texts; the lines follow the skill ids as numbers, so they never change order.
  std::vector<std::pair<int32_t, int>> skills;
  skills.reserve(skillPool.size());
  // As texts "10" sorts before "9"; turned into numbers, 9 comes first.
  for (const auto& [id, state] : skillPool) skills.emplace_back(zfield::toNumber<int32_t>(id), state);
  std::sort(skills.begin(), skills.end());

  // Skills that need items are shown on the item cards instead.
  std::vector<std::pair<std::string, bool>> lines;
  for (const auto& [id, state] : skills) {
    const ZskillPrototype* skill = ZskillPrototype::getObj(static_cast<uint32_t>(id));
    // Skills the table lacks are dropped as well, so the map may hold more skills than the text
    // shows.
    if (!skill || !skill->itemCondition.empty()) continue;
    lines.emplace_back(skill->skillName + std::string(SKILL_COLON) + skill->desc, state == 1);
  }

  std::string text;
  // The lines were gathered first so that the last one is known here and gets no break. The break
  // is added before colouring and so lies inside the coloured text. With skill 9 inactive and
  // skill 10 active, 9 comes plain with a break, then 10 coloured without one.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i].first;
    if (i + 1 < lines.size()) line += LINE_BREAK;
    text += lines[i].second ? ZstringSplit::getColorHtmlText(line, ZconfigColor::CARD_SKILL_OK) : line;
  }

  // Restraint skills have no state of their own: on an owned card all of them are coloured, on a
  // display card none.
  const bool owned = _userHid != 0;
  for (const std::string& id : resSkillArr) {
    if (id.empty()) continue;
    const ZrestraintSkillPrototype* skill = ZrestraintSkillPrototype::getObj(zfield::toNumber<uint32_t>(id));
    if (!skill) continue;
    const std::string line = skill->name + std::string(RESTRAINT_COLON) + skill->desc;
    // The break goes in front here because the skill lines above end without one.
    text += LINE_BREAK;
    text += owned ? ZstringSplit::getColorHtmlText(line, ZconfigColor::CARD_SKILL_OK) : line;
  }
  return text;
}

std::string ZoneHeroModel::getCardLvStr() const { return std::to_string(_level); }

std::string ZoneHeroModel::getLevelExpStr() const {
  // An exp maximum of 0 has no percentage; the card face shows such a bar empty, so the text says 0.
  if (_levelExpMax == 0) return "0";
  // Without a precision to_chars writes the shortest digits that read back as the same double: 50
  // of 200 gives "25", 1 of 3 gives "33.333333333333336". The buffer has room for the quotient of
  // any two ints in this form.
  const double percent = static_cast<double>(_levelExp) * 100.0 / static_cast<double>(_levelExpMax);
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, percent, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string ZoneHeroModel::getEquipInfo() const { return "英雄卡牌"; }

int ZoneHeroModel::getLevelExp() const { return _levelExp; }

int ZoneHeroModel::getLevelExpMax() const { return _levelExpMax; }

std::string ZoneHeroModel::getLevelShow() const {
  // The level cap is ten levels per star, so level 12 at 4 stars reads "12/40". The product is
  // taken in 64 bits so that it cannot overflow.
  return std::to_string(_level) + "/" + std::to_string(static_cast<int64_t>(_starId) * 10);
}

std::string ZoneHeroModel::getHtmlName() const {
  // The default colour stays for "普" and for any tier text not tested below.
  const char* color = ZconfigColor::CARD_DEFAULT_COLOR;
  if (_turnName == TURN_ZHEN) color = ZconfigColor::CARD_ZHEN_COLOR;
  else if (_turnName == TURN_MO) color = ZconfigColor::CARD_MO_COLOR;
  else if (_turnName == TURN_SHEN) color = ZconfigColor::CARD_SHEND_COLOR;
  return ZstringSplit::getColorHtmlText(getName(), color);
}

std::string ZoneHeroModel::getCampIconName() const {
  // A card without a table row counts as not evil and shows the "联盟" side. getCampIconPropName()
  // makes the same test, so change both together or the label and the icon disagree.
  const bool evil = _heroPrototype && static_cast<int>(_heroPrototype->camp) == Zconfig::HERO_CAMP.evil;
  return evil ? "亡灵" : "联盟";
}

std::string ZoneHeroModel::getCampIconPropName() const {
  const bool evil = _heroPrototype && static_cast<int>(_heroPrototype->camp) == Zconfig::HERO_CAMP.evil;
  return evil ? "camp2" : "camp1";
}
