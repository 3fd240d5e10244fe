/*
 * Takes a fight's troops message, shows both troops side by side in a popup and hands the same
 * heroes to the fight playback. handleTroopVs cuts each side's text into values, render spreads
 * the interleaved values over the head texts and a scrolled list of ZTroopMatch2One rows, and the
 * battle model then gets each side's units separately. Filling never opens the popup: it stays
 * hidden until clkTroopMatch calls show. Each message replaces the rows of the one before.
 */
#include "ZTroop2/ZTroopMatch2.h"

#include "ZBattle2/ZBattle2Model.h"
#include "ZBattle2/ZBattle2Result.h"
#include "ZTroop2/ZTroopMatch2One.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// The list's window on the popup.
constexpr double LIST_X = 40, LIST_Y = 330, LIST_W = 560, LIST_H = 500;

// The loop runs one step past the last character so that the final piece is pushed too. Empty
// pieces are kept, because later code finds values by position: an empty text gives one empty
// string, and two separators in a row give an empty value between them.
std::vector<std::string> splitSide(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == Zconfig::SAPERATOR.level_2[0]) {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

// Skips the SIDE_HEAD values in front, so a side of 7 values gives 2 units. A side with 5 values
// or fewer gives an empty list.
std::vector<std::string> units(const std::vector<std::string>& side) {
  std::vector<std::string> out;
  for (std::size_t i = ZTroopMatch2::SIDE_HEAD; i < side.size(); ++i) out.emplace_back(side[i]);
  return out;
}

}  // namespace

ZTroopMatch2& ZTroopMatch2::getInstance() {
  return rt::World::single<ZTroopMatch2>([] { return new ZTroopMatch2(); });
}

ZTroopMatch2::ZTroopMatch2()
    : _view(ZArtwork::build(SYMBOL)), _scroll(std::make_shared<Scroll>()), _content(rt::makeContainer("matchList")) {
  const auto& root = *_view;
  for (const char* name : {"atkNick", "defNick", "atkLv", "defLv", "atkTotalAp", "defTotalDp"})
    rt::child<rt::DisplayObject>(root, name).mouseEnabled = false;
  _connections +=
      rt::child<rt::DisplayObject>(root, "btnClose").on(rt::ev::Click, [this](rt::Event& e) { clkCloseBtn(e); });
  _scroll->name = "troopMatchScroll";
  Zshow::setScrollPane(*_scroll, _content, LIST_X, LIST_Y, LIST_W, LIST_H);
  _view->addChild(_scroll);
  _view->setVisible(false);
}

// Defined here because the header only forward-declares ZTroopMatch2One, and destroying the
// unique_ptr rows needs the full type.
ZTroopMatch2::~ZTroopMatch2() = default;

void ZTroopMatch2::handleTroopVs(const std::vector<std::string>& fields) {
  // A failed message leaves both the popup and the battle model as they were.
  if (!ZsockBusiness::isSuccess(fields)) return;
  const auto attacker = splitSide(zfield::textAt(fields, 1));
  const auto defender = splitSide(zfield::textAt(fields, 2));
  render(Zcommon::mergeArr(attacker, defender));
  auto& battle = ZBattle2Model::getInstance();
  auto attackers = units(attacker);
  auto defenders = units(defender);
  battle.update(attackers, defenders);
  battle.play();
}

void ZTroopMatch2::render(const std::vector<std::optional<std::string>>& v) {
  const auto& root = *_view;
  auto text = [&](std::size_t i) { return i < v.size() && v[i] ? *v[i] : std::string(); };
  // Value n of a side sits at 2n for the attacker and 2n + 1 for the defender, so the nicknames (n
  // = 1) are at 2 and 3. The values with n = 0 and n = 4 are not shown.
  rt::child<rt::TextField>(root, "atkNick").setText(text(2));
  rt::child<rt::TextField>(root, "defNick").setText(text(3));
  rt::child<rt::TextField>(root, "atkLv").setText(text(4));
  rt::child<rt::TextField>(root, "defLv").setText(text(5));
  rt::child<rt::TextField>(root, "atkTotalAp").setText(text(6));
  rt::child<rt::TextField>(root, "defTotalDp").setText(text(7));
  // The content container was given the row views as children, so they are detached before the
  // rows themselves are dropped.
  for (const auto& row : _pool) row->view()->removeFromParent();
  _pool.clear();
  // Units start at 2 * 5 = 10, one pair per row. A missing partner becomes nullopt and leaves that
  // half of the row empty.
  for (std::size_t i = 2 * SIDE_HEAD; i < v.size(); i += 2) {
    auto row = std::make_unique<ZTroopMatch2One>(v[i], i + 1 < v.size() ? v[i + 1] : std::nullopt);
    // The pool's size before the push is the row's index: the third row stands at 116 * 2 = 232.
    row->view()->setY(ROW_HEIGHT * double(_pool.size()));
    _content->addChild(row->view());
    _pool.push_back(std::move(row));
  }
  _scroll->update();
}

void ZTroopMatch2::clkTroopMatch(rt::Event&) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZBattle2Result::getInstance().hide();
  show();
}

void ZTroopMatch2::clkCloseBtn(rt::Event&) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  hide();
}

void ZTroopMatch2::show() {
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

void ZTroopMatch2::hide() { _view->setVisible(false); }

void ZTroopMatch2::moveOut() { _place.moveOut(*_view); }

void ZTroopMatch2::moveIn() { _place.moveIn(*_view); }
