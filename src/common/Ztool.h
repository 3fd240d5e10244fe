#pragma once
// The modal mask: one picture over the whole stage that takes every tap meant for the views under it. It has
// one state for all dialogs that use it: the last showMask or hideMask decides.

#include <memory>

#include "runtime/display.h"

class Ztool {
 public:
  Ztool() = delete;

  /// Puts the mask on top of the root container and makes it visible.
  static void showMask();
  /// Makes the mask invisible; it stays in the root container.
  static void hideMask();
  /// The mask's picture ("zhezhao.png" of "common"), handed over by the start-up loader once it has it.
  static void setMaskPicture(const rt::Picture& picture);

  /// The mask's container ("modalMask"), made on first use.
  static const std::shared_ptr<rt::Container>& mask();
};
