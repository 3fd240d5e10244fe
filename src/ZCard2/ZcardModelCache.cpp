/*
 * Holds one shared set of exp and silver gains and turns it into display texts on request. A
 * caller stores the gains before it opens the popup that shows them, since the texts are built
 * from whatever is stored at that moment.
 */
#include "ZCard2/ZcardModelCache.h"
#include "runtime/world.h"

namespace {

// A bonus of 0 adds no second part: 120 and 0 give "+120", while 120 and 30 give "+120+30".
std::string changeMsg(int value, int bonus) {
  std::string out = "+" + std::to_string(value);
  if (bonus != 0) out += "+" + std::to_string(bonus);
  return out;
}

}  // namespace

ZcardModelCache& ZcardModelCache::getInstance() {
  return rt::World::single<ZcardModelCache>([] { return new ZcardModelCache(); });
}

void ZcardModelCache::setExpSilverInc(int exp, int expHorse, int silver, int silverHorse) {
  _gain = {.expChange = exp, .expHorseChange = expHorse, .silverChange = silver, .silverHorseChange = silverHorse};
}

std::string ZcardModelCache::getExpChangeMsg() const { return changeMsg(_gain.expChange, _gain.expHorseChange); }

std::string ZcardModelCache::getSilverChangeMsg() const {
  return changeMsg(_gain.silverChange, _gain.silverHorseChange);
}
