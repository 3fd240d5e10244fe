#pragma once
// One task panel of the task screen: the task's texts, its progress bar, its reward picture and its task button,
// and in gate mode the cool-time countdown. The panel carries the rules that decide, per mode, whether its button
// takes taps, and runs the draw that a tap on the button starts: the energy check, the picture cycle with its
// sound, and two seconds later the draw request.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZcountDown;
class ZProgressBar;
class ZtaskPrototype;
class ZgateTaskPrototype;
struct ZQuest2Mission;

class ZQuest2One {
 public:
  static constexpr const char* SYMBOL = "ZQuestUiOne";
  /// The height of one panel in the task list.
  static constexpr double PANEL_HEIGHT = 320;
  /// One step of the picture cycle, and the most steps a cycle runs.
  static constexpr int64_t PICTURE_MS = 50;
  static constexpr int PICTURE_STEPS = 100;
  /// The pictures of the cycle, in its order.
  enum Picture { BOX = 1, EXP = 2, SILVER = 3, MISS = 4 };

  static constexpr const char* BTN_RUN = "执行";
  static constexpr const char* BTN_REWARD = "领奖";
  static constexpr const char* GATE_DIFFICULTY = "??";
  static constexpr const char* TASK_SILVER = "35";
  static constexpr const char* LAST_TASK_SILVER = "200";
  static constexpr const char* GATE_SILVER = "0";

  /// Where a panel stands in its ladder.
  struct Slot {
    uint32_t id = 0;  ///< battle id (quest mode) or gate id (gate mode)
    uint32_t chapterId = 0;
    uint32_t taskId = 0;  ///< 1 to 5
    bool isLast = false;  ///< the chapter has no task after this one
  };

  ZQuest2One();
  ~ZQuest2One();
  ZQuest2One(const ZQuest2One&) = delete;
  ZQuest2One& operator=(const ZQuest2One&) = delete;

  /// Fills the panel in quest mode from the task table's record and the quest pool's entry.
  void initZQuest2One(const ZtaskPrototype& record, const Slot& slot);
  /// Fills the panel in gate mode from the gate task table's record and the player's gate task.
  void initZQuest2One(const ZgateTaskPrototype& record, const Slot& slot);

  /// Shows the reward pictures of a mode (the cool time follows the gate button rule).
  void showModePictures(int type);
  /// Quest mode: the label reads "执行"; a task at 100 is greyed and scrolls the list down one panel.
  void setTaskBtnShow();
  /// Gate mode: the label, the cool time and whether the button takes taps.
  void setGateBtnShow();
  /// Quest mode: the button takes taps again; nothing in gate mode.
  void setTaskEnable();
  /// The progress bar at rate per cent (clamped to 0..100), captioned "rate%".
  void setFinishRate(uint32_t rate);
  /// Stops the picture cycle and shows the picture of a reward type (the box for cards, goods and gate
  /// rewards); an unknown type shows none.
  void showRewardPicture(int rewardType);
  /// Gate tasks 1 to 4: the cool-time countdown restarted to the task's expiry (greyed meanwhile), or stopped
  /// and hidden once the task is done. Nothing for task 5.
  void updateCountDown();

  /// The mode the panel was last filled for and its place.
  int questType = 0;
  uint32_t bid = 0;
  uint32_t cid = 0;
  uint32_t qid = 0;
  bool isLast = false;

  /// The task button and the progress bar.
  std::shared_ptr<rt::Container> btnLuckyDraw;
  std::shared_ptr<ZProgressBar> finishBar;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The picture the next step of the cycle shows.
  [[nodiscard]] int pictureCounter() const { return _pictureCounter; }
  [[nodiscard]] bool pictureCycleRunning() const;

 private:
  void _fillCommon(const Slot& slot, uint32_t progress);
  [[nodiscard]] ZQuest2Mission _mission() const;
  [[nodiscard]] uint32_t _gateProgress() const;
  [[nodiscard]] uint32_t _gateExpire() const;
  [[nodiscard]] int64_t _energyNeed() const;
  void _clickLuckyBtn();
  void _sendDraw();
  void _startPictureTimer();
  void _changeBoxPicture();
  void _showPicture(int picture);
  void _coolTimeEnd();
  void _setBtnOn(bool on);

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _questName = nullptr;
  rt::TextField* _questDesc = nullptr;
  rt::TextField* _questReq = nullptr;
  rt::TextField* _questDiff = nullptr;
  rt::TextField* _questSn = nullptr;
  rt::TextField* _questRWXp = nullptr;
  rt::TextField* _questRWMoney = nullptr;
  rt::TextField* _gateXpIncNum = nullptr;
  rt::TextField* _gateCoolTime = nullptr;
  rt::TextField* _btnText = nullptr;
  rt::DisplayObject* _xpImg = nullptr;
  rt::DisplayObject* _silverImg = nullptr;
  rt::DisplayObject* _gateXpImg = nullptr;
  rt::DisplayObject* _pictures[4] = {};

  std::unique_ptr<ZcountDown> _countDown;
  std::unique_ptr<rt::Timer> _pictureTimer;
  int _pictureCounter = BOX;
  rt::Connection _drawTimer;
  std::vector<std::string> _drawFields;
  rt::Connections _connections;
};
