#pragma once
// Notices of the announcement board ("announcementPrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZannouncementPrototype {
 public:
  int32_t id = 0;     ///< notice id
  std::string title;  ///< title
  std::string msg;    ///< text

  /// Makes a record from one table row.
  explicit ZannouncementPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZannouncementPrototype> r);

  /// Records by `id`.
  static inline Zpool<int32_t, ZannouncementPrototype> prototypePool;
};
