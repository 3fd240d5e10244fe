/*
 * Lets a test decide every value the popup reads from a card, then drive the popup and read back
 * what it shows. A test makes a card, adjusts its fields, hands it to the popup singleton and
 * inspects the named children through static helpers. Presses go through the base fixture, and
 * requests are read from the runtime's socket. The hero and item tables are loaded before each
 * test for the cards that are built from rows.
 */
#pragma once
// The fixture of the card popup and card face tests: the main interface fixture with the card tables, and a
// card whose every answer the test sets.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ZCard2/ZcardInfoWrap.h"
#include "ZCard2/ZcardModelInterface.h"
#include "ZCard2/ZcardView2.h"
#include "cards/card_fixture.h"
#include "config/Zconfig.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"

namespace cardview_test {

// The getters read the public fields at call time, so a field changed after creation counts from
// the next read. The level text is derived from level and cannot disagree with it.
struct FakeCard : ZcardModelInterface {
  int type = Zconfig::CARD_TYPE_HERO;
  int id = 7;
  int prototypeId = 201;
  std::string name = "凌霜";
  std::string largeUrl;
  int level = 1;
  int stars = 1;
  std::string ap = "100~150";
  std::string dp = "80~120";
  std::string desc = "北地剑客。";
  std::string skill = "破阵";
  std::string expStr = "0";
  std::string equipInfo = "英雄信息";
  std::string campProp = "camp1";

  int getType() const override { return type; }
  int getId() const override { return id; }
  int getPrototypeId() const override { return prototypeId; }
  std::string getName() const override { return name; }
  std::string getCardImg() const override { return ""; }
  std::string getLargeCardImgUrl() const override { return largeUrl; }
  std::string getSmallCardImgUrl() const override { return ""; }
  int getCardLv() const override { return level; }
  int getStarLv() const override { return stars; }
  std::string getApDesc() const override { return ap; }
  std::string getDpDesc() const override { return dp; }
  std::string getCampImg() const override { return ""; }
  std::string getCardDesc() const override { return desc; }
  std::string getSkillDesc() const override { return skill; }
  std::string getCardLvStr() const override { return std::to_string(level); }
  std::string getLevelExpStr() const override { return expStr; }
  std::string getEquipInfo() const override { return equipInfo; }
  int getLevelExp() const override { return 0; }
  int getLevelExpMax() const override { return 0; }
  std::string getLevelShow() const override { return ""; }
  std::string getHtmlName() const override { return name; }
  std::string getCampIconName() const override { return ""; }
  std::string getCampIconPropName() const override { return campProp; }
};

// Fields not passed keep their defaults, so two cards made here share id 7 and prototype 201 until
// a test changes them.
inline std::shared_ptr<FakeCard> card(int type, int stars, int level) {
  auto c = std::make_shared<FakeCard>();
  c->type = type;
  c->stars = stars;
  c->level = level;
  return c;
}

/// A shipped picture's bytes, as a fetch of its address would give them.
inline std::string assetBytes(const std::string& file) {
  // Binary mode keeps the bytes unaltered. A file that cannot be opened yields an empty string,
  // not an error.
  std::ifstream in(std::string(ZCLIENT_SOURCE_DIR) + "/assets2/" + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace cardview_test

class CardViewTest : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // The base set-up must run first. A wrong row count is fatal, so the test body is then not
    // run.
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", cards_test::HEROES), 3);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", cards_test::ITEMS), 8);
  }

  static ZcardView2& popup() { return ZcardView2::getInstance(); }
  static bool shown(const char* name) { return rt::child<rt::DisplayObject>(*popup().view(), name).visible(); }
  static std::string text(const rt::DisplayObject& root, const char* name) {
    const auto& field = rt::child<rt::TextField>(root, name);
    // A field holds either markup or plain text; choosing by its mode lets tests compare both
    // kinds with one call.
    return field.isHtml() ? field.htmlText() : field.text();
  }
  static void pressIn(const rt::DisplayObject& root, const char* name) {
    press(rt::child<rt::DisplayObject>(root, name));
  }

  /// The texts of the requests written since the last call, in order.
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }
};
