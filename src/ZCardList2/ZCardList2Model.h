#pragma once
// The card catalogue's tabs, one per row of the tab table, in the order of the rows' ids. Made once, from the
// table as loaded at that moment; each tab is filled by the server's push under the tab's code.

#include <memory>
#include <string>
#include <vector>

#include "ZCardList2/ZcardListModelOne.h"

class ZCardList2Model {
 public:
  static ZCardList2Model& getInstance();
  ZCardList2Model(const ZCardList2Model&) = delete;
  ZCardList2Model& operator=(const ZCardList2Model&) = delete;

  /// Hands a push (its fields after the code: the result, then one entry per field) to the first tab, in tab
  /// order, whose code it is. A push no tab carries is dropped.
  void initCardListModel(unsigned code, const std::vector<std::string>& fields);

  /// The tabs in the order of their buttons.
  std::vector<std::shared_ptr<ZcardListModelOne>> vecTitleModel;

 private:
  ZCardList2Model();
};
