#include "ZReaveItem2/ZplunderFight.h"

#include "common/ZserverFields.h"
#include "me/ZmeModel.h"

namespace {

// Experience is counted up only: a negative amount from the server would wrap round the unsigned total.
uint32_t gain(int32_t exp) { return exp > 0 ? uint32_t(exp) : 0; }

// The silver of a loss, taken from the account; the negation of the smallest int must not overflow.
int32_t loss(int32_t silver) { return silver == INT32_MIN ? INT32_MAX : -silver; }

}  // namespace

ZplunderFight ZplunderFight::read(const std::vector<std::string>& fields) {
  ZplunderFight f;
  f.win = zfield::numberAt<int32_t>(fields, 1);
  f.exp = zfield::numberAt<int32_t>(fields, 2);
  f.expHorse = zfield::numberAt<int32_t>(fields, 3);
  f.silver = zfield::numberAt<int32_t>(fields, 4);
  f.silverHorse = zfield::numberAt<int32_t>(fields, 5);
  return f;
}

void ZplunderFight::book() const {
  ZmeModel& me = ZmeModel::getInstance();
  me.addLvExp(gain(exp));
  if (won()) {
    me.addLvExp(gain(expHorse));
    me.addVm(silver);
    me.addVm(silverHorse);
  } else {
    me.addVm(loss(silver));
  }
}
