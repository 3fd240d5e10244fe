#pragma once
// The nickname dialog. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZNickSet {
 public:
  static ZNickSet& getInstance();

  /// Handles the answer to a nickname, accepted or refused.
  void handleSetNick(const std::vector<std::string>& fields);

  /// Hides the view.
  void hide();

 private:
  ZNickSet() = default;
};
