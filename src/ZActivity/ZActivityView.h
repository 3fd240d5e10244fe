#pragma once
// The activities screen; made on first use, it then follows the activity model. Until the feature is built, the
// operations that other parts call do nothing.

class ZActivityView {
 public:
  static ZActivityView& getInstance();

 private:
  ZActivityView() = default;
};
