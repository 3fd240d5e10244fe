/*
 * Shows the seat strip, the card face of the selected seat with its four equipment boxes, and the
 * names of its skills. A TROOP_CHANGE event rebuilds the strip from the ZTroop2Hero pool; a
 * selection in the strip then goes through ZTroop2Controller::clkItem to chgCard() and chgSkill().
 * chgCard() keeps the selection in heroInTroop and hero, which later decide what a press on the
 * face does. The two refreshTeam methods write the model's totals on this screen and on the others
 * that show them.
 */
#include "ZTroop2/ZTroop2View.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ZCard2/ZcardInfoWrap.h"
#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZCard2/ZoneHeroModel.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMainUi2/ZframeScreen.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZReaveMaterial2/ZItemSelect.h"
#include "ZTroop2/ZTroop2Controller.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemModel.h"
#include "Zitem2/ZitemOne.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/ZstringSplit.h"
#include "config/Zconfig.h"
#include "config/ZconfigColor.h"
#include "config/ZconfigLocation.h"
#include "data/ZrestraintSkillPrototype.h"
#include "data/ZskillPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

std::string range(int min, int max) { return std::to_string(min) + "~" + std::to_string(max); }

// The equipment boxes of the card face, in the order of the seat's item places.
constexpr const char* EQUIP_BOXES[] = {"btnWeapon", "btnArmor", "btnJewelry", "btnBook"};

}  // namespace

ZTroop2View& ZTroop2View::getInstance() {
  return rt::World::single<ZTroop2View>([] { return new ZTroop2View(); });
}

ZTroop2View::ZTroop2View() : cardInfoWrap(std::make_unique<ZcardInfoWrap>()), _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  _frontUi->removeFromParent();
  troopHeroNum = rt::childPtr<rt::TextField>(root, "troopHeroNum");
  troopHeroAp = rt::childPtr<rt::TextField>(root, "troopHeroAp");
  troopHeroDp = rt::childPtr<rt::TextField>(root, "troopHeroDp");
  // The artwork counts its boxes from skill1, the vectors from 0, so skill1 is _skills[0]. Boxes
  // stay hidden until chgSkill() has a line for them.
  for (int n = 1; n <= Zconfig::HERO_SKILL_NUM; ++n) {
    auto& box = rt::child<rt::Container>(root, "skill" + std::to_string(n));
    _skills.push_back(&box);
    _skillNames.push_back(&rt::child<rt::TextField>(box, "skillName"));
    box.setVisible(false);
  }

  // selectedSeatPlace is handed over as a function and not as a number, because the selected seat
  // changes after the strip is built.
  itemSelect = std::make_shared<ZItemSelect>(
      1, ZItemSelect::Arrows::On,
      [](const ZItemSelect::Entry& entry, const auto& picture) {
        ZTroop2Controller::getInstance().clkItem(entry, picture);
      },
      selectedSeatPlace);
  itemSelect->view()->name = "itemSelect";

  // The whole face answers a press, whichever level band it shows.
  cardInfoWrap->view()->name = "troopCardInfo";
  cardInfoWrap->view()->setScale(FACE_SCALE);
  const auto& face = *cardInfoWrap->view();
  for (int band = 1; band <= ZcardInfoWrap::BG_COUNT; ++band) {
    auto& bg = rt::child<rt::Container>(face, "newCardBg" + std::to_string(band));
    bg.mouseEnabled = true;
    if (auto* fill = bg.getChildByName("bg")) fill->mouseEnabled = true;
    _connections += bg.on(rt::ev::MouseDown, [this](rt::Event&) { _clkCard(); });
  }

  _view->setVisible(false);
  _frontUi->setVisible(false);

  _connections += ZmeModel::getInstance().on(ZmeModel::TROOP_CHANGE, [this](rt::Event&) { initHeroView(); });
}

ZTroop2View::~ZTroop2View() = default;

// Gives 1 before any selection, and also when the last selected id had no seat in the pool, as
// heroInTroop is null then.
int ZTroop2View::selectedSeatPlace() {
  const auto& seat = getInstance().heroInTroop;
  return seat ? int(seat->seatId) : 1;
}

void ZTroop2View::show() {
  ZframeScreen::show(_view, _frontUi, ZframeScreen::InfoBar::Show);
  // With the strip back on its own screen, a selection must not press the menu's troop button
  // again.
  ZTroop2Model::getInstance().setIsNeedShow(false);
  setHeroSelectToTroop();
}

void ZTroop2View::setHeroSelectToTroop() {
  Zcommon::setCompLoaction(*itemSelect->view(), "itemSelect", ZconfigLocation::TROOP());
  _view->addChild(itemSelect->view());
}

void ZTroop2View::hide() {
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

void ZTroop2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZTroop2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

// Rebuilds the strip from the pool, which must already hold the new seats when the event arrives.
void ZTroop2View::initHeroView() {
  itemSelect->clearAll();
  std::vector<ZItemSelect::Entry> entries;
  const auto seats = ZTroop2Hero::getSortTroopArr();
  for (const auto& seat : seats) {
    const auto card = ZheroCardModel2::getInstance().getHeroModel(int(seat->userHeroId));
    // A seat whose hero card is not found still gets an entry, just without a picture, so an empty
    // seat can be selected and then filled through _clkCard().
    entries.push_back({.className = "hero", .imgName = card ? card->getCardImg() : "", .id = int(seat->seatId)});
  }
  // With AutoTap on, the strip makes a selection itself, which runs chgCard() and chgSkill() on
  // the new seats. Without it heroInTroop could still be a seat object of the previous push.
  itemSelect->render(entries, int(seats.size()), ZItemSelect::AutoTap::On);
  // A strip that stood on the home screen comes here; the home screen takes it back at its next show.
  _view->addChild(itemSelect->view());
}

void ZTroop2View::chgCard(uint32_t seatId) {
  cardInfoWrap->clear();
  // Equipment pictures still on their way for the seat shown before are cancelled.
  _equipPictureLoads.clear();
  heroInTroop = ZTroop2Hero::getObj(seatId);
  const auto& face = *cardInfoWrap->view();
  // hero is null for an unknown seat, an empty one, or one whose card the model does not have. The
  // face is then not filled, but the equipment boxes below are still set.
  hero = heroInTroop ? ZheroCardModel2::getInstance().getHeroModel(int(heroInTroop->userHeroId)) : nullptr;
  if (hero) {
    rt::child<rt::DisplayObject>(face, "sidebar").setVisible(false);
    rt::child<rt::DisplayObject>(face, "sidebarBoxes").setVisible(true);
    cardInfoWrap->initZcardInfoWrap(hero);
    Zcommon::setCompLoaction(*cardInfoWrap->view(), "cardInfoWrap", ZconfigLocation::TROOP());
    _view->addChild(cardInfoWrap->view());
  }
  // ids, kept and EQUIP_BOXES run in parallel and must keep the same order: weapon, armour, mount
  // (the jewelry box), book. With no seat every id is 0, which puts all four boxes in their empty
  // state.
  const uint32_t ids[] = {heroInTroop ? heroInTroop->weaponId : 0, heroInTroop ? heroInTroop->defenceId : 0,
                          heroInTroop ? heroInTroop->horseId : 0, heroInTroop ? heroInTroop->bookId : 0};
  int* kept[] = {&cardInfoWrap->weaponId, &cardInfoWrap->armorId, &cardInfoWrap->jewelryId, &cardInfoWrap->bookId};
  for (std::size_t i = 0; i < 4; ++i) _showEquip(rt::child<rt::Container>(face, EQUIP_BOXES[i]), ids[i], *kept[i]);
}

void ZTroop2View::_showEquip(rt::Container& box, uint32_t userItemId, int& keptId) {
  auto& noItem = rt::child<rt::DisplayObject>(box, "bgNoItem");
  auto& withItem = rt::child<rt::DisplayObject>(box, "bgItem");
  // The box starts as empty, so an id of 0 or an item the model does not know can simply return,
  // leaving keptId untouched.
  noItem.setVisible(true);
  withItem.setVisible(false);
  if (userItemId == 0) return;
  const auto item = ZitemModel::getInstance().getItemOne(int(userItemId));
  if (!item) return;
  keptId = int(userItemId);
  noItem.setVisible(false);
  withItem.setVisible(true);
  const auto boxPtr = std::static_pointer_cast<rt::Container>(box.shared_from_this());
  // The picture may arrive after the box is gone. A weak pointer lets the callback notice this
  // without keeping the box alive.
  std::weak_ptr<rt::Container> weakBox = boxPtr;
  _equipPictureLoads +=
      Zcommon::url2bitmap(item->getSmallCardImgUrl(), [weakBox](const rt::Picture& picture, const std::string&) {
        const auto target = weakBox.lock();
        if (!target) return;
        auto bitmap = std::make_shared<rt::Bitmap>(picture);
        bitmap->name = "equipPicture";
        // The box is the frame's size; a larger picture is shrunk to it.
        const auto frame = target->getChildAt(0)->getBounds(target.get());
        // The smallest ratio wins and 1.0 caps it, so pictures never grow; max(1, ...) avoids
        // dividing by zero. For a 50 by 50 frame, a 100 by 80 picture gives min(1, 0.5, 0.625) =
        // 0.5 and is drawn 50 by 40, starting 5 below the frame's top. A 40 by 40 picture keeps
        // its size and gets a margin of 5 on each side.
        const double scale =
            std::min({1.0, frame.width / std::max(1, picture.width()), frame.height / std::max(1, picture.height())});
        bitmap->setScale(scale);
        bitmap->setX(frame.x + (frame.width - picture.width() * scale) / 2);
        bitmap->setY(frame.y + (frame.height - picture.height() * scale) / 2);
        bitmap->mouseEnabled = false;
        target->addChild(bitmap);
      });
}

// Looks the seat up in the pool itself, so it does not depend on chgCard() having run. A missing
// seat or card leaves every box hidden.
void ZTroop2View::chgSkill(uint32_t seatId) {
  for (auto* box : _skills) box->setVisible(false);
  const auto seat = ZTroop2Hero::getObj(seatId);
  const auto card = seat ? ZheroCardModel2::getInstance().getHeroModel(int(seat->userHeroId)) : nullptr;
  if (!card) return;
  std::size_t n = 0;
  // n is the next free box and moves only when a line is shown, so skipped skills leave no gap.
  // Both loops check n before calling, because nothing here guards the index.
  auto showLine = [&](const std::string& html) {
    _skillNames[n]->setHtmlText(html);
    _skills[n]->setVisible(true);
    ++n;
  };
  // The pool keeps its ids as texts; the lines follow them as numbers, as the card popup's skill text does.
  std::vector<std::pair<uint32_t, int>> skills;
  for (const auto& [id, state] : card->skillPool)
    skills.emplace_back(uint32_t(std::strtoul(id.c_str(), nullptr, 10)), state);
  // Sorted as numbers, 9 comes before 10; as texts "10" would come before "9".
  std::sort(skills.begin(), skills.end());
  for (const auto& [id, state] : skills) {
    if (n >= _skills.size()) break;
    const ZskillPrototype* skill = ZskillPrototype::getObj(id);
    // Skills without a prototype and skills with an item condition are passed over and take up no
    // box. Of the rest, those with a state above 0 are coloured and the others show their plain
    // name.
    if (!skill || !skill->itemCondition.empty()) continue;
    showLine(state > 0 ? ZstringSplit::getColorHtmlText(skill->skillName, ZconfigColor::CARD_SKILL_OK)
                       : skill->skillName);
  }
  // Restraint skills only get the boxes left over, in the card's own order and always coloured. If
  // there were 6 boxes and the first loop filled 4, at most 2 would appear.
  for (const auto& id : card->resSkillArr) {
    if (n >= _skills.size()) break;
    const ZrestraintSkillPrototype* skill =
        ZrestraintSkillPrototype::getObj(uint32_t(std::strtoul(id.c_str(), nullptr, 10)));
    if (!skill) continue;
    showLine(ZstringSplit::getColorHtmlText(skill->name, ZconfigColor::CARD_SKILL_OK));
  }
}

void ZTroop2View::_clkCard() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // A seat with a card opens the card popup; without one, the press opens the chooser for hero
  // cards. The type is set before show(), which builds its list from it.
  if (hero) {
    ZcardView2::getInstance().showCard(hero, Zconfig::CARD_TROOP_HERO_SHOW);
    return;
  }
  auto& chooser = ZTroop2SelectCard::getInstance();
  chooser.setCardType(Zconfig::CARD_TYPE_HERO);
  chooser.show();
  ZbeginnerGuildControl::getInstance().doBenginnerGuild(7);
}

// Reads the bounds back from the model, so setMinApAndMaxAp() has to run first. Bounds of 120 and
// 180 are written as "120~180". The text fields are checked for null because a screen may not have
// its field.
void ZTroop2View::refreshTeamAp() {
  const ZTroop2Model& model = ZTroop2Model::getInstance();
  const std::string text = range(model.getMinAp(), model.getMaxAp());
  ZHome2View::getInstance().setAp(text);
  if (const auto& f = ZItemMix::getInstance().apTxt) f->setText(text);
  if (troopHeroAp) troopHeroAp->setText(text);
  if (const auto& f = ZTroop2SelectCard::getInstance().apTxt) f->setText(text);
}

// The defence counterpart of refreshTeamAp(); it relies on setMinDpAndMaxDp() in the same way, and
// a new screen that shows both ranges has to be added to both methods.
void ZTroop2View::refreshTeamDp() {
  const ZTroop2Model& model = ZTroop2Model::getInstance();
  const std::string text = range(model.getMinDp(), model.getMaxDp());
  ZHome2View::getInstance().setDp(text);
  if (const auto& f = ZItemMix::getInstance().dpTxt) f->setText(text);
  if (troopHeroDp) troopHeroDp->setText(text);
  if (const auto& f = ZTroop2SelectCard::getInstance().dpTxt) f->setText(text);
}
