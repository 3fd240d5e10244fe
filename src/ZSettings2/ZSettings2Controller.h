#pragma once
// The settings controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZSettings2Controller {
 public:
  static ZSettings2Controller& getInstance();

  /// Reads the settings of the login push.
  void handLoginSet(const std::vector<std::string>& fields);

 private:
  ZSettings2Controller() = default;
};
