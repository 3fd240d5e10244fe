#pragma once
// The item box strip: a horizontal row of square boxes, four of them visible at a time in a scroll pane, each
// showing the small picture of one entry its owner supplies. A tap on a box lights its picture, dims the others
// and hands the entry back to the owner; lock boxes after the boxes only tell how the next one is unlocked. When
// the picture of the entry at the place its owner names arrives (the troop screen's selected seat, for both
// owners), the strip taps it by itself, so that its owner starts with a selection. The strip knows nothing of what its
// entries mean: the troop screen fills one with its seats and the book-mix screen one with its books.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

class ZslipPane;

class ZItemSelect {
 public:
  /// What one box holds: the picture's category and file name (empty for no picture), and the owner's own keys,
  /// handed back untouched (the troop's strip keeps the seat id in id, the book strip the item id in itemId).
  struct Entry {
    std::string className;
    std::string imgName;
    int id = 0;
    int itemId = 0;
  };
  /// Gets the entry of the tapped box and its picture, or null when the box shows none.
  using Callback = std::function<void(const Entry& entry, const std::shared_ptr<rt::DisplayObject>& picture)>;
  /// The place, from 1, of the entry whose arriving picture the strip taps by itself; asked at each arrival.
  using Place = std::function<int()>;

  enum class Arrows { Off, On };
  enum class AutoTap { On, Off };

  /// The artwork of the strip (with the arrow buttons), of an item box and of a lock box.
  static constexpr const char* SYMBOL = "ZItemSelectUi";
  static constexpr const char* BOX_SYMBOL = "ZItemBoxUi";
  static constexpr const char* LOCK_SYMBOL = "ZItemLockerBoxUi";
  /// The boxes the window shows at a time.
  static constexpr int VISIBLE_BOXES = 4;

  /// A strip with a fixed number of lock boxes after its boxes; the arrow buttons scroll it only when asked.
  /// Without autoTapPlace the strip taps the first entry's picture.
  explicit ZItemSelect(int lockNum, Arrows arrows = Arrows::Off, Callback callback = {}, Place autoTapPlace = {});
  ~ZItemSelect();
  ZItemSelect(const ZItemSelect&) = delete;
  ZItemSelect& operator=(const ZItemSelect&) = delete;

  /// Adds boxNum item boxes, box i for entry i when there is one, then the lock boxes. Expects an empty strip (a
  /// new one or one after clearAll); a second render adds its boxes after the earlier ones.
  void render(const std::vector<Entry>& entries, int boxNum = VISIBLE_BOXES, AutoTap autoTap = AutoTap::On);
  /// Empties the strip: entries, pictures and boxes. A picture asked for before is dropped when it arrives.
  void clearAll();

  /// The whole strip, which its owners place and move as one.
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The pane that shows the box row through its window.
  std::shared_ptr<ZslipPane> scroll;

  /// The row that holds the boxes and moves when the strip scrolls.
  [[nodiscard]] rt::Container& boxRow() const { return *_boxRow; }
  /// Every box in the order it was added: the item boxes, then the lock boxes.
  [[nodiscard]] const std::vector<std::shared_ptr<rt::Container>>& boxes() const { return _boxes; }
  /// The least x of the box row (0 when the row cannot move) and the greatest.
  [[nodiscard]] double minX() const { return _minX; }
  [[nodiscard]] double maxX() const { return _maxX; }
  /// The width of the window.
  [[nodiscard]] double windowWidth() const { return _windowWidth; }
  /// The picture of an item box, or null while it has none.
  [[nodiscard]] static std::shared_ptr<rt::DisplayObject> pictureOf(const rt::Container& box);

 private:
  // One picture asked for: the index of its entry and, once it has arrived, the picture.
  struct Slot {
    int index = 0;
    std::shared_ptr<rt::Bitmap> picture;
  };

  void _addItemBox(int index);
  void _addLockBox();
  void _onPicture(std::size_t slot, const rt::Picture& picture);
  void _onBoxClick(rt::Container& box, int index);
  void _onLockUp();
  void _clamp();
  void _startDrag(const rt::Event& e);
  void _drag(const rt::Event& e);
  void _stopDrag();
  void _startArrow(double step);
  void _stopArrow();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _boxRow;
  int _lockNum = 0;
  Callback _callback;
  Place _autoTapPlace;
  std::vector<Entry> _entries;
  int _boxNum = VISIBLE_BOXES;
  AutoTap _autoTap = AutoTap::On;
  std::vector<std::shared_ptr<rt::Container>> _boxes;
  std::vector<Slot> _slots;
  double _boxWidth = 0;
  double _boxHeight = 0;
  double _windowWidth = 0;
  double _minX = 0;
  double _maxX = 0;
  bool _dragging = false;
  double _dragStartX = 0;
  double _dragRowX = 0;
  rt::Connections _boxConnections;
  rt::Connections _dragConnections;
  rt::Connection _arrowFrame;
  rt::Connection _arrowUp;
  rt::Connections _connections;
  // The pictures of the entries shown on their way; clearAll or the end of the strip cancels them.
  rt::Connections _pictureLoads;
};
