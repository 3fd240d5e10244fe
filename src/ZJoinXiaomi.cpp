/*
 * Hands out one shared adapter whose operations have empty bodies, so calling them changes
 * nothing.
 */
#include "ZJoinXiaomi.h"
#include "runtime/world.h"

ZJoinXiaomi& ZJoinXiaomi::getInstance() {
  return rt::World::single<ZJoinXiaomi>([] { return new ZJoinXiaomi(); });
}

void ZJoinXiaomi::init(int, const std::string&) {}
void ZJoinXiaomi::login() {}
void ZJoinXiaomi::goToPay(const std::string&, int) {}
