// Test main: Qt without a display, SDL without a sound device.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "Zworld.h"

namespace {

// Every case starts from an empty game world, whatever the case before it built.
class WorldTeardown : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { Zworld::teardown(); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new WorldTeardown);
  return RUN_ALL_TESTS();
}
