/*
 * Opens full screens by hiding the others and then restacking the root's children, and also sets
 * star rows and list views. The three showStage variants share _stage and differ only in how the
 * chat is left and whether the notice bar stays.
 */
#include "common/Zshow.h"

#include <array>

#include "ZMainUi2/ZMainUi2View.h"
#include "config/Zconfig.h"
#include "scroll/Scroll.h"

namespace {

// The window of a list view is this much wider than the width its owner asks for.
constexpr double SCROLL_EXTRA_WIDTH = 100;

}  // namespace

void Zshow::_stage(rt::DisplayObject& screen, ChatExit chat) {
  // Hiding every screen runs their hide steps; hold the screen meanwhile.
  const std::shared_ptr<rt::DisplayObject> keep = screen.shared_from_this();
  ZMainUi2View& frame = ZMainUi2View::getInstance();
  if (chat == ChatExit::Send) frame.hideAll();
  else frame.hideAllNotSentExitChat();
  const std::shared_ptr<rt::Container>& root = Zconfig::gameStage();
  // Has to follow the hiding above, which could otherwise hide the screen being opened.
  keep->setVisible(true);
  root->addChild(keep);
  root->addChild(frame.view());
  frame.showNoticeBar();
}

void Zshow::showStage(rt::DisplayObject& screen) { _stage(screen, ChatExit::Send); }

void Zshow::showStageNotNoticeBar(rt::DisplayObject& screen) {
  showStage(screen);
  // _stage ends by showing the bar, so hiding it any earlier would be undone.
  ZMainUi2View::getInstance().hideNoticeBar();
}

void Zshow::showStageNotSendExitChat(rt::DisplayObject& screen) { _stage(screen, ChatExit::Keep); }

void Zshow::showStar(rt::DisplayObject& s1, rt::DisplayObject& s2, rt::DisplayObject& s3, rt::DisplayObject& s4,
                     rt::DisplayObject& s5, int n) {
  const std::array<rt::DisplayObject*, 5> stars{&s1, &s2, &s3, &s4, &s5};
  // With n = 3 the indexes 0 to 2 pass, so s1 to s3 show while s4 and s5 hide.
  for (int i = 0; i < int(stars.size()); ++i) stars[size_t(i)]->setVisible(n >= i + 1);
}

void Zshow::setScrollPane(Scroll& scroll, std::shared_ptr<rt::Container> content, double x, double y, double w,
                          double h, Paging paging) {
  scroll.setViewPort(std::move(content));
  scroll.setPos(x, y);
  scroll.setWidth(w + SCROLL_EXTRA_WIDTH);
  scroll.setHeight(h);
  scroll.pageScrollingEnabled = paging == Paging::On;
}
