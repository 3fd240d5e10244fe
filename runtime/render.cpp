// Painting the display tree with QPainter: transforms, alpha, masks, scroll rectangles, filters.

#include "runtime/render.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "runtime/display_p.h"
#include "runtime/filters_p.h"
#include "runtime/render_p.h"

namespace rt {

// ---- paintSelf of the leaf kinds ----

void Shape::paintSelf(PaintContext& ctx) const {
  QPainter& p = ctx.painter;
  for (const auto& it : paths().items) {
    if (it.fill) {
      p.fillPath(it.path, it.color);
    } else {
      QPen pen(it.color, it.thickness);
      pen.setJoinStyle(Qt::MiterJoin);
      p.strokePath(it.path, pen);
    }
  }
}

void Bitmap::paintSelf(PaintContext& ctx) const {
  if (pic_.empty()) return;
  ctx.painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
  ctx.painter.drawImage(QPointF(0, 0), pic_.data()->image);
}

namespace {

// The filled area of a mask subtree, in the mask's content space.
void collectMaskPath(const DisplayObject& o, const QTransform& t, std::vector<QPainterPath>& out) {
  if (auto* s = dynamic_cast<const Shape*>(&o)) {
    for (const auto& f : s->paths().fills) out.push_back(t.map(f));
  }
  if (auto* c = dynamic_cast<const Container*>(&o)) {
    for (const auto& ch : c->children())
      if (ch->visible() && !ch->isMask()) collectMaskPath(*ch, detail::localTransform(*ch) * t, out);
    return;
  }
  Rect b = o.localBounds();
  if (!b.empty()) {
    QPainterPath r;
    r.addRect(b.x, b.y, b.width, b.height);
    out.push_back(t.map(r));
  }
}

QPainterPath maskPath(const DisplayObject& mask) {
  std::vector<QPainterPath> parts;
  collectMaskPath(mask, QTransform(), parts);
  if (parts.empty()) return {};
  QPainterPath r = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) r = r.united(parts[i]);
  return r;
}

// The bounding box of the pixels in which two images of one size differ (all of b when the sizes differ).
QRect changedArea(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return b.rect();
  const int w = b.width();
  const size_t rowBytes = size_t(w) * 4;
  int top = -1, bottom = -1, left = w, right = -1;
  for (int y = 0; y < b.height(); ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
    if (std::memcmp(ra, rb, rowBytes) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    for (int x = 0; x < left; ++x)
      if (ra[x] != rb[x]) {
        left = x;
        break;
      }
    for (int x = w - 1; x > right; --x)
      if (ra[x] != rb[x]) {
        right = x;
        break;
      }
  }
  if (top < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

struct Renderer::Impl {
  // The image as last painted, and the one before it (painted into next, then compared and swapped).
  QImage img, back;
  bool painted = false;
  QRect change;
  // What the image shows: the root and the revision of its tree when it was painted, and the background.
  const DisplayObject* shownRoot = nullptr;
  uint64_t shownRevision = 0;
  Color shownBackground = 0;
  uint64_t renders = 0;
  struct Cache {
    uint64_t rev = 0;
    QImage image;
    QPoint origin;
    bool used = false;
  };
  std::unordered_map<const DisplayObject*, Cache> caches;

  void clip(QPainter& p, const QTransform& t, const QPainterPath& path) {
    p.setTransform(t);
    p.setClipPath(path, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  }

  void paintContent(const DisplayObject& o, QPainter& p, const QTransform& t, double alpha,
                    const QTransform& toDevice) {
    p.setTransform(t);
    p.setOpacity(alpha);
    PaintContext ctx(p);
    o.paintSelf(ctx);
    if (auto* c = dynamic_cast<const Container*>(&o))
      for (const auto& ch : c->children()) paintNode(*ch, p, t, alpha, toDevice, false);
  }

  // The device area the clips in force leave open (a box around them: a mask's shape or a turned
  // scroll rectangle clips less than its box, never more). Empty: nothing more can show.
  QRectF clipBox;
  bool cull = true;

  // Whether what o paints under transform t certainly lies wholly outside the clip box. The extent
  // is widened by a few device pixels for antialiased edges, hairlines and text snapped to pixels.
  bool outsideClip(const DisplayObject& o, const QTransform& t) const {
    if (!cull) return false;
    const auto& e = o.paintExtent();
    if (!e.any || clipBox.isEmpty()) return true;
    constexpr double kSpread = 4;
    QRectF d = t.mapRect(QRectF(e.box.x, e.box.y, e.box.width, e.box.height));
    return d.right() + kSpread <= clipBox.left() || d.left() - kSpread >= clipBox.right() ||
           d.bottom() + kSpread <= clipBox.top() || d.top() - kSpread >= clipBox.bottom();
  }

  void narrowClip(const QTransform& t, const QRectF& r) {
    clipBox = clipBox.intersected(t.mapRect(r));
    if (clipBox.isEmpty()) clipBox = QRectF();
  }

  void paintNode(const DisplayObject& o, QPainter& p, const QTransform& parentT, double parentAlpha,
                 const QTransform& toDevice, bool root) {
    if (!o.visible() || (o.isMask() && !root)) return;
    double a = parentAlpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (a <= 0) return;
    QTransform t = detail::localTransform(o) * parentT;
    if (outsideClip(o, t)) {
      // Its filter image is kept for when it comes back into view.
      if (!o.filters().empty())
        if (auto it = caches.find(&o); it != caches.end()) it->second.used = true;
      return;
    }
    const auto& sr = o.scrollRect();
    const auto mask = o.mask();
    bool clipped = sr || mask;
    const QRectF outerClip = clipBox;
    if (clipped) {
      p.save();
      if (sr) {
        QPainterPath r;
        r.addRect(sr->x, sr->y, sr->width, sr->height);
        clip(p, t, r);
        narrowClip(t, r.boundingRect());
      }
      if (mask) {
        const QTransform mt = detail::maskTransform(*mask, o) * toDevice;
        const QPainterPath mp = maskPath(*mask);
        clip(p, mt, mp);
        if (!mp.isEmpty()) narrowClip(mt, mp.boundingRect());
      }
    }
    if (!o.filters().empty()) paintFiltered(o, p, t, a);
    else paintContent(o, p, t, a, toDevice);
    if (clipped) p.restore();
    clipBox = outerClip;
  }

  void paintFiltered(const DisplayObject& o, QPainter& p, const QTransform& t, double alpha) {
    Cache& c = caches[&o];
    c.used = true;
    if (c.rev != o.treeRevision() || c.image.isNull()) {
      c.rev = o.treeRevision();
      int pad = 0;
      for (const auto& f : o.filters()) pad += detail::filterPadding(f);
      Rect b = o.visibleBounds();
      QRect area = QRectF(b.x, b.y, b.width, b.height).toAlignedRect().adjusted(-pad, -pad, pad, pad);
      area = area.intersected(QRect(-4096, -4096, 8192, 8192));
      c.origin = area.topLeft();
      if (area.width() <= 0 || area.height() <= 0) {
        c.image = QImage();
      } else {
        c.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        c.image.fill(Qt::transparent);
        QPainter ip(&c.image);
        ip.setRenderHint(QPainter::Antialiasing);
        QTransform base = QTransform::fromTranslate(-area.x(), -area.y());
        QTransform inner = detail::globalTransform(&o).inverted() * base;
        const QRectF outerClip = clipBox;
        clipBox = QRectF(c.image.rect());
        paintContent(o, ip, base, 1.0, inner);
        clipBox = outerClip;
        ip.end();
        for (const auto& f : o.filters()) detail::applyFilter(c.image, f);
      }
    }
    if (c.image.isNull()) return;
    p.setTransform(t);
    p.setOpacity(alpha);
    p.drawImage(c.origin, c.image);
  }
};

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->img = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
  impl_->img.fill(detail::toQColor(background));
}

Renderer::~Renderer() = default;

bool Renderer::renderIfChanged(const DisplayObject& root) {
  const Impl& im = *impl_;
  if (im.shownRoot == &root && im.shownRevision == root.treeRevision() && im.shownBackground == background)
    return false;
  render(root);
  return true;
}

uint64_t Renderer::renderCount() const { return impl_->renders; }

void Renderer::render(const DisplayObject& root) {
  Impl& im = *impl_;
  ++im.renders;
  // Taken before painting, so that a change made while painting is never taken as shown.
  im.shownRoot = &root;
  im.shownRevision = root.treeRevision();
  im.shownBackground = background;
  std::swap(im.img, im.back);
  if (im.img.size() != im.back.size()) im.img = QImage(im.back.size(), QImage::Format_ARGB32_Premultiplied);
  im.img.fill(detail::toQColor(background));
  for (auto& [k, c] : im.caches) c.used = false;
  {
    QPainter p(&im.img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    im.cull = culling;
    im.clipBox = QRectF(im.img.rect());
    im.paintNode(root, p, detail::globalTransform(root.parent()), 1.0, QTransform(), true);
  }
  // Caches of objects that were not drawn this time are dropped (they may be gone).
  for (auto it = im.caches.begin(); it != im.caches.end();) it = it->second.used ? std::next(it) : im.caches.erase(it);
  im.change = im.painted ? changedArea(im.back, im.img) : im.img.rect();
  im.painted = true;
}

Rect Renderer::lastChange() const {
  const QRect& c = impl_->change;
  if (c.isEmpty()) return {};
  return {double(c.x()), double(c.y()), double(c.width()), double(c.height())};
}

uint32_t Renderer::pixel(int x, int y) const {
  if (!impl_->img.valid(x, y)) return 0;
  return impl_->img.pixelColor(x, y).rgba();
}

bool Renderer::savePng(const std::string& path) const { return impl_->img.save(QString::fromStdString(path), "PNG"); }

int Renderer::width() const { return impl_->img.width(); }
int Renderer::height() const { return impl_->img.height(); }
const void* Renderer::image() const { return &impl_->img; }

}  // namespace rt
