// The new-version prompt and the app store's products of the official app on iOS: the version check at the
// end of loading, the prompt's forced and optional forms and its buttons, the product list and the order
// being bought.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZGameUpdate/ZGameUpdateController.h"
#include "ZGameUpdate/ZGameUpdateView.h"
#include "ZProductStore/ZProductStoreController.h"
#include "ZProductStore/ZProductStoreModel.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "data/ZorderPrototype.h"
#include "data/Zprototype.h"
#include "runtime/artwork.h"
#include "settings/settings_fixture.h"

namespace {

// Checks the new-version prompt and the store products against small tables built in the test. The
// fixture poses as the official app on iOS at version 1.9, loads these orders and records opened
// addresses instead of opening them. Each test then writes the client settings it needs and starts
// either the whole loader or one controller call. The results are read from the stage, the
// prompt's buttons, the product model and the recorded addresses. Settings must be in place before
// the call that reads them.
const char* const kOrders = R"([{"id": 3, "gold": 60, "rmb": 6}, {"id": 1, "gold": 10, "rmb": 1},
                                {"id": 12, "gold": 1300, "rmb": 128}])";
const char* const kStoreUrl = "https://apps.example.test/app/id1";

class Update : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // Set after the base SetUp(), which picks another platform for its own connection.
    Zconfig::platformId = ZconfigGame::platform.official_app.id;
    Zconfig::osId = Zconfig::osList.ios91;
    rt.app.version = "1.9";
    // Takes the place of the browser: the address is kept in browsed, and true reports that it was
    // opened.
    rt.app.urlOpener = [this](const std::string& url) {
      browsed.push_back(url);
      return true;
    };
    ASSERT_EQ(Zprototype::makeRecords("ZorderPrototype", kOrders), 3);
  }

  /// The client settings table with these rows (key, value).
  static void settings(const std::vector<std::pair<std::string, std::string>>& rows) {
    // Keys and values go into the JSON text as they are, so they must not contain quotes or
    // backslashes. No rows give "[]", an empty table.
    std::string json = "[";
    int id = 0;
    for (const auto& [key, val] : rows) {
      // Tests the old id and then raises it: the first row sees 0, writes no comma and becomes id
      // 1; the second sees 1, writes the comma and becomes id 2.
      if (id++) json += ",";
      json += R"({"id": )" + std::to_string(id) + R"(, "key": ")" + key + R"(", "val": ")" + val + R"("})";
    }
    // Confirms that every row was accepted. The ASSERT macros need a function returning void and
    // leave only this helper, not the calling test.
    ASSERT_EQ(Zprototype::makeRecords("ZconfigForClient", json + "]"), int(rows.size()));
  }

  static ZGameUpdateView& prompt() { return ZGameUpdateView::getInstance(); }
  // Searches the stage by name and does not go through prompt(), so a prompt that was never added,
  // or was taken off the stage, counts as not shown.
  static bool promptShown() {
    const auto& root = *Zconfig::gameStage();
    for (const auto& c : root.children())
      if (c->name == ZGameUpdateView::SYMBOL) return c->visible();
    return false;
  }
  static const std::vector<std::string>& products() { return ZProductStoreModel::getInstance().productList(); }

  std::vector<std::string> browsed;
};

// A platform, a system and the settings rows, with what must follow at the end of loading. Prompt
// and products are separate expectations: an equal or older version still fills the products.
struct VersionCase {
  const char* what;
  int platformId;
  int osId;
  std::vector<std::pair<std::string, std::string>> rows;
  bool prompt;
  bool products;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.what; }

class EndOfLoading : public Update, public testing::WithParamInterface<VersionCase> {};

TEST_P(EndOfLoading, PromptsForANewerVersionAndFillsTheProductsOnTheOfficialAppUnderIosOnly) {
  const VersionCase& c = GetParam();
  Zconfig::platformId = c.platformId;
  Zconfig::osId = c.osId;
  // Must precede the loader run, whose end compares GAME_VERSION with the app's version.
  settings(c.rows);
  enableClickSound();  // runs the start-up loader to its end
  EXPECT_EQ(promptShown(), c.prompt);
  // Ascending by number, though kOrders lists 3, 1, 12; sorted as text, 12 would come before 3.
  const std::vector<std::string> expected =
      c.products ? std::vector<std::string>{"1", "3", "12"} : std::vector<std::string>{};
  EXPECT_EQ(products(), expected);
}

const int kOfficial = ZconfigGame::platform.official_app.id;
const int kIos = Zconfig::osList.ios91;
const int kAndroid = Zconfig::osList.android91;

// Against the app's 1.9, "1.10" is newer because 10 is greater than 9, while as text it would come
// first. "1.8.9" is older as soon as 8 meets 9, and its extra part does not help.
INSTANTIATE_TEST_SUITE_P(
    Versions, EndOfLoading,
    testing::Values(
        VersionCase{"newer", kOfficial, kIos, {{"GAME_VERSION", "2.0"}}, true, true},
        // Versions compare part by part as numbers, not as text.
        VersionCase{"newer by a two-digit part", kOfficial, kIos, {{"GAME_VERSION", "1.10"}}, true, true},
        VersionCase{"equal", kOfficial, kIos, {{"GAME_VERSION", "1.9"}}, false, true},
        VersionCase{"older", kOfficial, kIos, {{"GAME_VERSION", "1.8.9"}}, false, true},
        VersionCase{"no version row", kOfficial, kIos, {{"SNS_GET_CARD", "x"}}, false, true},
        VersionCase{"official app on Android", kOfficial, kAndroid, {{"GAME_VERSION", "2.0"}}, false, false},
        VersionCase{"uc on iOS", ZconfigGame::platform.uc.id, kIos, {{"GAME_VERSION", "2.0"}}, false, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct ForceCase {
  const char* value;  // "" for no row at all
  bool forced;
};

class ForcedPrompt : public Update, public testing::WithParamInterface<ForceCase> {};

TEST_P(ForcedPrompt, AForcedPromptShowsOnlyTheCentredUpdateButton) {
  std::vector<std::pair<std::string, std::string>> rows = {{"UPDATE_URL_FOR_IOS_APP_STORE", kStoreUrl}};
  // Reads the first character: for "" that is the terminating zero, so no row is added and the
  // missing setting is tested.
  if (*GetParam().value) rows.push_back({"GAME_FORCE_UPDATE", GetParam().value});
  settings(rows);
  ZGameUpdateController::getInstance().showUpdateView();
  ASSERT_TRUE(promptShown());
  const auto& root = *Zconfig::gameStage();
  EXPECT_EQ(root.getChildAt(root.numChildren() - 1), prompt().view().get());
  EXPECT_EQ(prompt().view()->x(), (640 - prompt().view()->width()) / 2);
  EXPECT_EQ(prompt().btnNoUpdate().visible(), !GetParam().forced);
  // The x at which the update button stands in the middle of the prompt, computed from the widths
  // and not written as a number.
  const double centred = (prompt().view()->width() - prompt().btnUpdate().width()) / 2;
  if (GetParam().forced) EXPECT_EQ(prompt().btnUpdate().x(), centred);
  else EXPECT_LT(prompt().btnUpdate().x(), prompt().btnNoUpdate().x());
  EXPECT_EQ(rt::child<rt::TextField>(*prompt().view(), "title").text(), "有新版哦");
  EXPECT_EQ(rt::child<rt::TextField>(prompt().btnUpdate(), "btnName").text(), "马上升级");
  EXPECT_EQ(rt::child<rt::TextField>(prompt().btnNoUpdate(), "btnName").text(), "下次再说");

  // The update button opens the store page and leaves the prompt where it is.
  tap(prompt().btnUpdate());
  EXPECT_EQ(browsed, std::vector<std::string>{kStoreUrl});
  EXPECT_TRUE(promptShown());
  EXPECT_TRUE(rt.sound.history().empty());
}

// "0" and a missing row leave the prompt optional; "2" forces it just as "1" does.
INSTANTIATE_TEST_SUITE_P(Settings, ForcedPrompt,
                         testing::Values(ForceCase{"0", false}, ForceCase{"", false}, ForceCase{"1", true},
                                         ForceCase{"2", true}));

TEST_F(Update, NextTimeTakesThePromptAwayAndAShowAfterAForcedOneOffersBothButtonsAgain) {
  settings({{"GAME_FORCE_UPDATE", "1"}});
  ZGameUpdateController::getInstance().showUpdateView();
  // The same prompt object is shown again, so the second show has to undo the forced layout: bring
  // back the hidden button and move the update button out of the middle.
  settings({{"GAME_FORCE_UPDATE", "0"}});
  ZGameUpdateController::getInstance().showUpdateView();
  EXPECT_TRUE(prompt().btnNoUpdate().visible());
  const double updateX = prompt().btnUpdate().x();
  EXPECT_NE(updateX, (prompt().view()->width() - prompt().btnUpdate().width()) / 2);

  tap(prompt().btnNoUpdate());
  EXPECT_FALSE(prompt().view()->visible());
  // Hiding is not enough, the prompt also leaves the stage; its view stays alive in the singleton
  // and can still be asked here.
  EXPECT_EQ(prompt().view()->parent(), nullptr);
  EXPECT_TRUE(rt.sound.history().empty());
}

TEST_F(Update, TheStorePageOpensOnlyAsAWebAddress) {
  // A local file, a script and an empty address must not reach the opener; the call after the loop
  // tries the same with no row at all.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", ""}) {
    settings({{"UPDATE_URL_FOR_IOS_APP_STORE", url}});
    ZGameUpdateController::getInstance().goToUpdate();
  }
  settings({});
  ZGameUpdateController::getInstance().goToUpdate();
  EXPECT_TRUE(browsed.empty());
}

TEST_F(Update, TheProductListIsFilledOnceAndTheLastPurchaseReplacesTheOneBefore) {
  auto& store = ZProductStoreController::getInstance();
  store.initProductList();
  // The second call must not append: three products stay three, not six.
  store.initProductList();
  EXPECT_EQ(products(), (std::vector<std::string>{"1", "3", "12"}));

  const auto& model = ZProductStoreModel::getInstance();
  EXPECT_EQ(model.lastOption(), nullptr);
  EXPECT_EQ(model.orderSerial(), "");
  store.buy(ZorderPrototype::getObj(3), "SN-1");
  store.buy(ZorderPrototype::getObj(12), "SN-2");
  // Stops the test here on null, since the next lines read through the pointer.
  ASSERT_NE(model.lastOption(), nullptr);
  EXPECT_EQ(model.lastOption()->id, 12u);
  EXPECT_EQ(model.lastOption()->gold, 1300);
  EXPECT_EQ(model.lastOption()->rmb, 128);
  EXPECT_EQ(model.orderSerial(), "SN-2");
  // The kept order outlives a reload of the table.
  ASSERT_EQ(Zprototype::makeRecords("ZorderPrototype", R"([{"id": 12, "gold": 1, "rmb": 1}])"), 1);
  // The table now says 1 for this order, so 1300 shows that the model does not read back from the
  // table.
  EXPECT_EQ(model.lastOption()->gold, 1300);
  // Id 99 is not in the table. The purchase still replaces the earlier one: the serial becomes
  // SN-3 and the option null, so order 12 is not left paired with a serial that is not its own.
  store.buy(ZorderPrototype::getObj(99), "SN-3");
  EXPECT_EQ(model.lastOption(), nullptr);
  EXPECT_EQ(model.orderSerial(), "SN-3");
}

}  // namespace
