/*
 * Hands out the one model, built by the lambda on first use.
 */
#include "ZMainUi2/ZMainUi2Model.h"
#include "runtime/world.h"

ZMainUi2Model& ZMainUi2Model::getInstance() {
  return rt::World::single<ZMainUi2Model>([] { return new ZMainUi2Model(); });
}
