#pragma once
// Hands out a list in batches, so a long list is built a batch at a time. The caller's list is read in its
// state at each call.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class ZrefreshArr {
 public:
  static constexpr int DEFAULT_REFRESH_NUM = 10;

  /// Starts paging the caller's own list (not a copy; it must outlive the paging) from its first element.
  void initZrefreshArr(const std::vector<T>& list) {
    _list = &list;
    _page = 0;
  }

  /// The next batch: the elements from (batches handed out) x (batch size) on, at most the batch size of them.
  /// Empty once the list is used up.
  [[nodiscard]] std::vector<T> getNowArr() {
    if (!_list) return {};
    const std::size_t start = _page * _refreshOnceNum;
    if (start >= _list->size()) return {};
    const std::size_t end = std::min(_list->size(), start + _refreshOnceNum);
    ++_page;
    return std::vector<T>(_list->begin() + std::ptrdiff_t(start), _list->begin() + std::ptrdiff_t(end));
  }

  /// Sets the batch size (0 or less gives empty batches); the next batch starts at (batches handed out) x n.
  void setRefreshOnceNum(int n) { _refreshOnceNum = n > 0 ? std::size_t(n) : 0; }
  [[nodiscard]] int getRefreshOnceNum() const { return int(_refreshOnceNum); }

 private:
  const std::vector<T>* _list = nullptr;
  std::size_t _page = 0;
  std::size_t _refreshOnceNum = DEFAULT_REFRESH_NUM;
};
