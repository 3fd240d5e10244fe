#pragma once
// The new-version prompt of the app-store build.

class ZGameUpdateController {
 public:
  static ZGameUpdateController& getInstance();

  /// Shows the prompt that leads to the store page of the newer version.
  void showUpdateView();

 private:
  ZGameUpdateController() = default;
};
