#pragma once
// The card catalogue. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZCardList2Model {
 public:
  static ZCardList2Model& getInstance();

  /// Fills the catalogue tab of that code.
  void initCardListModel(unsigned code, const std::vector<std::string>& fields);

 private:
  ZCardList2Model() = default;
};
