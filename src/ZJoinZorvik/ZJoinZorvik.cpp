/*
 * Passes the login call on to the shared ZJoinLogin dialog and keeps no state itself.
 */
#include "ZJoinZorvik/ZJoinZorvik.h"

#include "ZJoinZorvik/ZJoinLogin.h"
#include "runtime/world.h"

ZJoinZorvik& ZJoinZorvik::getInstance() {
  return rt::World::single<ZJoinZorvik>([] { return new ZJoinZorvik(); });
}

void ZJoinZorvik::showLogin() { ZJoinLogin::getInstance().show(); }

void ZJoinZorvik::chkUpdate() {}
