#pragma once
// The add-friend screen: the players the server offers as friends, or found by a search by name, all listed at
// once with the refresh button under the last row; a search field with its button, and a back button to the
// friend screen. Every candidate list the server sends opens it again.
//
// The refresh button asks for a new list of suggestions. It takes no tap while its request is unanswered, so a
// second tap cannot ask twice; the answer, a failed result of that request, or REFRESH_REARM_MS without either
// arm it again, so a lost answer never leaves it dead.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZFriend2/ZaddFriend2ViewOne.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"
#include "scroll/Scroll.h"

class ZAddFriend2View {
 public:
  static ZAddFriend2View& getInstance();
  ZAddFriend2View(const ZAddFriend2View&) = delete;
  ZAddFriend2View& operator=(const ZAddFriend2View&) = delete;
  ~ZAddFriend2View();

  static constexpr const char* SYMBOL = "ZAddFriendUi";
  /// How long the refresh button waits for its answer before it takes taps again.
  static constexpr int64_t REFRESH_REARM_MS = 3000;

  /// Empties the search field and opens the screen with the list rebuilt.
  void show();
  /// Rebuilds the list without opening the screen.
  void showNotHide();
  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  /// The refresh button takes taps again (its request was answered or failed).
  void enableRefresh();
  /// True while the refresh button takes taps.
  [[nodiscard]] bool refreshEnabled() const { return _refreshArmed; }

  void _clickSearchBtn();
  void _clickRefreshBtn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] Scroll& scroll() const { return *_scroll; }
  [[nodiscard]] rt::TextField& searchText() const { return *_searchText; }
  [[nodiscard]] rt::DisplayObject& searchBtn() const { return *_searchBtn; }
  [[nodiscard]] rt::DisplayObject& btnRefresh() const { return *_btnRefresh; }
  [[nodiscard]] rt::DisplayObject& btnBack() const { return *_btnBack; }
  /// The rows made so far, by their place in the list; the first rowsListed() are on it.
  [[nodiscard]] const std::vector<std::unique_ptr<ZaddFriend2ViewOne>>& rows() const { return _rows; }
  [[nodiscard]] std::size_t rowsListed() const { return _listed; }
  [[nodiscard]] double rowHeight() const { return _rowHeight; }

 private:
  ZAddFriend2View();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  rt::TextField* _searchText = nullptr;
  rt::DisplayObject* _searchBtn = nullptr;
  std::shared_ptr<rt::DisplayObject> _btnRefresh;
  rt::DisplayObject* _btnBack = nullptr;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _content;
  std::vector<std::unique_ptr<ZaddFriend2ViewOne>> _rows;
  std::size_t _listed = 0;
  double _rowWidth = 0;
  double _rowHeight = 0;
  bool _refreshArmed = true;
  rt::Connection _rearm;
  ZmoveOut _place;
  rt::Connections _connections;
};
