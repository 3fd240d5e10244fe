#pragma once
// The nickname dialog of a new player: after the first-hero choice the player types a nickname, and the dialog
// sends it with the chosen hero (INPUT_NICKNAME). A refused nickname brings the dialog back with the same hero;
// an accepted one is followed by the server's login result, which opens the game.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

class ZNickSet {
 public:
  static ZNickSet& getInstance();
  ZNickSet(const ZNickSet&) = delete;
  ZNickSet& operator=(const ZNickSet&) = delete;

  /// The artwork symbol the dialog stands on.
  static constexpr const char* SYMBOL = "ZNickSetUi";
  /// The look of the nickname input.
  static constexpr double NICK_FONT_SIZE = 40;
  static constexpr double NICK_WIDTH = 278.05;
  static constexpr double NICK_HEIGHT = 43.1;

  /// Hides the busy overlay and shows the dialog centred on top of the root container, with a new, empty input.
  void show();
  /// Makes the dialog invisible and takes its input away.
  void hide();
  /// The answer to a nickname: a refused one gives the toast and the dialog again; an accepted one closes the
  /// own-account dialog of the platforms that have it.
  void handleSetNick(const std::vector<std::string>& fields);

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The input of the current showing, or null while the dialog is hidden.
  [[nodiscard]] rt::TextField* nickInput() const { return _nick.get(); }

 private:
  ZNickSet();
  void _clkOkBtn();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::TextField> _nick;
  rt::Connections _connections;
};
