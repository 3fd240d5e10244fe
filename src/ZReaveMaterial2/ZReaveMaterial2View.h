#pragma once
// The fragment plunder screen. Until the feature is built, the operations that other parts call do nothing.

class ZReaveMaterial2View {
 public:
  static ZReaveMaterial2View& getInstance();

  /// Opens the screen.
  void show();

 private:
  ZReaveMaterial2View() = default;
};
