/*
 * Turns one opponent's list of server values into a plunder row and leads a tap on its fight
 * button to the fight preview. The constructor binds the artwork's texts and button before it
 * calls render(), which writes through those pointers. A click goes to the subclass's onFight(),
 * which can hand its battle type to openPreview().
 */
#include "ZReaveItem2/ZReaveOpponentRow.h"

#include "ZBattlePreview2/ZBattlePreview2View.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"

ZReaveOpponentRow::ZReaveOpponentRow(const char* symbol, const char* fightButton,
                                     const std::vector<std::string>& values) {
  name = symbol;
  auto face = ZArtwork::build(symbol);
  // The row carries the symbol's name, so the n-th row is found by it.
  face->name = "face";
  _face = face.get();
  _nickname = &rt::child<rt::TextField>(*face, "nickname");
  _lv = &rt::child<rt::TextField>(*face, "lv");
  _apTxt = &rt::child<rt::TextField>(*face, "apTxt");
  _fightButton = &rt::child<rt::DisplayObject>(*face, fightButton);
  for (rt::TextField* f : {_nickname, _lv, _apTxt}) f->mouseEnabled = false;
  addChild(face);
  _connections += _fightButton->on(rt::ev::Click, [this](rt::Event&) { onFight(); });
  render(values);
}

void ZReaveOpponentRow::render(const std::vector<std::string>& values) {
  targetUser = values;
  _puid = zfield::numberAt<uint32_t>(values, 0);
  // Supplies nick, level, minAp and maxAp, so it must run before the texts below; 120 and 180 show
  // as "120~180".
  readTarget(values);
  // Another player's nickname is shown as it is typed, never read as markup.
  _nickname->setText(nick);
  _lv->setText(std::to_string(level));
  _apTxt->setText(std::to_string(minAp) + "~" + std::to_string(maxAp));
}

void ZReaveOpponentRow::openPreview(int battleType) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& preview = ZBattlePreview2View::getInstance();
  preview.setParams(targetUser);
  preview.show(battleType);
}
