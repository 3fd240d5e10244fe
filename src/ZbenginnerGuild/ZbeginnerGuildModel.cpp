/*
 * Holds the steps of three guides in maps numbered from 1, with a counter for each guide that
 * picks the step to show. The kind text selects the map and the counter together through poolOf
 * and counterOf, so both must treat the same kinds alike. A list is filled first, then its current
 * step is read and drawn, and then addGuildId advances the counter. Running past the main guide's
 * end or finishing a plunder guide is reported to the server.
 */
#include "ZbenginnerGuild/ZbeginnerGuildModel.h"

#include <utility>

#include "common/Zsock.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

ZbeginnerGuildModel& ZbeginnerGuildModel::getInstance() {
  return rt::World::single<ZbeginnerGuildModel>([] { return new ZbeginnerGuildModel(); });
}

void ZbeginnerGuildModel::addStep(Pool& pool, const std::string& stepKey, std::string desc, double radius,
                                  bool showDesc) {
  const ZlocTable anchors = ZconfigLocation::ZGUIDE();
  const ZlocEntry& dialog = anchors.entry(stepKey + ".guildDesc");
  const ZlocEntry& arrow = anchors.entry(stepKey + ".guildArrow");
  const ZlocEntry& mask = anchors.entry(stepKey + ".guildMask");
  // Numbering by size gives 1, 2, 3 without gaps because steps are only appended or cleared all at
  // once. Removing a single step would make a later id overwrite an existing one.
  const int id = int(pool.size()) + 1;
  pool[id] = ZguildOne{.guildId = id,
                       .guildDesc = std::move(desc),
                       .guildDescX = dialog.x,
                       .guildDescY = dialog.y,
                       .guildArrowX = arrow.x,
                       .guildArrowY = arrow.y,
                       .guildMaskX = mask.x,
                       .guildMaskY = mask.y,
                       .guildMaskRadius = radius,
                       .isNeedShowDesc = showDesc};
}

void ZbeginnerGuildModel::initZbeginnerGuildModel() {
  if (!_guildOnePool.empty()) return;
  const char* const texts[9] = {ZconfigLang::ZGUIDE_DESC1, ZconfigLang::ZGUIDE_DESC2, ZconfigLang::ZGUIDE_DESC3,
                                ZconfigLang::ZGUIDE_DESC4, ZconfigLang::ZGUIDE_DESC5, ZconfigLang::ZGUIDE_DESC6,
                                ZconfigLang::ZGUIDE_DESC7, ZconfigLang::ZGUIDE_DESC8, ""};
  for (int i = 0; i < 9; ++i) {
    // Indexes 0 to 7 give the keys guildOne1 to guildOne8, and index 8 takes emptyGuildOne, whose
    // dialog is switched off in MAIN_SHOW_DESC. The texts, radii and switches are matched by
    // index, so a new step needs an entry in each array.
    const std::string key = i < 8 ? "guildOne" + std::to_string(i + 1) : "emptyGuildOne";
    addStep(_guildOnePool, key, texts[i], MAIN_RADIUS[i], MAIN_SHOW_DESC[i]);
  }
}

void ZbeginnerGuildModel::initReaveItemGuildModel() {
  if (!_guildReaveItemOnePool.empty()) return;
  addStep(_guildReaveItemOnePool, "reaveItemGuildOne1", ZconfigLang::ZGUIDE_REAVE_ITEM_DESC1, REAVE_ITEM_RADIUS, true);
}

void ZbeginnerGuildModel::initReaveMaterialGuildModel() {
  // The switch is tested here too, so the guide must be enabled before this call or its list stays
  // empty.
  if (!_haveToDoReaveMaterialGuide || !_guildReaveMaterialOnePool.empty()) return;
  const char* const texts[3] = {ZconfigLang::ZGUIDE_REAVE_MATERIAL_DESC1, ZconfigLang::ZGUIDE_REAVE_MATERIAL_DESC2,
                                ZconfigLang::ZGUIDE_REAVE_MATERIAL_DESC3};
  for (int i = 0; i < 3; ++i) {
    addStep(_guildReaveMaterialOnePool, "reaveMaterialGuideOne" + std::to_string(i + 1), texts[i],
            REAVE_MATERIAL_RADIUS[i], REAVE_MATERIAL_SHOW_DESC[i]);
  }
}

// The counter is kept, so after a refill the main guide goes on where it stood: at counter 4 it
// shows step 4 again.
void ZbeginnerGuildModel::clearModelData() { _guildOnePool.clear(); }

ZbeginnerGuildModel::Pool& ZbeginnerGuildModel::poolOf(std::string_view kind) {
  if (kind == KIND_REAVE_ITEM) return _guildReaveItemOnePool;
  if (kind == KIND_REAVE_MATERIAL) return _guildReaveMaterialOnePool;
  return _guildOnePool;
}

const ZbeginnerGuildModel::Pool& ZbeginnerGuildModel::poolOf(std::string_view kind) const {
  return const_cast<ZbeginnerGuildModel*>(this)->poolOf(kind);
}

int& ZbeginnerGuildModel::counterOf(std::string_view kind) {
  if (kind == KIND_REAVE_ITEM) return _nowReaveItemGuild;
  if (kind == KIND_REAVE_MATERIAL) return _nowReaveMaterialGuild;
  return _nowGuild;
}

int ZbeginnerGuildModel::counterOf(std::string_view kind) const {
  return const_cast<ZbeginnerGuildModel*>(this)->counterOf(kind);
}

// The step is returned as a copy, so it stays valid when the list is cleared or the counter moves
// on.
std::optional<ZguildOne> ZbeginnerGuildModel::getNowGuildOne(std::string_view kind) const {
  const Pool& pool = poolOf(kind);
  auto it = pool.find(counterOf(kind));
  if (it == pool.end()) return std::nullopt;
  return it->second;
}

void ZbeginnerGuildModel::addGuildId(std::string_view kind) {
  const Pool& pool = poolOf(kind);
  int& counter = counterOf(kind);
  // In the full main guide, counter 8 moves to 9 because step 9 exists. At 9 there is no step 10,
  // so the counter stays and the guide is finished. An empty main list would also count as
  // finished, so call this only after a step was found.
  if (pool.contains(counter + 1)) {
    ++counter;
    return;
  }
  const bool isMain = kind != KIND_REAVE_ITEM && kind != KIND_REAVE_MATERIAL;
  // The flag lets the server message go out once, even if the last step is drawn again. A plunder
  // guide just stays on its last step until its own finish method is called.
  if (isMain && !_isFinishGuild) {
    _isFinishGuild = true;
    Zsock::getSock().send(ZsrvCode::USER_NEED_BEGINNER_GUILD);
  }
}

void ZbeginnerGuildModel::deleteGuildModel() {
  _guildOnePool.clear();
  // Ids start at 1, so counter 0 matches no step even if the list is filled again. The finished
  // flag stays set.
  _nowGuild = 0;
}

void ZbeginnerGuildModel::finishReaveItemGuide() {
  _haveToDoReaveItemGuide = false;
  Zsock::getSock().send(ZsrvCode::BEGINNER_REAVE_ITEM_GUILD);
}

void ZbeginnerGuildModel::finishReaveMaterialGuide() {
  // Only the switch changes. The list and counter stay, so a guide enabled again resumes at the
  // step its counter had reached.
  _haveToDoReaveMaterialGuide = false;
  Zsock::getSock().send(ZsrvCode::BEGINNER_REAVE_MATERIAL_GUILD);
}
