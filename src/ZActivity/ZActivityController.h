#pragma once
// Answers the claim of an activity's reward; the reward itself arrives by the server's own pushes.

#include <string>
#include <vector>

class ZActivityController {
 public:
  static ZActivityController& getInstance();
  ZActivityController(const ZActivityController&) = delete;
  ZActivityController& operator=(const ZActivityController&) = delete;

  /// The claim answer (result): a success toast, or the result's text.
  void draw(const std::vector<std::string>& fields);

 private:
  ZActivityController() = default;
};
