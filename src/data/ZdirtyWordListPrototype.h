#pragma once
// The forbidden chat words, from the word-filter list of its own web address.

#include <cstdint>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZdirtyWordListPrototype {
 public:
  int32_t id = 0;    ///< row id
  std::string word;  ///< a word to mask

  /// Makes a record from one table row.
  explicit ZdirtyWordListPrototype(Zrow& row);
  /// Files a record in the pool; a record filed under an id already there replaces the earlier one.
  static void file(std::shared_ptr<const ZdirtyWordListPrototype> r);

  /// The text with every occurrence of every forbidden word replaced by "***" (three asterisks whatever the
  /// word's length). Words are tried in ascending id, each on the text as the words before it left it, as
  /// plain text (exact bytes, no patterns, no case folding). Empty words are ignored; without a word list
  /// the text comes back unchanged.
  [[nodiscard]] static std::string filter(std::string text);

 private:
  friend class Zprototype;
  /// Records by `id`.
  static inline Zpool<int32_t, ZdirtyWordListPrototype> pool;
};
