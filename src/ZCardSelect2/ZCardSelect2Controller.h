#pragma once
// The my-cards browser's entry from the home screen.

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
