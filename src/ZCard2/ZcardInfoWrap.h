#pragma once
// The large card face: a background by level band with the card's large picture, the camp or item-kind icon, the
// name, level, value fields with the icon of their kind, the stars, the exp bar, the side text and, for a troop
// seat, four equipment boxes. Every view that shows a large card makes a face of its own and places its view().

#include <array>
#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZcardModelInterface;
class ZProgressBar;

class ZcardInfoWrap {
 public:
  /// The artwork symbol the face stands on.
  static constexpr const char* SYMBOL = "ZcardInfo";
  /// The number of level-band backgrounds (newCardBg1 ... newCardBg5).
  static constexpr int BG_COUNT = 5;

  ZcardInfoWrap();
  ~ZcardInfoWrap();
  ZcardInfoWrap(const ZcardInfoWrap&) = delete;
  ZcardInfoWrap& operator=(const ZcardInfoWrap&) = delete;

  /// Writes the card's description into the side text, then shows the card.
  void initZcardInfoWrap(const std::shared_ptr<ZcardModelInterface>& card);
  /// Shows the card and leaves the side text as it is.
  void changeZcardInfWrap(const std::shared_ptr<ZcardModelInterface>& card);
  /// Empties the equipment ids and boxes, the name and value texts and the stars; the level reads "0".
  void clear();
  /// Shows the attack field, and the defence group at its right place.
  void showCardList();

  /// The rebirth look steps of a hero card: "真", "魔", "神", and the hero as it is.
  void zhenTurnLook();
  void moTurnLook();
  void shenTurnLook();
  void yuanTurnLook();

  /// Sets the exp bar to a percentage.
  void setFinishRate(unsigned percent);
  /// The four equipment boxes stop reacting to taps.
  void removeSidebarBoxEvent();

  /// The ids of the items worn on the troop seat the face shows; 0 for none.
  int weaponId = 0;
  int armorId = 0;
  int jewelryId = 0;
  int bookId = 0;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<ZcardModelInterface>& card() const { return _card; }
  /// The level band in use, 1 to 5.
  [[nodiscard]] int bgIndex() const { return _bgIndex; }
  /// The background container of a band (1 to 5); the large picture is added above its first child.
  [[nodiscard]] rt::Container& background(int band) const { return *_bgs.at(static_cast<std::size_t>(band - 1)); }
  [[nodiscard]] ZProgressBar& progressBar() const { return *_progress; }
  /// The side text, which the training screen also writes.
  [[nodiscard]] rt::TextField& cardDesc() const { return *_cardDesc; }

  /// The level band of a level: 1 for 1 to 10 ... 5 for 41 to 50, and 1 for any other level.
  [[nodiscard]] static int levelBand(int level);

 private:
  void _onBoxDown(int box);
  void _turnLook(int turn, int stars, const std::string& prefix, const char* color);
  void _showDefendIcon(double x);
  void _hideValues();
  static void _clearAboveFirst(rt::Container& box);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<ZcardModelInterface> _card;
  std::array<rt::Container*, BG_COUNT> _bgs{};
  int _bgIndex = 1;
  std::shared_ptr<rt::Bitmap> _picture;
  std::shared_ptr<ZProgressBar> _progress;
  rt::TextField* _equipName = nullptr;
  rt::TextField* _level = nullptr;
  rt::TextField* _apNum = nullptr;
  rt::TextField* _defendNum = nullptr;
  rt::TextField* _cardDesc = nullptr;
  rt::DisplayObject* _defendIcon = nullptr;
  std::array<rt::DisplayObject*, 5> _stars{};
  std::array<rt::Container*, 4> _boxes{};
  double _iconLeft = 0;
  double _iconRight = 0;
  rt::Connections _boxConnections;
  /// The large picture on its way; a new card, clear() or the end of the face cancels it.
  rt::Connections _pictureLoad;
};
