#include "Ztrain2/ZtrainView.h"

#include "ZCard2/ZcardModelInterface.h"

ZtrainView& ZtrainView::getInstance() {
  static ZtrainView instance;
  return instance;
}

void ZtrainView::setBackScene(int) {}
void ZtrainView::showRemvoeSelOffer(const std::shared_ptr<ZcardModelInterface>&) {}
void ZtrainView::hide() {}
void ZtrainView::moveOut() {}
void ZtrainView::moveIn() {}
