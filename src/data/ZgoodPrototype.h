#pragma once
// Goods of the mall ("goodPrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZgoodPrototype {
 public:
  int32_t goodId = 0;           ///< good id
  int32_t type = 0;             ///< 1 package, 2 egg, 3 single good
  int32_t priceType = 0;        ///< 1 gold, 2 silver, 3 priceless
  int32_t price = 0;            ///< price
  int32_t oldPrice = 0;         ///< former price, shown beside the price
  int32_t num = 0;              ///< how many a package holds
  int32_t includeGoodId = 0;    ///< the prototype id of what a package holds
  int32_t includeGoodType = 0;  ///< its table: 1 hero, 2 item, 3 good
  int32_t eggType = 0;          ///< what an egg draws from
  int32_t eggStarId = 0;        ///< the stars shown on an egg's card
  std::string goodName;         ///< name
  std::string goodDesc;         ///< description
  std::string goodImg;          ///< picture file name, in the category "good"
  int32_t isCanUseInMall = 0;   ///< 1 when it can be used from the mall

  /// Makes a record from one table row.
  explicit ZgoodPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZgoodPrototype> r);

  /// The good, or null.
  [[nodiscard]] static const ZgoodPrototype* getGoodPrototype(uint32_t goodId);
  /// Every good of a good type (1 package, 2 egg, 3 single good), by ascending good id.
  [[nodiscard]] static Zlist<ZgoodPrototype> getGoodPrototypeList(int32_t type);

  /// The currency word of `priceType` ("金币", "银币", "无价"); empty text for a price type without a word.
  [[nodiscard]] std::string getPriceTypeTxt() const;

  /// Records by `goodId`.
  static inline Zpool<int32_t, ZgoodPrototype> goodPrototypePool;
};
