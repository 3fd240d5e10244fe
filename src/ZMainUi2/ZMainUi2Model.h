#pragma once
// The main frame's model: the module the player is in. Until the feature is built, the operations that other parts
// call do nothing.

#include "config/Zconfig.h"

class ZMainUi2Model {
 public:
  static ZMainUi2Model& getInstance();

  /// The current module, a value of moduleList.
  int currModule = Zconfig::moduleList.home;

 private:
  ZMainUi2Model() = default;
};
