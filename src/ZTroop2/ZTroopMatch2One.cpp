/*
 * Builds one comparison row by running the same routine, _fill, over its left and right halves.
 * The constructor passes each half's artwork names and the public fields that receive its values.
 * _fill parses the unit, looks the hero up in the prototype table, then either paints the half or
 * hides its parts.
 */
#include "ZTroop2/ZTroopMatch2One.h"

#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "common/ZstringSplit.h"
#include "data/ZheroPrototype.h"
#include "runtime/artwork.h"

namespace {

// Keeps empty pieces, the last one included, so a value left blank does not shift those after it.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == separator) {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

}  // namespace

ZTroopMatch2One::ZTroopMatch2One(const std::optional<std::string>& atkUnit, const std::optional<std::string>& defUnit)
    : _view(ZArtwork::build(SYMBOL)) {
  _atkNick = _fill(atkUnit, {"atkHeroNick", "atkAbillity", "atkBox", "attackSkill", "atkIcon"}, atkHid, atkAbility,
                   atkTurnName, atkDesc);
  _defNick = _fill(defUnit, {"defHeroNick", "defAbillity", "defBox", "defendSkill", "defIcon"}, defHid, defAbility,
                   defTurnName, defendDesc);
}

// Returns the name for the caller to store, and "" when the half is hidden. For a hero missing
// from the table the parsed values still stay in the row's public fields.
std::string ZTroopMatch2One::_fill(const std::optional<std::string>& unit, const Half& half, int& hid, int& ability,
                                   std::string& turnName, std::string& desc) {
  const auto& root = *_view;
  auto& nick = rt::child<rt::TextField>(root, half.nick);
  auto& value = rt::child<rt::TextField>(root, half.ability);
  auto box = rt::childPtr<rt::Container>(root, half.box);
  auto& skill = rt::child<rt::TextField>(root, half.skill);
  auto& icon = rt::child<rt::DisplayObject>(root, half.icon);
  if (unit) {
    // A unit reads hero id, ability, turn name, description: "12^340^A^B" gives hid 12, ability
    // 340, turnName "A" and desc "B".
    const auto values = split(*unit, '^');
    hid = zfield::numberAt<int>(values, 0);
    ability = zfield::numberAt<int>(values, 1);
    turnName = zfield::textAt(values, 2);
    desc = zfield::textAt(values, 3);
  }
  const auto& pool = ZheroPrototype::heroPrototypePool;
  // An absent unit leaves hid at its initial 0, which takes the same path as an unknown hero. The
  // test also keeps a negative id from turning into a large unsigned key.
  const auto it = hid > 0 ? pool.find(uint32_t(hid)) : pool.end();
  // A hero the table does not know has no name or picture to show: its half stays empty like a missing one.
  if (it == pool.end()) {
    for (rt::DisplayObject* o :
         {static_cast<rt::DisplayObject*>(&nick), static_cast<rt::DisplayObject*>(&value),
          static_cast<rt::DisplayObject*>(box.get()), static_cast<rt::DisplayObject*>(&skill), &icon})
      o->setVisible(false);
    return "";
  }
  const std::string name = it->second->getNick(turnName);
  nick.setText(name);
  value.setText(std::to_string(ability));
  skill.setText(desc);
  Zcommon::setComBg("hero", it->second->heroImage, box);
  return name;
}
