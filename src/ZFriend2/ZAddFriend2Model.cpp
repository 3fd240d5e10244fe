/*
 * Turns a candidate list answer into a pool with one entry per player id, which the screen walks
 * in order and each row searches by id. The new list is built aside and replaces the old one only
 * when complete.
 */
#include "ZFriend2/ZAddFriend2Model.h"

#include <algorithm>

#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZAddFriend2Model& ZAddFriend2Model::getInstance() {
  return rt::World::single<ZAddFriend2Model>([] { return new ZAddFriend2Model(); });
}

void ZAddFriend2Model::initZAddFriend2Model(const std::vector<std::string>& fields) {
  // The first field is the result; the dispatcher lets only a success through.
  std::vector<std::shared_ptr<ZaddFriend2ModelOne>> list;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    auto one = std::make_shared<ZaddFriend2ModelOne>();
    one->initZaddFriend2ModelOne(zfield::split(fields[i], Zconfig::SAPERATOR.level_2));
    // Ids 7, 9, 7 leave two entries: 7 with the later record's values, then 9. Records without a
    // readable id all count as id 0 and share one entry.
    const auto same =
        std::find_if(list.begin(), list.end(), [&](const auto& other) { return other->getPuid() == one->getPuid(); });
    if (same != list.end()) *same = std::move(one);
    else list.push_back(std::move(one));
  }
  _list = std::move(list);
}

std::shared_ptr<ZaddFriend2ModelOne> ZAddFriend2Model::getAddFriendOne(uint32_t puid) const {
  for (const auto& one : _list)
    if (one->getPuid() == puid) return one;
  return nullptr;
}
