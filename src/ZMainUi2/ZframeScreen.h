#pragma once
// A full screen inside the main frame: its view stands under the frame and its front layer above it, the two shown
// and hidden together.

#include <memory>

#include "runtime/display.h"

struct ZframeScreen {
  enum class InfoBar { Show, Leave };

  /// Hides every screen of the frame, stacks the view, the frame and the front layer on top of the game stage and
  /// shows both layers with the notice bar (and the info bar with InfoBar::Show). The busy overlay goes: a screen
  /// it waited for (a beat back chosen in the message box, say) is here.
  static void show(const std::shared_ptr<rt::Container>& view, const std::shared_ptr<rt::Container>& frontUi,
                   InfoBar infoBar);
  /// Both layers invisible.
  static void hide(rt::Container& view, rt::Container& frontUi);
};
