#pragma once
// The friend screen: the player's friends as the server last pushed them, highest level first, nine rows at a time
// as the player pages down, and the count of friends against the player's level. Each showing builds its rows from
// the friend list as it is then; a push while the screen is open changes nothing until the next showing.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ZFriend2/ZfriendModelOne.h"
#include "ZFriend2/ZfriendOneViewWrap.h"
#include "common/ZmoveOut.h"
#include "common/ZrefreshArr.h"
#include "runtime/display.h"
#include "runtime/events.h"
#include "scroll/Scroll.h"

class ZFriend2View {
 public:
  static ZFriend2View& getInstance();
  ZFriend2View(const ZFriend2View&) = delete;
  ZFriend2View& operator=(const ZFriend2View&) = delete;
  ~ZFriend2View();

  static constexpr const char* SYMBOL = "ZFriendUi";
  /// Rows made at a time as the player pages.
  static constexpr int REFRESH_NUM = 9;
  /// Rows on one page of the list.
  static constexpr int PAGE_ROWS = 3;

  /// Rebuilds the list from its top and opens the screen inside the main frame.
  void show();
  /// Makes the screen and its front layer invisible.
  void hide();
  /// Shifts the screen and its front layer off the stage while a fight plays, unless it is out already.
  void moveOut();
  /// Puts a moved-out screen back.
  void moveIn();
  /// Greys a deleted friend's row, when listed, and turns its button off.
  void deleteOneView(uint32_t puid);

  /// Appends the next batch of rows.
  void _show();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] Scroll& scroll() const { return *_scroll; }
  [[nodiscard]] const std::vector<ZfriendOneViewWrap*>& rows() const { return _order; }
  [[nodiscard]] ZfriendOneViewWrap* row(uint32_t puid) const;
  [[nodiscard]] double rowHeight() const { return _rowHeight; }
  [[nodiscard]] rt::TextField& friendNum() const { return *_friendNum; }
  [[nodiscard]] rt::DisplayObject& btnAddFriend() const { return *_btnAddFriend; }

 private:
  ZFriend2View();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  rt::TextField* _friendNum = nullptr;
  rt::DisplayObject* _btnAddFriend = nullptr;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _content;
  ZrefreshArr<std::shared_ptr<ZfriendModelOne>> _pager;
  // The list the pager walks: the friends as of the last showing.
  std::vector<std::shared_ptr<ZfriendModelOne>> _list;
  std::map<uint32_t, std::unique_ptr<ZfriendOneViewWrap>> _rows;
  std::vector<ZfriendOneViewWrap*> _order;
  double _listX = 0;
  double _rowWidth = 0;
  double _rowHeight = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
