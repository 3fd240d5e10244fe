#pragma once
// The game world of one run: every singleton and every other piece of state the game keeps between calls.

class Zworld {
 public:
  Zworld() = delete;

  /// Tears the whole game world down: the singletons newest first, then every static of the game back to its
  /// start (settings, session flags, table records, the root container). What comes next builds a new world.
  static void teardown();
};
