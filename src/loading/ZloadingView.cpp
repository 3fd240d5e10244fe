/*
 * Shows start-up progress with a bar and a caption, both built once in the constructor and kept
 * for the view's lifetime. The bar is put on the stage at once, while the caption stays off it
 * until it is asked for. Showing the view positions both and sets the loader going; later calls
 * only update, raise or hide them.
 */
#include "loading/ZloadingView.h"

#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZProgressBar.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "data/Zprototype.h"
#include "runtime/world.h"

ZloadingView& ZloadingView::getInstance() {
  return rt::World::single<ZloadingView>([] { return new ZloadingView(); });
}

ZloadingView::ZloadingView() {
  loadBarNew = std::make_shared<ZProgressBar>(ZArtwork::build("ProgressBarFront"), ZArtwork::build("ProgressBarBg"));
  loadBarNew->name = "loadBarNew";
  Zconfig::gameStage()->addChild(loadBarNew);

  _initTf = std::make_shared<rt::TextField>();
  _initTf->name = "initTf";
  _initTf->setFormat({.size = 24, .color = 0xFFFFFF, .bold = true, .align = rt::TextAlign::Center});
  _initTf->setMultiline(false);
  _initTf->setWordWrap(false);
  _initTf->setAutoSize(rt::AutoSize::Center);
  _initTf->selectable = false;
  _initTf->mouseEnabled = false;
  _initTf->setFilters({rt::GlowFilter{.color = 0x000000, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 255}});
  _initTf->setText(ZconfigLang::INIT_MC);
  _initTf->setVisible(false);
}

void ZloadingView::show() {
  // Centres the bar by its track width: on a stage 1000 wide, x is (1000 - 268) / 2 = 366.
  loadBarNew->setPos((Zconfig::width - BAR_WIDTH) / 2,
                     Zconfig::height - static_cast<int>(Zconfig::LOADING_BAR_BOTTOM_GAP) - BAR_HEIGHT + 20);
  // The start-up loader is made here, and queues its sounds and pictures, before the first table.
  rt::BulkLoader& loader = ZinitLoading::getInstance().loader;
  Zprototype::makeCacheReady(loader);
  // Started only after the tables are queued, so the loader begins with its full list.
  loader.start();
  // Uses the measured size of the caption, which is why the text and format are set earlier, in
  // the constructor.
  _initTf->setPos((Zconfig::width - _initTf->width()) / 2, 837 - _initTf->height() - 20);
}

void ZloadingView::updCurrProgress(int percent) {
  // The divisor is a double on purpose: 45 gives 0.45, where integer division would give 0.
  loadBarNew->setProgress(percent / 100.0);
  Zconfig::gameStage()->addChild(loadBarNew);
}

void ZloadingView::showTf() {
  Zconfig::gameStage()->addChild(_initTf);
  _initTf->setVisible(true);
}

void ZloadingView::hideTf() { _initTf->setVisible(false); }

// Only the stage lets go of the bar; loadBarNew still owns it, and a later progress update puts it
// back.
void ZloadingView::hideLoadingUI() { Zconfig::gameStage()->removeChild(loadBarNew.get()); }
