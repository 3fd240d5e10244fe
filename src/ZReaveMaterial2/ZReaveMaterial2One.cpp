/*
 * Gives ZReaveOpponentRow its artwork and fight button, and handles the press.
 */
#include "ZReaveMaterial2/ZReaveMaterial2One.h"

#include "ZReaveMaterial2/ZReaveMaterial2Model.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "config/Zconfig.h"

ZReaveMaterial2One::ZReaveMaterial2One(const std::vector<std::string>& values)
    : ZReaveOpponentRow(SYMBOL, "btnPk", values) {}

void ZReaveMaterial2One::onFight() {
  // ZReaveMaterial2Controller::attack takes the holder from the model, not from this row.
  ZReaveMaterial2Model::getInstance().setPuid(getPuid());
  openPreview(Zconfig::BATTLE_TYPE.reaveMaterial);
  ZbeginnerGuildControl::getInstance().finishReaveMaterialGuide();
}
