#pragma once
// The one overlay of the beginner guides: the stage darkened except a circular hole over the control to tap
// next, an arrow pointing at it and a dialog with the step's text. It lies in the root container, outside the
// main frame's screen list, so a step stays up while the screens beneath it change. The dark mask is hit only
// where it is drawn, so a tap inside the hole reaches the control beneath; anywhere else the overlay takes it
// and nothing reacts.

#include <memory>
#include <string_view>

#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "runtime/display.h"

class ZbeginnerGuildView {
 public:
  static ZbeginnerGuildView& getInstance();

  /// Draws the current step of a guide above everything in the root container and moves that guide's counter
  /// on. Nothing happens when the guide has no step at its counter.
  void showGuildView(std::string_view kind = ZbeginnerGuildModel::KIND_NORMAL);
  /// Takes the overlay off the stage; harmless when nothing is shown.
  void finishGuild();

  /// The dark mask with its hole.
  [[nodiscard]] const std::shared_ptr<rt::Shape>& maskSprite() const { return _maskSprite; }
  /// The text dialog (artwork ZbeginGuildDialog).
  [[nodiscard]] const std::shared_ptr<rt::Container>& guildDialog() const { return _guildDialog; }
  /// The arrow (artwork ZbeginnerArrow).
  [[nodiscard]] const std::shared_ptr<rt::Container>& beginnerArrow() const { return _beginnerArrow; }
  /// The dialog's text field.
  [[nodiscard]] rt::TextField& benginerDesc() const { return *_benginerDesc; }

  /// The mask's own opacity: the stage shows at 30 % outside the hole.
  static constexpr double MASK_ALPHA = 0.7;

 private:
  ZbeginnerGuildView();

  std::shared_ptr<rt::Shape> _maskSprite;
  std::shared_ptr<rt::Container> _guildDialog;
  std::shared_ptr<rt::Container> _beginnerArrow;
  std::shared_ptr<rt::TextField> _benginerDesc;
};
