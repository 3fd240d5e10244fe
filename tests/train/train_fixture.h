#pragma once
// The fixture of the training tests: the main interface fixture with the card tables, empty pools and troop,
// the training screens made, and cards filed in the pools by their instance ids.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZCard2/ZheroCardModel2.h"
#include "ZCard2/ZoneHeroModel.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "Zitem2/ZitemModel.h"
#include "Ztrain2/ZtrainModel.h"
#include "Ztrain2/ZtrainView.h"
#include "ZtrainSel2/ZtrainSelOneWrap.h"
#include "ZtrainSel2/ZtrainSelView.h"
#include "ZtrainSuccess/ZtrainSuccessView.h"
#include "cards/card_fixture.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

class TrainTest : public MainUiTest {
 public:
  static std::string text(const rt::DisplayObject& root, const std::string& name) {
    const auto& field = rt::child<rt::TextField>(root, name);
    return field.isHtml() ? field.htmlText() : field.text();
  }

 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ZheroPrototype::heroPrototypePool.clear();
    ZrestraintSkillPrototype::pool.clear();
    ZitemPrototype::pool.clear();
    ZheroCardModel2::getInstance().clearModelData();
    ZitemModel::getInstance().clearModelData();
    ZTroop2Hero::removeAll();
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", cards_test::HEROES), 3);
    ASSERT_EQ(Zprototype::makeRecords("ZrestraintSkillPrototype", cards_test::RESTRAINTS), 2);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", cards_test::ITEMS), 8);
    // The frame's first hiding of every screen makes them all; their first requests are not ours.
    ZMainUi2View::getInstance().hideAll();
    (void)ZtrainSuccessView::getInstance();
    (void)sent();
  }

  /// Files a hero card of the player: hero hid, the instance id, level, stars and exp within the level.
  static std::shared_ptr<ZoneHeroModel> hero(int id, int level, int stars, int hid = 201, int exp = 40) {
    auto& pool = ZheroCardModel2::getInstance();
    const std::string record = std::to_string(hid) + "`" + std::to_string(id) + "`" + std::to_string(level) + "`" +
                               std::to_string(exp) + "`100`" + std::to_string(stars) + "`普`101`151`70`90``";
    return pool.getHeroModel(pool.addHeroPool(record));
  }

  /// Files an item card of the player: item id of the table, the instance id and level.
  static std::shared_ptr<ZitemOne> item(int itemId, int id, int level = 1) {
    auto& pool = ZitemModel::getInstance();
    const int key =
        pool.addOnePool({std::to_string(itemId), std::to_string(id), std::to_string(level), "5", "0", "10"});
    return pool.getItemOne(key);
  }

  static ZtrainView& screen() { return ZtrainView::getInstance(); }
  static ZtrainSelView& list() { return ZtrainSelView::getInstance(); }

  static bool shown(const rt::DisplayObject& root, const std::string& name) {
    return rt::child<rt::DisplayObject>(root, name).visible();
  }
  static void pressIn(const rt::DisplayObject& root, const std::string& name) {
    press(rt::child<rt::DisplayObject>(root, name));
  }
  /// A click on an object, as the list's rows take it.
  static void click(const rt::DisplayObject& root, const std::string& name) {
    rt::Event e(rt::ev::Click);
    rt::child<rt::DisplayObject>(root, name).dispatchEvent(e);
  }
  /// Ticks the rows of the listed instance ids.
  static void tick(const std::vector<int>& ids) {
    for (int id : ids) click(*list().rows().at(id)->view(), "trainHookFrame");
  }

  /// The full texts of the requests written since the last call, in order.
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }

  /// The text of the toast shown since the last call, or "" when none was shown.
  static std::string toast() {
    auto& tips = ZTips::getInstance();
    if (!tips.view().visible()) return "";
    std::string msg = tips.msg();
    tips.hide();
    return msg;
  }

  static bool busy() {
    auto& box = ZProcessing::getInstance().box();
    return box.parent() && box.visible();
  }
};
