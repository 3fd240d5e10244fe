#include "ZTroop2/ZTroop2View.h"

#include <string>

#include "ZHome2/ZHome2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "runtime/world.h"

namespace {

std::string range(int min, int max) { return std::to_string(min) + "~" + std::to_string(max); }

}  // namespace

ZTroop2View& ZTroop2View::getInstance() {
  return rt::World::single<ZTroop2View>([] { return new ZTroop2View(); });
}

void ZTroop2View::show() {}
void ZTroop2View::hide() {}
void ZTroop2View::moveOut() {}
void ZTroop2View::moveIn() {}
void ZTroop2View::initHeroView() {}
void ZTroop2View::chgCard(uint32_t) {}
void ZTroop2View::chgSkill(uint32_t) {}

void ZTroop2View::refreshTeamAp() {
  const ZTroop2Model& model = ZTroop2Model::getInstance();
  const std::string text = range(model.getMinAp(), model.getMaxAp());
  ZHome2View::getInstance().setAp(text);
  if (const auto& f = ZItemMix::getInstance().apTxt) f->setText(text);
  if (troopHeroAp) troopHeroAp->setText(text);
  if (const auto& f = ZTroop2SelectCard::getInstance().apTxt) f->setText(text);
}

void ZTroop2View::refreshTeamDp() {
  const ZTroop2Model& model = ZTroop2Model::getInstance();
  const std::string text = range(model.getMinDp(), model.getMaxDp());
  ZHome2View::getInstance().setDp(text);
  if (const auto& f = ZItemMix::getInstance().dpTxt) f->setText(text);
  if (troopHeroDp) troopHeroDp->setText(text);
  if (const auto& f = ZTroop2SelectCard::getInstance().dpTxt) f->setText(text);
}
