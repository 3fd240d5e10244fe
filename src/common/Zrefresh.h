#pragma once
// Hands out a keyed pool (a card pool keyed by instance id) in pages, so a long list is built a page at a time.
//
// The pool is walked in ascending key order. That order is fixed for a pool whatever was added or removed in
// between, so a page never repeats or skips an entry of an unchanged pool; and the next page starts at the
// first key at or after the remembered one, so removing the entry a page was to start at (a card sacrificed or
// sold while the list is shown) goes on with the entries after it instead of ending the paging. Instance ids
// grow as cards are gained, so the list reads from the oldest card to the newest. A pool must therefore be an
// ordered map (std::map); a hash map has no order to resume in and does not compile here.

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>

template <class Map>
requires std::integral<typename Map::key_type> && requires(const Map& m, const typename Map::key_type& k) {
  m.lower_bound(k);
}
class Zrefresh {
 public:
  using Key = typename Map::key_type;

  static constexpr int DEFAULT_REFRESH_NUM = 10;

  /// Starts paging the caller's own map (not a copy; it must outlive the paging) from its first key. An empty
  /// map leaves the position as it was.
  void initZrefresh(const Map& map) {
    _map = &map;
    if (!map.empty()) _next = map.begin()->first;
  }

  /// The next page: a new map of at most the page size of entries. Empty once the map is used up, until
  /// initZrefresh starts again.
  [[nodiscard]] Map getNowObject() {
    Map page;
    if (!_next) return page;
    if (!_map) {
      _next.reset();
      return page;
    }
    for (auto it = _map->lower_bound(*_next); it != _map->end(); ++it) {
      if (page.size() >= _refreshNum) {
        _next = it->first;
        return page;
      }
      page.insert(page.end(), *it);
    }
    _next.reset();
    return page;
  }

  /// Sets the page size (0 or less gives empty pages).
  void setRefreshNum(int n) { _refreshNum = n > 0 ? std::size_t(n) : 0; }
  [[nodiscard]] int getRefreshNum() const { return int(_refreshNum); }

 private:
  const Map* _map = nullptr;
  // The key at which the next page starts; empty once the map is used up.
  std::optional<Key> _next = Key{0};
  std::size_t _refreshNum = DEFAULT_REFRESH_NUM;
};
