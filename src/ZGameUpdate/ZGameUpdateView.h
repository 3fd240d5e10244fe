#pragma once
// The new-version prompt: a title, a message and the buttons "update now" and "next time". A forced update
// shows only the update button, centred, so the prompt cannot be closed.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZGameUpdateView {
 public:
  static ZGameUpdateView& getInstance();
  ZGameUpdateView(const ZGameUpdateView&) = delete;
  ZGameUpdateView& operator=(const ZGameUpdateView&) = delete;

  /// The artwork symbol the prompt stands on.
  static constexpr const char* SYMBOL = "ZGameUpdateViewUi";

  /// Lays the buttons out for a forced or an optional update, then puts the prompt on top of the root
  /// container, visible.
  void show();
  /// Makes the prompt invisible and takes it off the root container.
  void hide();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::DisplayObject& btnUpdate() const { return *_btnUpdate; }
  [[nodiscard]] rt::DisplayObject& btnNoUpdate() const { return *_btnNoUpdate; }

 private:
  ZGameUpdateView();

  std::shared_ptr<rt::Container> _view;
  rt::Container* _btnUpdate = nullptr;
  rt::Container* _btnNoUpdate = nullptr;
  /// The artwork's x of both buttons, and the x that centres the update button on the prompt.
  double _btnUpdateX = 0;
  double _btnNoUpdateX = 0;
  double _btnUpdateCenterX = 0;
  rt::Connections _connections;
};
