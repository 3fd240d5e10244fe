/*
 * Builds item records from table rows, files them by item id and words the bonus an item gives.
 * Lists by type or by book are selected from the same pool. Both description methods look the item
 * up by id and share one helper for the bonus name, so the plain name and the before-and-after
 * line use the same wording.
 */
#include "data/ZitemPrototype.h"

#include "common/ZstringSplit.h"
#include "config/Zconfig.h"
#include "config/ZconfigColor.h"
#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZitemPrototype> kFields[] = {
    {"itemId", &ZitemPrototype::itemId},
    {"type", &ZitemPrototype::type},
    {"starId", &ZitemPrototype::starId},
    {"name", &ZitemPrototype::name},
    {"desc", &ZitemPrototype::desc},
    {"img", &ZitemPrototype::img},
    {"skyBookType", &ZitemPrototype::skyBookType},
    {"belongBook", &ZitemPrototype::belongBook},
    {"maxApRate", &ZitemPrototype::maxApRate},
    {"maxDefendRate", &ZitemPrototype::maxDefendRate},
    {"incAp", &ZitemPrototype::incAp},
    {"incDefend", &ZitemPrototype::incDefend},
    {"incMinAp", &ZitemPrototype::incMinAp},
    {"incMaxAp", &ZitemPrototype::incMaxAp},
    {"incMinDefend", &ZitemPrototype::incMinDefend},
    {"incMaxDefend", &ZitemPrototype::incMaxDefend},
    {"horseType", &ZitemPrototype::horseType},
    {"horseExpInc", &ZitemPrototype::horseExpInc},
    {"horseSilverInc", &ZitemPrototype::horseSilverInc},
    {"horseEnergyInc", &ZitemPrototype::horseEnergyInc},
    {"horseStrengthInc", &ZitemPrototype::horseStrengthInc},
    {"posId", &ZitemPrototype::posId},
};

// The bonus names of mounts by `horseType` and of books by `skyBookType`, both counted from 1.
constexpr const char* kHorseIncNames[] = {"额外获得经验", "额外获得银币", "精力恢复速度", "体力恢复速度"};
// The position is the meaning: entry 1 belongs to `skyBookType` 1, so a new name goes at the end
// and reordering would mislabel existing books.
constexpr const char* kBookIncNames[] = {
    "最大攻击力增加", "最小攻击力增加",         "最大防御力增加",
    "最小防御力增加", "打出最大攻击力概率增加", "打出最大防御力概率增加",
};

// N is deduced from the array passed in, so the range check follows when a name is added to either
// table.
template <size_t N>
const char* nameOfKind(const char* const (&names)[N], int32_t kind) {
  // Kinds count from 1 and the array from 0: mount kind 3 reads names[2], while kinds 0 and 5 fall
  // outside the four mount names and give an empty text.
  return kind >= 1 && static_cast<size_t>(kind) <= N ? names[kind - 1] : "";
}

std::string incDescOf(const ZitemPrototype& item) {
  // The item type decides which kind field is read; types not listed here have no bonus name and
  // give an empty text.
  switch (item.type) {
    case Zconfig::ITEM_TYPE_AP_WEAPON: return "攻击力";
    case Zconfig::ITEM_TYPE_DEFEND_WEAPON: return "防御力";
    case Zconfig::ITEM_TYPE_HOSRSE: return nameOfKind(kHorseIncNames, item.horseType);
    case Zconfig::ITEM_TYPE_SKY_BOOK: return nameOfKind(kBookIncNames, item.skyBookType);
    default: return "";
  }
}

}  // namespace

ZitemPrototype::ZitemPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZitemPrototype::file(std::shared_ptr<const ZitemPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  pool.insert_or_assign(pool.end(), r->itemId, std::move(r));
}

const ZitemPrototype* ZitemPrototype::getObj(int32_t itemId) { return Zlookup(pool, itemId); }

Zlist<ZitemPrototype> ZitemPrototype::getObjsByType(int32_t type) {
  return Zselect(pool, [type](const ZitemPrototype& i) { return i.type == type; });
}

Zlist<ZitemPrototype> ZitemPrototype::getObjsByBookId(int32_t bookId) {
  return Zselect(pool, [bookId](const ZitemPrototype& i) {
    // The type test comes first because `belongBook` alone does not make an item a fragment; the
    // book itself is not in the result.
    return i.type == Zconfig::ITEM_TYPE_SKY_BOOK_FRA && i.belongBook == bookId;
  });
}

std::string ZitemPrototype::getPrototypeIncDesc(int32_t itemId) {
  const ZitemPrototype* item = getObj(itemId);
  // An unknown id and an item without a bonus name both give an empty text, so the caller cannot
  // tell them apart.
  return item ? incDescOf(*item) : "";
}

// For a mount with `horseType` 1, before 5 and after 8, the line is "额外获得经验：5%→" followed by "8%"
// in the success colour; a weapon gets the same form without the percent signs. Only the new value
// is coloured, and the two numbers are printed as given, without comparing them.
std::string ZitemPrototype::getPrototypeIncChangeHtmlDesc(int32_t itemId, int32_t before, int32_t after) {
  const ZitemPrototype* item = getObj(itemId);
  if (!item) return "";
  // Mount and book bonuses are percentages; weapon and armour bonuses are plain numbers.
  const bool percent = item->type == Zconfig::ITEM_TYPE_HOSRSE || item->type == Zconfig::ITEM_TYPE_SKY_BOOK;
  const std::string unit = percent ? "%" : "";
  return incDescOf(*item) + "：" + std::to_string(before) + unit + "→" +
         ZstringSplit::getColorHtmlText(std::to_string(after) + unit, ZconfigColor::TRAIN_SUCCESS_COLOR);
}
