// The display tree: nodes, containers, shapes, pictures, clips and the stage's pointer input.

#include "runtime/display.h"

#include <QByteArray>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/display_p.h"
#include "runtime/filters_p.h"

namespace rt {

namespace {
// One counter serves all objects, so a number is handed out once and a cache can tell by plain
// equality whether its subtree has changed. The first number given is 2.
uint64_t g_revision = 1;
uint64_t nextRevision() { return ++g_revision; }

bool isPointerEvent(const std::string& type) {
  return type == ev::MouseDown || type == ev::MouseUp || type == ev::MouseMove || type == ev::Click;
}

Rect toRect(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRectF toQRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
// Both sides must be zero or less: a box 0 wide and 10 high still counts in a union. An absent box
// is skipped, so an empty child at (0,0) does not stretch its parent's bounds to the origin.
bool absent(const Rect& r) { return r.width <= 0 && r.height <= 0; }

// Null for an object that no shared pointer owns, such as the fallback stage made with plain new.
// Callers must cope with that as well as with a null argument.
std::shared_ptr<DisplayObject> strong(DisplayObject* o) { return o ? o->weak_from_this().lock() : nullptr; }
}  // namespace

Rect Rect::united(const Rect& o) const {
  if (absent(o)) return *this;
  if (absent(*this)) return o;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(x + width, o.x + o.width), b = std::max(y + height, o.y + o.height);
  return {l, t, r - l, b - t};
}

// Rows of five, one per output channel, with a constant offset last. The three colour rows share
// weights that add up to 1, so white stays white and pure red 255 becomes about 79 in each
// channel. The last row passes alpha through.
ColorMatrixFilter ColorMatrixFilter::grey() {
  constexpr float r = 0.3086f, g = 0.6094f, b = 0.082f;
  return ColorMatrixFilter{{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0}};
}

// ---- Picture ----

bool Picture::empty() const { return !d_ || d_->image.isNull(); }
int Picture::width() const { return empty() ? 0 : d_->image.width(); }
int Picture::height() const { return empty() ? 0 : d_->image.height(); }

Picture Picture::decode(const std::string& bytes) {
  if (bytes.empty()) return {};
  // fromRawData wraps the caller's bytes without copying them, which is enough because the image
  // is fully decoded before this call returns.
  QImage img = QImage::fromData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
  if (img.isNull()) return {};
  auto d = std::make_shared<Data>();
  d->image = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return Picture(std::move(d));
}

Picture Picture::solid(int w, int h, Color c, double alpha) {
  if (w <= 0 || h <= 0) return {};
  auto d = std::make_shared<Data>();
  d->image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  d->image.fill(detail::toQColor(c, alpha));
  return Picture(std::move(d));
}

// ---- helpers ----

namespace detail {

// Splits 0xRRGGBB: 0xFF9900 gives 255, 153, 0. Bits above the low 24 are ignored; opacity comes
// from alpha alone, clamped to 0..1.
QColor toQColor(Color c, double alpha) {
  QColor q(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
  q.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
  return q;
}

QFont pinnedFont(double pixelSize, bool bold, bool italic) {
  QFont f(QString::fromLatin1(kFontFamily));
  // Qt needs a whole pixel size above zero, so 22.5 becomes 23 and 0.2 becomes 1.
  f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  f.setBold(bold);
  f.setItalic(italic);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Maps the object's own coordinates to its parent's. Each QTransform call applies before the
// earlier ones, so a point is first shifted by the scroll origin, then scaled, rotated and moved.
// With x 100, scaleX 2 and a scroll rect at x 10, local 15 lands at (15 - 10) * 2 + 100 = 110.
QTransform localTransform(const DisplayObject& o) {
  QTransform t;
  t.translate(o.x(), o.y());
  if (o.rotation() != 0) t.rotate(o.rotation());
  if (o.scaleX() != 1 || o.scaleY() != 1) t.scale(o.scaleX(), o.scaleY());
  if (const auto& sr = o.scrollRect()) t.translate(-sr->x, -sr->y);
  return t;
}

// Qt multiplies row vectors, so the child's matrix stands left of its parent's. The root's own
// transform is included, and a null object gives the identity.
QTransform globalTransform(const DisplayObject* o) {
  QTransform t;
  for (; o; o = o->parent()) t = t * localTransform(*o);
  return t;
}

// A mask outside any tree is placed as if it were a sibling of the object it clips: its position
// counts in that object's parent space.
QTransform maskTransform(const DisplayObject& mask, const DisplayObject& masked) {
  if (mask.parent()) return globalTransform(&mask);
  return localTransform(mask) * globalTransform(masked.parent());
}

// Tests whether p, in o's own coordinates, lies on real content: a shape's fill, a child's content
// or a leaf's box. It ignores mouseEnabled, unlike hitTarget. Masks are tested with requireVisible
// false, so a hidden mask still clips, but hidden children inside it do not count.
bool contentHit(const DisplayObject& o, QPointF p, bool requireVisible) {
  if (requireVisible && !o.visible()) return false;
  if (!o.clipAllows({p.x(), p.y()})) return false;
  if (auto* shape = dynamic_cast<const Shape*>(&o))
    if (shape->filledAt({p.x(), p.y()})) return true;
  if (auto* c = dynamic_cast<const Container*>(&o)) {
    for (const auto& ch : c->children()) {
      if (ch->isMask()) continue;
      bool ok = false;
      // A scale of 0 has no inverse; such a child covers no area and is passed over.
      QTransform inv = localTransform(*ch).inverted(&ok);
      if (ok && contentHit(*ch, inv.map(p), true)) return true;
    }
    return false;
  }
  Rect b = o.localBounds();
  return b.contains(p.x(), p.y());
}

}  // namespace detail

// ---- DisplayObject ----

DisplayObject::DisplayObject() { rev_ = treeRev_ = nextRevision(); }

// The link from a mask back to the object it clips is a raw pointer. The mask may be held
// elsewhere and live on, so the link is cut here or it would dangle.
DisplayObject::~DisplayObject() {
  if (mask_) mask_->maskOf_ = nullptr;
  if (maskOf_) maskOf_->mask_.reset();
}

// For a change in the object's own content or clipping: both revisions rise, which makes
// paintExtent compute again here and in the ancestors.
void DisplayObject::touch() {
  rev_ = treeRev_ = nextRevision();
  markAbove(rev_, 0);
}

// For a change in where or how the parent shows the object. Its paint extent is held in its own
// coordinates and stays valid, so its own revisions are left alone and those above it rise.
void DisplayObject::touchPlacement() {
  const uint64_t r = nextRevision();
  // A root has no parent to carry the change: its own subtree revision does, so that whoever draws the
  // tree from it sees a moved or faded root.
  if (!parent_) treeRev_ = r;
  markAbove(r, 0);
}

void DisplayObject::markAbove(uint64_t r, int maskDepth) {
  // Every subtree this object is drawn in changes; so does the look of whatever this object or one of its
  // ancestors clips as a mask, wherever that stands. Masks of masks are followed a few steps, which also
  // ends a loop of objects masking each other.
  constexpr int kMaskHops = 8;
  // The starting object's revision is left to the caller. The recursive call skips its starting
  // object in the same way, so a clipped object without a parent gets its revision set directly
  // before the call.
  for (DisplayObject* o = this; o; o = o->parent_) {
    if (o != this) o->treeRev_ = r;
    if (o->maskOf_ && maskDepth < kMaskHops) {
      if (!o->maskOf_->parent_) o->maskOf_->treeRev_ = r;
      o->maskOf_->markAbove(r, maskDepth + 1);
    }
  }
}

// As in the setters below, an unchanged value costs no redraw, and NaN or infinity is ignored
// because it would spoil every transform and bound computed from it.
void DisplayObject::setX(double v) {
  if (v == x_ || !std::isfinite(v)) return;
  x_ = v;
  touchPlacement();
}
void DisplayObject::setY(double v) {
  if (v == y_ || !std::isfinite(v)) return;
  y_ = v;
  touchPlacement();
}
// Sets both coordinates under one revision. If either is not finite, neither changes.
void DisplayObject::setPos(double x, double y) {
  if ((x == x_ && y == y_) || !std::isfinite(x) || !std::isfinite(y)) return;
  x_ = x;
  y_ = y;
  touchPlacement();
}
void DisplayObject::setScaleX(double v) {
  if (v == sx_ || !std::isfinite(v)) return;
  sx_ = v;
  touchPlacement();
}
void DisplayObject::setScaleY(double v) {
  if (v == sy_ || !std::isfinite(v)) return;
  sy_ = v;
  touchPlacement();
}
void DisplayObject::setRotation(double deg) {
  if (!std::isfinite(deg)) return;
  // Brings the angle into the range above -180 up to 180, so equal angles compare equal: 270
  // becomes -90, 540 becomes 180 and -180 becomes 180.
  double r = std::fmod(deg, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  if (r == rot_) return;
  rot_ = r;
  touchPlacement();
}
void DisplayObject::setAlpha(double a) {
  if (a == alpha_ || !std::isfinite(a)) return;
  alpha_ = a;
  touchPlacement();
}
void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  touchPlacement();
}

// A scroll rect replaces the content's bounds outright, even where the content is smaller than it.
Rect DisplayObject::visibleBounds() const { return scrollRect_ ? *scrollRect_ : localBounds(); }

// Measured in the parent's space after scale and rotation: a 100 x 50 box turned by 90 degrees has
// width 50.
double DisplayObject::width() const {
  return toRect(detail::localTransform(*this).mapRect(toQRect(visibleBounds()))).width;
}
double DisplayObject::height() const {
  return toRect(detail::localTransform(*this).mapRect(toQRect(visibleBounds()))).height;
}
// Works through scaleX: content 50 wide set to 100 gets a scale of 2. An object with no width of
// its own has nothing to scale, so the call is ignored rather than dividing by zero.
void DisplayObject::setWidth(double w) {
  double lw = visibleBounds().width;
  if (lw <= 0 || !std::isfinite(w)) return;
  setScaleX(w / lw);
}
void DisplayObject::setHeight(double h) {
  double lh = visibleBounds().height;
  if (lh <= 0 || !std::isfinite(h)) return;
  setScaleY(h / lh);
}

void DisplayObject::setFilters(std::vector<Filter> f) {
  filters_ = std::move(f);
  touch();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
  if (m.get() == this) return;
  if (m == mask_) return;
  // A mask in the tree is not drawn there: the old one shows again, the new one goes out of sight.
  std::shared_ptr<DisplayObject> old = std::move(mask_);
  if (old) old->maskOf_ = nullptr;
  // A mask clips one object at a time: the one it clipped before is shown unclipped from now on.
  DisplayObject* before = nullptr;
  if (m) {
    if (m->maskOf_ && m->maskOf_ != this) {
      before = m->maskOf_;
      // Dropping the other object's pointer cannot destroy the mask here, since the parameter m
      // still holds it.
      before->mask_.reset();
    }
    m->maskOf_ = this;
  }
  mask_ = std::move(m);
  // All links are settled before any revision is raised, because markAbove follows them. The old
  // and new masks then touch their placement: their content is the same, but their parents must
  // start or stop drawing them.
  touch();
  if (old) old->touchPlacement();
  if (mask_) mask_->touchPlacement();
  if (before) before->touchPlacement();
}

void DisplayObject::setScrollRect(std::optional<Rect> r) {
  if (r == scrollRect_) return;
  scrollRect_ = r;
  touch();
}

// Null unless the topmost ancestor is a Stage, so this also tells whether the object is on a stage
// at all.
Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

// The axis-aligned box of the visible bounds in the coordinates of space, or in global ones when
// space is null. A rotated object gets the box around its corners.
Rect DisplayObject::getBounds(const DisplayObject* space) const {
  QTransform t = detail::globalTransform(this);
  if (space) t = t * detail::globalTransform(space).inverted();
  return toRect(t.mapRect(toQRect(visibleBounds())));
}

namespace {
// A box held as its edges; a zero width or height still counts (a hairline paints one pixel).
struct Edges {
  double l = 0, t = 0, r = 0, b = 0;
  bool any = false;
  void add(const QRectF& q) {
    // The first box replaces the zero edges; merging with them would pull the origin into the
    // result.
    if (!any) {
      l = q.left(), t = q.top(), r = q.right(), b = q.bottom();
      any = true;
      return;
    }
    l = std::min(l, q.left()), t = std::min(t, q.top());
    r = std::max(r, q.right()), b = std::max(b, q.bottom());
  }
  void cut(const Rect& c) {
    if (!any) return;
    l = std::max(l, c.x), t = std::max(t, c.y);
    r = std::min(r, c.x + c.width), b = std::min(b, c.y + c.height);
    // Edges that just meet still count, in keeping with zero-sized boxes being kept by add.
    any = l <= r && t <= b;
  }
};
}  // namespace

// The area this subtree may paint, in the object's own coordinates and so before its own
// transform. The result is cached until treeRev_ moves, which relies on each change below raising
// it through markAbove. The object's mask is not taken into account, so the box can be larger than
// what shows.
const DisplayObject::PaintExtent& DisplayObject::paintExtent() const {
  if (extentRev_ == treeRev_) return extent_;
  Edges e;
  if (!filters_.empty()) {
    // A filtered object is painted as one image of its bounds and the filters' spread.
    int pad = 0;
    // Filters stack, each spreading the result of the one before, so their paddings add up: 4 and
    // 6 give 10 on each side.
    for (const auto& f : filters_) pad += detail::filterPadding(f);
    QRect area = toQRect(visibleBounds()).toAlignedRect().adjusted(-pad, -pad, pad, pad);
    area = area.intersected(QRect(-4096, -4096, 8192, 8192));
    if (area.width() > 0 && area.height() > 0) e.add(QRectF(area));
  } else {
    if (auto self = selfPaintBounds()) e.add(toQRect(*self));
    if (auto* c = dynamic_cast<const Container*>(this))
      for (const auto& ch : c->children()) {
        // What is skipped here paints nothing, yet hidden children still count in
        // Container::localBounds. Layout sizes and paint extents can therefore differ.
        if (!ch->visible() || ch->isMask() || ch->alpha() <= 0) continue;
        const PaintExtent& ce = ch->paintExtent();
        if (ce.any) e.add(detail::localTransform(*ch).mapRect(toQRect(ce.box)));
      }
  }
  if (scrollRect_) e.cut(*scrollRect_);
  extent_ = {{e.l, e.t, e.r - e.l, e.b - e.t}, e.any};
  extentRev_ = treeRev_;
  return extent_;
}

Point DisplayObject::localToGlobal(Point p) const {
  QPointF q = detail::globalTransform(this).map(QPointF(p.x, p.y));
  return {q.x(), q.y()};
}

// For an object scaled to 0, Qt's inverse is the identity, so the global point comes back
// unchanged.
Point DisplayObject::globalToLocal(Point p) const {
  QPointF q = detail::globalTransform(this).inverted().map(QPointF(p.x, p.y));
  return {q.x(), q.y()};
}

// The point is in this object's coordinates, as is the scroll rect. For the mask it goes up to
// global space and down into the mask's own space. A mask without an inverse covers nothing and so
// lets no point through.
bool DisplayObject::clipAllows(Point p) const {
  if (scrollRect_ && !scrollRect_->contains(p.x, p.y)) return false;
  if (mask_) {
    QPointF g = detail::globalTransform(this).map(QPointF(p.x, p.y));
    bool ok = false;
    QTransform inv = detail::maskTransform(*mask_, *this).inverted(&ok);
    if (!ok || !detail::contentHit(*mask_, inv.map(g), false)) return false;
  }
  return true;
}

// Answers for this object alone, whatever lies on top of it. Ancestors are asked for their
// visibility, while the clipping tested is that of the object and its content.
bool DisplayObject::hitTest(Point global) const {
  for (const DisplayObject* o = this; o; o = o->parent())
    if (!o->visible()) return false;
  bool ok = false;
  QTransform inv = detail::globalTransform(this).inverted(&ok);
  if (!ok) return false;
  return detail::contentHit(*this, inv.map(QPointF(global.x, global.y)), true);
}

DisplayObject* DisplayObject::hitTarget(Point p) {
  if (!visible() || !mouseEnabled || !clipAllows(p)) return nullptr;
  return visibleBounds().contains(p.x, p.y) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& e) {
  e.propagationStopped = e.immediateStopped = false;
  const bool pointer = isPointerEvent(e.type);
  // Pointer events always travel the whole path, so a press made by code reaches the same
  // listeners as a press of the finger.
  if (pointer) e.bubbles = true;
  // The path is fixed before the first listener runs, so moving an object midway does not change
  // who hears the event. The shared pointers beside it keep the raw ones valid if a listener
  // removes an object.
  std::vector<DisplayObject*> path;
  std::vector<std::shared_ptr<DisplayObject>> keep;
  for (DisplayObject* o = this; o; o = o->parent_) {
    path.push_back(o);
    if (auto s = strong(o)) keep.push_back(std::move(s));
  }
  e.target = this;
  auto run = [&](DisplayObject* o, EventPhase phase) {
    e.phase = phase;
    e.currentTarget = o;
    if (pointer) {
      // Computed anew for each object on the path, as each has its own coordinates and an earlier
      // listener may have moved it.
      Point l = o->globalToLocal({e.stageX, e.stageY});
      e.localX = l.x;
      e.localY = l.y;
    }
    o->invokeListeners(e);
    return !e.propagationStopped;
  };
  // Capture runs from the root down to the parent. For a button in a panel on the stage the order
  // is stage, panel, then button as target, then panel, stage if the event bubbles.
  for (size_t i = path.size(); i-- > 1;)
    if (!run(path[i], EventPhase::Capture)) return;
  if (!run(this, EventPhase::Target)) return;
  if (!e.bubbles) return;
  for (size_t i = 1; i < path.size(); ++i)
    if (!run(path[i], EventPhase::Bubble)) return;
}

// ---- Container ----

namespace {
void sendToSubtree(DisplayObject& o, const char* type) {
  auto keep = strong(&o);
  Event e(type);
  o.dispatchEvent(e);
  if (auto* c = dynamic_cast<Container*>(&o)) {
    // A copy, since listeners may add or remove children during the walk. It also keeps each child
    // alive until its turn.
    auto children = c->children();
    for (auto& ch : children) sendToSubtree(*ch, type);
  }
}
}  // namespace

// Children held elsewhere outlive the container, and their raw parent pointer must not.
Container::~Container() {
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Container::addChild(DisplayPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObject* Container::addChildAt(DisplayPtr child, int index) {
  if (!child) return nullptr;
  // Checked before anything is detached, so a refused call leaves the tree as it was. A cycle
  // would make every walk up the parents endless.
  if (child.get() == this ||
      (dynamic_cast<Container*>(child.get()) && static_cast<Container*>(child.get())->contains(this)))
    throw std::invalid_argument("a display object cannot be added inside itself");
  // A present child is just reordered and gets no events. The last index is one less than the
  // count, so adding the last slot's number 3 among three children moves the child to index 2.
  if (child->parent_ == this) {
    setChildIndex(child.get(), std::clamp(index, 0, numChildren() - 1));
    return child.get();
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  if (child->parent_) return nullptr;  // a removal listener put it somewhere else
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // Must follow the setting of the parent, or the new ancestors would not learn of the change.
  child->touch();
  Event added(ev::Added, true);
  child->dispatchEvent(added);
  // A listener of the first event may have moved the child away again, so its parent is checked
  // once more.
  if (child->parent_ == this && stage()) sendToSubtree(*child, ev::AddedToStage);
  return child.get();
}

// Both events go out while the child is still attached, so they travel through its old ancestors
// and stage() still works inside listeners. Returns null just when the child was not here.
DisplayPtr Container::removeChild(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  DisplayPtr keep = *it;
  Event removed(ev::Removed, true);
  keep->dispatchEvent(removed);
  if (stage()) sendToSubtree(*keep, ev::RemovedFromStage);
  // Listeners may have moved it already.
  it = std::find(children_.begin(), children_.end(), keep);
  // The search above is repeated because listeners may have changed the list, which makes the
  // first iterator invalid.
  if (it == children_.end()) return keep;
  children_.erase(it);
  keep->parent_ = nullptr;
  touch();
  return keep;
}

DisplayPtr Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return removeChild(children_[size_t(index)].get());
}

// Goes through removeChild one by one, so each child gets its events. Children that listeners add
// meanwhile are removed too.
void Container::removeAllChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

DisplayObject* Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[size_t(index)].get();
}

DisplayObject* Container::getChildByName(const std::string& n) const {
  for (const auto& c : children_)
    if (c->name == n) return c.get();
  return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return int(i);
  return -1;
}

// The index is the final position: moving A to 2 in A, B, C takes it out first, leaving B, C, and
// yields B, C, A.
void Container::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  DisplayPtr c = children_[size_t(from)];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, c);
  touch();
}

bool Container::contains(const DisplayObject* obj) const {
  for (; obj; obj = obj->parent())
    if (obj == this) return true;
  return false;
}

DisplayPtr Container::childPtr(const DisplayObject* child) const {
  for (const auto& c : children_)
    if (c.get() == child) return c;
  return nullptr;
}

Rect Container::localBounds() const {
  Rect r;
  for (const auto& c : children_) {
    if (c->isMask()) continue;
    r = r.united(toRect(detail::localTransform(*c).mapRect(toQRect(c->visibleBounds()))));
  }
  return r;
}

bool Container::hitTest(Point global) const { return DisplayObject::hitTest(global); }

// Later children are asked first and win where siblings overlap. Empty space between children hits
// nothing, so objects behind the container can be reached.
DisplayObject* Container::hitTarget(Point p) {
  if (!visible() || !clipAllows(p)) return nullptr;
  for (size_t i = children_.size(); i-- > 0;) {
    DisplayObject* c = children_[i].get();
    if (c->isMask()) continue;
    bool ok = false;
    QTransform inv = detail::localTransform(*c).inverted(&ok);
    if (!ok) continue;
    QPointF q = inv.map(QPointF(p.x, p.y));
    if (DisplayObject* r = c->hitTarget({q.x(), q.y()})) {
      // With mouseChildren off, the container stands in for the child that was hit. If it is not
      // mouseEnabled either, the search ends with null and the siblings below are not tried.
      if (mouseChildren) return r;
      return mouseEnabled ? this : nullptr;
    }
  }
  return nullptr;
}

// ---- Graphics and Shape ----

void Graphics::add(Cmd c) {
  cmds_.push_back(c);
  // The version tells Shape::paths that its cached paths are out of date; the touch tells the
  // display tree.
  ++version_;
  if (owner_) owner_->touch();
}
void Graphics::clear() {
  cmds_.clear();
  ++version_;
  if (owner_) owner_->touch();
}
void Graphics::beginFill(Color c, double alpha) { add({.kind = Cmd::Fill, .color = c, .alpha = alpha}); }
void Graphics::endFill() { add({.kind = Cmd::EndFill}); }
void Graphics::lineStyle(double thickness, Color c, double alpha) {
  add({.kind = Cmd::Line, .a = thickness, .color = c, .alpha = alpha});
}
void Graphics::drawRect(double x, double y, double w, double h) {
  add({.kind = Cmd::Rect, .a = x, .b = y, .c = w, .d = h});
}
// The ellipse sizes are full diameters, so 24 gives a corner radius of 12. A negative eh means the
// same as ew.
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  add({.kind = Cmd::RoundRect, .a = x, .b = y, .c = w, .d = h, .e = ew, .f = eh < 0 ? ew : eh});
}
void Graphics::drawCircle(double cx, double cy, double r) { add({.kind = Cmd::Circle, .a = cx, .b = cy, .c = r}); }
void Graphics::drawEllipse(double x, double y, double w, double h) {
  add({.kind = Cmd::Ellipse, .a = x, .b = y, .c = w, .d = h});
}
void Graphics::moveTo(double x, double y) { add({.kind = Cmd::MoveTo, .a = x, .b = y}); }
void Graphics::lineTo(double x, double y) { add({.kind = Cmd::LineTo, .a = x, .b = y}); }

Shape::Shape() { g_.setOwner(this); }
Shape::~Shape() = default;

// Replays the recorded commands into painted pieces and keeps them until the commands change.
// Shapes drawn under one fill share one odd-even path, so a rectangle inside another cuts a hole.
const Shape::Paths& Shape::paths() const {
  if (paths_ && pathsRev_ == g_.version()) return *paths_;
  auto p = std::make_unique<Paths>();
  QPainterPath fill, line;
  fill.setFillRule(Qt::OddEvenFill);
  bool filling = false, lining = false;
  QColor fillColor, lineColor;
  double thickness = 0;
  QPointF pen(0, 0);
  auto flushLine = [&] {
    if (lining && !line.isEmpty()) p->items.push_back({line, false, lineColor, thickness});
    line = QPainterPath();
  };
  auto flushFill = [&] {
    if (filling && !fill.isEmpty()) {
      p->items.push_back({fill, true, fillColor, 0});
      p->fills.push_back(fill);
    }
    fill = QPainterPath();
    fill.setFillRule(Qt::OddEvenFill);
    // The pending outline is listed after the fill it was drawn with, and ahead of the next one.
    flushLine();
  };
  auto addShape = [&](const QPainterPath& s) {
    if (filling) fill.addPath(s);
    if (lining) line.addPath(s);
  };
  for (const auto& c : g_.commands()) {
    switch (c.kind) {
      case Graphics::Cmd::Fill:
        flushFill();
        filling = true;
        fillColor = detail::toQColor(c.color, c.alpha);
        break;
      case Graphics::Cmd::EndFill:
        flushFill();
        filling = false;
        break;
      case Graphics::Cmd::Line:
        // A new line style closes just the line drawn so far; the current fill goes on gathering.
        // A negative thickness turns lines off.
        flushLine();
        lining = c.a >= 0;
        thickness = c.a;  // 0: a hairline
        lineColor = detail::toQColor(c.color, c.alpha);
        break;
      case Graphics::Cmd::Rect: {
        QPainterPath s;
        s.addRect(c.a, c.b, c.c, c.d);
        addShape(s);
        break;
      }
      case Graphics::Cmd::RoundRect: {
        QPainterPath s;
        s.addRoundedRect(c.a, c.b, c.c, c.d, c.e / 2, c.f / 2);
        addShape(s);
        break;
      }
      case Graphics::Cmd::Circle: {
        QPainterPath s;
        s.addEllipse(QPointF(c.a, c.b), c.c, c.c);
        addShape(s);
        break;
      }
      case Graphics::Cmd::Ellipse: {
        QPainterPath s;
        s.addEllipse(c.a, c.b, c.c, c.d);
        addShape(s);
        break;
      }
      case Graphics::Cmd::MoveTo:
        pen = {c.a, c.b};
        if (filling) fill.moveTo(pen);
        if (lining) line.moveTo(pen);
        break;
      case Graphics::Cmd::LineTo: {
        QPointF to(c.a, c.b);
        if (filling) {
          // A path begun after the last move starts from the remembered pen: moveTo(10,10),
          // beginFill, lineTo(50,10) fills from (10,10). Without any move, the pen is at (0,0).
          if (fill.elementCount() == 0) fill.moveTo(pen);
          fill.lineTo(to);
        }
        if (lining) {
          if (line.elementCount() == 0) line.moveTo(pen);
          line.lineTo(to);
        }
        pen = to;
        break;
      }
    }
  }
  // Picks up a fill that no endFill closed, and any line still pending.
  flushFill();
  for (const auto& it : p->items) {
    QRectF b = it.path.boundingRect();
    // A stroke is centred on its path, so half of it lies outside: a 100 x 40 rectangle with a
    // line of 4 measures 104 x 44.
    if (!it.fill) b.adjust(-it.thickness / 2, -it.thickness / 2, it.thickness / 2, it.thickness / 2);
    p->bounds = p->hasBounds ? p->bounds.united(b) : b;
    p->hasBounds = true;
  }
  paths_ = std::move(p);
  pathsRev_ = g_.version();
  return *paths_;
}

Rect Shape::graphicsBounds() const {
  const Paths& p = paths();
  return p.hasBounds ? toRect(p.bounds) : Rect{};
}

Rect Shape::localBounds() const { return graphicsBounds().united(Container::localBounds()); }

// Wider than the layout bounds, as paint must not be cut off: a 100 x 40 rectangle with a line of
// 4 reserves 8 on each side, giving 116 x 56.
std::optional<Rect> Shape::selfPaintBounds() const {
  const Paths& p = paths();
  Edges e;
  for (const auto& it : p.items) {
    QRectF b = it.path.boundingRect();
    // A mitred join reaches out up to the miter limit (2) times the pen's width from its corner.
    if (!it.fill) b.adjust(-2 * it.thickness, -2 * it.thickness, 2 * it.thickness, 2 * it.thickness);
    e.add(b);
  }
  if (!e.any) return std::nullopt;
  return Rect{e.l, e.t, e.r - e.l, e.b - e.t};
}

// Outlines do not count, and the fill's opacity is not looked at, so a fully transparent fill
// still takes taps.
bool Shape::filledAt(Point local) const {
  QPointF q(local.x, local.y);
  for (const auto& f : paths().fills)
    if (f.contains(q)) return true;
  return false;
}

bool Shape::hitTest(Point global) const { return DisplayObject::hitTest(global); }

DisplayObject* Shape::hitTarget(Point p) {
  if (!visible() || !clipAllows(p)) return nullptr;
  if (DisplayObject* r = Container::hitTarget(p)) return r;
  return mouseEnabled && filledAt(p) ? this : nullptr;
}

// ---- Bitmap ----

void Bitmap::setPicture(Picture p) {
  pic_ = std::move(p);
  touch();
}

void Bitmap::setSmoothing(bool s) {
  if (s == smoothing_) return;
  smoothing_ = s;
  touch();
}

Rect Bitmap::localBounds() const { return {0, 0, double(pic_.width()), double(pic_.height())}; }

std::optional<Rect> Bitmap::selfPaintBounds() const {
  if (pic_.empty()) return std::nullopt;
  return localBounds();
}

DisplayObject* Bitmap::hitTarget(Point p) { return DisplayObject::hitTarget(p); }

// ---- Clip ----

void Clip::addFrame(DisplayPtr layer) {
  if (!layer) return;
  frames_.push_back(layer);
  addChild(layer);
  // Frames count from 1, with 0 meaning none yet. The first frame added becomes the current one
  // and later ones start hidden.
  if (current_ == 0) current_ = 1;
  layer->setVisible(int(frames_.size()) == current_);
}

// All frames stay children and switching just changes their visibility. Out-of-range numbers are
// clamped: of three frames, 0 shows the first and 9 the third.
void Clip::gotoAndStop(int n) {
  if (frames_.empty()) return;
  n = std::clamp(n, 1, totalFrames());
  current_ = n;
  for (size_t i = 0; i < frames_.size(); ++i) frames_[i]->setVisible(int(i) + 1 == n);
  touch();
}

bool Clip::gotoAndStop(const std::string& label) {
  for (size_t i = 0; i < frames_.size(); ++i)
    if (frames_[i]->name == label) {
      gotoAndStop(int(i) + 1);
      return true;
    }
  return false;
}

// ---- Stage ----

Stage::Stage(int width, int height) : w_(width), h_(height) { name = "stage"; }
Stage::~Stage() = default;

DisplayObject* Stage::objectAt(double x, double y) {
  bool ok = false;
  QTransform inv = detail::localTransform(*this).inverted(&ok);
  if (!ok) return nullptr;
  QPointF q = inv.map(QPointF(x, y));
  DisplayObject* t = hitTarget({q.x(), q.y()});
  return t == this ? nullptr : t;
}

namespace {
void sendPointer(DisplayObject& target, const char* type, double x, double y) {
  Event e(type, true);
  e.stageX = x;
  e.stageY = y;
  target.dispatchEvent(e);
}
}  // namespace

void Stage::pointerDown(double x, double y) {
  DisplayObject* t = objectAt(x, y);
  if (!t) t = this;
  auto keep = strong(t);
  downTarget_ = keep;
  // Kept apart from downTarget_, because a stage that no shared pointer owns leaves that weak
  // pointer empty.
  stageDown_ = t == this;
  auto* field = dynamic_cast<TextField*>(t);
  // Pressing anything but an input field clears the focus. The focus events go out before the
  // press itself.
  setFocus(field && field->textKind() == TextKind::Input ? field : nullptr);
  sendPointer(*t, ev::MouseDown, x, y);
}

void Stage::pointerMove(double x, double y) {
  DisplayObject* t = objectAt(x, y);
  if (!t) t = this;
  auto keep = strong(t);
  sendPointer(*t, ev::MouseMove, x, y);
}

void Stage::pointerUp(double x, double y) {
  DisplayObject* t = objectAt(x, y);
  if (!t) t = this;
  auto keep = strong(t);
  auto down = downTarget_.lock();
  DisplayObject* downObj = down ? down.get() : (stageDown_ ? this : nullptr);
  // The press is forgotten before listeners run, while the local pointer keeps its target alive
  // for the click.
  downTarget_.reset();
  stageDown_ = false;
  sendPointer(*t, ev::MouseUp, x, y);
  if (!downObj) return;
  // The click goes to the object that saw the press, when the release lands on it or inside it.
  bool over = downObj == t;
  if (!over)
    if (auto* c = dynamic_cast<Container*>(downObj)) over = c->contains(t);
  // The release listeners may have taken the object off this stage, in which case it gets no
  // click.
  if (over && (downObj == this || downObj->stage() == this)) sendPointer(*downObj, ev::Click, x, y);
}

TextField* Stage::focus() const { return dynamic_cast<TextField*>(focus_.lock().get()); }

void Stage::setFocus(TextField* f) {
  TextField* old = focus();
  if (old == f) return;
  auto keepOld = strong(old);
  auto keepNew = strong(f);
  // Set before the events, so listeners on either field already see the new focus.
  focus_ = keepNew;
  if (old) {
    Event out(ev::FocusOut, true);
    old->dispatchEvent(out);
  }
  if (f) {
    Event in(ev::FocusIn, true);
    f->dispatchEvent(in);
  }
}

namespace {
// Depth-first in child order, leaving out hidden subtrees and masks. The pointers do not keep the
// fields alive.
void collectInputs(const DisplayObject& o, std::vector<TextField*>& out) {
  if (!o.visible() || o.isMask()) return;
  if (auto* t = dynamic_cast<const TextField*>(&o)) {
    if (t->textKind() == TextKind::Input) out.push_back(const_cast<TextField*>(t));
    return;
  }
  if (auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& ch : c->children()) collectInputs(*ch, out);
}
Stage* g_stage = nullptr;
}  // namespace

std::vector<TextField*> Stage::inputFields() const {
  std::vector<TextField*> out;
  collectInputs(*this, out);
  return out;
}

Stage& stage() {
  if (g_stage) return *g_stage;
  // Never destroyed: text fields on it hold Qt objects that must not outlive the application.
  static Stage* fallback = new Stage;
  return *fallback;
}

// Keeps the bare pointer, so the stage must stay alive while installed. Null brings the fallback
// back.
void installStage(Stage* s) { g_stage = s; }

}  // namespace rt
