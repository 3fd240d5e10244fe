#pragma once
// The accessor of the loading view.

class ZloadingView;

class Zloading {
 public:
  static Zloading& getInstance();
  /// The loading view (made on first use).
  ZloadingView& getView();

 private:
  Zloading() = default;
};
