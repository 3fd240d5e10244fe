#include "data/ZconfigForClient.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZconfigForClient> kFields[] = {
    {"id", &ZconfigForClient::id},
    {"key", &ZconfigForClient::key},
    {"val", &ZconfigForClient::val},
};

}  // namespace

ZconfigForClient::ZconfigForClient(Zrow& row) { row.fill(*this, kFields); }

void ZconfigForClient::file(std::shared_ptr<const ZconfigForClient> r) {
  // Rows mostly come in ascending key order: the end of each map is the hint for the insertion.
  configForClientPoolById.insert_or_assign(configForClientPoolById.end(), r->id, r);
  configForClientPoolByKey.insert_or_assign(configForClientPoolByKey.end(), r->key, std::move(r));
}

const ZconfigForClient* ZconfigForClient::getConfigForClientById(int32_t id) {
  return Zlookup(configForClientPoolById, id);
}

const ZconfigForClient* ZconfigForClient::getConfigForClientByKey(const std::string& key) {
  return Zlookup(configForClientPoolByKey, key);
}
