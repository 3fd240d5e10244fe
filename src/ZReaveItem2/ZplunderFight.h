#pragma once
// The answer of a plunder fight, for items and for fragments alike: result`win`exp`expHorse`silver`silverHorse.
// A won fight books both experiences and both silvers on the account; a lost one books the experience and takes
// the silver.

#include <cstdint>
#include <string>
#include <vector>

struct ZplunderFight {
  int32_t win = 0;
  int32_t exp = 0;
  int32_t expHorse = 0;
  int32_t silver = 0;
  int32_t silverHorse = 0;

  /// The fight's values after the result; a missing or unreadable one reads as 0.
  [[nodiscard]] static ZplunderFight read(const std::vector<std::string>& fields);
  [[nodiscard]] bool won() const { return win > 0; }
  /// Books the fight's experience and silver on the account.
  void book() const;
};
