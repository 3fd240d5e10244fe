#pragma once
// The loading view: the loading bar near the foot of the stage and the caption shown once loading ends.

#include <memory>

#include "runtime/display.h"

class ZProgressBar;

class ZloadingView {
 public:
  static ZloadingView& getInstance();

  ZloadingView(const ZloadingView&) = delete;
  ZloadingView& operator=(const ZloadingView&) = delete;

  /// Places the bar and the caption, queues every data table and starts the start-up loader. Called once.
  void show();
  /// Sets the bar to percent / 100 and raises it to the top of the root container.
  void updCurrProgress(int percent);
  /// Adds the caption on top of the root container and shows it.
  void showTf();
  /// Hides the caption.
  void hideTf();
  /// Removes the bar from the root container.
  void hideLoadingUI();

  /// The loading bar (drawn pieces ProgressBarFront over ProgressBarBg).
  std::shared_ptr<ZProgressBar> loadBarNew;

  /// Width and height of the bar's drawn track.
  static constexpr int BAR_WIDTH = 268;
  static constexpr int BAR_HEIGHT = 23;

 private:
  ZloadingView();

  /// The caption "正在初始化战斗资源...".
  std::shared_ptr<rt::TextField> _initTf;
};
