/*
 * Builds one popup from artwork and refills it for each result the model announces. The
 * constructor ties each of the model's three events to a Result value, and _onResult uses that
 * value to choose the heading, the model getters and the lines to show. The card's name and
 * picture come from the training screen's current card instead, through _showCommon. The picture
 * arrives later by callback, so the popup can open before it is there. Closing only hides the
 * view, which is kept for the next result.
 */
#include "ZtrainSuccess/ZtrainSuccessView.h"

#include "ZCard2/ZcardModelInterface.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZinitLoading.h"
#include "Ztrain2/ZtrainView.h"
#include "ZtrainSuccess/ZtrainSuccessModel.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

constexpr const char* HEADING_TRAINED = "强化成功";
constexpr const char* HEADING_REBORN = "转生成功";

// Every name here must exist in the artwork as a text field, because the constructor looks each
// one up by that type.
constexpr const char* kTexts[] = {"heroUpSuccess", "cardName",       "cardLevelChange",
                                  "apMinDesc",     "apMaxDesc",      "defendMinDesc",
                                  "defendMaxDesc", "restraintSkill", "restraintSkillStaic"};

}  // namespace

ZtrainSuccessView& ZtrainSuccessView::getInstance() {
  return rt::World::single<ZtrainSuccessView>([] { return new ZtrainSuccessView(); });
}

ZtrainSuccessView::~ZtrainSuccessView() = default;

ZtrainSuccessView::ZtrainSuccessView() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // With the mouse off, a text lying over a button does not take the button's tap.
  for (const char* name : kTexts) rt::child<rt::TextField>(root, name).mouseEnabled = false;
  // A plain pointer is enough: the container belongs to the artwork tree that _view keeps alive.
  _cardImg = &rt::child<rt::Container>(root, "cardImg");
  // Only the vertical position is computed: a view 100 lower than the stage height gets y 50. The
  // x stays as built.
  _view->setY((Zconfig::height - _view->height()) / 2);
  _showRestraint(false);
  for (const char* name : {"closeBtn", "confirmBtn"})
    _connections += rt::child<rt::DisplayObject>(root, name).on(rt::ev::MouseDown, [this](rt::Event&) {
      ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
      hide();
    });

  // The handlers capture this, so their connections are held in a member and end with the view.
  auto& model = ZtrainSuccessModel::getInstance();
  _connections += model.on(ZcustomEvent::TRAIN_HERO_UP_SUCCESS, [this](rt::Event&) { _onResult(Result::HeroTrained); });
  _connections += model.on(ZcustomEvent::TURN_HERO_SUCCESS, [this](rt::Event&) { _onResult(Result::HeroReborn); });
  _connections += model.on(ZcustomEvent::TRAIN_ITEM_UP_SUCCESS, [this](rt::Event&) { _onResult(Result::ItemTrained); });
  _view->setVisible(false);
}

void ZtrainSuccessView::_setHtml(const char* name, const std::string& html) {
  rt::child<rt::TextField>(*_view, name).setHtmlText(html);
}

// The least-attack line is not in this group because an item training uses it for the bonus.
void ZtrainSuccessView::_showValueLines(bool visible) {
  for (const char* name : {"apMaxDesc", "defendMinDesc", "defendMaxDesc"})
    rt::child<rt::DisplayObject>(*_view, name).setVisible(visible);
}

void ZtrainSuccessView::_showRestraint(bool visible) {
  for (const char* name : {"restraintSkill", "restraintSkillStaic"})
    rt::child<rt::DisplayObject>(*_view, name).setVisible(visible);
}

// The same fields serve all three results, so each case sets both visibility groups. Without that,
// a hero training after an item training would still lack the lines the item had hidden.
void ZtrainSuccessView::_onResult(Result result) {
  const auto& model = ZtrainSuccessModel::getInstance();
  auto& heading = rt::child<rt::TextField>(*_view, "heroUpSuccess");
  switch (result) {
    case Result::HeroTrained:
      heading.setText(HEADING_TRAINED);
      _setHtml("cardLevelChange", model.getLevelChangeDesc());
      _setHtml("apMinDesc", model.getApMinChangeDesc());
      _setHtml("apMaxDesc", model.getApMaxChangeDesc());
      _setHtml("defendMinDesc", model.getDefendMinChangeDesc());
      _setHtml("defendMaxDesc", model.getDefendMaxChangeDesc());
      _showValueLines(true);
      _showRestraint(false);
      break;
    case Result::HeroReborn:
      heading.setText(HEADING_REBORN);
      _setHtml("cardLevelChange", model.getTurnNowLevel());
      _setHtml("apMinDesc", model.getTurnNowApMinDesc());
      _setHtml("apMaxDesc", model.getTurnNowApMaxDesc());
      _setHtml("defendMinDesc", model.getTurnNowDefendMinDesc());
      _setHtml("defendMaxDesc", model.getTurnNowDefendMaxDesc());
      // Only this field gets a new text; restraintSkillStaic keeps the one from the artwork and is
      // just shown or hidden with it.
      _setHtml("restraintSkill", model.getTurnRestraintChangeDesc());
      _showValueLines(true);
      _showRestraint(true);
      break;
    case Result::ItemTrained: {
      heading.setText(HEADING_TRAINED);
      _setHtml("cardLevelChange", model.getItemLevelChangeDesc());
      const auto& target = ZtrainView::getInstance().getCardModelInterface();
      // The prototype id tells the model which item's bonus to describe; with no card on the
      // training screen, 0 is passed. The three lines hidden next keep their old texts unseen.
      _setHtml("apMinDesc", model.getTrainItemChangeDesc(target ? target->getPrototypeId() : 0));
      _showValueLines(false);
      _showRestraint(false);
      break;
    }
  }
  _showCommon();
  // Adding the view again on each result brings it to the front, above screens added since it was
  // last shown.
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

// Without a card on the training screen, the name is emptied and an empty address is requested.
void ZtrainSuccessView::_showCommon() {
  const auto& target = ZtrainView::getInstance().getCardModelInterface();
  _setHtml("cardName", target ? target->getHtmlName() : "");
  // A picture still on its way for an earlier result is cancelled: only the latest card's is shown.
  _pictureLoad.clear();
  // The old picture stays until the new one arrives, since the children are replaced inside the
  // callback. With the frame and one picture there are two children: index 1 is removed and the
  // frame at index 0 stays.
  _pictureLoad += Zcommon::url2bitmap(target ? target->getSmallCardImgUrl() : "",
                                      [this](const rt::Picture& picture, const std::string&) {
                                        // The first child is the frame drawn behind the picture.
                                        while (_cardImg->numChildren() > 1)
                                          _cardImg->removeChildAt(_cardImg->numChildren() - 1);
                                        auto bitmap = std::make_shared<rt::Bitmap>(picture);
                                        bitmap->name = "trainSuccessPicture";
                                        bitmap->mouseEnabled = false;
                                        _cardImg->addChild(bitmap);
                                        // The table is held in a named local so that an entry
                                        // referring into it stays valid while its size is read.
                                        const ZlocTable loc = ZconfigLocation::TRAIN();
                                        const auto& size = loc.entry("ZtrainSuccessViewCardImg");
                                        // The size comes from the layout table, so pictures of
                                        // different dimensions fill the same area.
                                        bitmap->setWidth(size.width);
                                        bitmap->setHeight(size.height);
                                      });
}

// The view stays a child of the game stage; the next result shows it again.
void ZtrainSuccessView::hide() { _view->setVisible(false); }

void ZtrainSuccessView::moveOut() { _place.moveOut(*_view); }

void ZtrainSuccessView::moveIn() { _place.moveIn(*_view); }
