/*
 * Derives a card's level cap from its stars and bases the rebirth test on that cap.
 */
#include "ZCard2/ZcardLevelCap.h"

#include "config/Zconfig.h"

namespace zcard {

namespace {

// Heroes of fewer stars have no rebirth.
constexpr int MIN_TURN_STARS = 3;

}  // namespace

int64_t levelCap(const ZcardModelInterface& card) { return int64_t{card.getStarLv()} * 10; }

bool isAtLevelCap(const ZcardModelInterface& card) { return card.getCardLv() == levelCap(card); }

// A hero of 3 stars passes at level 30 but not at 29; one of 2 stars fails even at its cap of 20.
bool isTurnable(const ZcardModelInterface& card) {
  return card.getType() == Zconfig::CARD_TYPE_HERO && card.getStarLv() >= MIN_TURN_STARS && isAtLevelCap(card);
}

}  // namespace zcard
