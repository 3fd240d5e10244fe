#include "ZSettings2/ZSettings2Controller.h"

#include "ZJoin91.h"
#include "ZSettings2/ZSettings2Model.h"
#include "ZSettings2/ZSettings2View.h"
#include "ZinitLoading.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZsrvCode.h"
#include "runtime/app.h"
#include "runtime/world.h"

ZSettings2Controller& ZSettings2Controller::getInstance() {
  return rt::World::single<ZSettings2Controller>([] { return new ZSettings2Controller(); });
}

// The effects switch shows on only for the value 1; any other value turns effects off.
void ZSettings2Controller::handLoginSet(const std::vector<std::string>& fields) {
  ZSettings2Model::getInstance().initSetModel(fields);
  auto& view = ZSettings2View::getInstance();
  if (ZSettings2Model::getInstance().isOpenEffect == 1) view.openEffect();
  else view.closeEffect();
}

// Each press plays the click sound first, which sounds only while effects are on: turning effects on is silent,
// turning them off is heard.
void ZSettings2Controller::clkMusicBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& view = ZSettings2View::getInstance();
  if (view.musicSwitch().currentFrame() == ZSettings2View::FRAME_ON) view.closeMusic();
  else view.openMusic();
  Zsock::getSock().send(ZsrvCode::SET_CHANGE, {SET_CHANGE_MUSIC});
}

void ZSettings2Controller::clkEffectBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& view = ZSettings2View::getInstance();
  if (view.effectSwitch().currentFrame() == ZSettings2View::FRAME_ON) view.closeEffect();
  else view.openEffect();
  // The server does not answer this request.
  Zsock::getSock().send(ZsrvCode::SET_CHANGE, {SET_CHANGE_EFFECT});
}

void ZSettings2Controller::clkBattleMovieBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& view = ZSettings2View::getInstance();
  if (view.isBattleMovieOpen()) view.closeBattleMovie();
  else view.openBattleMovie();
}

void ZSettings2Controller::clkExitBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (Zconfig::platformId == ZconfigGame::platform.nd.id && Zconfig::osId == Zconfig::osList.android91)
    ZJoin91::getInstance().ndExit();
  else rt::app().exit();
}
