/*
 * Models one item card, combining the values of a server record with the row of the item table it
 * refers to. A card is filled either by initItem, for a card the player owns, or by
 * initItemPrototype, for a display card built from the table alone; both find the prototype first,
 * since the item type decides which values apply. The getters then derive texts, stars and icons
 * from that state. When the table has no row for the item, the texts taken from it come back empty
 * and the stars are 0.
 */
#include "Zitem2/ZitemOne.h"

#include <cstdint>
#include <unordered_set>

#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "data/ZitemPrototype.h"
#include "data/ZskillPrototype.h"

namespace {

// The record's values, in order.
enum RecordField : std::size_t { ITEM_ID, USER_ITEM_ID, LEVEL, INC_NUM, LEVEL_EXP, LEVEL_EXP_MAX };

constexpr std::string_view SKILL_COLON = "：";
constexpr std::string_view LINE_BREAK = "\n";

// What an item card answers by its item type; the last row stands for every other type.
struct TypeFacts {
  int itemType;
  int cardType;
  const char* equipInfo;
  const char* campIconName;
  const char* campIconPropName;
};

constexpr TypeFacts TYPE_FACTS[] = {
    {Zconfig::ITEM_TYPE_AP_WEAPON, Zconfig::CARD_TYPE_AP_WEAPON, "武器信息", "武器", "camp3"},
    {Zconfig::ITEM_TYPE_DEFEND_WEAPON, Zconfig::CARD_TYPE_DEFEND_WEAPON, "防具信息", "防具", "camp4"},
    {Zconfig::ITEM_TYPE_HOSRSE, Zconfig::CARD_TYPE_HORSE, "首饰信息", "首饰", "camp5"},
    {Zconfig::ITEM_TYPE_SKY_BOOK, Zconfig::CARD_TYPE_SKY_BOOK, "宝物信息", "神器", "camp6"},
    {Zconfig::ITEM_TYPE_SKY_BOOK_FRA, Zconfig::CARD_TYPE_SKY_BOOK_FRA, "碎片信息", "碎片", "camp7"},
};
// Kept outside the table so the search cannot return it by a match; its card type of -1 marks a
// type the table does not list.
constexpr TypeFacts OTHER_TYPE{0, -1, "", "武器", "camp3"};

// The result refers to a constant with static lifetime, so callers may keep the text pointers in
// it.
const TypeFacts& factsOf(int itemType) {
  for (const TypeFacts& f : TYPE_FACTS)
    if (f.itemType == itemType) return f;
  return OTHER_TYPE;
}

// Book fragments are left out on purpose of initItem: they take fixed values there instead of
// reading level and experience from the record.
bool isEquipment(int itemType) {
  return itemType == Zconfig::ITEM_TYPE_AP_WEAPON || itemType == Zconfig::ITEM_TYPE_DEFEND_WEAPON ||
         itemType == Zconfig::ITEM_TYPE_HOSRSE || itemType == Zconfig::ITEM_TYPE_SKY_BOOK;
}

// The row has a separate column for each kind of bonus, and horseType tells which one counts. An
// unlisted kind gives 0.
int horseValue(const ZitemPrototype& row) {
  switch (row.horseType) {
    case Zconfig::ITEM_EXP_HORSE_TYPE: return row.horseExpInc;
    case Zconfig::ITEM_SILVER_HORSE_TYPE: return row.horseSilverInc;
    case Zconfig::ITEM_ENERGY_HORSE_TYPE: return row.horseEnergyInc;
    case Zconfig::ITEM_STRENGTH_HORSE_TYPE: return row.horseStrengthInc;
    default: return 0;
  }
}

int bookValue(const ZitemPrototype& row) {
  switch (row.skyBookType) {
    case Zconfig::ITEM_INC_MAX_AP_SKY_BOOK_TYPE: return row.incMaxAp;
    case Zconfig::ITEM_INC_MIN_AP_SKY_BOOK_TYPE: return row.incMinAp;
    case Zconfig::ITEM_INC_MAX_DENFEND_SKY_BOOK_TYPE: return row.incMaxDefend;
    case Zconfig::ITEM_INC_MIN_DEFEND_SKY_BOOK_TYPE: return row.incMinDefend;
    case Zconfig::ITEM_MAX_AP_RATE_SKY_BOOK_TYPE: return row.maxApRate;
    case Zconfig::ITEM_MAX_DEFEND_RATE_SKY_BOOK_TYPE: return row.maxDefendRate;
    default: return 0;
  }
}

}  // namespace

// Must run again whenever _itemId changes, as the getters read the stored result and do not search
// the table themselves.
void ZitemOne::_findPrototype() {
  const auto& pool = ZitemPrototype::pool;
  const auto it = pool.find(_itemId);
  _itemPrototype = it == pool.end() ? nullptr : it->second;
}

// Gives 0 when there is no prototype, so callers can switch on the type without a null check.
int ZitemOne::_itemType() const { return _itemPrototype ? _itemPrototype->type : 0; }

// Refills the card in place, so holders of the object see the new values. The ids are taken from
// the record even when the table has no such item. For a type that is neither equipment nor a
// fragment, level, bonus and experience keep the values they had.
void ZitemOne::initItem(const std::vector<std::string>& record) {
  using zfield::numberAt;
  _itemId = numberAt<int>(record, ITEM_ID);
  _userItemId = numberAt<int>(record, USER_ITEM_ID);
  _findPrototype();
  const int type = _itemType();
  if (isEquipment(type)) {
    _level = numberAt<int>(record, LEVEL);
    _incNum = numberAt<int>(record, INC_NUM);
    _levelExp = numberAt<int>(record, LEVEL_EXP);
    _levelExpMax = numberAt<int>(record, LEVEL_EXP_MAX);
  } else if (type == Zconfig::ITEM_TYPE_SKY_BOOK_FRA) {
    _level = 1;
    _incNum = 0;
    _levelExp = 0;
    _levelExpMax = 0;
  }
}

void ZitemOne::initItemPrototype(int itemId) {
  _itemId = itemId;
  _findPrototype();
  // Instance id 0 marks a display card; the item pool accepts only ids above 0.
  _userItemId = 0;
  _levelExp = 0;
  _level = 1;
  // A maximum of 1 with experience 0 makes the progress text come out as "0" through the normal
  // division.
  _levelExpMax = 1;
  // Without a row the bonus is not touched, while the ids, level and experience above are already
  // reset.
  if (!_itemPrototype) return;
  const ZitemPrototype& row = *_itemPrototype;
  switch (row.type) {
    case Zconfig::ITEM_TYPE_AP_WEAPON: _incNum = row.incAp; break;
    case Zconfig::ITEM_TYPE_DEFEND_WEAPON: _incNum = row.incDefend; break;
    case Zconfig::ITEM_TYPE_HOSRSE: _incNum = horseValue(row); break;
    case Zconfig::ITEM_TYPE_SKY_BOOK: _incNum = bookValue(row); break;
    case Zconfig::ITEM_TYPE_SKY_BOOK_FRA: _incNum = 0; break;
    default: break;
  }
}

// With a bonus of 12 a weapon or armour reads "12-12", since one value serves as both ends of the
// range, and a horse or book reads "12%". Other types give an empty text. Attack and defence
// descriptions both come from here.
std::string ZitemOne::_valueText() const {
  const std::string value = std::to_string(_incNum);
  switch (_itemType()) {
    case Zconfig::ITEM_TYPE_AP_WEAPON:
    case Zconfig::ITEM_TYPE_DEFEND_WEAPON: return value + "-" + value;
    case Zconfig::ITEM_TYPE_HOSRSE:
    case Zconfig::ITEM_TYPE_SKY_BOOK: return value + "%";
    default: return {};
  }
}

int ZitemOne::getType() const { return factsOf(_itemType()).cardType; }

int ZitemOne::getId() const { return _userItemId; }

// Comes from the stored id and not from the table row, so counting cards by item also works for an
// item the table lacks.
int ZitemOne::getPrototypeId() const { return _itemId; }

std::string ZitemOne::getName() const { return _itemPrototype ? _itemPrototype->name : std::string(); }

std::string ZitemOne::getCardImg() const { return _itemPrototype ? _itemPrototype->img : std::string(); }

std::string ZitemOne::getLargeCardImgUrl() const { return Zcommon::getResourceUrl("itemCardLarge", getCardImg()); }

std::string ZitemOne::getSmallCardImgUrl() const { return Zcommon::getResourceUrl("itemCardSmall", getCardImg()); }

int ZitemOne::getCardLv() const { return _level; }

int ZitemOne::getStarLv() const { return _itemPrototype ? _itemPrototype->starId : 0; }

std::string ZitemOne::getApDesc() const { return _valueText(); }

std::string ZitemOne::getDpDesc() const { return _valueText(); }

std::string ZitemOne::getCampImg() const { return {}; }

std::string ZitemOne::getCardDesc() const { return _itemPrototype ? _itemPrototype->desc : std::string(); }

std::string ZitemOne::getSkillDesc() const {
  const auto it = ZskillPrototype::poolWithItem.find(_itemId);
  if (it == ZskillPrototype::poolWithItem.end()) return {};
  // Several levels of one skill may share a description: each description is shown once.
  std::unordered_set<std::string> shown;
  std::string text;
  for (int32_t id : it->second) {
    const ZskillPrototype* skill = ZskillPrototype::getObj(static_cast<uint32_t>(id));
    // The null test has to come first, as the insert reads the skill's description. The insert
    // reports false for a description already shown, which skips the repeat; the first skill in
    // the list with that text gives the name.
    if (!skill || !shown.insert(skill->desc).second) continue;
    if (!text.empty()) text += LINE_BREAK;
    text += skill->skillName + std::string(SKILL_COLON) + skill->desc;
  }
  return text;
}

std::string ZitemOne::getCardLvStr() const { return std::to_string(_level); }

std::string ZitemOne::getLevelExpStr() const {
  // Guards the division below; fragments reach this, as initItem sets their maximum to 0.
  if (_levelExpMax == 0) return "0";
  // Whole percent, rounded down: 50 of 200 gives "25" and 1 of 3 gives "33". The widening to 64
  // bits comes before the multiplication, which would overflow an int from 21474837 experience on.
  return std::to_string(static_cast<int64_t>(_levelExp) * 100 / _levelExpMax);
}

std::string ZitemOne::getEquipInfo() const { return factsOf(_itemType()).equipInfo; }

int ZitemOne::getLevelExp() const { return _levelExp; }

int ZitemOne::getLevelExpMax() const { return _levelExpMax; }

std::string ZitemOne::getLevelShow() const {
  // The level cap is ten per star: a level 5 card with 3 stars reads "5/30". Without a prototype
  // the stars are 0 and the cap reads 0.
  return std::to_string(_level) + "/" + std::to_string(static_cast<int64_t>(getStarLv()) * 10);
}

std::string ZitemOne::getHtmlName() const { return getName(); }

std::string ZitemOne::getCampIconName() const { return factsOf(_itemType()).campIconName; }

std::string ZitemOne::getCampIconPropName() const { return factsOf(_itemType()).campIconPropName; }
