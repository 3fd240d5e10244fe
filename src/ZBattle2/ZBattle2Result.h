#pragma once
// The fight result dialog: won or lost, the exp gained and the silver won or lost, with buttons to fight the same
// opponent again, to open the troop comparison, and to close.
//
// A fight's answer and the end of its playback arrive in either order. The dialog shows once both are in:
// ready() brings the answer, show() the end of the playback (or the troops' arrival with the animation off).
// A new fight forgets both, so the result of an earlier fight never shows after a later one.

#include <memory>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZBattle2Result {
 public:
  static ZBattle2Result& getInstance();
  ZBattle2Result(const ZBattle2Result&) = delete;
  ZBattle2Result& operator=(const ZBattle2Result&) = delete;

  static constexpr const char* SYMBOL = "ZBattleFailUi";

  /// Fills the dialog with the outcome of a fight of a kind (BATTLE_TYPE of Zconfig) and keeps it hidden until the
  /// playback has ended; when it has already ended, it shows at once. The mount bonuses are not shown: the
  /// account has taken them in. Any other kind is a caller's mistake: it is reported on standard error and
  /// nothing changes.
  void ready(int battleType, int win, int exp, int expHorse, int silver, int silverHorse);
  /// The playback has ended: the dialog shows if the fight's answer is in, else it waits for it.
  void show();
  /// A playback has started: its end has not come yet.
  void playbackStarted();
  /// A fight is sent: a result or an end of playback kept from an earlier fight is forgotten.
  void newFight();

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back, on top of the root container.
  void moveIn();

  /// The fight kind of the last ready().
  int type = 0;
  /// True while a prepared result waits for the end of its playback.
  [[nodiscard]] bool needShow() const { return _needShow; }

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  ZBattle2Result();
  void _showNow();
  void _clkAtkAgain();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _txtTitle = nullptr;
  rt::TextField* _txtDesc = nullptr;
  rt::TextField* _txtExp = nullptr;
  rt::TextField* _txtMoney = nullptr;
  bool _needShow = false;
  bool _playbackEnded = false;
  ZmoveOut _place;
  rt::Connections _connections;
};
