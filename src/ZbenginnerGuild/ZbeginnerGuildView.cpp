#include "ZbenginnerGuild/ZbeginnerGuildView.h"

#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZbeginnerGuildView& ZbeginnerGuildView::getInstance() {
  return rt::World::single<ZbeginnerGuildView>([] { return new ZbeginnerGuildView(); });
}

ZbeginnerGuildView::ZbeginnerGuildView()
    : _maskSprite(std::make_shared<rt::Shape>()),
      _guildDialog(ZArtwork::build("ZbeginGuildDialog")),
      _beginnerArrow(ZArtwork::build("ZbeginnerArrow")),
      _benginerDesc(rt::childPtr<rt::TextField>(*_guildDialog, "benginerDesc")) {
  _maskSprite->name = "guildMask";
  _maskSprite->setAlpha(MASK_ALPHA);
}

void ZbeginnerGuildView::showGuildView(std::string_view kind) {
  auto& model = ZbeginnerGuildModel::getInstance();
  const std::optional<ZguildOne> step = model.getNowGuildOne(kind);
  if (!step) return;

  // One even-odd fill of the stage rectangle and the circle cuts the circle out: it is neither drawn nor hit.
  rt::Graphics& g = _maskSprite->graphics();
  g.clear();
  g.beginFill(0x000000, 1.0);
  g.drawRect(0, 0, Zconfig::width, Zconfig::height);
  g.drawCircle(step->guildMaskX, step->guildMaskY, step->guildMaskRadius);
  g.endFill();

  _beginnerArrow->setPos(step->guildArrowX, step->guildArrowY);
  _guildDialog->setPos(step->guildDescX, step->guildDescY);
  _benginerDesc->setText(step->guildDesc);

  // Adding a child the root already holds raises it, so the overlay ends above everything shown so far.
  const auto& root = Zconfig::gameStage();
  root->addChild(_maskSprite);
  root->addChild(_guildDialog);
  root->addChild(_beginnerArrow);
  _guildDialog->setVisible(step->isNeedShowDesc);

  model.addGuildId(kind);
}

void ZbeginnerGuildView::finishGuild() {
  _beginnerArrow->removeFromParent();
  _guildDialog->removeFromParent();
  _maskSprite->removeFromParent();
}
