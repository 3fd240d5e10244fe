#include "ZActivity/ZActivityView.h"

ZActivityView& ZActivityView::getInstance() {
  static ZActivityView instance;
  return instance;
}
