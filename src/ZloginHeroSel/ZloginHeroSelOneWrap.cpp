#include "ZloginHeroSel/ZloginHeroSelOneWrap.h"

#include <cstdint>
#include <string>

#include "ZinitLoading.h"
#include "ZloginHeroSel/ZloginHeroSelView.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "data/ZheroPrototype.h"
#include "runtime/artwork.h"

ZloginHeroSelOneWrap::ZloginHeroSelOneWrap(int hid) : _hid(hid), _view(ZArtwork::build(SYMBOL)) {
  // Named by its hero, so that each tile can be told apart on the stage.
  _view->name = TILE_NAME_PREFIX + std::to_string(hid);
  _box = rt::childPtr<rt::Container>(*_view, "box");
  _connections += _view->on(rt::ev::MouseDown, [this](rt::Event&) { _onDown(); });

  const ZheroPrototype* hero = hid > 0 ? ZheroPrototype::getHeroPrototype(static_cast<uint32_t>(hid)) : nullptr;
  if (!hero || hero->heroImage.empty()) return;
  // A tile that a newer choice replaced before its picture came gets nothing: the load goes with the tile.
  _pictureLoad += Zcommon::url2bitmap(Zcommon::getResourceUrl("hero", hero->heroImage),
                                      [this](const rt::Picture& picture, const std::string&) {
                                        auto bitmap = std::make_shared<rt::Bitmap>(picture);
                                        Zcommon::setCompCenter(*bitmap, *_box);
                                        _box->addChild(bitmap);
                                      });
}

void ZloginHeroSelOneWrap::_onDown() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZloginHeroSelView::getInstance().changeSelectHero(_hid);
}
