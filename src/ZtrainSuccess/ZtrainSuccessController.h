#pragma once
// Hands the hero training push to the result popup's model.

#include <string>
#include <vector>

class ZtrainSuccessController {
 public:
  static ZtrainSuccessController& getInstance();
  ZtrainSuccessController(const ZtrainSuccessController&) = delete;
  ZtrainSuccessController& operator=(const ZtrainSuccessController&) = delete;

  /// Shows the result of a hero training.
  void handShow(const std::vector<std::string>& fields);

 private:
  ZtrainSuccessController() = default;
};
