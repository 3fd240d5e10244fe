/*
 * Shows a busy box with running dots directly on the stage, optionally over a light layer. The
 * parts are built once; show and hide add and remove them and start and stop the timer. Calls are
 * not counted, so one hide ends any number of shows.
 */
#include "common/ZProcessing.h"

#include "config/Zconfig.h"
#include "runtime/world.h"

namespace {

constexpr double BOX_W = 260, BOX_H = 100;

// Falls back to the runtime's stage while the configuration has none set.
rt::Stage& realStage() { return Zconfig::realStage ? *Zconfig::realStage : rt::stage(); }

void takeOff(rt::DisplayObject& o) {
  if (o.parent()) o.removeFromParent();
  o.setVisible(false);
}

}  // namespace

ZProcessing& ZProcessing::getInstance() {
  return rt::World::single<ZProcessing>([] { return new ZProcessing(); });
}

ZProcessing::ZProcessing()
    : _box(rt::makeContainer("ZProcessing")),
      _caption(std::make_shared<rt::TextField>()),
      _light(std::make_shared<rt::Shape>()) {
  const auto& root = Zconfig::gameStage();

  auto panel = std::make_shared<rt::Shape>();
  panel->name = "bg";
  panel->graphics().beginFill(0x000000);
  panel->graphics().drawRoundRect(0, 0, BOX_W, BOX_H, 20);
  panel->graphics().endFill();
  _box->addChild(panel);

  _caption->name = "caption";
  _caption->setSize(250, 80);
  _caption->setPos(46, 35);
  _caption->setFormat({.size = 26, .color = 0xFFFFFF});
  _caption->setText(std::string(CAPTION) + ".");
  _box->addChild(_caption);

  _box->setAlpha(0.7);
  // The box is not a child of the root container, so the root's offset is added by hand, as it
  // stands at construction.
  _box->setPos((Zconfig::width - BOX_W) / 2 + root->x(), (Zconfig::height - BOX_H) / 2 + root->y());

  _light->name = "ZProcessingLight";
  _light->graphics().beginFill(0xFFFFFF, 0.1);
  _light->graphics().drawRect(0, 0, Zconfig::width, Zconfig::height);
  _light->graphics().endFill();
  _light->setPos(root->x(), root->y());

  _connections += _timer.on(rt::ev::Timer, [this](rt::Event&) { _onTick(); });
}

void ZProcessing::show(Dim dim) {
  auto& stage = realStage();
  // The layer goes on before the box so that the box ends up above it.
  if (dim == Dim::Light) {
    stage.addChild(_light);
    _light->setVisible(true);
  }
  stage.addChild(_box);
  _box->setVisible(true);
  if (!_timer.running()) _timer.start();
}

void ZProcessing::_onTick() {
  // _dots must match the dots in the caption. It grows from 1 to 6, and the tick after that
  // returns to one dot, so a round takes 6 ticks of 300 ms, or 1.8 seconds.
  if (_dots < MAX_DOTS) {
    _caption->setText(_caption->text() + ".");
    ++_dots;
  } else {
    _caption->setText(std::string(CAPTION) + ".");
    _dots = 1;
  }
}

void ZProcessing::hide() {
  _timer.stop();
  takeOff(*_box);
  takeOff(*_light);
}
