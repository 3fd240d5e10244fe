#pragma once
// The troop comparison popup: the heroes of a fight's attacker and defender side by side, with each side's
// nickname, level and total. The troops message of a fight fills it and starts the fight playback with the same
// heroes; the popup itself opens only when the player asks for it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZTroopMatch2One;

class ZTroopMatch2 {
 public:
  static ZTroopMatch2& getInstance();
  ZTroopMatch2(const ZTroopMatch2&) = delete;
  ZTroopMatch2& operator=(const ZTroopMatch2&) = delete;
  ~ZTroopMatch2();

  /// The artwork symbol the popup stands on.
  static constexpr const char* SYMBOL = "ZTroopMatchUi";
  /// The values before the units on each side of the message.
  static constexpr std::size_t SIDE_HEAD = 5;
  /// The height of one row.
  static constexpr double ROW_HEIGHT = 116;

  /// The handler of a fight's troops: fills the popup and starts the playback; shows nothing.
  void handleTroopVs(const std::vector<std::string>& fields);
  /// Opens the popup in place of the fight result dialog.
  void clkTroopMatch(rt::Event& e);
  /// The close button.
  void clkCloseBtn(rt::Event& e);
  /// Fills the popup from the two sides' values interleaved, attacker first.
  void render(const std::vector<std::optional<std::string>>& values);

  /// Adds the popup on top of the root container, visible.
  void show();
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The rows shown, top first.
  [[nodiscard]] const std::vector<std::unique_ptr<ZTroopMatch2One>>& rows() const { return _pool; }

 private:
  ZTroopMatch2();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _content;
  std::vector<std::unique_ptr<ZTroopMatch2One>> _pool;
  ZmoveOut _place;
  rt::Connections _connections;
};
