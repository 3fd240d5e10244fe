/*
 * Refills a single popup for whichever skill is asked for: a new model supplies the texts at once,
 * while the large picture arrives through a callback. Both close buttons only hide the view, so
 * the last skill and its holder stay until the next call.
 */
#include "ZresSkill/ZresSkillView.h"

#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZresSkillView& ZresSkillView::getInstance() {
  return rt::World::single<ZresSkillView>([] { return new ZresSkillView(); });
}

ZresSkillView::ZresSkillView() : _view(ZArtwork::build(SYMBOL)) {
  // Kept as a shared pointer, unlike the text fields, which are plain pointers into the view.
  _bg = rt::childPtr<rt::Container>(*_view, "bg");
  _cardName = &rt::child<rt::TextField>(*_view, "cardName");
  _cardDesc = &rt::child<rt::TextField>(*_view, "cardDesc");
  _desc = &rt::child<rt::TextField>(*_view, "desc");
  for (const char* name : {"closeBtn", "closeCenterBtn"}) {
    _connections += rt::child<rt::DisplayObject>(*_view, name).on(rt::ev::MouseDown, [this](rt::Event&) {
      ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
      hide();
    });
  }
  _view->setVisible(false);
}

void ZresSkillView::showZresSkillView(int skillType) {
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
  // A new holder per call, so someone still holding the earlier one keeps its skill unchanged.
  auto holder = std::make_shared<ZresSkillModelOne>();
  holder->initTurnZresSkillModelOne(skillType);
  _holder = holder;
  _cardName->setText(holder->getTitleName());
  _cardDesc->setText(holder->getSiderDesc());
  _desc->setText(holder->getTurnDesc());
  // A picture still on its way for the skill shown before is cancelled: only the current skill's is shown.
  _pictureLoad.clear();
  _pictureLoad +=
      Zcommon::url2bitmap(holder->getImgLagerCardUrl(), [this](const rt::Picture& picture, const std::string&) {
        // The old picture goes only when the new one has come, so until then the background still
        // carries the previous picture.
        removeAllLoaders(*_bg);
        _bg->addChild(std::make_shared<rt::Bitmap>(picture));
      });
}

// The first child is kept as the container's own artwork under the picture. With three children,
// index 2 goes and then index 1; with one or none the loop does not run.
void ZresSkillView::removeAllLoaders(rt::Container& container) {
  while (container.numChildren() > 1) (void)container.removeChildAt(container.numChildren() - 1);
}

void ZresSkillView::hide() { _view->setVisible(false); }

void ZresSkillView::moveOut() { _place.moveOut(*_view); }

void ZresSkillView::moveIn() { _place.moveIn(*_view); }
