#include "stage_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>
#include <vector>

namespace zapp {

// One input widget over one input field. The field is held weakly: the widget goes when the field does.
struct StageWindow::Overlay {
  std::weak_ptr<rt::DisplayObject> field;
  QLineEdit* line = nullptr;
  QPlainTextEdit* area = nullptr;
  // Set while the widget's text is changed from the field, so that the change is not sent back.
  bool syncing = false;
  // The look last applied, so that fonts and styles are set again only when they change.
  QString look;
  QWidget* widget() const { return line ? static_cast<QWidget*>(line) : area; }
  QString text() const { return line ? line->text() : area->toPlainText(); }
  void setText(const QString& t) {
    syncing = true;
    if (line) line->setText(t);
    else area->setPlainText(t);
    syncing = false;
  }
  ~Overlay() { delete widget(); }
};

StageWindow::StageWindow(rt::Stage& stage, rt::App& app, rt::Renderer& renderer)
    : stage_(stage), app_(app), renderer_(renderer) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

StageWindow::~StageWindow() = default;

QPointF StageWindow::toStage(QPointF p) const {
  return {p.x() * stage_.stageWidth() / std::max(1, width()), p.y() * stage_.stageHeight() / std::max(1, height())};
}

QRectF StageWindow::toWindow(const rt::Rect& r) const {
  const double sx = double(width()) / stage_.stageWidth(), sy = double(height()) / stage_.stageHeight();
  return {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
}

void StageWindow::frame() {
  // A still stage costs nothing: it is painted, and the window repainted, only when its tree changed. Qt
  // repaints an exposed or resized window from the last image by itself.
  const bool changed = renderer_.renderIfChanged(stage_);
  if (changed) {
    // Only the pixels that came out differently are stretched again (a moving marquee is a strip); one
    // pixel more on each side takes in the smoothing of the neighbours.
    const rt::Rect area = renderer_.lastChange();
    if (!area.empty()) update(toWindow(area).toAlignedRect().adjusted(-2, -2, 2, 2).intersected(rect()));
  }
  // The input widgets follow the tree, and the widget focus the player moves (the game's own text shows in a
  // widget once the player leaves it).
  QWidget* focused = QApplication::focusWidget();
  if (changed || focused != lastFocusWidget_) {
    lastFocusWidget_ = focused;
    syncOverlays();
  } else {
    syncFocus();
  }
}

void StageWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const auto* img = static_cast<const QImage*>(renderer_.image());
  if (!img || img->isNull()) {
    p.fillRect(rect(), Qt::black);
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), *img);
}

void StageWindow::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // A press on the stage takes the keyboard away from an input widget.
  setFocus(Qt::MouseFocusReason);
  const QPointF s = toStage(e->position());
  stage_.pointerDown(s.x(), s.y());
}

void StageWindow::mouseMoveEvent(QMouseEvent* e) {
  const QPointF s = toStage(e->position());
  stage_.pointerMove(s.x(), s.y());
}

void StageWindow::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPointF s = toStage(e->position());
  stage_.pointerUp(s.x(), s.y());
}

void StageWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back) {
    app_.backKey();
    return;
  }
  QWidget::keyPressEvent(e);
}

void StageWindow::resizeEvent(QResizeEvent*) { syncOverlays(); }

void StageWindow::placeOverlay(Overlay& o, rt::TextField& field) {
  QWidget* w = o.widget();
  const QRect r = toWindow(field.globalBox()).toAlignedRect();
  if (w->geometry() != r) w->setGeometry(r);
  const rt::TextFormat& fmt = field.format();
  const int px = std::max(1, int(fmt.size * double(height()) / stage_.stageHeight() + 0.5));
  const QString look = QStringLiteral("%1/%2/%3/%4/%5/%6")
                           .arg(px)
                           .arg(fmt.bold)
                           .arg(fmt.color)
                           .arg(int(fmt.align))
                           .arg(field.displayAsPassword())
                           .arg(field.maxChars);
  if (look != o.look) {
    o.look = look;
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(px);
    font.setBold(fmt.bold);
    w->setFont(font);
    // Opaque, so the stage's own drawing of the field does not show through the widget.
    w->setStyleSheet(QStringLiteral("background: #141B24; border: 1px solid rgba(255,153,0,120); color: #%1;")
                         .arg(fmt.color & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    if (o.line) {
      o.line->setEchoMode(field.displayAsPassword() ? QLineEdit::Password : QLineEdit::Normal);
      o.line->setMaxLength(field.maxChars > 0 ? field.maxChars : 32767);
      Qt::Alignment a = Qt::AlignLeft;
      if (fmt.align == rt::TextAlign::Center) a = Qt::AlignHCenter;
      if (fmt.align == rt::TextAlign::Right) a = Qt::AlignRight;
      o.line->setAlignment(a | Qt::AlignVCenter);
    }
  }
  if (!w->isVisible()) w->show();
}

void StageWindow::syncOverlays() {
  const std::vector<rt::TextField*> fields = stage_.inputFields();
  // Widgets whose field has gone, been hidden or left the stage go too.
  for (auto it = overlays_.begin(); it != overlays_.end();) {
    auto alive = it->second->field.lock();
    const bool listed = alive && std::find(fields.begin(), fields.end(), it->first) != fields.end() &&
                        alive.get() == static_cast<rt::DisplayObject*>(it->first);
    it = listed ? std::next(it) : overlays_.erase(it);
  }
  for (rt::TextField* field : fields) {
    auto& slot = overlays_[field];
    if (!slot) {
      slot = std::make_unique<Overlay>();
      Overlay* o = slot.get();
      o->field = field->weak_from_this();
      auto typed = [o] {
        if (o->syncing) return;
        auto f = std::dynamic_pointer_cast<rt::TextField>(o->field.lock());
        if (f) f->typeText(o->text().toStdString());
      };
      if (field->multiline()) {
        o->area = new QPlainTextEdit(this);
        QObject::connect(o->area, &QPlainTextEdit::textChanged, o->area, typed);
      } else {
        o->line = new QLineEdit(this);
        QObject::connect(o->line, &QLineEdit::textEdited, o->line, typed);
      }
      o->setText(QString::fromStdString(field->text()));
    }
    Overlay& o = *slot;
    // Text set by the game shows in the widget, except while the player is typing in it.
    const QString gameText = QString::fromStdString(field->text());
    if (!o.widget()->hasFocus() && o.text() != gameText) o.setText(gameText);
    placeOverlay(o, *field);
  }
  syncFocus();
}

void StageWindow::syncFocus() {
  // The stage's keyboard focus and the widgets' focus follow each other: a focus the game moved since the
  // last frame moves the widget focus, otherwise the widget the player clicked gives the stage its focus.
  rt::TextField* gameFocus = stage_.focus();
  if (gameFocus != lastFocus_) {
    auto it = overlays_.find(gameFocus);
    if (it != overlays_.end()) it->second->widget()->setFocus(Qt::OtherFocusReason);
    else setFocus(Qt::OtherFocusReason);
  } else {
    rt::TextField* widgetFocus = nullptr;
    for (auto& [field, o] : overlays_)
      if (o->widget()->hasFocus()) widgetFocus = field;
    if (widgetFocus != gameFocus) stage_.setFocus(widgetFocus);
  }
  lastFocus_ = stage_.focus();
}

}  // namespace zapp
