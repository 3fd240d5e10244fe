#pragma once
// Key counting and key listing of maps used as sets or lookup tables.

#include <cstddef>
#include <string>
#include <type_traits>

class ZobjectWrap {
 public:
  ZobjectWrap() = delete;

  /// The number of keys of the map.
  template <class Map>
  [[nodiscard]] static std::size_t getObjectNum(const Map& object) {
    return object.size();
  }

  /// The keys of the map in its iteration order, joined with the separator; "" for an absent (null) map.
  template <class Map>
  [[nodiscard]] static std::string getObjKeyMsg(const Map* object, const std::string& separator) {
    std::string out;
    if (!object) return out;
    bool first = true;
    for (const auto& [key, value] : *object) {
      (void)value;
      if (!first) out += separator;
      first = false;
      out += keyText(key);
    }
    return out;
  }

 private:
  template <class K>
  static std::string keyText(const K& key) {
    if constexpr (std::is_arithmetic_v<K>) return std::to_string(key);
    else return std::string(key);
  }
};
