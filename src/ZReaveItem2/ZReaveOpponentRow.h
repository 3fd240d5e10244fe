#pragma once
// What the opponent rows of both plunder lists share, items (ZReaveItem2One) and fragments (ZReaveMaterial2One):
// the values of the opponent the server offered (`opponentRow`: player id, level, nickname, attack maximum and
// minimum, the experience and silver of a win with their mount bonuses, the experience of a loss and the silver
// lost), the row's nickname, level and attack range, and the fight button, whose click the kind of row answers.

#include <cstdint>
#include <string>
#include <vector>

#include "ZBattlePreview2/ZfightTarget.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZReaveOpponentRow : public rt::Container, public ZfightTarget {
 public:
  /// The height of one row in its list; rows stand one below the other.
  static constexpr double HEIGHT = 128;

  /// Keeps the values as targetUser, reads the row's fields from them and writes its texts; a missing value or
  /// one that is no number reads as 0 (the nickname as empty).
  void render(const std::vector<std::string>& values);

  [[nodiscard]] uint32_t getPuid() const { return _puid; }

  /// The row's values as the server sent them, for the fight preview.
  std::vector<std::string> targetUser;

  /// The row's texts (tests read them).
  [[nodiscard]] rt::TextField& nickname() const { return *_nickname; }
  [[nodiscard]] rt::TextField& lv() const { return *_lv; }
  [[nodiscard]] rt::TextField& apTxt() const { return *_apTxt; }

 protected:
  /// Builds the artwork `symbol` as the row's face (the row carries the symbol's name, so the n-th row is found by
  /// it), lets taps on its texts through, answers a click on `fightButton` with onFight() and renders the values.
  ZReaveOpponentRow(const char* symbol, const char* fightButton, const std::vector<std::string>& values);

  /// Opens the fight preview of `battleType` against this opponent, after the button's sound.
  void openPreview(int battleType);

  /// The face built from the artwork, and its fight button.
  [[nodiscard]] rt::Container& face() const { return *_face; }
  [[nodiscard]] rt::DisplayObject& fightButton() const { return *_fightButton; }

 private:
  /// What a click on the fight button does for this kind of row.
  virtual void onFight() = 0;

  uint32_t _puid = 0;
  rt::Container* _face = nullptr;
  rt::DisplayObject* _fightButton = nullptr;
  rt::TextField* _nickname = nullptr;
  rt::TextField* _lv = nullptr;
  rt::TextField* _apTxt = nullptr;
  rt::Connections _connections;
};
