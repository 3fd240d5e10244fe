#include "Zgate2Task/Zgate2TaskOne.h"

uint32_t Zgate2TaskOne::getFinishRate() const { return 0; }
uint32_t Zgate2TaskOne::getRemainTime() const { return 0; }
int Zgate2TaskOne::getIsGetReward() const { return 0; }
