#pragma once
// The small pictures of the activities' offers and rewards, and the full card or good behind one. An entry names
// what it is by a table type (Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_...) and a prototype id. A box is a
// container whose first child is its drawn frame; the picture goes above the frame, centred in it.

#include <memory>
#include <string>

namespace rt {
class Container;
}

class ZcardShowMan {
 public:
  static ZcardShowMan& getInstance();
  ZcardShowMan(const ZcardShowMan&) = delete;
  ZcardShowMan& operator=(const ZcardShowMan&) = delete;

  /// Loads the small picture of a hero, item or good row into the box; money, an unknown type and a row the
  /// table lacks load nothing.
  void loadSmallCard(int tableType, int prototypeId, const std::shared_ptr<rt::Container>& box);
  /// Loads the gold coin into the box.
  void loaderGold(const std::shared_ptr<rt::Container>& box);
  /// Loads the silver coin into the box.
  void loaderSilver(const std::shared_ptr<rt::Container>& box);
  /// Shows the row in full: a hero or an item as a display card in the card popup, a good in the good popup.
  void showPrototype(int tableType, int prototypeId);

 private:
  ZcardShowMan() = default;
  /// The address loadSmallCard loads for an entry; empty when it loads nothing.
  [[nodiscard]] static std::string smallCardUrl(int tableType, int prototypeId);
  static void _load(const std::string& url, const std::shared_ptr<rt::Container>& box);
};
