#pragma once
// The data tables: queues every table of the table list on the start-up loader and turns each arrived table
// into the records of its record class.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events.h"

namespace rt {
class BulkLoader;
}

class Zprototype {
 public:
  Zprototype() = delete;

  /// Queues every table of Zconfig::STATIC_CACHE_LIST on the loader given, the start-up loader of the client
  /// (loadCache for each entry).
  static void makeCacheReady(rt::BulkLoader& loader);
  /// Queues the table of one record class on the loader at priority 98, above the sounds and pictures, and
  /// makes its records when it has arrived. A table that fails to arrive, is larger than its limit
  /// (maxBytesOf) or is no valid table makes none. The loader keeps no text of a table whose records were made.
  static void loadCache(const std::string& className, rt::BulkLoader& loader);
  /// The size limit of the table of a record class: MAX_WORD_LIST_BYTES for the word list, else
  /// MAX_TABLE_BYTES.
  [[nodiscard]] static std::size_t maxBytesOf(const std::string& className);

  /// Makes the records of one table from its JSON text (one array of rows, perhaps behind a byte-order
  /// mark). Returns the number of records made; -1 when the class is not a record class or the text is not
  /// a valid table, in which case nothing is made.
  [[nodiscard]] static int makeRecords(const std::string& className, std::string_view text);
  /// The names of every record class, as the table list names them.
  [[nodiscard]] static std::vector<std::string> recordClassNames();

  /// Empties the pool of every record class and forgets the loader's callbacks.
  static void clearRecords();

  /// Loader priority of the tables; the sounds and pictures load at the default priority 0.
  static constexpr int TABLE_PRIORITY = 98;
  /// The largest data table that is loaded, far above any table of the game (the largest the stand-in
  /// serves takes 5 kB); a larger one fails as a missing one does.
  static constexpr std::size_t MAX_TABLE_BYTES = std::size_t{16} << 20;
  /// The largest word list of the chat filter that is loaded.
  static constexpr std::size_t MAX_WORD_LIST_BYTES = std::size_t{4} << 20;

 private:
  static inline rt::Connections _connections;
};
