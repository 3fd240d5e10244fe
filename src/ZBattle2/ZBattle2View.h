#pragma once
// The fight playback. When the fight's troops arrive it moves every screen off the stage, shows the fight's
// background and runs a short animation; at its end the screens come back and the result dialog shows, if the
// fight's answer is in. With the battle animation switched off in the settings, the result comes at once.
//
// Game type 2 plays the simple movie: the two halves slide in with a bounce while "VS" fades in above them. Any
// other game type flies the heroes' large cards of both teams into the middle. Each picture starts its motion
// when it arrives; the first motion to end ends the playback. Pictures may fail to load, so the playback also
// ends by itself END_GRACE_MS after the moment its last motion was due to end.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"
#include "runtime/tween.h"

class ZBattle2View {
 public:
  static ZBattle2View& getInstance();
  ZBattle2View(const ZBattle2View&) = delete;
  ZBattle2View& operator=(const ZBattle2View&) = delete;
  ~ZBattle2View();

  /// How long after the last motion's due end the playback ends without it.
  static constexpr int64_t END_GRACE_MS = 3000;
  /// The simple movie: the halves' slide, and the delay and length of the fade of "VS".
  static constexpr int64_t SLIDE_MS = 2000;
  static constexpr int64_t VS_DELAY_MS = 1000;
  static constexpr int64_t VS_FADE_MS = 1000;
  /// The card flight: the wait before the cards move, and their speed across.
  static constexpr int64_t CARD_DELAY_MS = 1000;
  static constexpr double CARD_SPEED_X = 120;  // pixels a second

  /// Starts the playback, or with the animation off shows the result at once.
  void pk();
  /// The animation of the build's game type.
  void playIt();

  /// True from the start of an animation until its end.
  [[nodiscard]] bool playing() const { return _playing; }
  /// The fight's background (hidden while no animation runs).
  [[nodiscard]] const std::shared_ptr<rt::Bitmap>& background() const { return _bg; }
  /// The moving pictures of the animation now on the stage.
  [[nodiscard]] const std::vector<std::shared_ptr<rt::Bitmap>>& actors() const { return _actors; }

 private:
  ZBattle2View();
  void _simpleMovie();
  void _cardFlight();
  /// The end of the playback: the screens back, the result if it is in, the background hidden.
  void _end();
  /// Takes a picture off the stage and out of the animation.
  void _release(rt::Bitmap* actor);
  /// Stops what an earlier animation left running.
  void _stopAll();
  /// Loads a picture for the current animation; a picture that comes after it has ended, or for an earlier
  /// one, is dropped.
  void _load(const std::string& url, std::function<void(const rt::Picture&)> arrived);

  std::shared_ptr<rt::Bitmap> _bg;
  std::vector<std::shared_ptr<rt::Bitmap>> _actors;
  std::vector<rt::TweenPtr> _tweens;
  rt::Connection _timeout;
  bool _playing = false;
  rt::Connections _connections;
  /// The pictures of the animation running; its end, the next one or the end of the view cancels them.
  rt::Connections _pictureLoads;
};
