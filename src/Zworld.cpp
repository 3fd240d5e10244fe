#include "Zworld.h"

#include "ZTroop2/ZTroop2Hero.h"
#include "common/Zcommon.h"
#include "common/Zhtml.h"
#include "common/Zsock.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "data/Zprototype.h"
#include "runtime/world.h"
#include "sockBusiness/ZsockBusiness.h"

void Zworld::teardown() {
  rt::World::teardown();

  // The statics of the all-static classes, in one place, so nothing of one world reaches the next.
  ZsockBusiness::resetSession();
  Zsock::addr.clear();
  Zsock::port.clear();
  Zsock::policyFilePort.clear();
  Zsock::seperator = {};
  Zhtml::reset();
  Ztime::resetTimeGap();
  Zcommon::cdnPrefixUrl.clear();
  ZTroop2Hero::removeAll();
  Zprototype::clearRecords();
  Zconfig::resetSettings();
}
