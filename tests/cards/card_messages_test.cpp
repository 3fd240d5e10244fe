// The card pools fed by server messages through the dispatcher, as a session feeds them.

#include <gtest/gtest.h>

#include "ZCard2/ZheroCardModel2.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "Zitem2/ZitemModel.h"
#include "card_fixture.h"
#include "common/ZTips.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/test_runtime.h"

namespace {

class CardMessages : public cards_test::CardTest {
 protected:
  // As a member it is constructed before SetUp fills the tables and lives until the test body has
  // ended.
  rt::test::TestRuntime rt;
};

}  // namespace

TEST_F(CardMessages, HeroAndItemMessagesFillAndEmptyThePools) {
  auto& heroes = ZheroCardModel2::getInstance();
  auto& items = ZitemModel::getInstance();
  // After the message code and the result, a bar parts the records and a backtick parts the
  // fields, so this carries cards 1 and 2. Inside a record, restraint ids therefore cannot be
  // joined by a bar as they are in the hero table.
  ZsockBusiness::handleMsg("7001|0|201`1`12`40`80`3`普`101`151`70`90`11~1`301|202`2`1`0`10`4`普`1`2`3`4``");
  EXPECT_EQ(cards_test::keysOf(heroes.heroPool), (std::vector<int>{1, 2}));
  // A failed result never reaches the pool.
  ZsockBusiness::handleMsg("7001|-1|201`3`12`40`80`3`普`101`151`70`90``");
  EXPECT_EQ(heroes.getHeroModel(3), nullptr);

  ZsockBusiness::handleMsg("6005|0|501`11`2`30`5`50|506`12");
  ZsockBusiness::handleMsg("6009|0|506`13");
  EXPECT_EQ(items.getItemNum(506), 2);
  // Only the key after the result that is in the pool has an effect: 12 goes, 99 is passed over.
  ZsockBusiness::handleMsg("6008|0|12|99");
  EXPECT_EQ(items.getItemOne(12), nullptr);
  EXPECT_NE(items.getItemOne(13), nullptr);

  ZsockBusiness::handleMsg("2025|0");
  EXPECT_TRUE(heroes.heroPool.empty());
  EXPECT_EQ(items.getItemOne(11), nullptr);
}

TEST_F(CardMessages, AnItemOfFewStarsBoughtInTheMallIsAnnouncedByName) {
  // Set before the message arrives, since the announcement expected below is the one for the mall.
  ZMainUi2Model::getInstance().currModule = Zconfig::moduleList.mall;
  ZsockBusiness::handleMsg("6012|0|502`21`1`18`0`10");
  EXPECT_NE(ZitemModel::getInstance().getItemOne(21), nullptr);
  EXPECT_EQ(ZTips::getInstance().msg(), ZconfigLang::format(ZconfigLang::MALL_ADD_ITEM_CARD, "玄甲"));
}
