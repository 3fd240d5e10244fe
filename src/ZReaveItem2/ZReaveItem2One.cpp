/*
 * Gives the shared opponent row its plunder artwork and its fight action.
 */
#include "ZReaveItem2/ZReaveItem2One.h"

#include "ZReaveItem2/ZReaveItem2Model.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"

ZReaveItem2One::ZReaveItem2One(const std::vector<std::string>& values) : ZReaveOpponentRow(SYMBOL, "btnFight", values) {
  rt::child<rt::TextField>(face(), "dpTxt").mouseEnabled = false;
}

void ZReaveItem2One::onFight() {
  // Stored before the preview opens, because ZReaveItem2Controller::attack sends whatever id the
  // model holds.
  ZReaveItem2Model::getInstance().setPuid(getPuid());
  openPreview(Zconfig::BATTLE_TYPE.reaveItem);
  ZbeginnerGuildControl::getInstance().finishReaveItemGuide();
}
