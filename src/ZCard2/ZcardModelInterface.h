#pragma once
// What every card that the client shows answers: a hero card, an item card or a hero of another player's troop.
// Only the questions that are asked so far are declared; the others come with the card screens.

#include <string>

class ZcardModelInterface {
 public:
  virtual ~ZcardModelInterface() = default;

  /// The card's name as the lists show it.
  [[nodiscard]] virtual std::string getName() const = 0;
  /// The card's stars.
  [[nodiscard]] virtual int getStarLv() const = 0;
};
