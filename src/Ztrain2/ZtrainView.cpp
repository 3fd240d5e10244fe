#include "Ztrain2/ZtrainView.h"

#include "ZCard2/ZcardModelInterface.h"
#include "runtime/world.h"

ZtrainView& ZtrainView::getInstance() {
  return rt::World::single<ZtrainView>([] { return new ZtrainView(); });
}

void ZtrainView::setBackScene(int) {}
void ZtrainView::showRemvoeSelOffer(const std::shared_ptr<ZcardModelInterface>&) {}
void ZtrainView::hide() {}
void ZtrainView::moveOut() {}
void ZtrainView::moveIn() {}
