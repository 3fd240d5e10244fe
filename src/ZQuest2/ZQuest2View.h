#pragma once
// The task screen, shared by the quest ladder and the gates: a title, a strip of chapter buttons and a list of
// five task panels. In quest mode it shows the player's current quest battle and chapter; in gate mode the
// current chapter of one gate. While a draw runs up to its request, no task button takes taps.

#include <cstdint>
#include <map>
#include <memory>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"
#include "scroll/Scroll.h"

class ZQuest2One;

class ZQuest2View {
 public:
  static ZQuest2View& getInstance();
  ZQuest2View(const ZQuest2View&) = delete;
  ZQuest2View& operator=(const ZQuest2View&) = delete;
  ~ZQuest2View();

  static constexpr const char* SYMBOL = "ZQuestUi";
  static constexpr const char* CHAP_SYMBOL = "ZChapBtn";
  /// The task panels of a chapter.
  static constexpr int TASK_NUM = 5;
  /// The chapter buttons stand 1.1 button widths apart.
  static constexpr double CHAP_STEP = 1.1;

  /// Fills the screen for a mode: the current quest chapter (type 1), or the current chapter of a gate (type 2).
  void initQuestList(int taskType, int gateId = 0);
  /// The panel of a task number, or null outside 1 to 5.
  [[nodiscard]] ZQuest2One* getZQuest2One(int taskId) const;
  /// The panel that shows a task of the mode the screen is in, or null when the screen shows another chapter.
  [[nodiscard]] ZQuest2One* panelShowing(int kind, uint32_t id, uint32_t chapterId, uint32_t taskId) const;
  /// The furthest the task list scrolls: its shown panels' height less the list's own.
  [[nodiscard]] double scrollLimit() const;

  /// Opens the screen inside the main frame at the top of its list, every panel showing its box.
  void show();
  /// Makes the screen and its front layer invisible.
  void hide();
  /// Scrolls the task list back to its top.
  void resetScroll();
  /// Shifts the screen and its front layer off the stage while a fight plays, unless it is out already.
  void moveOut();
  /// Puts a moved-out screen back.
  void moveIn();

  /// Whether a draw runs up to its request; task buttons take no taps meanwhile.
  [[nodiscard]] bool drawLock() const { return _drawLock; }
  void setDrawLock(bool on) { _drawLock = on; }

  /// The mode the screen was last filled for (Zconfig::TASK_QUEST_TYPE or TASK_GATE_TYPE). Spelled so.
  int tasKOrGate;
  /// The task list; its content holds the five panels.
  std::shared_ptr<Scroll> questScroll;
  /// Task number to its panel.
  std::map<int, std::unique_ptr<ZQuest2One>> questPanelList;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  [[nodiscard]] const std::shared_ptr<Scroll>& chapterScroll() const { return _chapterScroll; }
  /// The chapter button of a chapter number, or null when it was never made.
  [[nodiscard]] rt::Container* chapterButton(int chapter) const;

 private:
  ZQuest2View();
  void _buildChapterStrip(int type, uint32_t battle, uint32_t current);
  rt::Container& _chapterBtn(int chapter);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  rt::TextField* _questBattleName = nullptr;
  std::shared_ptr<rt::Container> _questContent;
  std::shared_ptr<Scroll> _chapterScroll;
  std::shared_ptr<rt::Container> _chapterContent;
  std::map<int, std::shared_ptr<rt::Container>> _chapBtns;
  bool _drawLock = false;
  int _filled = 0;
  double _listHeight = 0;
  ZmoveOut _place;
  rt::Connections _connections;
};
