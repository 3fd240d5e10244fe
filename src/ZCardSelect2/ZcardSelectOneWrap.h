#pragma once
// One row of the my-cards browser: the card's picture, name, stars and level, a mark for a hero in the troop
// or an item a troop seat wears, and one button that leads to training, or to rebirth for a hero at its full
// level. A row shows the card as it was when the row was made.

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZcardModelInterface;

class ZcardSelectOneWrap {
 public:
  /// The artwork symbol of a row.
  static constexpr const char* SYMBOL = "ZcardSelectOne2";
  /// The button's labels.
  static constexpr const char* TRAIN_LABEL = "强化";
  static constexpr const char* TURN_LABEL = "转生";

  ZcardSelectOneWrap();
  ~ZcardSelectOneWrap();
  ZcardSelectOneWrap(const ZcardSelectOneWrap&) = delete;
  ZcardSelectOneWrap& operator=(const ZcardSelectOneWrap&) = delete;

  /// Fills the row with a card and starts loading its small picture.
  void initZcardSelectOneWrap(std::shared_ptr<ZcardModelInterface> card);
  /// Stops both of the row's taps.
  void removeListerner();

  [[nodiscard]] const std::shared_ptr<ZcardModelInterface>& card() const { return _card; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// A child of the row's artwork by name.
  [[nodiscard]] rt::DisplayObject& part(const std::string& name) const;
  /// The button's label.
  [[nodiscard]] const std::string& buttonLabel() const;

 private:
  void _onArrive(const rt::Picture& picture);
  void _onPictureTap();
  void _onButtonTap();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _cardImg;
  rt::TextField* _btnName = nullptr;
  std::shared_ptr<ZcardModelInterface> _card;
  std::shared_ptr<rt::Bitmap> _picture;
  rt::Connections _taps;
  // The picture on its way; the next card or the end of the row cancels it.
  rt::Connections _pictureLoad;
};
