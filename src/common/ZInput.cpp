#include "common/ZInput.h"

#include "runtime/events.h"

namespace {

void setColor(rt::TextField& field, rt::Color color) {
  auto f = field.format();
  f.color = color;
  field.setFormat(f);
}

}  // namespace

void ZInput::setDefaultMsg(rt::TextField& field, const std::string& defaultMsg, rt::Color defaultColor) {
  const rt::Color ownColor = field.format().color;
  field.setText(defaultMsg);
  setColor(field, defaultColor);
  // The listeners live in the field itself, so the field they point at outlives them; their tokens are not
  // kept because nothing ever removes them.
  rt::TextField* f = &field;
  (void)field.on(rt::ev::FocusIn, [f, defaultMsg, ownColor](rt::Event&) {
    if (f->text() == defaultMsg) f->setText("");
    setColor(*f, ownColor);
  });
  (void)field.on(rt::ev::FocusOut, [f, defaultMsg, defaultColor, ownColor](rt::Event&) {
    if (f->text().empty()) {
      f->setText(defaultMsg);
      setColor(*f, defaultColor);
    } else {
      setColor(*f, ownColor);
    }
  });
}
