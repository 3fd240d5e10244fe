#pragma once
// The world chat screen: the room's lines stacked between the list's upper and lower limits, a one-line text
// input with its send button, and the count of trumpets left. Every line posted to the room is also flown once
// across the whole stage as a large banner, whether or not the screen is shown.
//
// Once the list is full each new line pushes the oldest out: the newest line's top stays at the lower limit and
// the older ones stand above it, each directly above its newer neighbour; a line that would rise above the upper
// limit is dropped too. At most MAX_BANNERS_FLYING banners fly at once; a line posted while that many are in the
// air goes to the list without a banner, so a flood of lines cannot bury the screen or the client's memory.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ZChat2/ZchatTextfield.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZChat2View {
 public:
  static ZChat2View& getInstance();
  ZChat2View(const ZChat2View&) = delete;
  ZChat2View& operator=(const ZChat2View&) = delete;
  ~ZChat2View();

  static constexpr const char* SYMBOL = "ZChatUi";
  /// How long a banner takes to cross the stage.
  static constexpr int64_t BANNER_MS = 3000;
  static constexpr double BANNER_SIZE = 46;
  /// The widest a banner is drawn (its text beyond is cut).
  static constexpr double MAX_BANNER_WIDTH = 3 * 640;
  static constexpr std::size_t MAX_BANNERS_FLYING = 12;
  static constexpr double INPUT_WIDTH = 415.9;
  static constexpr double INPUT_HEIGHT = 43.45;
  static constexpr double INPUT_SIZE = 40;

  /// Opens the screen without leaving the room, with the model's lines and a new text input.
  void show();
  /// Makes the screen and its front layer invisible and removes the text input of the visit.
  void hide();
  /// Shifts the screen and its front layer off the stage while a fight plays, unless it is out already.
  void moveOut();
  /// Puts a moved-out screen back.
  void moveIn();

  /// Flies a line's text across the stage, right to left, at a random height above the main menu.
  void showAndMove(const std::string& text);
  /// Appends a line to the list (the id is not used).
  void addChatTextfieldPool(int id, const std::string& text);

  /// The send button's handler: the input's text, listed words masked and the separators removed, goes to the
  /// room, and the input is emptied.
  void _clickSendBtn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  /// The line views on the list, oldest first.
  [[nodiscard]] const std::deque<std::unique_ptr<ZchatTextfield>>& lines() const { return _lines; }
  /// The text input of the current visit (null before the first showing and after hide).
  [[nodiscard]] rt::TextField* input() const { return _input.get(); }
  [[nodiscard]] rt::DisplayObject& sendBtn() const { return *_sendBtn; }
  [[nodiscard]] rt::DisplayObject& backBtn() const { return *_backBtn; }
  [[nodiscard]] rt::TextField& txtLessTrumpet() const { return *_txtLessTrumpet; }
  [[nodiscard]] double minY() const { return _minY; }
  [[nodiscard]] double maxY() const { return _maxY; }
  [[nodiscard]] double nextY() const { return _nextY; }
  /// The banners in the air, and those landed and kept for reuse.
  [[nodiscard]] const std::vector<std::shared_ptr<rt::TextField>>& bannersFlying() const { return _inFlight; }
  [[nodiscard]] const std::vector<std::shared_ptr<rt::TextField>>& bannerPool() const { return _bannerPool; }

 private:
  ZChat2View();
  void _writeTrumpets();
  void _removeInput();
  void _restack();
  void _dropOldest();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  rt::DisplayObject* _sendBtn = nullptr;
  rt::DisplayObject* _backBtn = nullptr;
  rt::TextField* _txtLessTrumpet = nullptr;
  std::shared_ptr<rt::Container> _lineLayer;
  std::deque<std::unique_ptr<ZchatTextfield>> _lines;
  // Line views that left the list, kept for reuse; never more than the list held at once.
  std::vector<std::unique_ptr<ZchatTextfield>> _linePool;
  double _minY = 0;
  double _maxY = 0;
  double _nextY = 0;
  double _inputX = 0;
  double _inputY = 0;
  std::shared_ptr<rt::TextField> _input;
  rt::Connections _inputConnections;
  std::vector<std::shared_ptr<rt::TextField>> _bannerPool;
  std::vector<std::shared_ptr<rt::TextField>> _inFlight;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  ZmoveOut _place;
  rt::Connections _connections;
};
