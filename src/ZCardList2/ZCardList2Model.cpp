#include "ZCardList2/ZCardList2Model.h"

#include "data/ZcardListPrototype.h"
#include "runtime/world.h"

ZCardList2Model& ZCardList2Model::getInstance() {
  return rt::World::single<ZCardList2Model>([] { return new ZCardList2Model(); });
}

ZCardList2Model::ZCardList2Model() {
  // The pool is keyed by the row's id, so walking it gives the tabs in their order.
  for (const auto& [id, row] : ZcardListPrototype::pool) {
    if (!row) continue;
    auto tab = std::make_shared<ZcardListModelOne>();
    tab->initZcardListModelOne(row);
    vecTitleModel.push_back(std::move(tab));
  }
}

void ZCardList2Model::initCardListModel(unsigned code, const std::vector<std::string>& fields) {
  const std::vector<std::string> entries(fields.empty() ? fields.end() : fields.begin() + 1, fields.end());
  for (const auto& tab : vecTitleModel)
    if (tab->initFromServer(int(code), entries)) return;
}
