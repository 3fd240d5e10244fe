#pragma once
// The restraint-skill popup of the catalogue: the skill's title, side text, large picture and one line per
// level. It lies over the catalogue without hiding it, and lives for the run.

#include <memory>

#include "ZresSkill/ZresSkillModelOne.h"
#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZresSkillView {
 public:
  static ZresSkillView& getInstance();
  ZresSkillView(const ZresSkillView&) = delete;
  ZresSkillView& operator=(const ZresSkillView&) = delete;

  /// The artwork symbol the popup stands on.
  static constexpr const char* SYMBOL = "ZresSkillUi";

  /// Fills the popup with the levels of that skill type and shows it on top of the root container.
  void showZresSkillView(int skillType);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

  /// Removes every child of the container above its first, from the last down to the second.
  static void removeAllLoaders(rt::Container& container);

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// The skill shown, null before the first show.
  [[nodiscard]] const std::shared_ptr<ZresSkillModelOne>& holder() const { return _holder; }

 private:
  ZresSkillView();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _bg;
  rt::TextField* _cardName = nullptr;
  rt::TextField* _cardDesc = nullptr;
  rt::TextField* _desc = nullptr;
  std::shared_ptr<ZresSkillModelOne> _holder;
  ZmoveOut _place;
  rt::Connections _connections;
  // The picture on its way; the next skill or the end of the popup cancels it.
  rt::Connections _pictureLoad;
};
