#pragma once
// The confirm dialog: a question with OK, cancel and close buttons over the modal mask. Its own listeners close
// it (with the click sound) on a click of any button; a caller adds its action to btnOk afterwards, and to
// btnCancel and btnClose where it must hear of a refusal, so the dialog is already closed when the action runs.

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZConfirm2View {
 private:
  std::shared_ptr<rt::Container> _view;  // first: the button references below point into it

 public:
  static ZConfirm2View& getInstance();
  ZConfirm2View(const ZConfirm2View&) = delete;
  ZConfirm2View& operator=(const ZConfirm2View&) = delete;

  /// Shows a question (rich text) in the message field.
  void setHtml(const std::string& html);
  /// Shows the modal mask, adds the dialog above it on top of the root container, centred by its size.
  void show();
  /// Hides the modal mask and makes the dialog invisible (it stays in the root container).
  void hide();

  [[nodiscard]] const std::string& html() const { return _html; }
  /// The dialog's display subtree (the artwork ZConfirmUi).
  [[nodiscard]] rt::Container& view() { return *_view; }

  rt::DisplayObject& btnOk;
  rt::DisplayObject& btnCancel;
  rt::DisplayObject& btnClose;

 private:
  ZConfirm2View();

  rt::TextField& _msgTF;
  std::string _html;
  rt::Connections _connections;
};
