#pragma once
// One tab of the card catalogue: its row of the tab table and the entries of its last push. The tab never asks
// for its entries: the server pushes them under the tab's own code.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZcardListPrototype;

// One card of a tab as the server sent it, with the star the client adds for sorting.
struct catalogueEntry {
  /// The prototype id as the server sent it.
  std::string id;
  /// "1" when the player has opened (collected) the card.
  std::string isOpen;
  int star = 1;
};

class ZcardListModelOne {
 public:
  /// Binds the tab to its row.
  void initZcardListModelOne(std::shared_ptr<const ZcardListPrototype> row);
  /// Takes a push when its code is the row's: replaces the entries and gives true. Another code changes
  /// nothing and gives false. Each entry is the prototype id and the opened flag joined by the backtick.
  bool initFromServer(int code, const std::vector<std::string>& entries);

  /// The tab's row.
  std::shared_ptr<const ZcardListPrototype> cardListPrototype;
  /// The entries of the last push; absent until the first.
  std::optional<std::vector<catalogueEntry>> oneArr;

  /// The row's id, 0 without a row.
  [[nodiscard]] int id() const;
  /// The row's table type, 0 without a row.
  [[nodiscard]] int tableType() const;

 private:
  [[nodiscard]] int _starOf(const std::string& id) const;
};
