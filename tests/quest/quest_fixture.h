#pragma once
// The fixture of the task screen tests: the main interface fixture with the quest and gate tables of a small
// campaign, the draw's sound loaded, effects on, the frame shown as after a login, and readers of a panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZQuest2/ZQuest2One.h"
#include "ZQuest2/ZQuest2View.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

class QuestTest : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // Battle 3 has chapters 1 to 3; chapter 2 holds three tasks. Gate 7 has two chapters, chapter 1 five tasks.
    ASSERT_EQ(Zprototype::makeRecords("ZbattlePrototype", R"([{"battleId":3,"battleName":"赤壁"}])"), 1);
    ASSERT_EQ(Zprototype::makeRecords("ZchapterPrototype", R"([
      {"battleId":3,"chapterId":1,"chapterName":"一章"},{"battleId":3,"chapterId":2,"chapterName":"二章"},
      {"battleId":3,"chapterId":3,"chapterName":"三章"},{"battleId":4,"chapterId":1,"chapterName":"独章"}])"),
              4);
    ASSERT_EQ(Zprototype::makeRecords("ZtaskPrototype", R"([
      {"battleId":3,"chapterId":2,"taskId":1,"taskName":"探路","taskDesc":"探明前路"},
      {"battleId":3,"chapterId":2,"taskId":2,"taskName":"扎营","taskDesc":"就地扎营"},
      {"battleId":3,"chapterId":2,"taskId":3,"taskName":"破阵","taskDesc":"攻破敌阵"}])"),
              3);
    ASSERT_EQ(Zprototype::makeRecords("ZgatePrototype", R"([{"gateId":7,"gateName":"锁龙井"}])"), 1);
    ASSERT_EQ(Zprototype::makeRecords("ZgateChapterPrototype", R"([
      {"gateId":7,"gateChapterId":1,"chapterName":"井口"},{"gateId":7,"gateChapterId":2,"chapterName":"井底"}])"),
              2);
    std::string gateTasks = "[";
    for (int k = 1; k <= 5; ++k)
      gateTasks += std::string(k > 1 ? "," : "") + R"({"gateId":7,"gateChapterId":1,"gateTaskId":)" +
                   std::to_string(k) + R"(,"taskName":"名)" + std::to_string(k) + R"(","taskDesc":"描述)" +
                   std::to_string(k) + R"(","needEnergy":)" + std::to_string(k + 1) + R"(,"rewardExp":)" +
                   std::to_string(10 * k) + "}";
    ASSERT_EQ(Zprototype::makeRecords("ZgateTaskPrototype", gateTasks + "]"), 5);

    rt.fetcher.files[Zcommon::getResourceUrl("mp3", Zconfig::SE_LUCKY_DRAW)] = "ID3";
    enableClickSound();
    ZMainUi2View::getInstance().show();
    ZHome2View::getInstance().show();
    // The first requests of the screens that the frame builds are not the quest's.
    sent();
  }

  static ZQuest2View& screen() { return ZQuest2View::getInstance(); }
  static ZQuest2One& panel(int k) { return *screen().getZQuest2One(k); }
  static std::string text(int k, const char* name) { return rt::child<rt::TextField>(*panel(k).view(), name).text(); }
  static bool shown(int k, const char* name) { return rt::child<rt::DisplayObject>(*panel(k).view(), name).visible(); }
  /// Whether a panel's button takes taps and whether it is greyed.
  static bool takesTaps(int k) { return panel(k).btnLuckyDraw->mouseEnabled; }
  static bool greyed(int k) { return !panel(k).btnLuckyDraw->filters().empty(); }

  /// The texts of the requests written since the last call, in order.
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }

  int soundsOf(const char* id) const {
    const auto& h = rt.sound.history();
    return int(std::count(h.begin(), h.end(), std::string("effect:") + id));
  }
};
