#pragma once
// The record mechanism of the data tables: how one JSON row becomes the declared fields of a record.
//
// A record class lists its public fields once, as a table of Zfield entries (name and member), and its
// constructor hands that table to the row it is made from. The row walks its own keys once, in file order,
// and converts each value that names a field to the field's type:
//   - signed: a number is cut toward zero and wrapped to 32 bits; a text is read as a decimal number first
//     (empty text or text that is no number gives 0); true gives 1; false, null, arrays and objects give 0.
//   - unsigned: the same, wrapped to the unsigned 32-bit range (-1 becomes 4294967295).
//   - text: a text as it stands; a number as its decimal text; true and false as "true" and "false"; null,
//     arrays and objects as empty text.
// Keys that name no field are skipped; fields the row lacks keep their defaults.

#include <simdjson.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A pool of records by key. The pools own the records; lookups hand out plain pointers, null for a key that
// is not filed. Records are read-only once made.
template <class K, class T>
using Zpool = std::map<K, std::shared_ptr<const T>, std::less<>>;

/// The record filed under key, or null.
template <class K, class T, class Key>
const T* Zlookup(const Zpool<K, T>& pool, const Key& key) {
  auto it = pool.find(key);
  return it == pool.end() ? nullptr : it->second.get();
}

/// The map filed under key in a nested pool, or null (a map is made only when its first record arrives).
template <class K, class M, class Key>
const M* ZlookupMap(const std::map<K, M, std::less<>>& pool, const Key& key) {
  auto it = pool.find(key);
  return it == pool.end() ? nullptr : &it->second;
}

// One declared field of a record class T: its key in the table and the member it fills.
template <class T>
struct Zfield {
  constexpr Zfield(std::string_view n, int32_t T::*m) : name(n), i32(m) {}
  constexpr Zfield(std::string_view n, uint32_t T::*m) : name(n), u32(m) {}
  constexpr Zfield(std::string_view n, std::string T::*m) : name(n), text(m) {}

  std::string_view name;
  int32_t T::*i32 = nullptr;
  uint32_t T::*u32 = nullptr;
  std::string T::*text = nullptr;
};

// The conversions of one JSON value to a field's type.
class Zconvert {
 public:
  Zconvert() = delete;
  [[nodiscard]] static simdjson::error_code toInt(simdjson::ondemand::value& v, int32_t& out);
  [[nodiscard]] static simdjson::error_code toUint(simdjson::ondemand::value& v, uint32_t& out);
  [[nodiscard]] static simdjson::error_code toText(simdjson::ondemand::value& v, std::string& out);

  /// A text read as a decimal number, cut toward zero and wrapped to 32 bits; 0 when it is no number.
  [[nodiscard]] static uint32_t textToBits(std::string_view s);
  [[nodiscard]] static int32_t textToInt(std::string_view s) { return static_cast<int32_t>(textToBits(s)); }
};

// One row of a table while its record is being made. Holds the first JSON error it met; a table with an
// error anywhere makes no records at all.
class Zrow {
 public:
  explicit Zrow(simdjson::ondemand::object& obj) : obj_(obj) {}

  /// Fills rec's fields from the row's keys.
  template <class T, size_t N>
  void fill(T& rec, const Zfield<T> (&fields)[N]) {
    if (error_) return;
    // Rows usually list their keys in the order of the declaration, so the search starts after the field
    // matched last and a row costs about one comparison per key.
    size_t next = 0;
    for (auto member : obj_) {
      std::string_view key;
      if ((error_ = member.unescaped_key().get(key))) return;
      size_t found = N;
      for (size_t k = 0; k < N; ++k) {
        size_t i = next + k < N ? next + k : next + k - N;
        if (fields[i].name == key) {
          found = i;
          break;
        }
      }
      if (found == N) continue;  // not a field of this record: skipped
      simdjson::ondemand::value v;
      if ((error_ = member.value().get(v))) return;
      const Zfield<T>& f = fields[found];
      if (f.i32)
        error_ = Zconvert::toInt(v, rec.*(f.i32));
      else if (f.u32)
        error_ = Zconvert::toUint(v, rec.*(f.u32));
      else
        error_ = Zconvert::toText(v, rec.*(f.text));
      if (error_) return;
      next = found + 1 < N ? found + 1 : 0;
    }
  }

  [[nodiscard]] bool ok() const { return error_ == simdjson::SUCCESS; }
  [[nodiscard]] simdjson::error_code error() const { return error_; }

 private:
  simdjson::ondemand::object& obj_;
  simdjson::error_code error_ = simdjson::SUCCESS;
};

// Parses a table (one JSON array of rows, perhaps behind a byte-order mark) and makes one record of T per
// object element. Elements that are no object make no record. The records are handed to T::file only when
// the whole text was read without an error, so a broken file leaves the pools as they were.
// Returns the number of records filed, or -1 when the text is not a table.
class ZtableReader {
 public:
  ZtableReader() = delete;

  template <class T>
  static int read(std::string_view text) {
    std::vector<std::shared_ptr<const T>> made;
    bool ok = each(text, [&made](simdjson::ondemand::object& obj) {
      Zrow row(obj);
      auto rec = std::make_shared<const T>(row);
      if (!row.ok()) return false;
      made.push_back(std::move(rec));
      return true;
    });
    if (!ok) return -1;
    for (auto& r : made) T::file(std::move(r));
    return static_cast<int>(made.size());
  }

 private:
  // Calls fn for every object element of the array in text; false on any JSON error or when fn fails.
  template <class Fn>
  static bool each(std::string_view text, Fn&& fn);
  static simdjson::ondemand::parser& parser();
  static bool open(std::string_view text, simdjson::padded_string& buf, simdjson::ondemand::document& doc,
                   simdjson::ondemand::array& arr);
};

template <class Fn>
bool ZtableReader::each(std::string_view text, Fn&& fn) {
  simdjson::padded_string buf;
  simdjson::ondemand::document doc;
  simdjson::ondemand::array arr;
  if (!open(text, buf, doc, arr)) return false;
  for (auto element : arr) {
    simdjson::ondemand::value v;
    if (element.get(v)) return false;
    simdjson::ondemand::json_type type;
    if (v.type().get(type)) return false;
    if (type != simdjson::ondemand::json_type::object) continue;
    simdjson::ondemand::object obj;
    if (v.get_object().get(obj)) return false;
    if (!fn(obj)) return false;
  }
  // Only blanks may follow the array: the document has no current location left once it is read through.
  const char* rest = nullptr;
  return doc.current_location().get(rest) != simdjson::SUCCESS;
}
