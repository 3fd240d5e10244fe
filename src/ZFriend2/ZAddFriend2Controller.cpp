/*
 * Passes a candidate list answer on: the model is refilled before the screen opens, because show
 * builds its rows from the model's pool.
 */
#include "ZFriend2/ZAddFriend2Controller.h"

#include "ZFriend2/ZAddFriend2Model.h"
#include "ZFriend2/ZAddFriend2View.h"
#include "runtime/world.h"

ZAddFriend2Controller& ZAddFriend2Controller::getInstance() {
  return rt::World::single<ZAddFriend2Controller>([] { return new ZAddFriend2Controller(); });
}

void ZAddFriend2Controller::handAddFriendList(const std::vector<std::string>& fields) {
  ZAddFriend2Model::getInstance().initZAddFriend2Model(fields);
  ZAddFriend2View::getInstance().show();
}
