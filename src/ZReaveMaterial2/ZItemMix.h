#pragma once
// The book mixing screen, over the artwork ZItemMixUi. A strip shows every sky book of the item table; for the
// selected book it shows its name, its large picture and one box per fragment with the number of that fragment
// the player owns, a mix button that is enabled once every fragment is owned, the one-hour countdown of a mix
// under way and the collect button of a finished one. A tap on a fragment box shows the fragment with a button
// to fragment plunder. The screen also shows the peace shield's time left with a button to use or buy one, and
// the troop's attack and defence.
//
// The server keeps the mixes; the screen keeps one state per book (`bookMixState`) from the server's list and
// its own mix answers, and works out the end of a mix from the server clock. A book the server has sent no
// state for shows as one with no mix under way.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZReaveMaterial2/ZItemSelect.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZcountDown;

class ZItemMix {
 public:
  static ZItemMix& getInstance();
  ZItemMix(const ZItemMix&) = delete;
  ZItemMix& operator=(const ZItemMix&) = delete;
  ~ZItemMix();

  static constexpr const char* SYMBOL = "ZItemMixUi";
  /// The boxes of a book's fragments, by a fragment's place 1 to 6.
  static constexpr int BOX_NUM = 6;
  /// How long a mix takes, in seconds.
  static constexpr uint32_t MIX_SECONDS = 3600;

  /// One book's mixing state: the end of its mix (0 when none runs) and whether it can be collected.
  struct BookMixState {
    int bookId = 0;
    int expire = 0;
    int canGet = 0;
  };

  /// Opens the screen as a full screen; it neither redraws nor asks for anything.
  void show();
  /// Hides the screen and its front layer.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  /// Stores the mixing state of every book the server lists; nothing is redrawn.
  void handleAllBookInfo(const std::vector<std::string>& fields);
  /// Takes in a collected book: into the item pool, shown in the card popup, its book back to mix mode.
  void handleItemGet(const std::vector<std::string>& fields);
  /// A mix of that book has started: it ends an hour from now.
  void setMixStart(int bookId);
  /// Redraws the selected book: its fragment boxes and counts, the mix button, and its mode.
  void rerender();

  /// Mix mode: the mix button shown, the collect button and the countdown hidden.
  void setMix();
  /// Collect mode: the mix button hidden, the collect button and the countdown shown.
  void setGet();
  void showGetBookCd();
  void hideGetBookCd();
  /// Registers the peace-shield button.
  void initNoWarBtn();

  /// The fragment item id last chosen (a fragment box, or the server's fragment beat back).
  int lastClkMaterialId = 0;

  /// The peace shield's remaining time, written by the account's shield countdown.
  std::shared_ptr<rt::TextField> noWarCd;
  /// The troop's attack and defence ranges, written by the troop whenever its totals change.
  std::shared_ptr<rt::TextField> apTxt;
  std::shared_ptr<rt::TextField> dpTxt;

  /// Forgets the states, the selection and the fragment chosen (another account may log in next).
  void clearModelData();

  // ---- What tests and drive mode read ------------------------------------------------------------------------

  [[nodiscard]] int lastBookId() const { return _lastBookId; }
  [[nodiscard]] const std::map<int, BookMixState>& bookPool() const { return _bookPool; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] ZItemSelect& itemSelect() const { return *_itemSelect; }
  /// A fragment box by its place 1 to 6.
  [[nodiscard]] rt::Container& materialBox(int posId) const { return *_boxes.at(posId - 1).view; }
  /// The picture a box shows, or null.
  [[nodiscard]] std::shared_ptr<rt::Bitmap> boxPicture(int posId) const { return _boxes.at(posId - 1).picture; }
  [[nodiscard]] rt::TextField& materialNumText(int posId) const { return *_boxes.at(posId - 1).num; }
  [[nodiscard]] rt::Container& mixMc() const { return *_mixMc; }
  [[nodiscard]] rt::Container& getMc() const { return *_getMc; }
  [[nodiscard]] rt::DisplayObject& mixBtn() const { return *_mixBtn; }
  [[nodiscard]] rt::DisplayObject& getBtn() const { return *_getBtn; }
  [[nodiscard]] rt::TextField& getBookCd() const { return *_getBookCd; }
  [[nodiscard]] rt::TextField& itemName() const { return *_itemName; }
  [[nodiscard]] rt::Container& bigContainer() const { return *_bigContainer; }
  [[nodiscard]] ZcountDown& bookCd() const { return *_bookCd; }

  /// The book selection of the strip (its callback): the entry's book becomes the selected one.
  void _clkItem(const ZItemSelect::Entry& entry, const std::shared_ptr<rt::DisplayObject>& picture);

 private:
  ZItemMix();

  // One fragment box with the picture it shows and the fragment of that picture.
  struct Box {
    std::shared_ptr<rt::Container> view;
    std::shared_ptr<rt::Container> bg;
    rt::TextField* num = nullptr;
    std::shared_ptr<rt::Bitmap> picture;
    int fragmentId = 0;
  };

  /// The box of a fragment's place, or null for a place outside 1 to 6.
  Box* _box(int posId);
  void _onFragmentPicture(int fragmentId, const rt::Picture& picture);
  void _onBookPicture(int bookId, const rt::Picture& picture);
  void _placeBookPicture(const std::shared_ptr<rt::Bitmap>& picture);
  void _clkBox(int posId);
  void _clkBookPicture();
  void _clkMix();
  void _clkGet();
  void _countDownEnd();
  void _setGetEnabled(bool enabled);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  std::vector<Box> _boxes;
  rt::Container* _mixMc = nullptr;
  rt::Container* _getMc = nullptr;
  rt::DisplayObject* _mixBtn = nullptr;
  rt::DisplayObject* _getBtn = nullptr;
  rt::TextField* _getBookCd = nullptr;
  rt::DisplayObject* _getBookTitle = nullptr;
  rt::TextField* _itemName = nullptr;
  rt::Container* _bigContainer = nullptr;
  std::unique_ptr<ZItemSelect> _itemSelect;
  std::unique_ptr<ZcountDown> _bookCd;

  int _lastBookId = 0;
  std::map<int, BookMixState> _bookPool;
  std::map<int, std::shared_ptr<rt::Bitmap>> _bookLoaderPool;
  std::map<int, rt::Picture> _materialBitmapPool;
  ZmoveOut _place;
  rt::Connections _connections;
  // The pictures on their way: the next book, the next render or the end of the screen cancels them.
  rt::Connections _bookPictureLoad;
  rt::Connections _fragmentPictureLoads;
};
