#include "data/ZconfigForClient.h"

namespace {

constexpr Zfield<ZconfigForClient> kFields[] = {
    {"id", &ZconfigForClient::id},
    {"key", &ZconfigForClient::key},
    {"val", &ZconfigForClient::val},
};

}  // namespace

ZconfigForClient::ZconfigForClient(Zrow& row) { row.fill(*this, kFields); }

void ZconfigForClient::file(std::shared_ptr<const ZconfigForClient> r) {
  configForClientPoolById[r->id] = r;
  configForClientPoolByKey[r->key] = r;
}

const ZconfigForClient* ZconfigForClient::getConfigForClientById(int32_t id) {
  return Zlookup(configForClientPoolById, id);
}

const ZconfigForClient* ZconfigForClient::getConfigForClientByKey(const std::string& key) {
  return Zlookup(configForClientPoolByKey, key);
}
