// Text fields: plain and rich text laid out once per change, painted from a cached image.

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>

#include "runtime/display.h"
#include "runtime/display_p.h"
#include "runtime/render_p.h"
#include "runtime/richtext_p.h"
#include "runtime/text_p.h"

namespace rt {

namespace {
// The blank border between the box and the text, on every side.
constexpr double kGutter = 2;
// The largest side of the cached image of a text: a box or a text of any size makes an image of at most
// this many pixels a side (the stage has 640 x 960).
constexpr double kMaxImageSide = 8192;

// Whole pixels of an image side: rounded up, within 0 and kMaxImageSide (0 for NaN).
int imageSide(double v) { return v > 0 ? int(std::ceil(std::min(v, kMaxImageSide))) : 0; }

Qt::Alignment toQt(TextAlign a) {
  switch (a) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Left: break;
  }
  return Qt::AlignLeft;
}

// Counts the bytes that do not continue a UTF-8 sequence, so the result is code points, not bytes:
// "né" has three bytes and gives 2.
size_t utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Cuts just before the lead byte of the first code point too many, so a multi-byte sequence is
// never split: "aéb" with chars 2 returns its first three bytes, "aé". A string with no more than
// chars code points comes back whole.
std::string utf8Prefix(const std::string& s, size_t chars) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == chars) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}
}  // namespace

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(std::string t) {
  // The shortcut holds in plain mode only. After HTML, an equal plain text must still go through,
  // because the markup and its formatting have to be dropped.
  if (!isHtml_ && t == text_) return;
  text_ = std::move(t);
  html_.clear();
  isHtml_ = false;
  changed();
}

void TextField::setHtmlText(std::string t) {
  if (isHtml_ && t == html_) return;
  html_ = std::move(t);
  isHtml_ = true;
  // The plain form is kept beside the markup, since plainText() and the password mask read text_
  // in either mode.
  text_ = detail::parseRichText(html_).plain;
  changed();
}

std::string TextField::plainText() const { return text_; }

void TextField::setFormat(TextFormat f) {
  fmt_ = f;
  changed();
}
void TextField::setWordWrap(bool w) {
  if (w == wrap_) return;
  wrap_ = w;
  changed();
}
void TextField::setMultiline(bool m) {
  if (m == multiline_) return;
  multiline_ = m;
  changed();
}
void TextField::setAutoSize(AutoSize a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  changed();
}
void TextField::setSize(double w, double h) {
  // A NaN or infinite side leaves the box as it was; negative sides become 0 below.
  if (!std::isfinite(w) || !std::isfinite(h)) return;
  w = std::max(0.0, w);
  h = std::max(0.0, h);
  if (w == boxW_ && h == boxH_) return;
  boxW_ = w;
  boxH_ = h;
  changed();
}
void TextField::setTextKind(TextKind k) {
  if (k == kind_) return;
  kind_ = k;
  changed();
}
void TextField::setDisplayAsPassword(bool p) {
  if (p == password_) return;
  password_ = p;
  changed();
}

double TextField::width() const { return DisplayObject::width(); }
double TextField::height() const { return DisplayObject::height(); }
// The width asked for includes the scale while the box does not: 100 at scale 2 or -2 makes a box
// of 50. At scale 0 there is nothing to divide by, so the value becomes the box width itself.
void TextField::setWidth(double w) { setSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, boxH_); }
void TextField::setHeight(double h) { setSize(boxW_, scaleY() != 0 ? h / std::abs(scaleY()) : h); }

double TextField::textWidth() const { return layout().textWidth; }
double TextField::textHeight() const { return layout().textHeight; }
int TextField::numLines() const { return layout().lines; }

// Replaces the whole text instead of inserting into it, and dispatches the change event even when
// the text comes out equal to the old one.
void TextField::typeText(const std::string& t) {
  if (kind_ != TextKind::Input) return;
  std::string v = t;
  // Line breaks go before the length limit is applied, so the removed ones do not use up maxChars.
  if (!multiline_) {
    std::string one;
    for (char c : v)
      if (c != '\n' && c != '\r') one += c;
    v = std::move(one);
  }
  // A maxChars of 0 or less means no limit.
  if (maxChars > 0 && utf8Length(v) > size_t(maxChars)) v = utf8Prefix(v, size_t(maxChars));
  auto alive = aliveToken();
  setText(std::move(v));
  Event e(ev::Change, true);
  dispatchEvent(e);
  (void)alive;
}

Rect TextField::globalBox() const { return getBounds(nullptr); }

Rect TextField::localBounds() const { return {0, 0, boxW_, boxH_}; }

DisplayObject* TextField::hitTarget(Point p) {
  if (!visible() || !mouseEnabled || !clipAllows(p)) return nullptr;
  // The whole box takes the hit, also where no glyph is drawn.
  return Rect{0, 0, boxW_, boxH_}.contains(p.x, p.y) ? this : nullptr;
}

// The setters end here after storing their value. It drops the cached layout and, with auto size
// on, measures the new text at once and fits the box to it.
void TextField::changed() {
  layout_.reset();
  touch();
  if (autoSize_ == AutoSize::None) return;
  const Layout& l = layout();
  double h = std::ceil(l.textHeight + 2 * kGutter);
  // With word wrap the width stays as set, because the line breaks depend on it; only the height
  // follows the text.
  if (wrap_) {
    if (h != boxH_) {
      boxH_ = h;
      layout_.reset();
    }
    return;
  }
  double w = std::ceil(l.textWidth + 2 * kGutter);
  // How much the box shrinks, in the parent's units, taken while boxW_ still holds the old width.
  // From 100 to 60 at scale 1 this is 40: Center moves x by 20 to keep the middle in place, Right
  // by 40 to keep the right edge.
  double dx = (boxW_ - w) * scaleX();
  if (autoSize_ == AutoSize::Center) setX(x() + dx / 2);
  if (autoSize_ == AutoSize::Right) setX(x() + dx);
  if (w != boxW_ || h != boxH_) {
    boxW_ = w;
    boxH_ = h;
    // The cached image lives in the layout and takes its size from the box, so it must not outlast
    // the old box.
    layout_.reset();
    touch();
  }
}

// Builds the layout on first use and returns the cached one afterwards. The reference is good only
// until the next change resets the layout, so do not hold it across a setter.
const TextField::Layout& TextField::layout() const {
  if (layout_) return *layout_;
  auto l = std::make_unique<Layout>();
  l->doc = std::make_unique<QTextDocument>();
  QTextDocument& doc = *l->doc;
  doc.setDocumentMargin(0);
  doc.setUndoRedoEnabled(false);
  doc.setDefaultFont(detail::pinnedFont(fmt_.size, fmt_.bold));
  QTextOption opt;
  opt.setWrapMode(wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  doc.setDefaultTextOption(opt);
  // A box 100 wide leaves 96 for the text. The floor of 1 matters for tiny boxes: a width of 3
  // would give -1, which QTextDocument takes as no width at all.
  double inner = std::max(1.0, boxW_ - 2 * kGutter);
  if (wrap_ || (autoSize_ == AutoSize::None && fmt_.align != TextAlign::Left)) doc.setTextWidth(inner);

  std::vector<detail::TextPara> paras;
  std::string shown;
  if (kind_ == TextKind::Input && password_) {
    // One star for each code point, and the mask wins over HTML, so no run formatting shows
    // through.
    shown.assign(utf8Length(text_), '*');
    paras = detail::plainParas(shown);
  } else if (isHtml_) {
    paras = detail::parseRichText(html_).paras;
  } else {
    paras = detail::plainParas(text_);
  }

  QTextCursor cur(&doc);
  for (size_t i = 0; i < paras.size(); ++i) {
    QTextBlockFormat bf;
    bf.setAlignment(toQt(paras[i].align.value_or(fmt_.align)));
    bf.setLineHeight(fmt_.leading, QTextBlockFormat::LineDistanceHeight);
    // A new document already holds one empty block. The first paragraph takes it over; inserting
    // there too would leave a blank line on top.
    if (i == 0) cur.setBlockFormat(bf);
    else cur.insertBlock(bf);
    for (const auto& r : paras[i].runs) {
      QTextCharFormat cf;
      // A run's own size wins; otherwise its delta is added to the field's size, so 12 with a
      // delta of 2 gives 14. Sizes below 1 are raised to 1.
      double size = r.size.value_or(fmt_.size + r.sizeDelta);
      cf.setFont(detail::pinnedFont(std::max(1.0, size), fmt_.bold || r.bold, r.italic));
      cf.setFontUnderline(r.underline);
      cf.setForeground(detail::toQColor(r.color.value_or(fmt_.color)));
      cur.insertText(QString::fromStdString(r.text), cf);
    }
  }
  QSizeF size = doc.size();
  l->textWidth = paras.size() == 1 && paras[0].runs.empty() ? 0 : doc.idealWidth();
  l->textHeight = size.height();
  int lines = 0;
  // Counts lines after wrapping, not paragraphs. The call to doc.size() above has already laid the
  // document out, which the line counts depend on.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.layout()) lines += std::max(1, b.layout()->lineCount());
  l->lines = std::max(1, lines);
  layout_ = std::move(l);
  return *layout_;
}

namespace {
// The size of a text field's painted image: its box, or its first line whole when the box is lower.
QSize shownSize(const TextField::Layout& l, double boxW, double boxH) {
  // Only the part of the text inside the box is seen.
  double contentW = l.doc->textWidth() > 0 ? l.doc->textWidth() : l.textWidth;
  int w = imageSide(std::min(boxW, contentW + 2 * kGutter + 1));
  // A box lower than one line still shows its first line whole: a clipped half line is never
  // what the artwork meant.
  double firstLine = l.textHeight;
  QTextBlock first = l.doc->begin();
  if (first.isValid() && first.layout() && first.layout()->lineCount() > 0)
    firstLine = first.layout()->lineAt(0).height();
  // With a box 10 high, a first line of 14 and a text of 28, this gives 14 + 4 = 18, so the image
  // grows past the box to hold that line.
  double shownH = std::max(boxH, std::min(l.textHeight, firstLine) + 2 * kGutter);
  int h = imageSide(std::min(shownH, l.textHeight + 2 * kGutter + 1));
  return {w, h};
}
}  // namespace

std::optional<Rect> TextField::selfPaintBounds() const {
  const Layout& l = layout();
  // Before the first paint the size is computed just as paintSelf() will compute it, so the bounds
  // agree with the image made later.
  QSize s = l.painted ? l.image.size() : shownSize(l, boxW_, boxH_);
  if (s.width() <= 0 || s.height() <= 0) return std::nullopt;
  return Rect{0, 0, double(s.width()), double(s.height())};
}

void TextField::paintSelf(PaintContext& ctx) const {
  const Layout& l = layout();
  if (!l.painted) {
    // Set even when the size turns out empty, so an empty field is not tried again on each paint.
    l.painted = true;
    QSize s = shownSize(l, boxW_, boxH_);
    const int w = s.width(), h = s.height();
    if (w > 0 && h > 0) {
      l.image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
      l.image.fill(Qt::transparent);
      QPainter p(&l.image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      p.translate(kGutter, kGutter);
      // The clip is in shifted coordinates: for an image 100 wide it ends at 98 + 2, the image's
      // right edge.
      l.doc->drawContents(&p, QRectF(0, 0, w - kGutter, h - kGutter));
    }
  }
  if (l.image.isNull()) return;
  QPainter& p = ctx.painter;
  QTransform t = p.transform();
  if (t.type() <= QTransform::TxTranslate) {
    // Glyphs stay sharp on whole pixels; a fractional position would blur the cached image.
    p.setTransform(QTransform::fromTranslate(std::round(t.dx()), std::round(t.dy())));
    p.drawImage(QPointF(0, 0), l.image);
    p.setTransform(t);
  } else {
    p.drawImage(QPointF(0, 0), l.image);
  }
}

}  // namespace rt
