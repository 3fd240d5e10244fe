#pragma once
// The home screen: the first screen after login and the hub of the secondary features (gates, arena, rankings,
// the mall's items, activities, the card catalogue, the player's cards, friends, chat, settings, messages). It
// shows the troop summary, the unread-message badge, the peace shield's time and, lent by the troop screen, the
// strip of the troop's heroes. Its troop summary setters also pass each value on to the other screens that show
// it.

#include <cstdint>
#include <memory>
#include <string>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"
#include "runtime/tween.h"

class ZHome2View {
 public:
  static ZHome2View& getInstance();
  ZHome2View(const ZHome2View&) = delete;
  ZHome2View& operator=(const ZHome2View&) = delete;

  /// The artwork symbol the screen stands on.
  static constexpr const char* SYMBOL = "ZHomeUi";
  /// How long one full turn of the activity ring takes.
  static constexpr int64_t ACTIVITY_TURN_MS = 4000;
  /// The notice of the city war button: the feature is announced, not built.
  static constexpr const char* CITY_WAR_NOTICE = "城池战即将开启，程序猿也是人呐！赶进度伤不起啊！";

  /// Opens the home screen as a full screen inside the frame (with the info bar) and lends it the seat strip.
  void show();
  /// A button handler that opens the home screen (the way back home of the other screens).
  static void backToHomeUi(rt::Event& event);
  /// Makes the screen and its front layer invisible.
  void hide();
  /// Places the troop's seat strip on the home screen (taking it from the screen that held it).
  void setHeroSelectToMain();

  /// From the maximum and the seats in use joined by the backtick, writes "inUse/maximum" here, in the
  /// information panel, the item plunder screen, the troop screen and the troop card chooser.
  void setTroopHeroNum(const std::string& text);
  /// Shows the troop's attack range, and passes it to the information panel and the item plunder screen.
  void setAp(const std::string& text);
  /// Shows the troop's defence range, and passes it to the information panel and the item plunder screen.
  void setDp(const std::string& text);

  /// What the screen's buttons open. Defined with the frame's module menu in src/Zcomposition.cpp.
  struct HomeActions {
    void (*gates)();
    void (*arena)();
    void (*rank)();
    void (*items)();
    void (*activity)();
    void (*cardList)();
    void (*myCards)();
    void (*friends)();
    void (*chat)();
    void (*settings)();
    void (*messages)(rt::Event* click);
    /// Makes what must exist with the home screen: the arena screen listens for the arena's messages from
    /// the moment it is made.
    void (*madeWithHome)();
  };
  [[nodiscard]] static const HomeActions& homeActions();

  /// Shifts the screen and its front layer right by Zconfig::moveOutOffsetX unless it is already out.
  void moveOut();
  /// Puts a moved-out screen and its front layer back.
  void moveIn();

  // Written by the message feature (count, empty for 0, and the badge shown only above 0) and by the
  // account's peace-shield countdown.
  std::shared_ptr<rt::TextField> newMsgNum;
  std::shared_ptr<rt::DisplayObject> newMsgNumBg;
  std::shared_ptr<rt::TextField> noWarCd;

  /// The screen (the artwork without its front layer).
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The front layer, drawn above the main frame.
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  /// The turn counter of the activity ring, in degrees (0 until the first turn, then back to 0 after each).
  [[nodiscard]] int activityTurn() const { return _activityTurn; }

 private:
  ZHome2View();
  void _turnActivityBg();
  void _clkCityWarBtn();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  std::shared_ptr<rt::DisplayObject> _activityBg;
  rt::TextField* _heroNum = nullptr;
  rt::TextField* _apTxt = nullptr;
  rt::TextField* _dpTxt = nullptr;
  ZmoveOut _place;
  int _activityTurn = 0;
  rt::TweenPtr _activityTween;
  rt::Connections _connections;
};
