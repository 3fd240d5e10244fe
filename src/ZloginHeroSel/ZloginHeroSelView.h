#pragma once
// The first-hero choice of a new player: the heroes the server offers as tiles, five to a row, the chosen one
// drawn opaque and shown as a large card, and the confirm button that goes on to the nickname dialog. The server
// sends the offer (LOGIN_SEL_HERO) when an account without a character logs in; the chosen hero goes out with
// the nickname.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

class ZcardInfoWrap;
class ZloginHeroSelOneWrap;

class ZloginHeroSelView {
 public:
  static ZloginHeroSelView& getInstance();
  ~ZloginHeroSelView();
  ZloginHeroSelView(const ZloginHeroSelView&) = delete;
  ZloginHeroSelView& operator=(const ZloginHeroSelView&) = delete;

  /// The artwork symbols the choice stands on.
  static constexpr const char* SYMBOL = "ZloginHeroSelUi";
  static constexpr const char* CONFIRM_SYMBOL = "ZloginHeroSelConfirmBtn";
  /// Tiles on one row; the next tile starts the second row.
  static constexpr int TILES_PER_ROW = 5;
  /// The alpha of a tile that is not the chosen one.
  static constexpr double UNCHOSEN_ALPHA = 0.5;
  /// The large card is drawn smaller than in the card popup, so that it fits between the two rows of tiles.
  static constexpr double FACE_SCALE = 0.75;

  /// Builds the choice from the message's fields (the result, then one hero prototype id per field), chooses
  /// the first hero, and shows the choice on top of the root container without the busy overlay. Fields that
  /// are no hero id are skipped.
  void show(const std::vector<std::string>& fields);
  /// Makes that hero the chosen one: its tile opaque, the others faded, its display card in the large card.
  void changeSelectHero(int hid);
  /// Makes the choice invisible.
  void hide();

  /// The hero prototype id chosen now; 0 while no hero is offered.
  int selHeroId = 0;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::vector<std::unique_ptr<ZloginHeroSelOneWrap>>& tiles() const { return _tiles; }
  [[nodiscard]] ZcardInfoWrap& face() const { return *_face; }
  [[nodiscard]] rt::Container& confirmBtn() const { return *_confirmBtn; }

 private:
  ZloginHeroSelView();
  void _clkConfirm();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _tileLayer;
  std::vector<std::unique_ptr<ZloginHeroSelOneWrap>> _tiles;
  std::unique_ptr<ZcardInfoWrap> _face;
  std::shared_ptr<rt::Container> _confirmBtn;
  rt::Connections _connections;
};
