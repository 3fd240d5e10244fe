#pragma once
// The training and rebirth model. Until the feature is built, it only keeps what other parts hand it.

#include <memory>

class ZcardModelInterface;

class ZtrainModel {
 public:
  static ZtrainModel& getInstance();

  /// The card for which the last rebirth question was sent; the answer opens the screen for it.
  std::shared_ptr<ZcardModelInterface> turnCardModelInterface;

 private:
  ZtrainModel() = default;
};
