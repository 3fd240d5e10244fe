/*
 * Holds the room's lines in a map sorted by id, so trimming means erasing from the front, and
 * tracks whether the player is inside.
 */
#include "ZChat2/ZChat2Model.h"

#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

ZChat2Model& ZChat2Model::getInstance() {
  return rt::World::single<ZChat2Model>([] { return new ZChat2Model(); });
}

std::pair<int, std::string> ZChat2Model::readLine(const std::string& field) {
  // With the backtick as separator, "7`hello" gives 7 and "hello".
  const auto parts = zfield::split(field, Zconfig::SAPERATOR.level_2);
  return {zfield::numberAt<int>(parts, 0), zfield::textAt(parts, 1)};
}

void ZChat2Model::initMsgPool(const std::vector<std::string>& fields) {
  isInChat = true;
  _lines.clear();
  // The first field is the result; the dispatcher lets only a success through.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    auto [id, text] = readLine(fields[i]);
    addMsgPool(id, text);
  }
}

void ZChat2Model::addMsgPool(int id, const std::string& text) {
  // With 200 lines held, a new id makes 201 and the lowest id goes, even if that is the new one.
  _lines[id] = text;
  while (_lines.size() > MAX_LINES) _lines.erase(_lines.begin());
}

void ZChat2Model::exitChat() {
  // Repeated calls therefore send one leave message.
  if (!isInChat) return;
  isInChat = false;
  Zsock::getSock().send(ZsrvCode::CHAT_EXIT_CHAT);
}

void ZChat2Model::clearModelData() {
  isInChat = false;
  _lines.clear();
}
