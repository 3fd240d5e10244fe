#pragma once
// One tile of the card catalogue: the small picture of a hero, an item or a restraint skill over a drawn frame,
// and its name below. Tiles are pooled by grid position and filled again for every tab; a tile keeps the address
// of the picture it waits for, so a late picture of what it showed before never shows.

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZcardModelInterface;
class ZresSkillModelOne;

class ZcardOneWrap {
 public:
  /// The artwork symbol of a tile.
  static constexpr const char* SYMBOL = "ZCardOne";
  /// An unopened card's picture is drawn at this alpha.
  static constexpr double UNOPENED_ALPHA = 0.3;
  /// A book's picture is drawn at 1.7 times the small picture size.
  static constexpr double BOOK_WIDTH = 93.67;
  static constexpr double BOOK_HEIGHT = 95.285;

  ZcardOneWrap();
  ~ZcardOneWrap();
  ZcardOneWrap(const ZcardOneWrap&) = delete;
  ZcardOneWrap& operator=(const ZcardOneWrap&) = delete;

  /// Fills the tile with a card of the catalogue: the prototype id, the tab's table type (a value of
  /// Zconfig::CARD_TABLE_TYPE_...) and the opened flag (1 opened).
  void initZcardOneWrap(int prototypeId, int tableType, int isOpen);
  [[nodiscard]] int getPrototypeId() const { return _prototypeId; }
  /// The table type of the tab, not a card type.
  [[nodiscard]] int getCardType() const { return _cardType; }
  /// Stops the tile taking taps.
  void removeListener();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::Container& box() const { return *_box; }
  [[nodiscard]] rt::TextField& cardName() const { return *_cardName; }
  /// The address of the picture the tile waits for; empty when it waits for none.
  [[nodiscard]] const std::string& pictureUrl() const { return _url; }

 private:
  void _onArrive(const rt::Picture& picture);
  void _onTap();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _box;
  rt::TextField* _cardName = nullptr;
  int _prototypeId = 0;
  int _cardType = 0;
  int _isOpen = 0;
  std::string _url;
  std::shared_ptr<ZcardModelInterface> _card;
  std::shared_ptr<ZresSkillModelOne> _resSkill;
  rt::Connection _tap;
  // The picture on its way; a new card or the end of the tile cancels it.
  rt::Connections _pictureLoad;
};
