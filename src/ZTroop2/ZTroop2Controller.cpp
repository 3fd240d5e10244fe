#include "ZTroop2/ZTroop2Controller.h"

#include "ZEvent/ZEvent.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2View.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "runtime/world.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// The fields of the totals push; each pair has its maximum first.
enum Field : std::size_t { RESULT = 0, AP_MAX = 1, AP_MIN = 2, DP_MAX = 3, DP_MIN = 4 };

}  // namespace

ZTroop2Controller& ZTroop2Controller::getInstance() {
  return rt::World::single<ZTroop2Controller>([] { return new ZTroop2Controller(); });
}

void ZTroop2Controller::handleSetApAndDp(const std::vector<std::string>& fields) {
  if (!ZsockBusiness::isSuccess(fields)) {
    ZTips::getInstance().showErr(zfield::textAt(fields, RESULT));
    return;
  }
  ZTroop2Model& model = ZTroop2Model::getInstance();
  ZTroop2View& view = ZTroop2View::getInstance();
  model.setMinApAndMaxAp(zfield::numberAt<int>(fields, AP_MIN), zfield::numberAt<int>(fields, AP_MAX));
  view.refreshTeamAp();
  model.setMinDpAndMaxDp(zfield::numberAt<int>(fields, DP_MIN), zfield::numberAt<int>(fields, DP_MAX));
  view.refreshTeamDp();
}

void ZTroop2Controller::clkItem(const ZItemSelect::Entry& entry, const std::shared_ptr<rt::DisplayObject>&) {
  // The first selection is the strip's own, after the first troop push: it only picks a seat. A later one made
  // while the strip stands outside the troop screen opens that screen as the menu's troop button would.
  if (isNotFirstClk && ZTroop2Model::getInstance().getIsNeedShow()) {
    if (const auto& button = ZMainUi2View::getInstance().moduleMenu.btnTroop)
      button->dispatchEvent(ZEvent::getInstance().getMouseEventDown());
  }
  isNotFirstClk = true;
  const auto seatId = static_cast<uint32_t>(entry.id);
  ZTroop2View& view = ZTroop2View::getInstance();
  view.chgCard(seatId);
  view.chgSkill(seatId);
}
