// Interface texts, their placeholders, and the messages of result codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ZconfigColor.h"
#include "config/ZconfigLang.h"
#include "config/ZerrCode.h"

namespace {

// Starts with one empty line so that back() is valid from the first character on. An empty text
// gives one empty line, and a text ending in a newline gives an empty last line.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '\n') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

}  // namespace

TEST(ZconfigLang, SampleTextsStandExactly) {
  const std::pair<const char*, const char*> cases[] = {
      {ZconfigLang::INIT_MC, "正在初始化战斗资源..."},
      {ZconfigLang::LOGIN_AT_OTHER, "当前账号在别处登录了，请确保你的账号安全哦亲~"},
      {ZconfigLang::ERR_UNKNOW_ERR, "未定义错误"},
      {ZconfigLang::USER_STAT_XP_RATE, "%（最大加成100%）"},
      {ZconfigLang::USER_STAT_PHYSICAL_RATE, "%（最大加成50%）"},
      {ZconfigLang::ZCHAT_MSG_SEND_MSG_CONTENT, "说点什么好呢。。。"},
      {ZconfigLang::ZHAPPY_DRAW_RULE_DESC_TXT, "点击洗牌按钮，洗牌后点任意卡牌即可获得所属卡牌。"},
      {ZconfigLang::ALTHETIC_HONOR_TO_SILVER_BOX, "兑换成功！恭喜你获得{0}个{1}！"},
      {ZconfigLang::MALL_ADD_ITEM_CARD, "购买<font color=\"#FF9900\">{0}</font>成功"},
      {ZconfigLang::REAVE_MATERIAL_LV_ERR, "请达到<font color=\"#FF9900\">10级</font>后再来争夺神器碎片。"},
      {ZconfigLang::ZCHAT_LESS_TRUMPET, "剩余喇叭数：<font color=\"#FF9900\">{0}</font>"},
  };
  // The texts are C strings, so their contents are compared; a plain equality check would compare
  // addresses.
  for (const auto& [text, expected] : cases) EXPECT_STREQ(text, expected);
}

TEST(ZconfigLang, BattleCapSuffixKeepsItsAsciiSpaceAndParentheses) {
  // This suffix has ASCII parentheses after a space and takes its cap from a placeholder, while
  // the panel's suffixes have full-width parentheses and a fixed cap. The two forms are not
  // interchangeable.
  EXPECT_EQ(ZconfigLang::format(ZconfigLang::BATTLE_MAX_ADD_RATE, 50), "% (最大加成50%)");
  // The panel's own suffixes are appended to the number, not filled.
  EXPECT_EQ(std::to_string(20) + ZconfigLang::USER_STAT_XP_RATE, "20%（最大加成100%）");
}

// The arguments go in as cost, lower bound, upper bound and silver: 120 lands on line two, 30 and
// 45 share line four, and 150 ends line six.
TEST(ZconfigLang, TrainingDescriptionFillsFourPlaceholdersOverSixLines) {
  const auto l = lines(ZconfigLang::format(ZconfigLang::TRAIN_DESC, 120, 30, 45, 150));
  const std::vector<std::string> expected = {"卡牌升级所需：", "经验 120", "强化效果：",
                                             "经验 +30~45",    "强化消耗", "银币 150"};
  EXPECT_EQ(l, expected);
}

TEST(ZconfigLang, FormatFillsInOrderAndLeavesMissingPlaceholders) {
  EXPECT_EQ(ZconfigLang::format(ZconfigLang::ALTHETIC_HONOR_TO_SILVER_BOX, 3, std::string("银币")),
            "兑换成功！恭喜你获得3个银币！");
  // The number in the braces selects the argument, so a text may use its arguments in another
  // order than they are passed.
  EXPECT_EQ(ZconfigLang::format("{1}-{0}", "a", "b"), "b-a");
  EXPECT_EQ(ZconfigLang::format(ZconfigLang::ZHAPPY_DRAW_COST_GOLD), "{0}/金每次");
  // A placeholder without an argument stays in the text as it is, and so does the one above when
  // format() gets no arguments at all.
  EXPECT_EQ(ZconfigLang::format("{0}{1}", 7), "7{1}");
  // Braces count as a placeholder only with a plain number between them; "{0x}", "{}" and a lone
  // brace are copied unchanged.
  EXPECT_EQ(ZconfigLang::format("{0} {0x} {} {", -5), "-5 {0x} {} {");
  // Doubles are written without trailing zeros, so 2.0 becomes "2", where std::to_string would
  // give "2.000000".
  EXPECT_EQ(ZconfigLang::format("{0}|{1}", 2.0, 0.5), "2|0.5");
}

TEST(ZconfigLang, PriceWordsAndEmptyGuideTexts) {
  EXPECT_STREQ(ZconfigLang::PRICE_TYPE[1], "金币");
  EXPECT_STREQ(ZconfigLang::PRICE_TYPE[2], "银币");
  EXPECT_STREQ(ZconfigLang::PRICE_TYPE[3], "无价");
  EXPECT_STREQ(ZconfigLang::PRICE_TYPE[4], "");
  for (const char* t :
       {ZconfigLang::ZGUIDE_DESC6, ZconfigLang::ZGUIDE_DESC7, ZconfigLang::ZGUIDE_REAVE_MATERIAL_DESC2}) {
    // These texts are empty but not null, so code that treats them as C strings needs no special
    // case.
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, "");
  }
  EXPECT_STRNE(ZconfigLang::ZGUIDE_DESC1, "");
}

// The quotes are part of the value. Code that puts a colour into a markup attribute must not add
// its own, or they would be doubled.
TEST(ZconfigColor, ColoursCarryTheirOwnSingleQuotes) {
  EXPECT_STREQ(ZconfigColor::CARD_ZHEN_COLOR, "'#00ff00'");
  EXPECT_STREQ(ZconfigColor::CARD_DEFAULT_COLOR, "'#FFFFFF'");
  EXPECT_STREQ(ZconfigColor::CARD_SKILL_OK, "'#ff9900'");
}

TEST(ZerrCode, SampleCodesGiveTheirMessages) {
  const std::pair<const char*, const char*> cases[] = {
      {"-40006", "没有选择祭品"},
      {"-13003", "对方已经是你的好友了"},
      {"-14003", "该消息类型不能够回复"},
      {"-20015", "体力不够 :'("},
      {"-20022", "你已经被封号，请联系我们的工作人员"},
      {"-70000", "\xE6\xB2\x92有符合条件的对手"},  // U+6C92, not the simplified form
      {"-70005", "囧rz，没有获得天书碎片。。。元芳，你怎么看？"},
      {"-15003", "O_O 喇叭用完了亲，快去商城买点吧！"},
      {"-18004", "你自身的排名发送了变化"},
      {"-19013", "充值未满足领取条件"},
      {"-11010", "没有完成前面四个任务"},
      {"-90004", "该道具原型id不是天书的道具原型id"},
  };
  for (const auto& [code, msg] : cases) EXPECT_EQ(ZerrCode::getMsg(code), msg) << code;
  // Codes can also be passed as integers, and -40006 gives the same message as its string form.
  EXPECT_EQ(ZerrCode::getMsg(-40006), "没有选择祭品");
  EXPECT_NE(ZerrCode::getMsg("-20001"), ZconfigLang::ERR_UNKNOW_ERR);
}

TEST(ZerrCode, CodesWithoutAnEntryGiveTheUndefinedMessage) {
  // Pins the number of messages, so an entry added or lost by accident is noticed; change the
  // count together with the list.
  EXPECT_EQ(ZerrCode::msgList().size(), 133u);
  // A string code is matched as text and not parsed: "-040006" and " -40006" would both become
  // -40006 as numbers, yet they find nothing. The other codes are gaps in the list, a missing
  // sign, an empty string and a word.
  for (const char* code :
       {"-20010", "-20000", "-40000", "-50000", "-11011", "-19014", "0", "-040006", "40006", " -40006", "", "abc"}) {
    EXPECT_EQ(ZerrCode::getMsg(code), "未定义错误") << '"' << code << '"';
  }
  EXPECT_EQ(ZerrCode::getMsg(0), "未定义错误");
}
