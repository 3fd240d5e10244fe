#pragma once
// One star filter: five flags for the stars 1 to 5, tied to a card type and to the list it serves (my cards, the
// sacrifice list or the troop chooser). Each list reads its cards through its filter.

#include <array>
#include <map>
#include <memory>
#include <vector>

class ZcardModelInterface;

class ZfilterModelOne {
 public:
  /// A keyed set of cards: instance id to card.
  using CardMap = std::map<int, std::shared_ptr<ZcardModelInterface>>;
  using CardPool = CardMap;
  /// Star 1 to 5, each 1 (selected) or 0.
  using Flags = std::array<int, 5>;

  int cardType = 0;
  int filterType = 0;
  Flags filterStatus{1, 1, 1, 1, 1};

  /// Sets the card type and the kind, and selects all five stars.
  void resetZfilterModelOne(int type, int kind);
  /// Sets the card type and the kind, and selects the stars 1 and 2 only.
  void resetTrainFilteModelOne(int type, int kind);
  /// The selected star numbers, in ascending order.
  [[nodiscard]] std::vector<int> getSelStar() const;
  /// Replaces the five flags.
  void changeFilterStatus(const Flags& flags) { filterStatus = flags; }

  /// The my-cards list of the filter's card type under the selected stars.
  [[nodiscard]] CardMap getZcardModelInterfacePool() const;
  /// The sacrifice candidates of a target under the selected stars; the filter takes the target's card type.
  [[nodiscard]] CardMap getTrainModelInterfacePool(const ZcardModelInterface& target);
  /// The troop chooser's list of the filter's card type: cards on no seat (heroes) or worn by none (items).
  [[nodiscard]] CardMap getTroopModelPool() const;
};
