/*
 * Turns the server's friend records into a map by player id and answers the friend screen's
 * lookups from it. A push is parsed into a local map first and takes the old one's place in a
 * single move, so friends missing from it are gone. The friends are shared, so a pointer handed
 * out earlier outlives the replacement but keeps the old values.
 */
#include "ZFriend2/ZfriendModel.h"

#include <algorithm>

#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"

ZfriendModel& ZfriendModel::getInstance() {
  return rt::World::single<ZfriendModel>([] { return new ZfriendModel(); });
}

void ZfriendModel::initZfriendModel(const std::vector<std::string>& fields) {
  // The first field is the result; the dispatcher lets only a success through.
  std::map<uint32_t, std::shared_ptr<ZfriendModelOne>> friends;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::string first = zfield::split(fields[i], Zconfig::SAPERATOR.level_2).front();
    auto one = std::make_shared<ZfriendModelOne>();
    one->initZfriendModelOne(zfield::split(first, Zconfig::SAPERATOR.level_3));
    // The id is read before the pointer is emptied: std::move is only a cast, and the assignment
    // runs last.
    friends[one->getPuid()] = std::move(one);
  }
  _friends = std::move(friends);
}

// Ids 5, 7 and 9 with levels 10, 30 and 10 come out as 7, 5, 9.
std::vector<std::shared_ptr<ZfriendModelOne>> ZfriendModel::getFriendArr() const {
  std::vector<std::shared_ptr<ZfriendModelOne>> out;
  out.reserve(_friends.size());
  for (const auto& [puid, one] : _friends) out.push_back(one);
  // The map walks ids upwards, and the stable sort keeps that order among friends of one level.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->getLevel() > b->getLevel(); });
  return out;
}

std::string ZfriendModel::getFriendNumDesc() const {
  return std::string(FRIEND_NUM_DESC) + std::to_string(_friends.size()) + "/" +
         std::to_string(ZmeModel::getInstance().userLevel());
}

std::shared_ptr<ZfriendModelOne> ZfriendModel::getFriendModelOne(uint32_t puid) const {
  const auto it = _friends.find(puid);
  return it == _friends.end() ? nullptr : it->second;
}
