// The registry of singletons: made on first use, torn down newest first, made anew afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/world.h"

namespace {

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

template <int N>
class Single {
 public:
  static Single& getInstance() {
    return rt::World::single<Single>([] { return new Single(); });
  }
  ~Single() { journal().push_back("~" + std::to_string(N)); }
  int value = 0;

 private:
  Single() { journal().push_back("+" + std::to_string(N)); }
};

// A singleton whose constructor asks for another one: that one is finished first, so it must go last.
class Outer {
 public:
  static Outer& getInstance() {
    return rt::World::single<Outer>([] { return new Outer(); });
  }
  ~Outer() { journal().push_back("~outer"); }

 private:
  Outer() {
    Single<3>::getInstance();
    journal().push_back("+outer");
  }
};

// Its destructor asks for a singleton that is already gone; the new one goes in the same teardown.
class Late {
 public:
  static Late& getInstance() {
    return rt::World::single<Late>([] { return new Late(); });
  }
  ~Late() { Single<4>::getInstance(); }
};

TEST(World, TearsDownNewestFirstAndMakesAnewOnTheNextUse) {
  rt::World::teardown();
  journal().clear();
  Single<1>::getInstance().value = 7;
  Single<2>::getInstance();
  Outer::getInstance();
  EXPECT_EQ(&Single<1>::getInstance(), &Single<1>::getInstance());
  EXPECT_EQ(rt::World::count(), 4);

  // Hooks stay for the run, so this one counts into a static.
  static int hooks;
  static const bool added = [] {
    rt::World::onTeardown([] { ++hooks; });
    return true;
  }();
  static_cast<void>(added);
  hooks = 0;
  rt::World::teardown();
  EXPECT_EQ(journal(), (std::vector<std::string>{"+1", "+2", "+3", "+outer", "~outer", "~3", "~2", "~1"}));
  EXPECT_EQ(rt::World::count(), 0);
  EXPECT_EQ(hooks, 1);

  EXPECT_EQ(Single<1>::getInstance().value, 0);
  rt::World::teardown();
  EXPECT_EQ(hooks, 2);
}

TEST(World, ASingletonAskedForDuringTheTeardownGoesWithIt) {
  rt::World::teardown();
  Late::getInstance();
  Single<4>::getInstance();
  journal().clear();
  rt::World::teardown();
  EXPECT_EQ(journal(), (std::vector<std::string>{"~4", "+4", "~4"}));
  EXPECT_EQ(rt::World::count(), 0);
}

}  // namespace
