#pragma once
// The fixture of the catalogue, my-cards and offer-picture tests: the toolkit's fixture with a connected session,
// the card tables, a catalogue tab table, restraint skills of two types and goods. The test main gives every
// case a new world.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZheroCardModel2.h"
#include "ZEvent/ZEvent.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "Zitem2/ZitemModel.h"
#include "cards/card_fixture.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "data/ZcardListPrototype.h"
#include "data/ZgoodPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "data/Zprototype.h"
#include "data/ZrestraintSkillPrototype.h"
#include "data/ZskillPrototype.h"
#include "support/requests.h"
#include "support/test_runtime.h"
#include "toolkit/toolkit_fixture.h"

namespace catalogue_test {

// Two hero tabs, two item tabs, a restraint-skill tab and a tab of an unknown table type; 1303 is carried twice.
inline constexpr const char* TABS = R"([
  {"id": 11, "name": "兵刃", "tableType": 2, "srvCode": 1305},
  {"id": 1, "name": "正道", "tableType": 1, "srvCode": 1303},
  {"id": 2, "name": "邪道", "tableType": 1, "srvCode": 1304},
  {"id": 14, "name": "兵书", "tableType": 2, "srvCode": 1308},
  {"id": 20, "name": "克制", "tableType": 3, "srvCode": 1309},
  {"id": 30, "name": "其他", "tableType": 9, "srvCode": 1310},
  {"id": 40, "name": "重复", "tableType": 2, "srvCode": 1303}
])";

// Type 30 has five levels, listed out of id order; type 31 one level.
inline constexpr const char* RES_SKILLS = R"([
  {"skillId": 334, "skillType": 30, "level": 4, "name": "震慑·四重", "desc": "削弱12%", "nameTitle": "震慑四", "img": "rs_4.png"},
  {"skillId": 331, "skillType": 30, "level": 1, "name": "震慑·一重", "desc": "削弱5%", "nameTitle": "震慑", "img": "rs_1.png", "siderDesc": "令敌胆寒。"},
  {"skillId": 332, "skillType": 30, "level": 2, "name": "震慑·二重", "desc": "削弱8%", "nameTitle": "震慑二", "img": "rs_2.png"},
  {"skillId": 335, "skillType": 30, "level": 5, "name": "震慑·五重", "desc": "削弱15%", "nameTitle": "震慑五", "img": "rs_5.png"},
  {"skillId": 333, "skillType": 30, "level": 3, "name": "震慑·三重", "desc": "削弱10%", "nameTitle": "震慑三", "img": "rs_3.png"},
  {"skillId": 341, "skillType": 31, "level": 1, "name": "连环·一重", "desc": "连击", "nameTitle": "连环", "img": "lh_1.png", "siderDesc": "一击再击。"}
])";

inline constexpr const char* GOODS = R"([
  {"goodId": 16, "goodName": "体力药水", "goodImg": "good_16.png", "type": 1, "price": 20}
])";

/// A hero card record: hero, instance id, level and stars.
inline std::vector<std::string> heroRecord(int hid, int userHid, int level, int stars) {
  return {std::to_string(hid),
          std::to_string(userHid),
          std::to_string(level),
          "0",
          "100",
          std::to_string(stars),
          "普",
          "1",
          "2",
          "3",
          "4",
          "",
          ""};
}

/// An item card record: item, instance id and level.
inline std::vector<std::string> itemRecord(int itemId, int userItemId, int level) {
  return {std::to_string(itemId), std::to_string(userItemId), std::to_string(level), "10", "0", "100"};
}

}  // namespace catalogue_test

class CatalogueTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // The session outlives the world: its socket is the one the first case of the process made.
    Zsock::getSock().connectSrv();
    socket().acceptConnect();
    socket().written.clear();
    ZheroPrototype::heroPrototypePool.clear();
    ZskillPrototype::pool.clear();
    ZskillPrototype::poolWithItem.clear();
    ZrestraintSkillPrototype::pool.clear();
    ZitemPrototype::pool.clear();
    ZcardListPrototype::pool.clear();
    ZgoodPrototype::goodPrototypePool.clear();
    ZheroCardModel2::getInstance().clearModelData();
    ZitemModel::getInstance().clearModelData();
    ZTroop2Hero::removeAll();
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", cards_test::HEROES), 3);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", cards_test::ITEMS), 8);
    ASSERT_EQ(Zprototype::makeRecords("ZrestraintSkillPrototype", catalogue_test::RES_SKILLS), 6);
    ASSERT_EQ(Zprototype::makeRecords("ZcardListPrototype", catalogue_test::TABS), 7);
    ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", catalogue_test::GOODS), 1);
  }

  static rt::test::MemorySocket& socket() { return dynamic_cast<rt::test::MemorySocket&>(Zsock::getSock().socket()); }
  /// The texts ("code|field|...") of the requests written since the last call, in order.
  static std::vector<std::string> sent() { return ztest::takeRequests(socket()); }
  /// A press by code: the shared pointer-down event dispatched on the object.
  static void press(rt::DisplayObject& o) { o.dispatchEvent(ZEvent::getInstance().getMouseEventDown()); }

  /// Serves a picture under an address.
  void serve(const std::string& url, int w, int h) { rt.fetcher.files[url] = ztest::pngBytes(w, h); }
  /// Delivers every pending load.
  void deliver() {
    for (int i = 0; i < 10 && rt.fetcher.deliver() > 0; ++i) {
    }
  }
  /// A click by code on an object, bubbling.
  static void click(rt::DisplayObject& o) { o.dispatchEvent(ZEvent::getInstance().getMouseEventClick()); }
  /// The pictures of a box above its first child.
  static std::vector<const rt::Bitmap*> pictures(const rt::Container& box) {
    std::vector<const rt::Bitmap*> out;
    for (int i = 1; i < box.numChildren(); ++i)
      if (auto* b = dynamic_cast<const rt::Bitmap*>(box.getChildAt(i))) out.push_back(b);
    return out;
  }
};
