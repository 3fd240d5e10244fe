#pragma once
// The card catalogue: a strip of tab buttons and a grid of tiles showing every card of the chosen tab, bright
// when the player has opened it and dimmed when not. One tile per grid position serves every tab. The screen,
// its buttons and its tiles live for the run; the grid is redrawn only when another tab is chosen.

#include <memory>
#include <vector>

#include "ZCardList2/ZcardListTitleOneWrap.h"
#include "common/ZcardOneWrap.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;

class ZCardList2View {
 public:
  static ZCardList2View& getInstance();
  ZCardList2View(const ZCardList2View&) = delete;
  ZCardList2View& operator=(const ZCardList2View&) = delete;
  ~ZCardList2View();

  /// The artwork symbol the screen stands on.
  static constexpr const char* SYMBOL = "ZCardListUi";
  /// The screen's top on the stage: the frame's info and notice bars hold the rows above it.
  static constexpr double SCREEN_TOP = 88;
  /// The top of the frame's module menu on the stage: the grid's window ends there.
  static constexpr double MENU_TOP = 840;
  /// Where the tab strip stands, and how many tab widths its window is wide.
  static constexpr double TITLE_X = 17.45;
  static constexpr double TITLE_Y = 60.1;
  static constexpr double TITLE_TABS_SHOWN = 3.6;

  /// Handler of the home screen's catalogue button: opens the screen on its first tab.
  void enterCardList(rt::Event* event = nullptr);
  /// Shows the screen in the main frame, every other screen hidden; the grid stays as it was drawn.
  void show();
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  /// Draws the grid for a tab; a tab whose push has not come gives an empty grid.
  void showCardList(const ZcardListModelOne& tab);
  /// Makes the grid visible.
  void showCardlist();

  /// The tab buttons, in the order of the tabs.
  std::vector<std::shared_ptr<ZcardListTitleOneWrap>> titleViewArr;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] Scroll& titleScroll() const { return *_titleScroll; }
  [[nodiscard]] Scroll& gridScroll() const { return *_gridScroll; }
  [[nodiscard]] rt::Container& grid() const { return *_gridContent; }
  /// The pooled tiles, by grid position; more than the grid may show now.
  [[nodiscard]] const std::vector<std::unique_ptr<ZcardOneWrap>>& tiles() const { return _tiles; }

 private:
  ZCardList2View();
  ZcardOneWrap& _tileAt(std::size_t i);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<Scroll> _titleScroll;
  std::shared_ptr<rt::Container> _titleContent;
  std::shared_ptr<Scroll> _gridScroll;
  std::shared_ptr<rt::Container> _gridContent;
  std::vector<std::unique_ptr<ZcardOneWrap>> _tiles;
  ZmoveOut _place;
};
