#pragma once
// The settings screen: the switches of the background music, the sound effects and the battle animation, the
// exit button and, on the nd platform only, the three rows that lead to the platform's own pages. A switch shows
// frame 1 when on and frame 2 when off; the battle-animation switch's frame is what the fight screens ask.

#include <memory>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZSettings2View {
 public:
  static ZSettings2View& getInstance();
  ZSettings2View(const ZSettings2View&) = delete;
  ZSettings2View& operator=(const ZSettings2View&) = delete;

  /// The artwork symbol the screen stands on.
  static constexpr const char* SYMBOL = "ZSettingsUi";
  /// The frames of a two-frame switch.
  static constexpr int FRAME_ON = 1;
  static constexpr int FRAME_OFF = 2;

  /// Opens the screen as a full screen inside the frame, its front layer above the frame, the music switch
  /// showing the music flag.
  void show();
  /// Makes the screen and its front layer invisible.
  void hide();
  /// Shifts the screen and its front layer right by Zconfig::moveOutOffsetX unless it is already out.
  void moveOut();
  /// Puts a moved-out screen and its front layer back.
  void moveIn();

  /// Music on: the flag and the store, the switch, the background music.
  void openMusic();
  /// Music off: the flag and the store, the switch, the background music stops.
  void closeMusic();
  /// Effects on: the switch and the effects flag.
  void openEffect();
  /// Effects off: the switch and the effects flag.
  void closeEffect();
  /// Battle animation on: the switch and "battleMovie" 1 in the store.
  void openBattleMovie();
  /// Battle animation off: the switch and "battleMovie" 2 in the store.
  void closeBattleMovie();
  /// True when the battle-animation switch shows on; the fight screens ask it before playing the animation.
  [[nodiscard]] bool isBattleMovieOpen() const;

  /// The screen (the artwork without its front layer).
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The front layer, drawn above the main frame.
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] rt::Clip& musicSwitch() const { return *_aBtn; }
  [[nodiscard]] rt::Clip& effectSwitch() const { return *_bBtn; }
  [[nodiscard]] rt::Clip& battleSwitch() const { return *_battleBtn; }

 private:
  ZSettings2View();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  rt::Clip* _aBtn = nullptr;
  rt::Clip* _bBtn = nullptr;
  rt::Clip* _battleBtn = nullptr;
  ZmoveOut _place;
  rt::Connections _connections;
};
