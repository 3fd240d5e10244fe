/*
 * Fills a message from a record by position, so the indexes 0 to 5 must match the record's order,
 * and words its age on request.
 */
#include "ZMsg2/Zmsg2OneModel.h"

#include "common/ZserverFields.h"
#include "common/Ztime.h"

void Zmsg2OneModel::initZmsg2OneModel(const std::vector<std::string>& values) {
  puidSend = zfield::numberAt<uint32_t>(values, 0);
  msgId = zfield::numberAt<int>(values, 1);
  type = zfield::numberAt<int>(values, 2);
  expire = zfield::numberAt<uint32_t>(values, 3);
  msg = zfield::textAt(values, 4);
  msgShowType = zfield::numberAt<int>(values, 5);
}

std::string Zmsg2OneModel::getTimeStr() const { return Ztime::getGapTimeStr(expire); }
