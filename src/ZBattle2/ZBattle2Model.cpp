/*
 * Hands out the one model object; update ignores the units it gets and play returns at once.
 */
#include "ZBattle2/ZBattle2Model.h"
#include "runtime/world.h"

ZBattle2Model& ZBattle2Model::getInstance() {
  return rt::World::single<ZBattle2Model>([] { return new ZBattle2Model(); });
}

void ZBattle2Model::update(const std::vector<std::optional<std::string>>&,
                           const std::vector<std::optional<std::string>>&) {}
void ZBattle2Model::play() {}
