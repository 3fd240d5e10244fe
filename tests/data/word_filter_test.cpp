// The word filter: every occurrence of every forbidden word becomes "***".

#include <gtest/gtest.h>

#include "data/ZdirtyWordListPrototype.h"
#include "data/Zprototype.h"

TEST(WordFilter, WithoutAWordListTheTextStaysAsItIs) {
  EXPECT_EQ(ZdirtyWordListPrototype::filter("外挂代练"), "外挂代练");
  EXPECT_EQ(ZdirtyWordListPrototype::filter(""), "");
}

TEST(WordFilter, MasksEveryOccurrenceOfEachWordInIdOrder) {
  // Listed out of id order on purpose: the words are tried by ascending id. The empty word masks nothing.
  ASSERT_EQ(Zprototype::makeRecords("ZdirtyWordListPrototype", R"([
      {"id": 3, "word": "b"},
      {"id": 1, "word": "外挂"},
      {"id": 2, "word": ""},
      {"id": 4, "word": "ab"}])"),
            4);
  struct Case {
    const char* text;
    const char* masked;
  } cases[] = {
      {"", ""},
      {"你好", "你好"},
      {"外挂", "***"},
      {"卖外挂，买外挂找我", "卖***，买***找我"},  // both occurrences
      {"外外挂挂", "外***挂"},                     // the text left by the mask is not searched again for the same word
      {"bbb", "*********"},                        // a one-letter word becomes three asterisks, each time
      {"ab", "a***"},                              // "b" (id 3) is masked before "ab" (id 4) is tried
      {"a-c", "a-c"},
      {"外挂b", "******"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZdirtyWordListPrototype::filter(c.text), c.masked) << c.text;
}

TEST(WordFilter, AWordOfAsterisksEndsAfterMaskingEachOccurrenceOnce) {
  ASSERT_EQ(Zprototype::makeRecords("ZdirtyWordListPrototype", R"([{"id": 1, "word": "*"}])"), 1);
  EXPECT_EQ(ZdirtyWordListPrototype::filter("a*b"), "a***b");
  EXPECT_EQ(ZdirtyWordListPrototype::filter("**"), "******");
}
