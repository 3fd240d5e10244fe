/*
 * Keeps the messages in a map ordered by id, which the tab list, the lookup and the deletion all
 * work on. Callers get shared pointers, so a message they hold outlives its removal from the box.
 */
#include "ZMsg2/ZMsg2Model.h"

#include "common/ZserverFields.h"
#include "runtime/world.h"

ZMsg2Model& ZMsg2Model::getInstance() {
  return rt::World::single<ZMsg2Model>([] { return new ZMsg2Model(); });
}

void ZMsg2Model::initZMsg2Model(const std::vector<std::string>& fields) {
  // The first field is the result; the dispatcher lets only a success through.
  std::map<int, std::shared_ptr<Zmsg2OneModel>> box;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const auto values = zfield::split(fields[i], Zconfig::SAPERATOR.level_2);
    auto one = std::make_shared<Zmsg2OneModel>();
    one->initZmsg2OneModel(values);
    // std::move is only a cast here; the pointer is emptied inside the assignment, after getMsgId
    // has supplied the key.
    box[one->getMsgId()] = std::move(one);
  }
  // The new box takes over only when every record is read. A push with the result alone empties
  // the box.
  _msgs = std::move(box);
}

std::vector<std::shared_ptr<Zmsg2OneModel>> ZMsg2Model::getMsg2OneModelArray() const {
  std::vector<std::shared_ptr<Zmsg2OneModel>> out;
  // The map is ordered by id, so walking it backwards gives the highest id first.
  for (auto it = _msgs.rbegin(); it != _msgs.rend(); ++it) {
    // With ids 3, 7 and 9, where 7 belongs to another tab, the result is 9, 3.
    if (_msgShowType == Zconfig::MSG_ALL_SHOW_TYPE || it->second->getMsgShowType() == _msgShowType) {
      out.push_back(it->second);
    }
  }
  return out;
}

std::shared_ptr<Zmsg2OneModel> ZMsg2Model::getMsg2OneMode(int msgId) const {
  const auto it = _msgs.find(msgId);
  return it == _msgs.end() ? nullptr : it->second;
}

void ZMsg2Model::deleteMsg(int msgId) { _msgs.erase(msgId); }

std::string ZMsg2Model::getNewMsgNumStr() const { return _newMsgNum == 0 ? std::string() : std::to_string(_newMsgNum); }

void ZMsg2Model::clearModelData() {
  _msgs.clear();
  _msgShowType = Zconfig::MSG_ALL_SHOW_TYPE;
  _responseMsgId = 0;
  _newMsgNum = 0;
}
