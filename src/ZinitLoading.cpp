#include "ZinitLoading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ZGameUpdate/ZGameUpdateController.h"
#include "ZProductStore/ZProductStoreController.h"
#include "ZSettings2/ZSettings2Model.h"
#include "common/Zcommon.h"
#include "common/Ztool.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "data/ZconfigForClient.h"
#include "runtime/app.h"
#include "runtime/sound.h"
#include "runtime/world.h"

namespace {

// The common pictures that the screens take from the loader by address, by category.
const std::pair<const char*, std::vector<const char*>> kPictures[] = {
    {"common", {"battle_bg.png", "zhezhao.png", "seperator.png"}},
    {"quest", {"progressBg.png", "progressFront.png", "jindutiao_out.png", "jindutiao_in.png"}},
    {"me",
     {"xp_border.png", "xp_jindutiao.png", "sp_border.png", "sp_jingdutiao.png", "ep_border.png", "ep_jingdutiao.png"}},
};

// The numeric value of each "."-separated part; a part that does not start with digits counts as 0.
std::vector<unsigned long long> versionParts(const std::string& v) {
  std::vector<unsigned long long> parts;
  size_t start = 0;
  while (true) {
    size_t dot = v.find('.', start);
    std::string part = v.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    unsigned long long n = 0;
    for (char c : part) {
      if (c < '0' || c > '9') break;
      n = std::min<unsigned long long>(n * 10 + (c - '0'), 1'000'000'000'000ULL);
    }
    parts.push_back(n);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

ZinitLoading& ZinitLoading::getInstance() {
  return rt::World::single<ZinitLoading>([] { return new ZinitLoading(); });
}

ZinitLoading::ZinitLoading() {
  // The background picture loads on its own, beside the loader; once here it lies on top of the root
  // container until the screens raise themselves over it.
  _connections += rt::loadPicture(Zcommon::getResourceUrl("common", "logo.jpg"),
                                  [this](const rt::Picture& pic, const std::string&) {
                                    if (pic.empty()) return;
                                    gameBgBm = std::make_shared<rt::Bitmap>(pic);
                                    gameBgBm->name = "gameBgBm";
                                    Zconfig::gameStage()->addChild(gameBgBm);
                                  });
  _queueAssets();
  // The modal mask takes its picture from here: the toolkit does not reach up to the start-up loader.
  const std::string maskUrl = Zcommon::getResourceUrl("common", "zhezhao.png");
  _connections += loader.onItemComplete(maskUrl, [this, maskUrl](bool ok) {
    if (ok) Ztool::setMaskPicture(loader.getPicture(maskUrl));
  });
  _connections += loader.on(rt::ev::Progress, [this](rt::Event&) { _onProgress(); });
  _connections += loader.on(rt::ev::Complete, [this](rt::Event&) { _onComplete(); });
}

void ZinitLoading::_queueAssets() {
  for (const char* id :
       {Zconfig::SE_LUCKY_DRAW, Zconfig::SE_GET_REWARDS, Zconfig::SE_BTN_CLK, ZconfigGame::GAME_BG_MUSIC}) {
    loader.add(Zcommon::getResourceUrl("mp3", id), {.id = id, .kind = rt::LoadKind::Sound});
  }
  for (const auto& [category, files] : kPictures)
    for (const char* file : files) {
      const std::string url = Zcommon::getResourceUrl(category, file);
      loader.add(url, {.id = url, .kind = rt::LoadKind::Picture});
    }
}

int ZinitLoading::getCurrentPercent() const {
  double p = std::floor(loader.weightedPercent() * 100);
  return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

void ZinitLoading::_onProgress() { _showProgress(); }

void ZinitLoading::_onComplete() {
  // The start-up ends once, even if something queued later makes the loader complete again.
  if (_complete) return;
  _complete = true;
  _showLoginScreen();

  std::string music = loader.getSoundPath(ZconfigGame::GAME_BG_MUSIC);
  if (!music.empty()) _bgMusicPath = std::move(music);
  if (ZSettings2Model::getInstance().flagBgMusicOpen == 1) playBackMusic();

  if (Zconfig::platformId == ZconfigGame::platform.official_app.id && Zconfig::osId == Zconfig::osList.ios91) {
    const ZconfigForClient* version = ZconfigForClient::getConfigForClientByKey("GAME_VERSION");
    if (version && isNewerVersion(version->val, rt::app().version))
      ZGameUpdateController::getInstance().showUpdateView();
    ZProductStoreController::getInstance().initProductList();
  }
}

void ZinitLoading::playSoundEffect(const std::string& id) {
  if (ZSettings2Model::getInstance().isOpenEffect == 0) return;
  auto it = _soundPool.find(id);
  if (it == _soundPool.end()) {
    // The first use decides for the run: a sound the loader does not hold stays silent.
    const std::string path = loader.getSoundPath(id);
    const bool held = !path.empty();
    if (held) rt::sound().preload(id, path);
    it = _soundPool.emplace(id, held).first;
  }
  if (it->second) rt::sound().playEffect(id);
}

void ZinitLoading::playBackMusic() {
  if (!_bgMusicPath) return;
  rt::sound().playMusic(*_bgMusicPath, BG_MUSIC_START_MS);
  _musicChannel = true;
}

void ZinitLoading::stopBackMusic() {
  if (!_bgMusicPath || !_musicChannel) return;
  rt::sound().stopMusic();
}

bool ZinitLoading::isNewerVersion(const std::string& offered, const std::string& installed) {
  auto a = versionParts(offered);
  auto b = versionParts(installed);
  size_t n = std::max(a.size(), b.size());
  a.resize(n, 0);
  b.resize(n, 0);
  return a > b;
}
