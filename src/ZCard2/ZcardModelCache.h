#pragma once
// The gains that the next card popup of a fight or a task shows: exp and silver, each with the bonus of the
// player's mount. They stay until the next setExpSilverInc.

#include <string>

struct expSilverGain {
  int expChange = 0;
  int expHorseChange = 0;
  int silverChange = 0;
  int silverHorseChange = 0;
};

class ZcardModelCache {
 public:
  static ZcardModelCache& getInstance();
  ZcardModelCache(const ZcardModelCache&) = delete;
  ZcardModelCache& operator=(const ZcardModelCache&) = delete;

  /// Keeps the exp, the mount's exp bonus, the silver and the mount's silver bonus.
  void setExpSilverInc(int exp, int expHorse, int silver, int silverHorse);
  /// "+" and the exp, then "+" and the mount bonus when it is not 0: "+120+30", "+120".
  [[nodiscard]] std::string getExpChangeMsg() const;
  /// The same for the silver.
  [[nodiscard]] std::string getSilverChangeMsg() const;

  [[nodiscard]] const expSilverGain& gain() const { return _gain; }

 private:
  ZcardModelCache() = default;
  expSilverGain _gain;
};
