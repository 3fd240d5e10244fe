#include "ZSettings2/ZSettings2Model.h"

#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "runtime/store.h"
#include "runtime/world.h"

namespace {
constexpr const char* kMusicKey = "isOpenMusic";
}  // namespace

ZSettings2Model& ZSettings2Model::getInstance() {
  return rt::World::single<ZSettings2Model>([] { return new ZSettings2Model(); });
}

// The stored flag decides, and no flag at all means on; either way it is written back, so the store always
// holds the switch after the first start.
ZSettings2Model::ZSettings2Model() {
  const auto stored = Zcommon::getSo().get(kMusicKey);
  if (!stored || (!stored->empty() && *stored != "0")) openBgMusicFlag();
  else closeBgMusicFlag();
}

void ZSettings2Model::openBgMusicFlag() {
  flagBgMusicOpen = 1;
  saveMusicFlag();
}

void ZSettings2Model::closeBgMusicFlag() {
  flagBgMusicOpen = 0;
  saveMusicFlag();
}

void ZSettings2Model::saveMusicFlag() {
  auto& so = Zcommon::getSo();
  so.set(kMusicKey, std::to_string(flagBgMusicOpen));
  (void)so.flush();
}

// Fields as the dispatcher hands them on: the result, then the data fields; the second data field is the
// effects switch.
void ZSettings2Model::initSetModel(const std::vector<std::string>& fields) {
  constexpr std::size_t DATA_2 = 2;
  isOpenEffect = zfield::numberAt<int32_t>(fields, DATA_2);
}
