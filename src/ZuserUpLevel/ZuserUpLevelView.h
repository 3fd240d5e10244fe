#pragma once
// The level-up dialog: shown over whatever screen is showing when a level-up arrives, with the new level, the
// values before and after it and the level's reward. It hides no other screen.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZuserUpLevelView {
 public:
  static ZuserUpLevelView& getInstance();
  ZuserUpLevelView(const ZuserUpLevelView&) = delete;
  ZuserUpLevelView& operator=(const ZuserUpLevelView&) = delete;

  /// The artwork symbol the dialog stands on.
  static constexpr const char* SYMBOL = "ZuserUpLevelUi";

  /// Hides the dialog.
  void hide();
  /// Shifts the dialog off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out dialog back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// A text field of the dialog by name (fails loudly for a name it lacks).
  [[nodiscard]] rt::TextField& field(const std::string& name) const;
  [[nodiscard]] rt::DisplayObject& closeBtn() const { return *_closeBtn; }

 private:
  ZuserUpLevelView();
  void _onChange();

  std::shared_ptr<rt::Container> _view;
  rt::DisplayObject* _closeBtn = nullptr;
  double _posX = 0;
  rt::Connections _connections;
};
