#pragma once
// The item plunder screen, over the artwork ZReaveItemUi: the list tab "征讨" (the opponents the server offers,
// a search by full nickname and a refresh button below the last row) and the nemesis tab "宿敌", each a
// vertical scroll pane of opponent rows, and the player's troop seats and attack and defence ranges. Made on
// first use, it asks the server for both lists, so both tabs are filled before the player first opens it. The
// plunder controller fills the lists and holds the tap handlers of the tabs, the search and the refresh button.

#include <memory>
#include <string>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZReaveItem2One;
class ZslipPane;

class ZReaveItem2View {
 public:
  static ZReaveItem2View& getInstance();
  ZReaveItem2View(const ZReaveItem2View&) = delete;
  ZReaveItem2View& operator=(const ZReaveItem2View&) = delete;
  ~ZReaveItem2View();

  static constexpr const char* SYMBOL = "ZReaveItemUi";
  /// The frames of a tab button.
  static constexpr const char* TAB_NORMAL = "normal";
  static constexpr const char* TAB_CHOSEN = "chosen";

  /// Opens the screen as a full screen, with the tab shown last; it asks for nothing.
  void show();
  /// Hides the screen and its front layer.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  /// Shows the troop's attack range.
  void setAp(const std::string& text);
  /// Shows the troop's defence range.
  void setDp(const std::string& text);
  /// Shows the seats in use and the number of seats.
  void setHeroNum(const std::string& text);

  /// The contents of the two list panes: the opponents (list tab) and the nemeses.
  std::shared_ptr<rt::Container> reaveItemSprite = rt::makeContainer("reaveItemSprite");
  std::shared_ptr<rt::Container> enemySprite = rt::makeContainer("enemySprite");
  /// The refresh button, which stands in the list content below the last row.
  std::shared_ptr<rt::DisplayObject> btnRefresh;
  /// The search bar with its input field and button.
  struct SearchBar {
    std::shared_ptr<rt::Container> view;
    std::shared_ptr<rt::TextField> searchTxt;
    std::shared_ptr<rt::DisplayObject> btnSearch;
  } searchBar;

  /// Add a row to the list content or to the nemesis content, centred across its pane.
  void addToReaveItemSprite(const std::shared_ptr<ZReaveItem2One>& row);
  void addToEnemySprite(const std::shared_ptr<ZReaveItem2One>& row);
  /// Centres the refresh button across the list pane and adds it to the list content.
  void addFreshBtn();
  /// Hand a content to its pane again, so the pane measures its new size.
  void refreshReaveItemSprite();
  void refreshEnemySprite();
  /// Hide or show the parts of the list tab and of the nemesis tab.
  void hideReaveItemUi();
  void showReaveItemUi();
  void hideEnemyUi();
  void showEnemyUi();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] ZslipPane& reaveItemScrollPanel() const { return *_reaveItemScrollPanel; }
  [[nodiscard]] ZslipPane& enemyScrollPanel() const { return *_enemyScrollPanel; }
  [[nodiscard]] rt::Clip& btnReaveItem() const { return *_btnReaveItem; }
  [[nodiscard]] rt::Clip& btnEnemy() const { return *_btnEnemy; }
  [[nodiscard]] rt::TextField& heroNum() const { return *_heroNum; }
  [[nodiscard]] rt::TextField& apTxt() const { return *_apTxt; }
  [[nodiscard]] rt::TextField& dpTxt() const { return *_dpTxt; }

 private:
  ZReaveItem2View();

  /// Puts a tab into its chosen or normal look and writes its label into the look shown.
  static void _tabLook(rt::Clip& tab, bool chosen, const char* label);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  std::shared_ptr<ZslipPane> _reaveItemScrollPanel;
  std::shared_ptr<ZslipPane> _enemyScrollPanel;
  rt::Clip* _btnReaveItem = nullptr;
  rt::Clip* _btnEnemy = nullptr;
  rt::TextField* _heroNum = nullptr;
  rt::TextField* _apTxt = nullptr;
  rt::TextField* _dpTxt = nullptr;
  ZmoveOut _place;
  rt::Connections _connections;
};
