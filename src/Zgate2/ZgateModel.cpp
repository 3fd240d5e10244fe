/*
 * Keeps one entry per row of the gate table and lets server messages open them. Entries are made
 * once from the table, which must be loaded before the first getInstance(), and afterwards they
 * are only changed, not added or removed.
 */
#include "Zgate2/ZgateModel.h"

#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "data/ZgatePrototype.h"
#include "runtime/world.h"

ZgateModel& ZgateModel::getInstance() {
  return rt::World::single<ZgateModel>([] { return new ZgateModel(); });
}

ZgateModel::ZgateModel() {
  for (const auto& [id, record] : ZgatePrototype::gatePrototypePool) gatePool[id] = Gate{.gateId = id};
}

void ZgateModel::initGateModel(const std::vector<std::string>& fields) {
  // A message only opens gates: one it leaves out keeps its state and time. "3`500" opens gate 3
  // with its cool time ending at 500.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const auto values = zfield::split(fields[i], Zconfig::SAPERATOR.level_2);
    const auto it = gatePool.find(zfield::numberAt<int>(values, 0));
    if (it == gatePool.end()) continue;
    it->second.isOpen = 1;
    it->second.coolTime = zfield::numberAt<uint32_t>(values, 1);
  }
}

std::vector<ZgateModel::Gate> ZgateModel::getOpenGatePool() const {
  std::vector<Gate> open;
  for (const auto& [id, gate] : gatePool)
    if (gate.isOpen == 1) open.push_back(gate);
  return open;
}

uint32_t ZgateModel::getCoolTime(int gateId) const {
  const auto it = gatePool.find(gateId);
  return it == gatePool.end() ? 0 : it->second.coolTime;
}

void ZgateModel::clearModelData() {
  // Resets the whole entry, the cool time included, but keeps its id and its place in the pool.
  for (auto& [id, gate] : gatePool) gate = Gate{.gateId = id};
}
