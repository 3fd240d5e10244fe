#pragma once
// One star filter: five flags for the stars 1 to 5, tied to a card type. Until the star filters are built, a
// filter answers only the sacrifice list's candidates and the my-cards list.

#include <array>
#include <map>
#include <memory>
#include <vector>

class ZcardModelInterface;

class ZfilterModelOne {
 public:
  /// Card instance id to card.
  using CardPool = std::map<int, std::shared_ptr<ZcardModelInterface>>;

  /// Sets the card type and the kind, and selects all five stars.
  void resetZfilterModelOne(int cardType, int filterType);
  /// Sets the card type and the kind, and selects the stars 1 and 2 only.
  void resetTrainFilteModelOne(int cardType, int filterType);
  /// The selected star numbers, ascending.
  [[nodiscard]] std::vector<int> getSelStar() const;
  /// The player's cards of the filter's card type whose stars are selected.
  [[nodiscard]] CardPool getZcardModelInterfacePool() const;
  /// The sacrifice candidates of the target under the selected stars; the filter takes the target's card type.
  [[nodiscard]] CardPool getTrainModelInterfacePool(const ZcardModelInterface& target);

  int cardType = 0;
  int filterType = 0;
  /// Star 1 to 5: 1 selected, 0 not.
  std::array<int, 5> filterStatus{1, 1, 1, 1, 1};
};
