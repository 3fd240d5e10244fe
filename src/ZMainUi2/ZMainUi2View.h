#pragma once
// The main frame: the module menu along the bottom, the info bar (nickname, level, silver, gold and the exp,
// energy and strength bars), the scrolling notice bar, a border and a full-height backdrop. It stays over every
// module once the player is logged in. It is also the registry of screens: hideAll hides every screen and popup
// of the game in one fixed order (frameScreenList), and moveOut / moveIn shift them all off the stage and back
// while a fight plays.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

class ZProgressBar;

class ZMainUi2View {
 public:
  static ZMainUi2View& getInstance();
  ZMainUi2View(const ZMainUi2View&) = delete;
  ZMainUi2View& operator=(const ZMainUi2View&) = delete;

  /// The artwork symbols of the frame and of its backdrop.
  static constexpr const char* SYMBOL = "ZMainUi";
  static constexpr const char* BG_SYMBOL = "ZmainUiBg";
  /// How far the notice slides on each display frame.
  static constexpr double NOTICE_STEP = 3;
  /// The width the notice field gets for each character of its HTML text.
  static constexpr double NOTICE_CHAR_WIDTH = 8;

  // The module menu along the bottom. Other parts press its buttons by dispatching the shared pointer-down
  // event on them, which opens a module as a tap would. Each button's child "bg" is its highlight: alpha 1 for
  // the current module, 0 for the others.
  struct ModuleMenu {
    /// The menu itself.
    std::shared_ptr<rt::Container> view;
    std::shared_ptr<rt::Container> btnHome;
    std::shared_ptr<rt::Container> btnQuest;
    /// Fragment plunder and book mixing.
    std::shared_ptr<rt::Container> btnBook;
    /// Item plunder.
    std::shared_ptr<rt::Container> btnReaveItem;
    std::shared_ptr<rt::Container> btnMall;
    std::shared_ptr<rt::Container> btnTroop;

    /// The menu's height on the stage (the chat screen keeps its floating lines above it).
    [[nodiscard]] double height() const;
    /// The six buttons in menu order.
    [[nodiscard]] std::vector<std::shared_ptr<rt::Container>> buttons() const;
  };
  ModuleMenu moduleMenu;

  /// How an entry of frameScreenList takes part in moveOut and moveIn.
  enum class Moves {
    Yes,        ///< by its own moveOut and moveIn
    No,         ///< never moved
    WithFrame,  ///< in the frame's own step, after every screen
    InOnly,     ///< only moveIn here (the mall screen: it moves out with the recharge list's event)
    ByEvent,    ///< by the mall's MOVE_OUT and MOVE_IN events (the mall screen and the recharge list)
  };
  // One screen or popup that the frame hides and moves.
  struct ScreenEntry {
    const char* name;
    void (*hide)();
    void (*moveOut)();  ///< null where the entry is not moved here
    void (*moveIn)();   ///< null where the entry is not moved here
    Moves moves;
  };
  /// Every screen and popup of the game that hideAll hides, in the order of hiding; moveOut and moveIn walk
  /// the same order. The first walk constructs, in this order, every screen not used before. Defined with
  /// the dispatcher's routes in src/Zcomposition.cpp.
  [[nodiscard]] static const std::vector<ScreenEntry>& frameScreenList();
  /// What the module menu's buttons and a tap on the account area open. Defined with the screen list in
  /// src/Zcomposition.cpp.
  struct ModuleActions {
    void (*home)();
    void (*quest)();
    void (*book)();
    void (*reaveItem)();
    void (*mall)();
    void (*troop)();
    void (*userInfo)();
  };
  [[nodiscard]] static const ModuleActions& moduleActions();

  /// hideAll, then the backdrop and the frame visible (the frame was put on the root container when made).
  void show();
  /// The frame invisible, hideAll, the backdrop invisible (logout).
  void hideGame();
  /// Hides every entry of frameScreenList in order, then leaves the world chat when the player is in it.
  void hideAll();
  /// hideAll without leaving the world chat (the chat screen itself is being shown).
  void hideAllNotSentExitChat();
  /// Shifts every moved screen, then the frame's own parts, right by Zconfig::moveOutOffsetX; idempotent.
  void moveOut();
  /// Puts back what moveOut shifted; idempotent, and nothing without a moveOut before.
  void moveIn();

  void showNoticeBar();
  void hideNoticeBar();
  /// The info bar visible, then silver, gold and level set again through the account with repainting.
  void showUserInfo();
  void hideUserInfo();

  /// Handler of the notice push: the first data field becomes the notice, shown as the server sends it.
  void updateNotice(const std::vector<std::string>& fields);
  void setNick(const std::string& text);
  void setMoney(int32_t n);
  void setCash(int32_t n);
  void setLv(uint32_t n);
  /// The exp bar from the account's experience and its need, with the caption "exp/need"; the information
  /// panel's exp text follows.
  void repaintExp();
  /// The energy bar at n of the energy maximum, with the caption "n/maximum".
  void setSpVal(int32_t n);
  /// The strength bar at n of the strength maximum, with the caption "n/maximum".
  void setEpVal(int32_t n);
  /// Every menu highlight off.
  void hidAllMainBtnBg();
  /// Opens the module of currModule again, through its menu handler.
  void showCurrModule();

  // ---- The frame's display parts -----------------------------------------------------------------------------

  /// The frame (the artwork ZMainUi); every full screen adds it again above itself.
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The full-height backdrop below the screens.
  [[nodiscard]] const std::shared_ptr<rt::DisplayObject>& mainUibg() const { return _mainUibg; }
  [[nodiscard]] rt::Container& userInfo() const { return *_userInfo; }
  [[nodiscard]] rt::DisplayObject& userInfoFg() const { return *_userInfoFg; }
  [[nodiscard]] rt::Container& noticeBar() const { return *_noticeBar; }
  [[nodiscard]] rt::DisplayObject& noticeBarFg() const { return *_noticeBarFg; }
  [[nodiscard]] rt::TextField& noticeText() const { return *_noticeText; }
  [[nodiscard]] rt::DisplayObject& mainUiBorder() const { return *_mainUiBorder; }
  /// The exp bar.
  [[nodiscard]] ZProgressBar& expBar() const { return *_expBar; }
  /// The strength bar.
  [[nodiscard]] ZProgressBar& epBar() const { return *_epBar; }
  /// The energy bar.
  [[nodiscard]] ZProgressBar& spBar() const { return *_spBar; }

 private:
  ZMainUi2View();
  void _hideAll();
  void _noticeMarquee();
  void _noticeBarMoveOut();
  void _noticeBarMoveIn();
  void _userInfoMoveOut();
  void _userInfoMoveIn();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::DisplayObject> _mainUibg;
  rt::Container* _userInfo = nullptr;
  rt::DisplayObject* _userInfoFg = nullptr;
  rt::Container* _noticeBar = nullptr;
  rt::DisplayObject* _noticeBarFg = nullptr;
  rt::TextField* _noticeText = nullptr;
  rt::DisplayObject* _mainUiBorder = nullptr;
  rt::TextField* _nickname = nullptr;
  rt::TextField* _money = nullptr;
  rt::TextField* _cash = nullptr;
  rt::TextField* _lv = nullptr;
  std::shared_ptr<ZProgressBar> _expBar, _epBar, _spBar;
  /// The remembered x of the notice bar and of the info bar (moveOut / moveIn).
  double _noticeBarX = 0;
  double _userInfoX = 0;
  rt::Connections _connections;
};
