#pragma once
// The my-cards controller. Until the feature is built, the operations that other parts call do nothing.

namespace rt {
class Event;
}

class ZCardSelect2Controller {
 public:
  static ZCardSelect2Controller& getInstance();

  /// Tap handler: opens the my-cards screen.
  void cliCardSelBtn(rt::Event* event = nullptr);

 private:
  ZCardSelect2Controller() = default;
};
