#pragma once
// The registry of the program's long-lived objects: singletons made on first use, and hooks that put other
// mutable state back to its start. Tearing the world down destroys the singletons in the reverse order of
// their construction (as the end of a process would), then runs the hooks, so that the next use builds a
// fresh world. Tests tear it down after every case.

#include <functional>

namespace rt {

class World {
 public:
  /// The singleton of type T, made by make() (a callable returning a new T*) on first use after a teardown.
  /// make runs inside the class's own getInstance, so a private constructor is reachable from it.
  template <class T, class Make>
  static T& single(Make&& make) {
    static T* slot = nullptr;
    if (!slot) {
      T* made = make();
      adopt(reinterpret_cast<void**>(&slot), made, [](void* p) { delete static_cast<T*>(p); });
    }
    return *slot;
  }

  /// Runs fn at every teardown, after the singletons are gone, in the order the hooks were added.
  static void onTeardown(std::function<void()> fn);

  /// Destroys every singleton, newest first (one made while tearing down goes too), then runs the hooks.
  static void teardown();

  /// How many singletons stand now.
  [[nodiscard]] static int count();

 private:
  static void adopt(void** slot, void* object, void (*destroy)(void*));
};

}  // namespace rt
