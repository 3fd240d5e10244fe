#pragma once
// One hero tile of the first-hero choice: the hero's picture centred in the tile's box. A press on the tile
// chooses its hero.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZloginHeroSelOneWrap {
 public:
  /// The artwork symbol the tile stands on.
  static constexpr const char* SYMBOL = "ZloginHeroOne";
  /// The tile's name on the stage: this, then the hero prototype id ("heroTile101").
  static constexpr const char* TILE_NAME_PREFIX = "heroTile";

  /// Builds the tile of a hero prototype id and starts loading the hero's picture.
  explicit ZloginHeroSelOneWrap(int hid);
  ZloginHeroSelOneWrap(const ZloginHeroSelOneWrap&) = delete;
  ZloginHeroSelOneWrap& operator=(const ZloginHeroSelOneWrap&) = delete;

  /// The hero prototype id of the tile.
  [[nodiscard]] int hid() const { return _hid; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The box that holds the picture above its drawn first child.
  [[nodiscard]] rt::Container& box() const { return *_box; }

 private:
  void _onDown();

  int _hid = 0;
  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _box;
  rt::Connections _connections;
  /// The picture on its way; the end of the tile cancels it.
  rt::Connections _pictureLoad;
};
