#pragma once
// The pools of the data tables: the records of a table filed by key, and lists picked from them. Light on
// purpose: the record headers include it, while the JSON reading of the rows (data/Zrecord.h, with the parser)
// is seen only by the files that make records.

#include <functional>
#include <map>
#include <memory>
#include <vector>

/// One row of a table while its record is being made (data/Zrecord.h).
class Zrow;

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

// A list of records picked from a pool. It shares the records with the pool, so a list that a caller keeps
// stays valid whatever happens to the pool afterwards.
template <class T>
using Zlist = std::vector<std::shared_ptr<const T>>;

/// Every record of a pool for which keep(record) holds, in the pool's order (ascending key).
template <class K, class T, class Pred>
Zlist<T> Zselect(const Zpool<K, T>& pool, Pred keep) {
  Zlist<T> out;
  for (const auto& [key, record] : pool)
    if (keep(*record)) out.push_back(record);
  return out;
}

/// The map filed under key in a nested pool, or null (a map is made only when its first record arrives).
template <class K, class M, class Key>
const M* ZlookupMap(const std::map<K, M, std::less<>>& pool, const Key& key) {
  auto it = pool.find(key);
  return it == pool.end() ? nullptr : &it->second;
}
