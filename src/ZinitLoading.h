#pragma once
// The start-up loader: fetches the data tables, the sounds and the common pictures before the login screen,
// keeps them for the whole run, and plays the sound effects and the background music.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"
#include "runtime/loader.h"

class ZinitLoading {
 public:
  /// The one instance; the first table queued makes it, which queues the sounds and pictures.
  static ZinitLoading& getInstance();

  ZinitLoading(const ZinitLoading&) = delete;
  ZinitLoading& operator=(const ZinitLoading&) = delete;

  /// The one start-up loader ("main-site"): also the store of the preloaded sounds (by id, their file name)
  /// and pictures and tables (by address) for the whole run.
  rt::BulkLoader loader;
  /// The game background ("logo.jpg" of "common"); null until it has loaded.
  std::shared_ptr<rt::Bitmap> gameBgBm;

  /// The loader's weighted progress times 100, rounded down (0 to 100).
  [[nodiscard]] int getCurrentPercent() const;
  /// Plays a preloaded sound once. Silent while the effects setting is 0, and for an id the loader does not
  /// hold (then also on every later call).
  void playSoundEffect(const std::string& id);
  /// Loops the background music, every pass starting 5000 ms into the track; nothing before it has loaded.
  void playBackMusic();
  /// Stops the background music; nothing when it has not loaded or never played.
  void stopBackMusic();

  /// True when offered names a later version than installed. Versions are compared part by part (split at
  /// "."), each part as a number, missing parts as 0: "1.10" is later than "1.9".
  [[nodiscard]] static bool isNewerVersion(const std::string& offered, const std::string& installed);

  /// Where each pass of the background music starts.
  static constexpr int64_t BG_MUSIC_START_MS = 5000;

 private:
  ZinitLoading();
  void _queueAssets();
  void _onProgress();
  void _onComplete();
  // The screens the start-up drives: the loading bar follows the progress, and at the end the caption shows,
  // the bar goes and the login screen opens. Defined in the composition file, which knows the screens.
  void _showProgress();
  void _showLoginScreen();

  /// The loaded background track; absent until the loader completes with it.
  std::optional<std::string> _bgMusicPath;
  /// True once the start-up loading has completed.
  bool _complete = false;
  /// True once the music has been started (the channel exists).
  bool _musicChannel = false;
  /// Effects by id, filled on the first use of each: true when the loader had the sound.
  std::map<std::string, bool> _soundPool;
  rt::Connections _connections;
};
