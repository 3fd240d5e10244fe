/*
 * Runs the fight animation from the model's PLAY event to the result dialog. pk() either shows the
 * result at once or clears the stage and calls playIt(), which picks one of two animations. Both
 * load their pictures through _load(), put each one that arrives on the stage with a tween, and
 * arm a timeout. A card's landing, the end of the VS fade or the timeout reaches _end(). Tweens
 * still running then go on until they finish or _stopAll() kills them, so that has to come before
 * a new animation.
 */
#include "ZBattle2/ZBattle2View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ZBattle2/ZBattle2Model.h"
#include "ZBattle2/ZBattle2Result.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZSettings2/ZSettings2View.h"
#include "ZinitLoading.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "data/ZheroPrototype.h"
#include "runtime/clock.h"
#include "runtime/world.h"

ZBattle2View& ZBattle2View::getInstance() {
  return rt::World::single<ZBattle2View>([] { return new ZBattle2View(); });
}

ZBattle2View::ZBattle2View() {
  // The start-up loader has the background: it loaded it among the common pictures.
  _bg = std::make_shared<rt::Bitmap>(
      ZinitLoading::getInstance().loader.getPicture(Zcommon::getResourceUrl("common", "battle_bg.png")));
  _bg->name = "battleBg";
  _bg->mouseEnabled = false;
  _bg->setVisible(false);
  Zconfig::gameStage()->addChild(_bg);
  // The subscription starts here, so a PLAY sent before the first getInstance() starts no
  // playback.
  _connections += ZBattle2Model::getInstance().on(ZBattle2Model::PLAY, [this](rt::Event&) { pk(); });
}

ZBattle2View::~ZBattle2View() { _stopAll(); }

void ZBattle2View::pk() {
  if (ZSettings2View::getInstance().isBattleMovieOpen()) {
    // Told before anything moves: an end kept from earlier would let an answer that arrives during
    // the animation open the dialog in the middle of it.
    ZBattle2Result::getInstance().playbackStarted();
    ZMainUi2View::getInstance().moveOut();
    playIt();
  } else {
    ZBattle2Result::getInstance().show();
  }
}

void ZBattle2View::playIt() {
  _stopAll();
  _playing = true;
  _bg->setVisible(true);
  if (Zconfig::gameType == Zconfig::gameList.zandor) _simpleMovie();
  else _cardFlight();
}

void ZBattle2View::_load(const std::string& url, std::function<void(const rt::Picture&)> arrived) {
  _pictureLoads += Zcommon::url2bitmap(
      url, [arrived = std::move(arrived)](const rt::Picture& picture, const std::string&) { arrived(picture); });
}

void ZBattle2View::_simpleMovie() {
  const double w = Zconfig::width;
  // With a width of 760 the pictures start at x = -380 and 1140, and both stop at 0. A half only
  // leaves the stage when its slide completes; the fade of VS or the timeout ends the playback.
  auto slide = [this](const char* file, double fromX) {
    _load(Zcommon::getResourceUrl("battle", file), [this, file, fromX](const rt::Picture& picture) {
      auto half = std::make_shared<rt::Bitmap>(picture);
      half->name = file;
      half->mouseEnabled = false;
      half->setPos(fromX, 0);
      _actors.push_back(half);
      Zconfig::gameStage()->addChild(half);
      rt::Bitmap* raw = half.get();
      _tweens.push_back(rt::tween(
          half, {.to = {.x = 0.0}, .duration = SLIDE_MS, .ease = rt::Ease::OutBounce, .onComplete = [this, raw] {
                   _release(raw);
                 }}));
    });
  };
  slide("left.png", -w / 2);
  slide("right.png", w * 1.5);

  _load(Zcommon::getResourceUrl("battle", "vs.png"), [this](const rt::Picture& picture) {
    auto vs = std::make_shared<rt::Bitmap>(picture);
    vs->name = "vs.png";
    vs->mouseEnabled = false;
    vs->setAlpha(0);
    _actors.push_back(vs);
    Zconfig::gameStage()->addChild(vs);
    Zcommon::setStageCenter(*vs);
    std::weak_ptr<rt::Bitmap> weak = vs;
    // The fade runs towards 100, not 1: the picture is wholly opaque about 10 ms after the delay.
    _tweens.push_back(rt::tweenValue(0, 100,
                                     [weak](double a) {
                                       if (auto p = weak.lock()) p->setAlpha(std::min(a, 1.0));
                                     },
                                     {.duration = VS_FADE_MS,
                                      .delay = VS_DELAY_MS,
                                      .ease = rt::Ease::Linear,
                                      .onStart =
                                          [weak] {
                                            // Halves that arrived during the delay were added
                                            // above this picture; adding it again brings it back
                                            // to the top.
                                            if (auto p = weak.lock()) Zconfig::gameStage()->addChild(p);
                                          },
                                      .onComplete =
                                          [this, weak] {
                                            if (auto p = weak.lock()) _release(p.get());
                                            _end();
                                          }}));
  });
  // Counted from the start of the animation, not from a picture's arrival: 2000 + 3000 ms, so it
  // ends after 5 seconds even when nothing loads.
  _timeout = rt::scheduler().delay(SLIDE_MS + END_GRACE_MS, [this] { _end(); });
}

void ZBattle2View::_cardFlight() {
  const ZlocTable layout = ZconfigLocation::BATTLE();
  const ZlocEntry& size = layout.entry("cardSize");
  const ZlocEntry& suffix = layout.entry("teamOneSuffix");
  const double cardW = size.width, cardH = size.height, dx = suffix.x, dy = suffix.y;
  auto& model = ZBattle2Model::getInstance();
  // Both teams use the row spacing of the attackers' slot count, empty slots included; the minimum
  // of 1 keeps an empty team from dividing by zero.
  const double n = double(std::max<std::size_t>(model.atkTeam.size(), 1));
  int64_t lastDue = 0;
  for (const auto* team : {&model.atkTeam, &model.defTeam}) {
    const bool attacker = team == &model.atkTeam;
    int k = 0;
    for (const ZBattle2Unit& unit : *team) {
      if (unit.hid <= 0) continue;
      const double startX = attacker ? -dx : Zconfig::width - cardW + dx;
      const double startY = k * Zconfig::height / n - dy;
      // Counts only filled slots, so the cards close up over an empty one. An id without a
      // prototype row still takes its place.
      ++k;
      const double toX = (Zconfig::width - cardW) / 2 + (startX < Zconfig::width / 2.0 ? -10 : 10);
      const double toY = (Zconfig::height - cardH) / 2;
      // Say the width is 760, the card 200 wide and dx 50: an attacker goes from -50 to 270, a
      // defender from 610 to 290. Both cross 320 pixels, which at 120 a second takes 2667 ms.
      const auto ms = int64_t(std::llround(std::abs(toX - startX) * 1000 / CARD_SPEED_X));
      lastDue = std::max(lastDue, ms);
      const auto* hero = ZheroPrototype::getHeroPrototype(uint32_t(unit.hid));
      if (!hero) continue;
      _load(hero->getLargeCardImgUrl(), [this, startX, startY, toX, toY, ms](const rt::Picture& picture) {
        auto card = std::make_shared<rt::Bitmap>(picture);
        card->name = "battleCard";
        card->mouseEnabled = false;
        card->setPos(startX, startY);
        _actors.push_back(card);
        Zconfig::gameStage()->addChild(card);
        rt::Bitmap* raw = card.get();
        _tweens.push_back(rt::tween(card, {.to = {.x = toX, .y = toY},
                                           .duration = ms,
                                           .delay = CARD_DELAY_MS,
                                           .ease = rt::Ease::OutBounce,
                                           .onComplete = [this, raw] {
                                             _release(raw);
                                             _end();
                                           }}));
      });
    }
  }
  // With two empty teams lastDue stays 0, and this timeout alone ends the playback after 4
  // seconds.
  _timeout = rt::scheduler().delay(CARD_DELAY_MS + lastDue + END_GRACE_MS, [this] { _end(); });
}

// The pointer is only compared, so a call for an actor already dropped does nothing. The copy in
// keep holds the picture alive between the erase and its removal from the stage.
void ZBattle2View::_release(rt::Bitmap* actor) {
  auto it = std::find_if(_actors.begin(), _actors.end(), [actor](const auto& a) { return a.get() == actor; });
  if (it == _actors.end()) return;
  const auto keep = *it;
  _actors.erase(it);
  keep->removeFromParent();
}

void ZBattle2View::_end() {
  // A card that lands after the first one runs the end again: the screens are back by then, and the result
  // shows only if it came in meanwhile.
  _playing = false;
  // A timeout left armed would run the end once more, and a picture still loading would start a
  // motion over the restored screens.
  _timeout.disconnect();
  _pictureLoads.clear();
  ZMainUi2View::getInstance().moveIn();
  ZBattle2Result::getInstance().show();
  _bg->setVisible(false);
}

void ZBattle2View::_stopAll() {
  _timeout.disconnect();
  _pictureLoads.clear();
  for (auto& t : _tweens)
    if (t) t->kill();
  _tweens.clear();
  for (auto& a : _actors) a->removeFromParent();
  _actors.clear();
}
