/*
 * Shows a full screen as three layers, with the shared frame raised between view and front layer,
 * so the menu covers the first but not the second.
 */
#include "ZMainUi2/ZframeScreen.h"

#include "ZMainUi2/ZMainUi2View.h"
#include "common/ZProcessing.h"
#include "config/Zconfig.h"

void ZframeScreen::show(const std::shared_ptr<rt::Container>& view, const std::shared_ptr<rt::Container>& frontUi,
                        InfoBar infoBar) {
  auto& frame = ZMainUi2View::getInstance();
  // Must precede the setVisible calls, as the screen being shown may itself be in the list.
  frame.hideAll();
  const auto& stage = Zconfig::gameStage();
  stage->addChild(view);
  stage->addChild(frame.view());
  stage->addChild(frontUi);
  view->setVisible(true);
  frontUi->setVisible(true);
  frame.showNoticeBar();
  if (infoBar == InfoBar::Show) frame.showUserInfo();
  ZProcessing::getInstance().hide();
}

void ZframeScreen::hide(rt::Container& view, rt::Container& frontUi) {
  view.setVisible(false);
  frontUi.setVisible(false);
}
