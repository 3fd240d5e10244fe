#pragma once
// The interface texts that are neither drawn into the artwork nor sent by the server nor kept in a data table.
// Texts with placeholders "{0}" to "{3}" are filled with ZconfigLang::format. Four texts carry a highlighted
// part as a font element with the colour "#FF9900" in double quotes; they are meant for rich-text fields.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace zcfg {

// The word for each good price type (goodPriceType of Zconfig): 1 gold, 2 silver, 3 priceless.
struct PriceTypeWords {
  /// The word of a price type; "" for a type without a word.
  constexpr const char* operator[](int priceType) const {
    switch (priceType) {
      case 1: return "金币";
      case 2: return "银币";
      case 3: return "无价";
      default: return "";
    }
  }
};

}  // namespace zcfg

class ZconfigLang {
 public:
  ZconfigLang() = delete;

  // Start-up, login and account
  static constexpr const char* INIT_MC = "正在初始化战斗资源...";
  static constexpr const char* VER_TXT = "版本号：";
  static constexpr const char* LOGIN_AT_OTHER = "当前账号在别处登录了，请确保你的账号安全哦亲~";
  static constexpr const char* USER_NICK_NAME_EXISTS = "该昵称已被占用或非法，请更换昵称~";
  static constexpr const char* ERR_UNKNOW_ERR = "未定义错误";

  // Settings screen
  static constexpr const char* ZSETTING_TITLE_FEEDBACK = "用户反馈";
  static constexpr const char* ZSETTING_TITLE_91_PLATFORM = "91平台";
  static constexpr const char* ZSETTING_TITLE_EXITGAME = "退出游戏";
  static constexpr const char* ZSETTING_TITLE_PORTAL_BBS = "uc论坛";

  // New-version dialog
  static constexpr const char* ZGAME_UPDATE_DIALOGUE_TITLE = "有新版哦";
  static constexpr const char* ZGAME_UPDATE_DIALOGUE_MSG = "游戏推出新版，有不少新功能和优化哦，马上去下载吧亲";
  static constexpr const char* ZGAME_UPDATE_DIALOGUE_UPDATE_NOW = "马上升级";
  static constexpr const char* ZGAME_UPDATE_DIALOGUE_UPDATE_NEXT_TIME = "下次再说";

  // Result handling and the use-or-buy popup
  static constexpr const char* ITEM_USE_AND_BUY_TITLE_NO_ENERGY = "精力不足";
  static constexpr const char* ITEM_USE_AND_BUY_TITLE_NO_STRENGTH = "体力不足";
  static constexpr const char* ITEM_USE_AND_BUY_TITLE_NO_WAR = "免战状态";
  static constexpr const char* MALL_ADD_ITEM_CARD = "购买<font color=\"#FF9900\">{0}</font>成功";
  static constexpr const char* MALL_ADD_HERO_CARD = "购买<font color=\"#FF9900\">{0}</font>成功";

  // Main interface
  static constexpr const char* REAVE_MATERIAL_LV_ERR = "请达到<font color=\"#FF9900\">10级</font>后再来争夺神器碎片。";
  static constexpr const char* USER_CD_COMPLETE = "已达最大值";
  static constexpr const char* USER_STAT_XP_RATE = "%（最大加成100%）";
  static constexpr const char* USER_STAT_MONEY_RATE = "%（最大加成100%）";
  static constexpr const char* USER_STAT_ENERGY_RATE = "%（最大加成50%）";
  static constexpr const char* USER_STAT_PHYSICAL_RATE = "%（最大加成50%）";
  static constexpr const char* BATTLE_MAX_ADD_RATE = "% (最大加成{0}%)";

  // Cards and training
  static constexpr const char* TRAIN_DESC = "卡牌升级所需：\n经验 {0}\n强化效果：\n经验 +{1}~{2}\n强化消耗\n银币 {3}";
  static constexpr const char* TRAIN_TXT_SELECT_CARD = "选材料卡";
  static constexpr const char* TRAIN_TXT_UP = "强化";
  static constexpr const char* TRAIN_TXT_TURN = "转生";
  static constexpr const char* TRAIN_SELECT_NEED_EXP = "升级所需经验：{0}";
  static constexpr const char* TRAIN_SELECT_CURR_CARD_NUM = "当前祭品数量：{0}";
  static constexpr const char* TRAIN_SELECT_CURR_COIN = "当前银币：{0}";
  static constexpr const char* TRAIN_SELECT_NEED_COIN = "所需费用：{0}";

  // Quests, gates, troop and battles
  static constexpr const char* BATTLE_WIN_TITLE = "战斗胜利";
  static constexpr const char* BATTLE_WIN_DESC = "击败对手，满载而归~";
  static constexpr const char* BATTLE_LOSE_TITLE = "战斗失败";
  static constexpr const char* BATTLE_LOSE_DESC = "你被打败，小有损失~";
  static constexpr const char* REAVE_ITEM_TIPS = "通过讨伐可获得装备";
  static constexpr const char* REAVE_MATERIAL_TIPS = "通过神器可获得材料";
  static constexpr const char* ALTHETIC_HONOR_TO_SILVER_BOX = "兑换成功！恭喜你获得{0}个{1}！";

  // Beginner guide
  static constexpr const char* ZGUIDE_DESC1 = "我是部落的酋长。勇士，敌人已入侵我们的家园，快点击任务出发迎敌吧！";
  static constexpr const char* ZGUIDE_DESC2 = "我们发现了敌人留下的踪迹，点击这里执行任务，追上去把他们打退！";
  static constexpr const char* ZGUIDE_DESC3 = "干得漂亮！完成的任务越多，获得的奖励就越丰厚，再执行一次任务吧！";
  static constexpr const char* ZGUIDE_DESC4 = "敌人越来越强大了，我们需要组建最强的队伍，点击阵容来布置你的军队吧！";
  static constexpr const char* ZGUIDE_DESC5 = "让英雄上阵可以提升队伍的战斗力，点击这个位置，为它选一位英雄吧！";
  static constexpr const char* ZGUIDE_DESC6 = "";
  static constexpr const char* ZGUIDE_DESC7 = "";
  static constexpr const char* ZGUIDE_DESC8 = "你的队伍已经更加强大了，主线任务还在等着你，快点击任务继续前进吧！";
  static constexpr const char* ZGUIDE_REAVE_ITEM_DESC1 =
      "强化英雄需要大量银币，讨伐其他玩家可以抢到银币，但失败会有损失，点击开战吧！";
  static constexpr const char* ZGUIDE_REAVE_MATERIAL_DESC1 =
      "远古神器的碎片散落在各地，集齐碎片就能合成神器，点击碎片看看从哪里获得吧！";
  static constexpr const char* ZGUIDE_REAVE_MATERIAL_DESC2 = "";
  static constexpr const char* ZGUIDE_REAVE_MATERIAL_DESC3 =
      "抢夺其他玩家是获得碎片最快的方法，点击这里向他发起挑战，把碎片夺过来！";

  // Plunder
  static constexpr const char* REAVE_ITEM_LIST_BTN_TXT = "征讨";
  static constexpr const char* REAVE_ITEM_ENEMY_BTN_TXT = "宿敌";
  static constexpr const char* ZSEARCH_TXT_TIPS = "输入全称查找玩家";
  static constexpr const char* REAVE_MATERIAL_GET_ITEM_TXT = "收宝";
  static constexpr const char* REAVE_MATERIAL_MIX_ITEM_TXT = "合成";

  // Messages, chat and mall
  static constexpr const char* MSG_TAB_TITLE_ALL = "所有";
  static constexpr const char* MSG_TAB_TITLE_BATTLE = "战斗";
  static constexpr const char* MSG_TAB_TITLE_FRIEND = "好友";
  static constexpr const char* MSG_TAB_TITLE_SYSTEM = "系统";
  static constexpr const char* MSG_ONE_RESPONSE_BTN_TXT = "处理";
  static constexpr const char* ZCHAT_MSG_SEND_MSG_TITLE = "发送消息";
  static constexpr const char* ZCHAT_MSG_SEND_MSG_CONTENT = "说点什么好呢。。。";
  static constexpr const char* ZCHAT_MSG_FRIEND_REQUEST_TITLE = "好友邀请";
  static constexpr const char* ZCHAT_MSG_FRIEND_REQUEST_CONTENT = "出于对你的仰慕之情，想加你为好朋友！";
  static constexpr const char* ZCHAT_LESS_TRUMPET = "剩余喇叭数：<font color=\"#FF9900\">{0}</font>";
  static constexpr const char* MALL_PKG_BTN_TXT = "礼包";
  static constexpr const char* MALL_EGG_BTN_TXT = "扭蛋";
  static constexpr const char* MALL_ITM_BTN_TXT = "道具";
  static constexpr const char* MALL_ONE_BTN_USE_TXT = "使用";
  static constexpr const char* MALL_ONE_BTN_BUY_TXT = "购买";
  static constexpr const char* MALL_ONE_ITEM_NUM_CUR_HAVE = "现有：";
  static constexpr const char* MALL_91_UNIT = "个";

  // Activities and lucky draw
  static constexpr const char* ZACTIVITY_DRAW_TXT = "领取";
  static constexpr const char* ZACTIVITY_CHANGE_TXT = "兑换";
  static constexpr const char* ZACTIVITY_SUCCESS_GET = "成功领取奖励";
  static constexpr const char* ZHAPPY_DRAW_COST_GOLD = "{0}/金每次";
  static constexpr const char* ZHAPPY_DRAW_COST_SILVER = "{0}/银每次";
  static constexpr const char* ZHAPPY_DRAW_FREE_NUM = "今天还有{0}次免费抽奖的机会。";
  static constexpr const char* ZHAPPY_DRAW_SHUFFLE_TXT = "洗牌";
  static constexpr const char* ZHAPPY_DRAW_UPDATE_CARD_TXT = "刷新卡牌";
  static constexpr const char* ZHAPPY_DRAW_RULE_DESC_TXT = "点击洗牌按钮，洗牌后点任意卡牌即可获得所属卡牌。";
  static constexpr const char* ZHAPPY_DRAW_DESC_CLK = "点击任一卡牌即可获得物品。";

  // Good price words
  static constexpr zcfg::PriceTypeWords PRICE_TYPE{};

  /// Fills the placeholders {0} to {3} of a text in order with the given values: a number in its decimal
  /// form, a text unchanged. A placeholder without a value stays as it is.
  template <class... Values>
  [[nodiscard]] static std::string format(std::string_view text, const Values&... values) {
    const std::vector<std::string> texts{toText(values)...};
    return substitute(text, texts);
  }

  /// The same with the values already written as texts.
  [[nodiscard]] static std::string substitute(std::string_view text, const std::vector<std::string>& values);

 private:
  static std::string toText(std::string_view v) { return std::string(v); }
  static std::string toText(const char* v) { return v ? std::string(v) : std::string(); }
  static std::string toText(const std::string& v) { return v; }
  template <std::integral T>
  static std::string toText(T v) {
    if constexpr (std::same_as<T, bool>) return v ? "true" : "false";
    else return std::to_string(v);
  }
  static std::string toText(double v);
};
