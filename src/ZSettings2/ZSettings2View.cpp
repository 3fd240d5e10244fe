/*
 * Builds the settings screen and keeps each switch's frame in step with the state behind it. A
 * press goes to ZSettings2Controller, while the open and close methods here change frame and state
 * together. Music and effects have their flags in ZSettings2Model. The battle animation has no
 * flag there: its switch's frame is the live state, and the local store only carries the choice to
 * the next run.
 */
#include "ZSettings2/ZSettings2View.h"

#include <cmath>
#include <functional>
#include <string>

#include "ZJoin91.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMainUi2/ZframeScreen.h"
#include "ZSettings2/ZSettings2Controller.h"
#include "ZSettings2/ZSettings2Model.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "runtime/artwork.h"
#include "runtime/store.h"
#include "runtime/world.h"

namespace {

// The choice is stored as text. When it is read back, a missing value or "1" counts as on and
// anything else as off.
constexpr const char* kBattleMovieKey = "battleMovie";
constexpr const char* kBattleMovieOn = "1";
constexpr const char* kBattleMovieOff = "2";

// A store that cannot be saved is not reported: the switch still holds for the rest of the run.
void storeBattleMovie(const char* value) {
  auto& so = Zcommon::getSo();
  so.set(kBattleMovieKey, value);
  (void)so.flush();
}

}  // namespace

ZSettings2View& ZSettings2View::getInstance() {
  return rt::World::single<ZSettings2View>([] { return new ZSettings2View(); });
}

ZSettings2View::ZSettings2View() : _view(ZArtwork::build(SYMBOL)) {
  auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  // _frontUi already shares ownership of the layer, so it outlives its removal from the root.
  _frontUi->removeFromParent();
  _aBtn = &rt::child<rt::Clip>(root, "aBtn");
  _bBtn = &rt::child<rt::Clip>(root, "bBtn");
  _battleBtn = &rt::child<rt::Clip>(root, "battleBtn");

  auto label = [&](const char* name, const char* text) {
    auto& field = rt::child<rt::TextField>(root, name);
    field.setText(text);
    field.mouseEnabled = false;
  };
  label("title91platform", ZconfigLang::ZSETTING_TITLE_91_PLATFORM);
  label("titlePortalBbs", ZconfigLang::ZSETTING_TITLE_PORTAL_BBS);
  label("titleFeedback", ZconfigLang::ZSETTING_TITLE_FEEDBACK);
  label("exitGameTxt", ZconfigLang::ZSETTING_TITLE_EXITGAME);

  // Every switch starts on, and only a stored value other than "1" turns the battle switch off.
  // With "2" stored it stands on frame 2 and isBattleMovieOpen() gives false; with nothing stored
  // it stays on frame 1.
  for (rt::Clip* s : {_aBtn, _bBtn, _battleBtn}) s->gotoAndStop(FRAME_ON);
  const auto stored = Zcommon::getSo().get(kBattleMovieKey);
  if (stored && *stored != kBattleMovieOn) _battleBtn->gotoAndStop(FRAME_OFF);

  _view->setVisible(false);
  _frontUi->setVisible(false);
  rt::child<rt::DisplayObject>(root, "backBtn").setVisible(false);

  auto onDown = [&](const char* name, std::function<void()> handler) {
    // The listener owns its copy of the handler, so it needs none of the constructor's locals once
    // the constructor has returned.
    _connections +=
        rt::child<rt::DisplayObject>(root, name).on(rt::ev::MouseDown, [h = std::move(handler)](rt::Event&) { h(); });
  };
  onDown("aBtn", [] { ZSettings2Controller::getInstance().clkMusicBtn(); });
  onDown("bBtn", [] { ZSettings2Controller::getInstance().clkEffectBtn(); });
  onDown("battleBtn", [] { ZSettings2Controller::getInstance().clkBattleMovieBtn(); });

  if (Zconfig::platformId == ZconfigGame::platform.nd.id) {
    // The platform's own pages play no click sound.
    onDown("btn91platform", [] { ZJoin91::getInstance().go91platform(); });
    onDown("btnPortalBbs", [] { ZJoin91::getInstance().enterBBS(); });
    onDown("btnFeedback", [] { ZJoin91::getInstance().enterFeedBack(); });
  } else {
    // Labels and buttons are hidden in pairs, and no handler is attached to these buttons.
    for (const char* name :
         {"title91platform", "btn91platform", "titlePortalBbs", "btnPortalBbs", "titleFeedback", "btnFeedback"})
      rt::child<rt::DisplayObject>(root, name).setVisible(false);
  }

  // Apple's devices leave an application only through the home button.
  if (Zcommon::getDevice() != Zcommon::UNKNOWN) {
    rt::child<rt::DisplayObject>(root, "exitGame").setVisible(false);
    rt::child<rt::DisplayObject>(root, "exitGameTxt").setVisible(false);
  } else {
    onDown("exitGame", [] { ZSettings2Controller::getInstance().clkExitBtn(); });
  }
}

void ZSettings2View::show() {
  ZframeScreen::show(_view, _frontUi, ZframeScreen::InfoBar::Leave);
  // The constructor put this switch on without asking the flag, so the frame is taken from the
  // model at each show: 1 gives frame 1, any other value frame 2.
  _aBtn->gotoAndStop(ZSettings2Model::getInstance().flagBgMusicOpen == 1 ? FRAME_ON : FRAME_OFF);
}

void ZSettings2View::hide() {
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

void ZSettings2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZSettings2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

void ZSettings2View::openMusic() {
  // The flag changes before playback starts, so code reached from playBackMusic() already reads
  // the music as on.
  ZSettings2Model::getInstance().openBgMusicFlag();
  _aBtn->gotoAndStop(FRAME_ON);
  ZinitLoading::getInstance().playBackMusic();
}

void ZSettings2View::closeMusic() {
  ZSettings2Model::getInstance().closeBgMusicFlag();
  _aBtn->gotoAndStop(FRAME_OFF);
  ZinitLoading::getInstance().stopBackMusic();
}

void ZSettings2View::openEffect() {
  _bBtn->gotoAndStop(FRAME_ON);
  ZSettings2Model::getInstance().isOpenEffect = 1;
}

// Changes only the frame and the flag in memory; unlike the music switch, nothing is written to
// the local store here.
void ZSettings2View::closeEffect() {
  _bBtn->gotoAndStop(FRAME_OFF);
  ZSettings2Model::getInstance().isOpenEffect = 0;
}

void ZSettings2View::openBattleMovie() {
  _battleBtn->gotoAndStop(FRAME_ON);
  storeBattleMovie(kBattleMovieOn);
}

void ZSettings2View::closeBattleMovie() {
  _battleBtn->gotoAndStop(FRAME_OFF);
  storeBattleMovie(kBattleMovieOff);
}

// Reads the frame and not the store, so whatever moves this clip to another frame also changes the
// answer.
bool ZSettings2View::isBattleMovieOpen() const { return _battleBtn->currentFrame() == FRAME_ON; }
