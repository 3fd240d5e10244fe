#pragma once
// One tab of the activities screen: an activity type's name with a selected and an unselected look.

#include <functional>
#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZActivityTitleOneBtnWrap {
 public:
  static constexpr const char* SYMBOL = "ZActivityTitleOneBtn";

  /// A tab of the type with that id and name; a tap runs onTap with the tab.
  ZActivityTitleOneBtnWrap(int typeId, const std::string& name, std::function<void(ZActivityTitleOneBtnWrap&)> onTap);
  ZActivityTitleOneBtnWrap(const ZActivityTitleOneBtnWrap&) = delete;
  ZActivityTitleOneBtnWrap& operator=(const ZActivityTitleOneBtnWrap&) = delete;

  /// The activity type's id.
  const int id;

  void setSelect();
  void setUnselect();
  [[nodiscard]] bool isSelected() const;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  std::shared_ptr<rt::Container> _view;
  rt::Connections _connections;
};
