#include "runtime/world.h"

#include <vector>

namespace rt {

namespace {

struct Entry {
  void** slot;
  void* object;
  void (*destroy)(void*);
};

struct Registry {
  std::vector<Entry> live;
  std::vector<std::function<void()>> hooks;
  bool tearingDown = false;
};

Registry& registry() {
  // Never destroyed: singletons may still be torn down from a static destructor at exit.
  static Registry* r = new Registry;
  return *r;
}

}  // namespace

void World::adopt(void** slot, void* object, void (*destroy)(void*)) {
  *slot = object;
  registry().live.push_back({slot, object, destroy});
}

void World::onTeardown(std::function<void()> fn) { registry().hooks.push_back(std::move(fn)); }

void World::teardown() {
  Registry& r = registry();
  if (r.tearingDown) return;
  r.tearingDown = true;
  while (!r.live.empty()) {
    const Entry e = r.live.back();
    r.live.pop_back();
    // The slot is cleared first, so a destructor that asks for its own class again gets a new object that
    // is torn down in turn, instead of a dangling one.
    *e.slot = nullptr;
    e.destroy(e.object);
  }
  const auto hooks = r.hooks;
  for (const auto& h : hooks) h();
  r.tearingDown = false;
}

int World::count() { return int(registry().live.size()); }

}  // namespace rt
