#pragma once
// The fight preview: before a plunder fight, the opponent's and the player's nicknames, what a win brings (exp
// and silver, each with its mount bonus), what a loss brings (exp gained, silver lost) and a tip on what the kind
// of fight yields. The plunder screens fill it with the chosen opponent's row and open it for their kind; its OK
// button sends the fight.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZBattlePreview2/ZfightTarget.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZBattlePreview2View : public ZfightTarget {
 public:
  static ZBattlePreview2View& getInstance();
  ZBattlePreview2View(const ZBattlePreview2View&) = delete;
  ZBattlePreview2View& operator=(const ZBattlePreview2View&) = delete;

  static constexpr const char* SYMBOL = "ZBattlePreviewUi";
  /// Where the dialog stands on the stage; show centres it across and keeps this.
  static constexpr double Y = 180;

  /// Keeps the values of the chosen opponent's row (split at the backtick: player id, level, nickname, attack
  /// maximum and minimum, the exp and silver of a win with their mount bonuses, the exp of a loss and the silver
  /// lost) and writes the texts. A missing value, or one that is no number, reads as 0.
  void setParams(const std::vector<std::string>& row);
  /// Opens the dialog for a fight kind (BATTLE_TYPE of Zconfig). Any other kind is a caller's mistake: it is
  /// reported on standard error and the dialog is neither shown nor changed.
  void show(int type);
  /// The tip of the model's kind.
  void updWinTips();

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// A text field of the dialog by name (tests and the drive mode read them).
  [[nodiscard]] rt::TextField& field(const std::string& name) const;

 private:
  ZBattlePreview2View();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _targetNick = nullptr;
  rt::TextField* _myNick = nullptr;
  rt::TextField* _winExp = nullptr;
  rt::TextField* _winMoney = nullptr;
  rt::TextField* _loseExp = nullptr;
  rt::TextField* _loseMoney = nullptr;
  rt::TextField* _winTips = nullptr;
  ZmoveOut _place;
  rt::Connections _connections;
};
