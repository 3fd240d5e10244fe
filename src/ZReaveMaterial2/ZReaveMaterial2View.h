#pragma once
// The fragment plunder screen, over the artwork ZReaveMaterialUi: the name of the fragment being plundered and
// the players the server offers as its holders, one row each in a vertical scroll pane, with a refresh button
// below the last row and a back button to the book-mix screen. The fragment plunder controller fills the list.

#include <memory>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZReaveMaterial2One;
class ZslipPane;

class ZReaveMaterial2View {
 public:
  static ZReaveMaterial2View& getInstance();
  ZReaveMaterial2View(const ZReaveMaterial2View&) = delete;
  ZReaveMaterial2View& operator=(const ZReaveMaterial2View&) = delete;
  ~ZReaveMaterial2View();

  static constexpr const char* SYMBOL = "ZReaveMaterialUi";

  /// Writes the name of the remembered fragment (empty for one the item table does not know) and opens the
  /// screen as a full screen; it asks for nothing.
  void show();
  /// Hides the screen and its front layer.
  void hide();
  void hideSelf() { hide(); }
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  /// Hands the list content to its pane again, so the pane measures its new size.
  void refreshSp();
  /// Centres a row across the pane and adds it to the list content.
  void addToSprite(const std::shared_ptr<ZReaveMaterial2One>& row);
  /// Centres the refresh button across the pane and adds it to the list content.
  void addFreshBtn();

  /// The list content and the refresh button that stands in it.
  std::shared_ptr<rt::Container> sprite = rt::makeContainer("sprite");
  std::shared_ptr<rt::DisplayObject> btnRefresh;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] rt::TextField& materialName() const { return *_materialName; }
  [[nodiscard]] ZslipPane& scrollPane() const { return *_scrollPane; }

 private:
  ZReaveMaterial2View();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  std::shared_ptr<ZslipPane> _scrollPane;
  rt::TextField* _materialName = nullptr;
  ZmoveOut _place;
  rt::Connections _connections;
};
