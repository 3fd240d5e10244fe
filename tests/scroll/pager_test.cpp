// The pagers: pages of a keyed pool in ascending key order, batches of a list.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Zrefresh.h"
#include "common/ZrefreshArr.h"

namespace {

using Pool = std::map<int, std::string>;

// A pool of the ids first..last, filled out of order as cards arrive from the server.
Pool pool(int first, int last) {
  Pool p;
  for (int i = last; i >= first; --i) p[i] = "card" + std::to_string(i);
  return p;
}

std::vector<int> keys(const Pool& page) {
  std::vector<int> k;
  for (const auto& [id, card] : page) k.push_back(id);
  return k;
}

std::vector<int> range(int first, int last) {
  std::vector<int> r;
  for (int i = first; i <= last; ++i) r.push_back(i);
  return r;
}

TEST(PagerTest, PagesOfAPoolInKeyOrderThenEmptyPages) {
  struct Case {
    int size;
    std::vector<size_t> pages;
  };
  for (const Case& c : {Case{25, {10, 10, 5, 0, 0}}, Case{20, {10, 10, 0, 0}}, Case{3, {3, 0}}, Case{0, {0, 0}}}) {
    const Pool p = pool(101, 100 + c.size);
    Zrefresh<Pool> pager;
    pager.initZrefresh(p);
    std::vector<int> seen;
    for (size_t i = 0; i < c.pages.size(); ++i) {
      const Pool page = pager.getNowObject();
      ASSERT_EQ(page.size(), c.pages[i]) << "pool of " << c.size << ", page " << i;
      for (int k : keys(page)) seen.push_back(k);
    }
    EXPECT_EQ(seen, range(101, 100 + c.size)) << "every card once, oldest first";
  }
}

TEST(PagerTest, RestartAndPageSize) {
  const Pool p = pool(1, 30);
  Zrefresh<Pool> pager;
  pager.setRefreshNum(12);
  pager.initZrefresh(p);
  EXPECT_EQ(keys(pager.getNowObject()), range(1, 12));
  EXPECT_EQ(keys(pager.getNowObject()), range(13, 24));
  pager.initZrefresh(p);
  EXPECT_EQ(keys(pager.getNowObject()), range(1, 12));

  // A start on an empty pool keeps the position where it was: here, the end.
  while (!pager.getNowObject().empty()) {
  }
  const Pool none;
  pager.initZrefresh(none);
  EXPECT_TRUE(pager.getNowObject().empty());
}

TEST(PagerTest, PoolChangesBetweenPages) {
  Pool p = pool(1, 25);
  Zrefresh<Pool> pager;
  pager.initZrefresh(p);
  EXPECT_EQ(keys(pager.getNowObject()), range(1, 10));

  // The card the next page was to start at is gone (sacrificed while the list is shown): the paging goes on
  // with the cards after it.
  p.erase(11);
  // A card already shown goes, and a new one arrives: the pool is read as it stands at each call.
  p.erase(3);
  p[40] = "card40";
  EXPECT_EQ(keys(pager.getNowObject()), range(12, 21));
  EXPECT_EQ(keys(pager.getNowObject()), (std::vector<int>{22, 23, 24, 25, 40}));
  EXPECT_TRUE(pager.getNowObject().empty());
}

TEST(PagerTest, PagesCopyTheEntriesOfTheCallersPool) {
  std::map<int, std::shared_ptr<int>> p{{7, std::make_shared<int>(70)}, {9, std::make_shared<int>(90)}};
  Zrefresh<std::map<int, std::shared_ptr<int>>> pager;
  pager.initZrefresh(p);
  auto page = pager.getNowObject();
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[7], p[7]);  // the same card objects, under their keys
  page.erase(7);
  EXPECT_EQ(p.size(), 2u);  // the page is the caller's to change
}

TEST(PagerTest, BatchesOfAList) {
  struct Case {
    int size;
    std::vector<size_t> batches;
  };
  for (const Case& c : {Case{20, {10, 10, 0, 0}}, Case{3, {3, 0}}, Case{0, {0}}}) {
    std::vector<int> list = range(1, c.size);
    ZrefreshArr<int> pager;
    pager.initZrefreshArr(list);
    std::vector<int> seen;
    for (size_t i = 0; i < c.batches.size(); ++i) {
      auto batch = pager.getNowArr();
      ASSERT_EQ(batch.size(), c.batches[i]) << "list of " << c.size << ", batch " << i;
      seen.insert(seen.end(), batch.begin(), batch.end());
    }
    EXPECT_EQ(seen, list);
  }
}

TEST(PagerTest, ListBatchesFollowTheCounterAndTheListAsItStands) {
  std::vector<int> list = range(1, 30);
  ZrefreshArr<int> pager;
  pager.initZrefreshArr(list);
  EXPECT_EQ(pager.getNowArr(), range(1, 10));
  // One batch handed out: with batches of 5 the next one starts at 1 x 5.
  pager.setRefreshOnceNum(5);
  EXPECT_EQ(pager.getNowArr(), range(6, 10));
  // Two batches handed out; the list grew meanwhile.
  list.push_back(31);
  pager.setRefreshOnceNum(15);
  EXPECT_EQ(pager.getNowArr(), std::vector<int>{31});
  EXPECT_TRUE(pager.getNowArr().empty());
  pager.initZrefreshArr(list);
  EXPECT_EQ(pager.getNowArr(), range(1, 15));
}

}  // namespace
