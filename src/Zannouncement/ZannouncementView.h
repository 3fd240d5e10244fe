#pragma once
// The announcement board: a popup over the current screen with a list, dragged by the finger, of the game's
// announcements from their data table, one entry a notice in ascending id.

#include <memory>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZannouncementOneView;

class ZannouncementView {
 public:
  static ZannouncementView& getInstance();
  ZannouncementView(const ZannouncementView&) = delete;
  ZannouncementView& operator=(const ZannouncementView&) = delete;

  /// The artwork symbol the board stands on.
  static constexpr const char* SYMBOL = "ZannouncementUi";
  /// Where the list's content stands and its size.
  static constexpr double LIST_X = 30;
  static constexpr double LIST_Y = 120;
  static constexpr double LIST_WIDTH = 640;
  static constexpr double LIST_HEIGHT = 700;
  /// The gap between two entries.
  static constexpr double ENTRY_GAP = 10;

  /// Lists every announcement (anew: the entries of an earlier show are replaced) and shows the board on top
  /// of the root container, over whatever screen is showing.
  void show();
  /// Hides the board.
  void hide();
  /// Shifts the board off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out board back.
  void moveIn();

  /// The separator picture, taken from the start-up loader on the first call and shared by every entry.
  [[nodiscard]] const rt::Picture& getBitmapData();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] Scroll& scroll() const { return *_scroll; }
  [[nodiscard]] rt::Container& content() const { return *_content; }
  [[nodiscard]] rt::DisplayObject& closeBtn() const { return *_closeBtn; }

 private:
  ZannouncementView();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _content;
  rt::DisplayObject* _closeBtn = nullptr;
  std::vector<std::shared_ptr<ZannouncementOneView>> _entries;
  bool _bitmapTaken = false;
  rt::Picture _bitmapData;
  double _posX = 0;
  rt::Connections _connections;
};
