#pragma once
// The retained display tree: containers, shapes, pictures, text fields, clips, filters, masks.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/events.h"

namespace rt {

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  Rect united(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// 0xRRGGBB colour.
using Color = uint32_t;

// A 4 x 5 colour matrix applied to (r, g, b, a, 1), values 0..255 as in the usual authoring tools.
struct ColorMatrixFilter {
  std::array<float, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  /// The luminance matrix that greys a disabled control (weights 0.3086, 0.6094, 0.082).
  static ColorMatrixFilter grey();
};

struct GlowFilter {
  Color color = 0xFF0000;
  double alpha = 1.0;
  double blurX = 6, blurY = 6;
  double strength = 2;
  bool inner = false;
  bool knockout = false;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter>;

// A decoded picture; cheap to copy, immutable. Empty when loading failed.
class Picture {
 public:
  struct Data;
  Picture() = default;
  explicit Picture(std::shared_ptr<const Data> d) : d_(std::move(d)) {}
  bool empty() const;
  int width() const;
  int height() const;
  const Data* data() const { return d_.get(); }
  /// Decodes PNG or JPEG bytes; an empty picture when they are not a picture.
  static Picture decode(const std::string& bytes);
  /// A solid picture (tests and placeholders).
  static Picture solid(int w, int h, Color c, double alpha = 1.0);

 private:
  std::shared_ptr<const Data> d_;
};

class Container;
class Stage;
class PaintContext;  // defined by the renderer

// Base of every node. Held by shared_ptr in its parent; the parent pointer is raw.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::string name;

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPos(double x, double y);
  double scaleX() const { return sx_; }
  double scaleY() const { return sy_; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v), setScaleY(v); }
  /// Degrees, normalised into (-180, 180].
  double rotation() const { return rot_; }
  void setRotation(double deg);
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v);

  /// Width and height of the bounds in the parent's space; setting them changes the scale
  /// (a text field's box instead).
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  /// Whether this object takes pointer events itself.
  bool mouseEnabled = true;

  const std::vector<Filter>& filters() const { return filters_; }
  void setFilters(std::vector<Filter> f);

  /// A display object whose filled area clips this one (drawn nowhere itself, never a pointer
  /// target). A mask outside the tree is placed in this object's parent's space.
  std::shared_ptr<DisplayObject> mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> m);
  /// True while this object serves as another one's mask.
  bool isMask() const { return maskOf_ != nullptr; }
  /// Clips to this rectangle of local space and shifts the content by its origin.
  const std::optional<Rect>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rect> r);

  Container* parent() const { return parent_; }
  /// The stage this object is on, or null.
  Stage* stage() const;
  /// Removes this object from its parent, if any.
  void removeFromParent();

  /// Bounds of the content in local space (before the own transform).
  virtual Rect localBounds() const = 0;
  /// localBounds(), or the scroll rectangle when one is set, in content coordinates.
  Rect visibleBounds() const;
  /// Bounds in the space of another object (null: the stage / global space).
  Rect getBounds(const DisplayObject* space) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  /// True when the global point lies on painted content (shapes: only where filled).
  virtual bool hitTest(Point global) const;
  /// True when a point of content space passes this object's scroll rectangle and mask.
  bool clipAllows(Point content) const;

  /// The topmost object under a local point that takes pointer events, or null.
  virtual DisplayObject* hitTarget(Point local);

  /// Dispatches along the display path: capture from the root, the target, bubble back up.
  void dispatchEvent(Event& e) override;

  /// Paints this object's own content (not children) in local space.
  virtual void paintSelf(PaintContext&) const {}
  /// A short kind name for tree dumps: "container", "shape", "picture", "text", "clip".
  virtual const char* kind() const = 0;

  /// Increases whenever something that changes the look changes (render caches compare it).
  uint64_t revision() const { return rev_; }
  /// Increases when this object's content or anything in its subtree changes.
  uint64_t treeRevision() const { return treeRev_; }
  /// Marks the own content changed (and the subtrees above it).
  void touch();
  /// Marks a change of placement (position, scale, alpha, visibility): the parents' subtrees change.
  void touchPlacement();

  /// Where this object and its subtree may put paint, in content space: pictures, fills, strokes with
  /// their joins, text, the spread of filters, cut to the scroll rectangle (masks are not counted).
  /// Never smaller than what is painted; kept until the subtree changes. The renderer skips what
  /// lies wholly outside its clip.
  struct PaintExtent {
    Rect box;
    bool any = false;  // false: nothing is painted (box is then meaningless)
  };
  const PaintExtent& paintExtent() const;

 protected:
  friend class Container;
  Container* parent_ = nullptr;
  /// The area paintSelf may cover in local space (none: it paints nothing). The default takes the
  /// local bounds; a kind that paints outside them says so here.
  virtual std::optional<Rect> selfPaintBounds() const { return localBounds(); }

 private:
  void markAbove(uint64_t r, int maskDepth);
  DisplayObject* maskOf_ = nullptr;
  uint64_t treeRev_ = 1;
  double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
  bool visible_ = true;
  std::vector<Filter> filters_;
  std::shared_ptr<DisplayObject> mask_;
  std::optional<Rect> scrollRect_;
  uint64_t rev_ = 1;
  mutable PaintExtent extent_;
  mutable uint64_t extentRev_ = 0;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

// A node with children; child order is drawing order.
class Container : public DisplayObject {
 public:
  ~Container() override;
  /// Whether children may be pointer targets.
  bool mouseChildren = true;

  /// Adds a child on top; a child it already holds moves to the top. Returns the child.
  DisplayObject* addChild(DisplayPtr child);
  DisplayObject* addChildAt(DisplayPtr child, int index);
  /// Removes the child if present; returns it (null if not a child).
  DisplayPtr removeChild(DisplayObject* child);
  DisplayPtr removeChildAt(int index);
  void removeAllChildren();
  int numChildren() const { return int(children_.size()); }
  DisplayObject* getChildAt(int index) const;
  DisplayObject* getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  /// True when obj is this container or one of its descendants.
  bool contains(const DisplayObject* obj) const;
  const std::vector<DisplayPtr>& children() const { return children_; }
  /// The shared pointer that holds a child (for taking a strong reference).
  DisplayPtr childPtr(const DisplayObject* child) const;

  Rect localBounds() const override;
  bool hitTest(Point global) const override;
  DisplayObject* hitTarget(Point local) override;
  const char* kind() const override { return "container"; }

 protected:
  std::optional<Rect> selfPaintBounds() const override { return std::nullopt; }

 private:
  std::vector<DisplayPtr> children_;
};

/// Makes a container (the usual way to make any node: std::make_shared).
inline std::shared_ptr<Container> makeContainer(std::string name = {}) {
  auto c = std::make_shared<Container>();
  c->name = std::move(name);
  return c;
}

// Vector drawing commands of a Shape.
class Graphics {
 public:
  void clear();
  /// Starts a fill; the commands until endFill() make one path filled by the even-odd rule.
  void beginFill(Color c, double alpha = 1.0);
  void endFill();
  /// Outline of following commands; thickness < 0 turns it off.
  void lineStyle(double thickness, Color c = 0, double alpha = 1.0);
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
  void drawCircle(double cx, double cy, double r);
  void drawEllipse(double x, double y, double w, double h);
  void moveTo(double x, double y);
  void lineTo(double x, double y);

  struct Cmd {
    enum Kind { Fill, EndFill, Line, Rect, RoundRect, Circle, Ellipse, MoveTo, LineTo } kind;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    Color color = 0;
    double alpha = 1;
  };
  const std::vector<Cmd>& commands() const { return cmds_; }
  void setOwner(DisplayObject* o) { owner_ = o; }
  /// Increases with every command (the shape's path cache compares it).
  uint64_t version() const { return version_; }

 private:
  void add(Cmd c);
  std::vector<Cmd> cmds_;
  uint64_t version_ = 0;
  DisplayObject* owner_ = nullptr;
};

class Shape : public Container {
 public:
  Shape();
  ~Shape() override;
  Graphics& graphics() { return g_; }
  const Graphics& graphics() const { return g_; }
  Rect localBounds() const override;
  bool hitTest(Point global) const override;
  DisplayObject* hitTarget(Point local) override;
  void paintSelf(PaintContext&) const override;
  const char* kind() const override { return "shape"; }
  /// True when a local point is inside a filled area (even-odd).
  bool filledAt(Point local) const;
  /// Bounds of the own drawing only (children excluded).
  Rect graphicsBounds() const;

  struct Paths;
  /// The drawing as painter paths, rebuilt when the commands change.
  const Paths& paths() const;

 protected:
  std::optional<Rect> selfPaintBounds() const override;

 private:
  Graphics g_;
  mutable std::unique_ptr<Paths> paths_;
  mutable uint64_t pathsRev_ = 0;
};

// A picture on the stage.
class Bitmap : public DisplayObject {
 public:
  Bitmap() = default;
  explicit Bitmap(Picture p) : pic_(std::move(p)) {}
  const Picture& picture() const { return pic_; }
  void setPicture(Picture p);
  /// Smooth scaling when stretched.
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s);
  /// The artwork's picture address; the view that shows it loads it.
  std::string src;
  Rect localBounds() const override;
  DisplayObject* hitTarget(Point local) override;
  void paintSelf(PaintContext&) const override;
  const char* kind() const override { return "picture"; }

 protected:
  std::optional<Rect> selfPaintBounds() const override;

 private:
  Picture pic_;
  bool smoothing_ = true;
};

enum class TextAlign { Left, Center, Right };
enum class AutoSize { None, Left, Center, Right };
enum class TextKind { Dynamic, Input };

struct TextFormat {
  double size = 20;
  Color color = 0xFFFFFF;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  double leading = 2;
};

// A text field: plain or rich text (the safe subset of the client's markup), alignment,
// wrapping, size to content, metrics, and input.
class TextField : public DisplayObject {
 public:
  TextField();
  ~TextField() override;

  const std::string& text() const { return text_; }
  /// Plain text (shown as it stands).
  void setText(std::string t);
  /// Rich text: <font color size face>, <b>, <i>, <u>, <br>, <p align>, entities and line breaks;
  /// anything else (or a malformed text) shows as plain text, markup and all. text() then gives
  /// the text as it reads.
  void setHtmlText(std::string t);
  const std::string& htmlText() const { return html_; }
  bool isHtml() const { return isHtml_; }
  /// The text as it reads without markup.
  std::string plainText() const;

  const TextFormat& format() const { return fmt_; }
  void setFormat(TextFormat f);
  bool wordWrap() const { return wrap_; }
  void setWordWrap(bool w);
  bool multiline() const { return multiline_; }
  void setMultiline(bool m);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  /// Box size (used unless auto-sized).
  void setSize(double w, double h);
  double boxWidth() const { return boxW_; }
  double boxHeight() const { return boxH_; }

  TextKind textKind() const { return kind_; }
  void setTextKind(TextKind k);
  /// Input fields: shows every character as '*'.
  bool displayAsPassword() const { return password_; }
  void setDisplayAsPassword(bool p);
  int maxChars = 0;  // 0: no limit
  bool selectable = false;

  /// Width and height of the laid-out text.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  /// Input fields: the text typed by the player (sends ev::Change).
  void typeText(const std::string& t);
  /// The box in stage coordinates (where the window lays its input widget).
  Rect globalBox() const;

  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;

  Rect localBounds() const override;
  DisplayObject* hitTarget(Point local) override;
  void paintSelf(PaintContext&) const override;
  const char* kind() const override { return kind_ == TextKind::Input ? "input" : "text"; }

  struct Layout;
  /// The cached layout; rebuilt when the text or format changes.
  const Layout& layout() const;

 protected:
  std::optional<Rect> selfPaintBounds() const override;

 private:
  void changed();
  std::string text_, html_;
  bool isHtml_ = false;
  TextFormat fmt_;
  bool wrap_ = false, multiline_ = false;
  AutoSize autoSize_ = AutoSize::None;
  TextKind kind_ = TextKind::Dynamic;
  bool password_ = false;
  double boxW_ = 100, boxH_ = 24;
  mutable std::unique_ptr<Layout> layout_;
};

// A container whose look changes by frame: frame N shows the N-th child layer (1-based).
class Clip : public Container {
 public:
  /// Adds a frame (a layer shown only on its frame).
  void addFrame(DisplayPtr layer);
  int totalFrames() const { return int(frames_.size()); }
  int currentFrame() const { return current_; }
  /// Shows frame n (1-based, clamped into range).
  void gotoAndStop(int n);
  /// Shows the frame whose layer has this name; false if none.
  bool gotoAndStop(const std::string& label);
  const char* kind() const override { return "clip"; }

 private:
  std::vector<DisplayPtr> frames_;
  int current_ = 0;
};

enum class MouseButtonState { Up, Down };

// The root of the tree: 640 x 960 design stage, pointer input and focus.
class Stage : public Container {
 public:
  Stage(int width = 640, int height = 960);
  ~Stage() override;
  int stageWidth() const { return w_; }
  int stageHeight() const { return h_; }

  /// Pointer input in stage coordinates: hit-tests and dispatches mouseDown / mouseMove / mouseUp,
  /// and click on up over the object that saw the down.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  /// The object a press at (x, y) would reach, or null.
  DisplayObject* objectAt(double x, double y);

  /// The input field with the keyboard focus, if any.
  TextField* focus() const;
  /// Moves the keyboard focus (ev::FocusOut on the old field, ev::FocusIn on the new one).
  void setFocus(TextField* f);
  /// Every visible input field on the stage, in drawing order (the window overlays them).
  std::vector<TextField*> inputFields() const;

  /// Whether the stage has a context menu (turned off by the game).
  bool showDefaultContextMenu = true;
  const char* kind() const override { return "stage"; }

 private:
  int w_, h_;
  bool stageDown_ = false;  // the press landed on the stage itself (it is not held by a shared_ptr)
  std::weak_ptr<DisplayObject> downTarget_;
  std::weak_ptr<DisplayObject> focus_;
};

/// The stage of this run (installed by the app or by a test).
Stage& stage();
void installStage(Stage* s);

}  // namespace rt
