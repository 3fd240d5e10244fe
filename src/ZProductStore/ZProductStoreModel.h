#pragma once
// The app store's product model of the official app on iOS.

class ZProductStoreModel {
 public:
  static ZProductStoreModel& getInstance();

 private:
  ZProductStoreModel() = default;
};
