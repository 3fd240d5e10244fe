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

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Zpool.h"

// One declared field of a record class T: its key in the table and the member it fills.
template <class T>
struct Zfield {
  constexpr Zfield(std::string_view n, int32_t T::*m) : name(n), words{pack(n, 0), pack(n, 8)}, i32(m) {}
  constexpr Zfield(std::string_view n, uint32_t T::*m) : name(n), words{pack(n, 0), pack(n, 8)}, u32(m) {}
  constexpr Zfield(std::string_view n, std::string T::*m) : name(n), words{pack(n, 0), pack(n, 8)}, text(m) {}

  std::string_view name;
  /// The first sixteen bytes of the name as two words in memory order (zeros past a shorter name), so a key
  /// is compared with a name by a word or two.
  uint64_t words[2] = {0, 0};
  int32_t T::*i32 = nullptr;
  uint32_t T::*u32 = nullptr;
  std::string T::*text = nullptr;

  static constexpr uint64_t pack(std::string_view n, size_t from) {
    uint64_t w = 0;
    for (size_t i = 0; from + i < n.size() && i < 8; ++i) {
      const uint64_t byte = static_cast<unsigned char>(n[from + i]);
      w |= std::endian::native == std::endian::little ? byte << (8 * i) : byte << (8 * (7 - i));
    }
    return w;
  }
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
      if ((error_ = member.error())) return;
      // Used in place: copying the field out of its result costs a stall on every key.
      simdjson::ondemand::field& f = member.value_unsafe();
      // Keys are compared as they stand in the text (field names need no escaping), and unescaped only
      // when they hold an escape, which is rare.
      simdjson::ondemand::raw_json_string raw = f.key();
      size_t found = N;
      for (size_t k = 0; k < N; ++k) {
        size_t i = next + k < N ? next + k : next + k - N;
        if (sameKey(raw.raw(), fields[i])) {
          found = i;
          break;
        }
      }
      if (found == N && hasEscape(raw)) {
        std::string_view key;
        if ((error_ = f.unescaped_key().get(key))) return;
        for (size_t i = 0; i < N; ++i)
          if (fields[i].name == key) {
            found = i;
            break;
          }
      }
      if (found == N) continue;  // not a field of this record: skipped
      simdjson::ondemand::value& v = f.value();
      const Zfield<T>& fd = fields[found];
      // The common cases, an integer for a number field and a text for a text field, are read here; every
      // other value goes through the full conversion. A failed read leaves the value as it was.
      int64_t n = 0;
      std::string_view text;
      if (fd.i32) {
        if (v.get_int64().get(n) == simdjson::SUCCESS) rec.*(fd.i32) = static_cast<int32_t>(static_cast<uint32_t>(n));
        else error_ = Zconvert::toInt(v, rec.*(fd.i32));
      } else if (fd.u32) {
        if (v.get_int64().get(n) == simdjson::SUCCESS) rec.*(fd.u32) = static_cast<uint32_t>(n);
        else error_ = Zconvert::toUint(v, rec.*(fd.u32));
      } else {
        if (v.get_string().get(text) == simdjson::SUCCESS)
          (rec.*(fd.text)).assign(text);  // the parser's buffer dies with the parse: keep a copy
        else error_ = Zconvert::toText(v, rec.*(fd.text));
      }
      if (error_) return;
      next = found + 1 < N ? found + 1 : 0;
    }
  }

  [[nodiscard]] bool ok() const { return error_ == simdjson::SUCCESS; }
  [[nodiscard]] simdjson::error_code error() const { return error_; }

 private:
  /// True when the raw key (the text after its opening quote) is exactly the field's name. The text is
  /// padded, so reading sixteen bytes, or the name's length and one, from the key's start is safe; a field
  /// name holds no quote or backslash.
  template <class T>
  static bool sameKey(const char* raw, const Zfield<T>& f) {
    const size_t n = f.name.size();
    if (raw[n] != '"') return false;
    for (size_t w = 0; w < 2; ++w) {
      const size_t have = n > 8 * w ? n - 8 * w : 0;
      uint64_t word = 0;
      std::memcpy(&word, raw + 8 * w, sizeof word);
      if (have < 8) return (word & lowBytes(have)) == f.words[w];
      if (word != f.words[w]) return false;
    }
    return n == 16 || std::memcmp(raw + 16, f.name.data() + 16, n - 16) == 0;
  }
  /// The mask that keeps the first n bytes (in memory order) of a word; n below 8.
  static constexpr uint64_t lowBytes(size_t n) {
    return std::endian::native == std::endian::little ? (uint64_t(1) << (8 * n)) - 1 : ~((~uint64_t(0)) >> (8 * n));
  }
  /// True when the raw key holds a backslash before its closing quote.
  static bool hasEscape(simdjson::ondemand::raw_json_string raw);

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
    shrinkParser();
    if (!ok) return -1;
    for (auto& r : made) T::file(std::move(r));
    return static_cast<int>(made.size());
  }

 private:
  // Calls fn for every object element of the array in text; false on any JSON error or when fn fails.
  template <class Fn>
  static bool each(std::string_view text, Fn&& fn);
  static simdjson::ondemand::parser& parser();
  /// Gives back the parser's buffers when a large table made them grow: they take several times the size of
  /// the largest text read, and the tables are read once.
  static void shrinkParser();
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
