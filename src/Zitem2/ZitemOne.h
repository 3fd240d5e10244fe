#pragma once
// One item card of the player (or a display card made from an item row). Until the feature is built it answers
// the card questions with empty values.

#include <string>

#include "ZCard2/ZcardModelInterface.h"

class ZitemOne : public ZcardModelInterface {
 public:
  [[nodiscard]] std::string getName() const override;
  [[nodiscard]] int getStarLv() const override;
};
