#pragma once
// The one test of a card's level cap and of a hero ready for rebirth. The card popup, the my-cards rows, the
// training screen and the sacrifice list all ask it, so they always agree on which button a card gets.

#include <cstdint>

#include "ZCard2/ZcardModelInterface.h"

namespace zcard {

/// The highest level a card reaches by training: its stars times 10 (in 64 bits: the stars come from the server).
[[nodiscard]] int64_t levelCap(const ZcardModelInterface& card);

/// Whether the card's level equals its level cap.
[[nodiscard]] bool isAtLevelCap(const ZcardModelInterface& card);

/// Whether the card is offered a rebirth instead of a training: a hero card of at least 3 stars at its cap.
[[nodiscard]] bool isTurnable(const ZcardModelInterface& card);

}  // namespace zcard
