/*
 * Draws one card at a time, a hero or an item, onto a panel built from artwork.
 * initZcardInfoWrap() sets the side text and passes the card to changeZcardInfWrap(), which keeps
 * it in _card, picks a background by level, starts loading the large picture and shows the values
 * that fit the card type. The turn looks redraw stars, values and name from the kept card, so they
 * need a hero shown first. The side boxes work apart from the card: a tap opens the item whose id
 * is set, or the chooser when there is none.
 */
#include "ZCard2/ZcardInfoWrap.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ZCard2/ZcardModelInterface.h"
#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZoneHeroModel.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemModel.h"
#include "Zitem2/ZitemOne.h"
#include "common/ZArtwork.h"
#include "common/ZProgressBar.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "common/ZstringSplit.h"
#include "config/Zconfig.h"
#include "config/ZconfigColor.h"
#include "config/ZconfigLocation.h"
#include "data/ZitemPrototype.h"
#include "runtime/artwork.h"

namespace {

// The value icons, hidden together before a card's own are shown.
constexpr const char* kValueIcons[] = {"atkImg", "atkMax", "atkMin",   "defImg",    "defMax",
                                       "defMin", "expImg", "moneyImg", "energyImg", "physicalImg"};

// The icon of a mount's bonus kind (1 exp, 2 silver, 3 energy, 4 strength) and of a book's (1 to 6).
const char* horseIcon(int horseType) {
  switch (horseType) {
    case 1: return "expImg";
    case 2: return "moneyImg";
    case 3: return "energyImg";
    case 4: return "physicalImg";
    default: return nullptr;
  }
}

const char* bookIcon(int skyBookType) {
  switch (skyBookType) {
    case 1: return "atkMax";
    case 2: return "atkMin";
    case 3: return "defMax";
    case 4: return "defMin";
    case 5: return "atkImg";
    case 6: return "defImg";
    default: return nullptr;
  }
}

// The boxes in the order of their ids and of the card types their chooser offers.
constexpr const char* kBoxes[] = {"btnWeapon", "btnArmor", "btnJewelry", "btnBook"};
// A box's index selects from kBoxes, from this array and from the ids in _onBoxDown(), so the
// three must keep the same order.
constexpr int kBoxCardTypes[] = {Zconfig::CARD_TYPE_AP_WEAPON, Zconfig::CARD_TYPE_DEFEND_WEAPON,
                                 Zconfig::CARD_TYPE_HORSE, Zconfig::CARD_TYPE_SKY_BOOK};

// The fraction of the exp bar from the card's exp text: the whole part of its number over 100; a text that is
// not a finite number gives an empty bar.
double expFraction(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtod reads the leading number and ignores the rest: "45.7%" gives 45.7, then 45 and 0.45.
  // Nothing limits the result, so "250" gives 2.5.
  const double v = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(v)) return 0;
  return std::trunc(v) / 100.0;
}

}  // namespace

ZcardInfoWrap::ZcardInfoWrap() : _view(ZArtwork::build(SYMBOL)) {
  auto& root = *_view;
  for (int k = 0; k < BG_COUNT; ++k)
    _bgs[static_cast<std::size_t>(k)] = &rt::child<rt::Container>(root, "newCardBg" + std::to_string(k + 1));
  _equipName = &rt::child<rt::TextField>(root, "equipName");
  _level = &rt::child<rt::TextField>(root, "level");
  _apNum = &rt::child<rt::TextField>(root, "apNum");
  _defendIcon = &rt::child<rt::Container>(root, "defendIcon");
  _defendNum = &rt::child<rt::TextField>(*_defendIcon, "defendNum");
  for (int k = 0; k < 5; ++k)
    _stars[static_cast<std::size_t>(k)] = &rt::child<rt::DisplayObject>(root, "star" + std::to_string(k + 1));
  for (const char* icon : kValueIcons) (void)rt::child<rt::DisplayObject>(root, icon);
  auto& sidebar = rt::child<rt::Container>(root, "sidebar");
  _cardDesc = &rt::child<rt::TextField>(sidebar, "cardDesc");

  // Only the side text takes taps, so that a long text can be moved; the other fields let them through.
  for (rt::TextField* field : {_equipName, _level, _apNum, _defendNum}) field->mouseEnabled = false;
  _cardDesc->mouseEnabled = true;

  // Shared pointers keep both pictures alive after they leave the root, until the progress bar is
  // built from them.
  auto front = rt::childPtr<rt::DisplayObject>(root, "CardInfoProgressFront");
  auto back = rt::childPtr<rt::DisplayObject>(root, "CardInfoProgressBg");
  front->removeFromParent();
  back->removeFromParent();
  _progress = std::make_shared<ZProgressBar>(front, back);
  _progress->name = "cardProgress";
  const auto layout = ZconfigLocation::QUEST();
  const auto& at = layout.entry("cardProgress");
  _progress->setX(at.x);
  _progress->setY(at.y);
  root.addChild(_progress);
  _iconLeft = std::floor(layout.entry("_iconLeft").x);
  _iconRight = std::floor(layout.entry("_iconRight").x);

  auto& boxes = rt::child<rt::Container>(root, "sidebarBoxes");
  boxes.setVisible(false);
  for (int k = 0; k < 4; ++k) {
    auto& box = rt::child<rt::Container>(boxes, kBoxes[k]);
    _boxes[static_cast<std::size_t>(k)] = &box;
    rt::child<rt::DisplayObject>(box, "bgNoItem").setVisible(true);
    rt::child<rt::DisplayObject>(box, "bgItem").setVisible(false);
    _boxConnections += box.on(rt::ev::MouseDown, [this, k](rt::Event&) { _onBoxDown(k); });
  }
}

ZcardInfoWrap::~ZcardInfoWrap() = default;

int ZcardInfoWrap::levelBand(int level) {
  // Ten levels make a band: 10 gives 1, 11 gives 2 and 50 gives 5. Levels outside 1 to 50 fall
  // back to band 1, so the result stays within 1 to 5.
  if (level < 1 || level > 50) return 1;
  return (level - 1) / 10 + 1;
}

void ZcardInfoWrap::initZcardInfoWrap(const std::shared_ptr<ZcardModelInterface>& card) {
  // Without a card the side text is emptied, while the rest of the panel keeps what it showed
  // before.
  _cardDesc->setText(card ? card->getCardDesc() : std::string());
  changeZcardInfWrap(card);
}

void ZcardInfoWrap::_clearAboveFirst(rt::Container& box) {
  // Dropping the last reference to a picture node frees its pixels.
  while (box.numChildren() > 1) box.removeChildAt(box.numChildren() - 1);
}

void ZcardInfoWrap::changeZcardInfWrap(const std::shared_ptr<ZcardModelInterface>& card) {
  if (!card) return;
  _card = card;
  _view->setVisible(true);

  for (auto* bg : _bgs) bg->setVisible(false);
  _bgIndex = levelBand(card->getCardLv());
  auto& bg = background(_bgIndex);
  // Only the band about to be shown is emptied. A picture left in another band is merely hidden;
  // it goes when that band is used again or on clear().
  _clearAboveFirst(bg);
  _picture.reset();
  bg.setVisible(true);
  // The earlier request is dropped first, or a slow picture of the previous card would land on
  // this one.
  _pictureLoad.clear();
  _pictureLoad +=
      Zcommon::url2bitmap(card->getLargeCardImgUrl(), [this](const rt::Picture& picture, const std::string&) {
        auto& current = background(_bgIndex);
        _clearAboveFirst(current);
        _picture = std::make_shared<rt::Bitmap>(picture);
        _picture->name = "largeCardImg";
        _picture->mouseEnabled = false;
        current.addChild(_picture);
      });

  // The icons must be numbered from camp1 without a gap, since the loop stops at the first name it
  // does not find.
  for (int k = 1;; ++k) {
    auto* icon = rt::findByName(*_view, "camp" + std::to_string(k));
    if (!icon) break;
    icon->setVisible(false);
  }
  if (auto* icon = rt::findByName(*_view, card->getCampIconPropName())) icon->setVisible(true);

  _equipName->setHtmlText(card->getName());
  _level->setText(card->getCardLvStr());
  _apNum->setText(card->getApDesc());
  _defendNum->setText(card->getDpDesc());
  Zshow::showStar(*_stars[0], *_stars[1], *_stars[2], *_stars[3], *_stars[4], card->getStarLv());
  _progress->setProgress(expFraction(card->getLevelExpStr()));

  _hideValues();
  // A null name shows no icon; it comes from an item without a table row or of a kind the icon
  // functions do not list.
  auto show = [&](const char* name) {
    if (name) rt::child<rt::DisplayObject>(*_view, name).setVisible(true);
  };
  const ZitemPrototype* row = nullptr;
  // After _hideValues() each type turns on just what it has. A hero shows attack and defence, so
  // the defence icon stands on the right; a defend weapon has defence alone and uses the left
  // place. An unlisted type shows no values.
  switch (card->getType()) {
    case Zconfig::CARD_TYPE_HERO:
      _apNum->setVisible(true);
      show("atkImg");
      _showDefendIcon(_iconRight);
      break;
    case Zconfig::CARD_TYPE_AP_WEAPON:
      _apNum->setVisible(true);
      show("atkImg");
      break;
    case Zconfig::CARD_TYPE_DEFEND_WEAPON: _showDefendIcon(_iconLeft); break;
    case Zconfig::CARD_TYPE_HORSE:
      _apNum->setVisible(true);
      row = ZitemPrototype::getObj(card->getPrototypeId());
      show(row ? horseIcon(row->horseType) : nullptr);
      break;
    case Zconfig::CARD_TYPE_SKY_BOOK:
      _apNum->setVisible(true);
      row = ZitemPrototype::getObj(card->getPrototypeId());
      show(row ? bookIcon(row->skyBookType) : nullptr);
      break;
    default: break;
  }
}

void ZcardInfoWrap::_hideValues() {
  _apNum->setVisible(false);
  _defendIcon->setVisible(false);
  for (const char* icon : kValueIcons) rt::child<rt::DisplayObject>(*_view, icon).setVisible(false);
}

void ZcardInfoWrap::_showDefendIcon(double x) {
  _defendIcon->setX(x);
  _defendIcon->setVisible(true);
}

void ZcardInfoWrap::clear() {
  weaponId = armorId = jewelryId = bookId = 0;
  for (auto* box : _boxes) _clearAboveFirst(*box);
  _level->setText("0");
  _equipName->setHtmlText("");
  _apNum->setText("");
  _defendNum->setText("");
  for (auto* star : _stars) star->setVisible(false);
  // The large picture goes too, whichever band holds it, so that an empty seat never shows the last card.
  for (auto* bg : _bgs) _clearAboveFirst(*bg);
  _picture.reset();
  // A picture still loading would otherwise appear on the emptied panel.
  _pictureLoad.clear();
  _card.reset();
}

void ZcardInfoWrap::showCardList() {
  _apNum->setVisible(true);
  _showDefendIcon(_iconRight);
}

// With an item or no card the cast gives null and nothing changes. The turn number picks the
// hero's attack and defence texts, while stars, prefix and colour come from the caller.
void ZcardInfoWrap::_turnLook(int turn, int stars, const std::string& prefix, const char* color) {
  auto hero = std::dynamic_pointer_cast<ZoneHeroModel>(_card);
  if (!hero) return;
  Zshow::showStar(*_stars[0], *_stars[1], *_stars[2], *_stars[3], *_stars[4], stars);
  _apNum->setText(hero->getApDescTurn(turn));
  _defendNum->setText(hero->getDefendDescTurn(turn));
  _equipName->setHtmlText(ZstringSplit::getColorHtmlText(prefix + hero->getName(), color));
}

void ZcardInfoWrap::zhenTurnLook() { _turnLook(1, 4, "真·", ZconfigColor::CARD_ZHEN_COLOR); }
void ZcardInfoWrap::moTurnLook() { _turnLook(2, 5, "魔·", ZconfigColor::CARD_MO_COLOR); }
void ZcardInfoWrap::shenTurnLook() { _turnLook(3, 5, "神·", ZconfigColor::CARD_SHEND_COLOR); }
void ZcardInfoWrap::yuanTurnLook() {
  // Tested here because the stars are read from the card before _turnLook() makes its own check.
  // Turn 0 with the card's own stars and no prefix undoes the other looks.
  if (_card) _turnLook(0, _card->getStarLv(), "", ZconfigColor::CARD_DEFAULT_COLOR);
}

// 45 becomes 0.45; a value over 100 is passed on as it is, so 150 becomes 1.5.
void ZcardInfoWrap::setFinishRate(unsigned percent) { _progress->setProgress(percent / 100.0); }

// Only the constructor connects the boxes, so after this call they no longer react to taps.
void ZcardInfoWrap::removeSidebarBoxEvent() { _boxConnections.clear(); }

void ZcardInfoWrap::_onBoxDown(int box) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // Read at the time of the tap, so ids set later count. Box 2, btnJewelry, takes jewelryId; when
  // that is 0, the chooser offers cards of CARD_TYPE_HORSE.
  const int ids[] = {weaponId, armorId, jewelryId, bookId};
  const int id = ids[box];
  if (id > 0) {
    // The troop screen sets the ids without asking the pool; an item that is no longer there shows nothing.
    if (auto item = ZitemModel::getInstance().getItemOne(id))
      ZcardView2::getInstance().showCard(item, Zconfig::CARD_TROOP_ITEM_SHOW);
    // Leaves even when the item was not found: a box with a set id does not open the chooser.
    return;
  }
  auto& chooser = ZTroop2SelectCard::getInstance();
  chooser.setCardType(kBoxCardTypes[box]);
  chooser.show();
}
