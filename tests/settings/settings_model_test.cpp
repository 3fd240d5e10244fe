// The music switch kept in the local store, and the effects switch taken from the settings push.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ZSettings2/ZSettings2Controller.h"
#include "ZSettings2/ZSettings2Model.h"
#include "common/Zcommon.h"
#include "runtime/store.h"
#include "support/test_runtime.h"

namespace {

struct StoredMusic {
  std::optional<std::string> stored;
  int flag;
};

class MusicFlag : public ::testing::TestWithParam<StoredMusic> {};

// Each case makes the model once: under ctest every case runs in a process of its own.
TEST_P(MusicFlag, FollowsTheStoreAndIsWrittenBack) {
  rt::test::TestRuntime rt;
  const auto& p = GetParam();
  if (p.stored) {
    Zcommon::getSo().set("isOpenMusic", *p.stored);
    ASSERT_TRUE(Zcommon::getSo().flush());
  }
  EXPECT_EQ(ZSettings2Model::getInstance().flagBgMusicOpen, p.flag);
  EXPECT_EQ(Zcommon::getSo().get("isOpenMusic"), std::to_string(p.flag));
}

INSTANTIATE_TEST_SUITE_P(Store, MusicFlag,
                         ::testing::Values(StoredMusic{std::nullopt, 1}, StoredMusic{"1", 1}, StoredMusic{"0", 0},
                                           StoredMusic{"", 0}, StoredMusic{"yes", 1}));

TEST(SettingsPush, OnlyTheValueOneTurnsEffectsOn) {
  rt::test::TestRuntime rt;
  auto& model = ZSettings2Model::getInstance();
  auto& controller = ZSettings2Controller::getInstance();
  const struct {
    std::vector<std::string> fields;
    int effect;
  } cases[] = {
      // As the dispatcher hands them on: the result, then the data fields.
      {{"0", "9", "1"}, 1}, {{"0", "9", "0"}, 0}, {{"0", "9", "2"}, 0}, {{"0", "9", "x"}, 0}, {{"0", "1"}, 0},
  };
  for (const auto& c : cases) {
    model.isOpenEffect = 1 - c.effect;
    controller.handLoginSet(c.fields);
    EXPECT_EQ(model.isOpenEffect, c.effect) << c.fields.size() << " fields";
  }
}

}  // namespace
