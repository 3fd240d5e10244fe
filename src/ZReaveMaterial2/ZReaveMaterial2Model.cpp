/*
 * Supplies the shared ZReaveMaterial2Model through rt::World, passing a factory because the
 * constructor is private.
 */
#include "ZReaveMaterial2/ZReaveMaterial2Model.h"

#include "runtime/world.h"

ZReaveMaterial2Model& ZReaveMaterial2Model::getInstance() {
  return rt::World::single<ZReaveMaterial2Model>([] { return new ZReaveMaterial2Model(); });
}
