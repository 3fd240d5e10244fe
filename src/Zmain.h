#pragma once
// The entry of the client, made once at launch: prepares the stage and the root container, shows the splash
// picture, and starts the network check that leads to the rest of the start-up.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class Zmain {
 public:
  /// The file of the splash picture, in the application's own folder.
  static constexpr const char* SPLASH_FILE = "Default.png";
  /// How long the splash stays once it has loaded.
  static constexpr int SPLASH_MS = 3000;

  explicit Zmain(rt::Stage& stage);
  ~Zmain();
  Zmain(const Zmain&) = delete;
  Zmain& operator=(const Zmain&) = delete;

 private:
  void loadSplash();
  void showSplash(const rt::Picture& picture);

  std::shared_ptr<rt::Bitmap> _splash;
  rt::Connection _splashTimer;
  rt::Connections _connections;
  /// The splash picture on its way; cancelled with this object, so a late answer finds nothing to show it on.
  rt::Connection _splashLoad;
};
