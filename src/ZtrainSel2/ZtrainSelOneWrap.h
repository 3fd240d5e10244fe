#pragma once
// One card row of the card choosers: the card's small picture, name, level with its cap and stars, and by the
// list it stands in either a tick (a sacrifice of the sacrifice list, a card handed in for an activity offer) or
// an up button (the troop card chooser). A tap on the picture opens the card popup on the row's card.

#include <functional>
#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZcardModelInterface;

class ZtrainSelOneWrap {
 public:
  static constexpr const char* SYMBOL = "ZtrainSelOne";
  /// The row kinds; 0 is a troop chooser row.
  static constexpr int TYPE_TRAIN = 1;
  static constexpr int TYPE_ACTIVITY = 2;
  /// The height of one row, so that rows stack without a gap.
  static constexpr double ROW_HEIGHT = 136;

  ZtrainSelOneWrap();
  ~ZtrainSelOneWrap();
  ZtrainSelOneWrap(const ZtrainSelOneWrap&) = delete;
  ZtrainSelOneWrap& operator=(const ZtrainSelOneWrap&) = delete;

  /// A sacrifice row, unticked.
  void initZtrainSelOneWrap(const std::shared_ptr<ZcardModelInterface>& card);
  /// What a tap on an activity offer row's tick does; the picker that owns the row decides.
  using Tick = std::function<void(ZtrainSelOneWrap& row)>;
  /// An activity offer row, unticked; a tap on its tick runs onTick.
  void initActivitySelOneWrap(const std::shared_ptr<ZcardModelInterface>& card, Tick onTick);
  /// A troop chooser row: the up button of a hero or of an item.
  void initTroopSelWrap(const std::shared_ptr<ZcardModelInterface>& card);
  /// The tick frame stops answering taps.
  void removeListener();

  /// Whether the row is ticked (its tick shows).
  [[nodiscard]] bool isTicked() const;
  void setTicked(bool ticked);

  int type = 0;
  std::shared_ptr<ZcardModelInterface> cardModelInterface;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  void _fill(const std::shared_ptr<ZcardModelInterface>& card);
  void _listenToHook();
  void _clkHook();
  void _clkSacrifice();
  void _clkHeroUp();
  void _clkItemUp();

  std::shared_ptr<rt::Container> _view;
  rt::Container* _picture = nullptr;
  rt::DisplayObject* _hookFrame = nullptr;
  rt::DisplayObject* _hook = nullptr;
  Tick _onActivityTick;
  rt::Connection _hookListener;
  rt::Connection _pictureListener;
  rt::Connections _connections;
  /// The picture on its way; the next card or the end of the row cancels it.
  rt::Connections _pictureLoad;
};
