#pragma once
// Staging helpers: a full screen opened inside the main frame, the star row of a card, and a content container
// put into a list view.

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;

class Zshow {
 public:
  Zshow() = delete;

  enum class Paging { Off, On };

  /// Opens a full screen: every other screen hidden (which leaves the world chat), the screen visible on top of
  /// the root container, the main frame above it, and the notice bar shown.
  static void showStage(rt::DisplayObject& screen);
  /// showStage, then the notice bar hidden.
  static void showStageNotNoticeBar(rt::DisplayObject& screen);
  /// showStage for the chat screen itself: the other screens are hidden without leaving the world chat.
  static void showStageNotSendExitChat(rt::DisplayObject& screen);

  /// Shows the first n of the five star pictures and hides the rest (none for n of 0 or less, all for 5 or more).
  static void showStar(rt::DisplayObject& s1, rt::DisplayObject& s2, rt::DisplayObject& s3, rt::DisplayObject& s4,
                       rt::DisplayObject& s5, int n);

  /// Puts the content into the list view, places the view at (x, y) with a window of (w + 100) x h, and sets
  /// its page mode. The window is wider than asked, so a content of the asked width never fills it.
  static void setScrollPane(Scroll& scroll, std::shared_ptr<rt::Container> content, double x, double y, double w,
                            double h, Paging paging = Paging::Off);

 private:
  enum class ChatExit { Send, Keep };
  static void _stage(rt::DisplayObject& screen, ChatExit chat);
};
