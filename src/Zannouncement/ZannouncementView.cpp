#include "Zannouncement/ZannouncementView.h"

ZannouncementView& ZannouncementView::getInstance() {
  static ZannouncementView instance;
  return instance;
}

void ZannouncementView::show() {}

void ZannouncementView::hide() {}
void ZannouncementView::moveOut() {}
void ZannouncementView::moveIn() {}
