#include "common/Ztime.h"

void Ztime::setTimeGap(const std::vector<std::string>&) {}
