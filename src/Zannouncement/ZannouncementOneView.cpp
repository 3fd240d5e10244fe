#include "Zannouncement/ZannouncementOneView.h"

#include "Zannouncement/ZannouncementView.h"

ZannouncementOneView::ZannouncementOneView() {
  name = "ZannouncementOneView";
  _title = std::make_shared<rt::TextField>();
  _title->name = "title";
  _title->setFormat({.size = TITLE_SIZE, .color = 0xFFFFFF, .align = rt::TextAlign::Center});
  _title->setSize(COLUMN_WIDTH, TITLE_HEIGHT);
  _title->mouseEnabled = false;

  // The text begins below the title as the title stands now, before its first text.
  _text = std::make_shared<rt::TextField>();
  _text->name = "text";
  _text->setFormat({.size = TEXT_SIZE, .color = 0xFFFFFF, .align = rt::TextAlign::Left});
  _text->setSize(COLUMN_WIDTH, TEXT_SIZE);
  _text->setMultiline(true);
  _text->setWordWrap(true);
  _text->setAutoSize(rt::AutoSize::Left);
  _text->setY(_title->y() + _title->height() + TEXT_GAP);
  _text->mouseEnabled = false;

  _separator = std::make_shared<rt::Bitmap>(ZannouncementView::getInstance().getBitmapData());
  _separator->name = "separator";
  _separator->setX((COLUMN_WIDTH - _separator->picture().width()) / 2);

  addChild(_title);
  addChild(_text);
  addChild(_separator);
}

void ZannouncementOneView::setZannouncementOneView(const std::string& title, const std::string& msg) {
  // The title keeps its first height until it has a text, then sizes itself to it around its centre.
  _title->setAutoSize(rt::AutoSize::Center);
  _title->setText(title);
  _text->setText("  " + msg + "\n");
  _separator->setY(_text->y() + _text->height());
}
