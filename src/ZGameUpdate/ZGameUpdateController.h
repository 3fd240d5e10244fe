#pragma once
// The new-version prompt of the app-store build: shows the prompt and answers its two buttons.

#include "runtime/events.h"

class ZGameUpdateController : public rt::EventDispatcher {
 public:
  static ZGameUpdateController& getInstance();
  ZGameUpdateController(const ZGameUpdateController&) = delete;
  ZGameUpdateController& operator=(const ZGameUpdateController&) = delete;

  /// The client settings read here.
  static constexpr const char* FORCE_UPDATE_KEY = "GAME_FORCE_UPDATE";
  static constexpr const char* STORE_URL_KEY = "UPDATE_URL_FOR_IOS_APP_STORE";

  /// Shows the prompt that leads to the store page of the newer version (through the SHOW_UPDATE_VIEW event
  /// dispatched on this controller, which the controller itself answers).
  void showUpdateView();
  /// Opens the store page of the client settings in the browser; the prompt stays.
  void goToUpdate();
  /// Hides the prompt.
  void hideUpdateView();

 private:
  ZGameUpdateController();
  rt::Connections _connections;
};
