#include "Zitem2/ZitemOne.h"

std::string ZitemOne::getName() const { return {}; }

int ZitemOne::getStarLv() const { return 0; }
