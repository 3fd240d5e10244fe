// The artwork builder: a JSON description of named children to a display subtree.

#include "runtime/artwork.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace rt {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// Every number of the artwork (positions, sizes, font sizes, counts) is held within this, far beyond the
// 640 x 960 stage, so that no size of the description can overflow the pixels and counts made from it.
constexpr double kMaxNumber = 100000;

// Turns one parsed description into display objects. The node method builds one child and calls
// children for the lists nested in it, which calls node again, so the recursion follows the
// nesting of the JSON. The readers below share one contract: an absent key gives nullopt or a
// default, while a key holding the wrong type throws through fail.
class Builder {
 public:
  explicit Builder(std::string symbol) : symbol_(std::move(symbol)) {}

  // The where argument is the path of names down to the bad entry, such as "card/ok" for the child
  // ok of card. Being noreturn, it lets readers such as align end on a call to it without a return
  // value.
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw ArtworkError("artwork " + (symbol_.empty() ? std::string("?") : symbol_) + ": " + where + ": " + what);
  }

  // Refuses any key that is neither common to all kinds nor in the kind's own list, so a misspelt
  // key stops the build instead of being silently ignored. A new key must be added to the list of
  // its kind in node as well as read.
  void checkKeys(const object& o, const std::string& where, std::initializer_list<const char*> extra) const {
    static const std::set<std::string> common = {"kind",   "name",  "x",       "y",        "width",
                                                 "height", "alpha", "visible", "rotation", "mouseEnabled"};
    for (auto field : o) {
      std::string k(field.key);
      if (common.count(k)) continue;
      bool ok = false;
      for (const char* e : extra) ok = ok || k == e;
      if (!ok) fail(where, "unknown key \"" + k + "\"");
    }
  }

  std::optional<double> number(const object& o, const char* key, const std::string& where) const {
    element v;
    // The lookup gives an error when the key is absent. A key that is present with null goes on to
    // the type check and is refused.
    if (o[key].get(v)) return std::nullopt;
    double d = 0;
    // The parser keeps whole numbers and fractions as different types, so 120 and 120.5 arrive by
    // different branches. Each is converted from its own type.
    if (v.type() == element_type::INT64) d = double(int64_t(v));
    else if (v.type() == element_type::UINT64) d = double(uint64_t(v));
    else if (v.type() == element_type::DOUBLE) d = double(v);
    else fail(where, std::string("\"") + key + "\" must be a number");
    // Must come before the clamp: comparisons with a NaN are false, so the clamp would hand it
    // through unchanged.
    if (!std::isfinite(d)) fail(where, std::string("\"") + key + "\" must be finite");
    return std::clamp(d, -kMaxNumber, kMaxNumber);
  }
  double number(const object& o, const char* key, const std::string& where, double def) const {
    return number(o, key, where).value_or(def);
  }

  std::optional<std::string> string(const object& o, const char* key, const std::string& where) const {
    element v;
    if (o[key].get(v)) return std::nullopt;
    if (v.type() != element_type::STRING) fail(where, std::string("\"") + key + "\" must be a text");
    return std::string(std::string_view(v));
  }

  std::optional<bool> boolean(const object& o, const char* key, const std::string& where) const {
    element v;
    if (o[key].get(v)) return std::nullopt;
    if (v.type() != element_type::BOOL) fail(where, std::string("\"") + key + "\" must be true or false");
    return bool(v);
  }

  // Accepts #RRGGBB or the short #RGB. The digits are checked before the conversion, so stoul gets
  // three or six hex digits and cannot throw.
  std::optional<Color> color(const object& o, const char* key, const std::string& where) const {
    auto s = string(o, key, where);
    if (!s) return std::nullopt;
    const std::string& v = *s;
    bool ok = (v.size() == 7 || v.size() == 4) && v[0] == '#';
    for (size_t i = 1; ok && i < v.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(v[i]));
    if (!ok) fail(where, std::string("\"") + key + "\" must be a colour like #FF9900");
    unsigned c = std::stoul(v.substr(1), nullptr, 16);
    // Doubles each digit of the short form: #F90 gives 0xF * 0x110000 + 0x9 * 0x1100 + 0, which is
    // 0xFF9900.
    if (v.size() == 4) c = ((c >> 8) & 0xF) * 0x110000 | ((c >> 4) & 0xF) * 0x1100 | (c & 0xF) * 0x11;
    return Color(c);
  }

  TextAlign align(const object& o, const std::string& where) const {
    auto s = string(o, "align", where);
    if (!s || *s == "left") return TextAlign::Left;
    if (*s == "center") return TextAlign::Center;
    if (*s == "right") return TextAlign::Right;
    fail(where, "\"align\" must be left, center or right");
  }

  AutoSize autoSize(const object& o, const std::string& where) const {
    auto s = string(o, "autoSize", where);
    if (!s || *s == "none") return AutoSize::None;
    if (*s == "left") return AutoSize::Left;
    if (*s == "center") return AutoSize::Center;
    if (*s == "right") return AutoSize::Right;
    fail(where, "\"autoSize\" must be none, left, center or right");
  }

  void children(const element& list, Container& into, const std::string& where) {
    simdjson::dom::array arr;
    if (list.get_array().get(arr)) fail(where, "\"children\" must be a list");
    for (element c : arr) into.addChild(node(c, where));
  }

  // Sets what the kinds have in common. A missing x or y means 0, but the other properties are
  // left as the object was made when their key is absent. An alpha of 1.5 is held to 1.
  void place(DisplayObject& d, const object& o, const std::string& where) const {
    d.setPos(number(o, "x", where, 0), number(o, "y", where, 0));
    if (auto a = number(o, "alpha", where)) d.setAlpha(std::clamp(*a, 0.0, 1.0));
    if (auto r = number(o, "rotation", where)) d.setRotation(*r);
    if (auto v = boolean(o, "visible", where)) d.setVisible(*v);
    if (auto m = boolean(o, "mouseEnabled", where)) d.mouseEnabled = *m;
  }

  std::shared_ptr<TextField> text(const object& o, const std::string& where, TextKind kind) const {
    auto t = std::make_shared<TextField>();
    t->setTextKind(kind);
    // Read again here because texts have defaults of their own, 100 by 24, where node assumes 0.
    // Negative sizes were already refused there.
    t->setSize(number(o, "width", where, 100), number(o, "height", where, 24));
    TextFormat f;
    f.size = number(o, "size", where, f.size);
    if (f.size <= 0) fail(where, "\"size\" must be above 0");
    f.color = color(o, "color", where).value_or(f.color);
    f.bold = boolean(o, "bold", where).value_or(false);
    f.align = align(o, where);
    f.leading = number(o, "leading", where, f.leading);
    t->setFormat(f);
    t->setWordWrap(boolean(o, "wrap", where).value_or(false));
    // A field that wraps is multiline too unless the description says otherwise.
    t->setMultiline(boolean(o, "multiline", where).value_or(t->wordWrap()));
    if (kind == TextKind::Input) {
      t->setDisplayAsPassword(boolean(o, "password", where).value_or(false));
      t->maxChars = int(number(o, "maxChars", where, 0));
    }
    auto plain = string(o, "text", where);
    auto html = string(o, "html", where);
    // Tests whether the keys are present, not their contents, so an empty "text" beside an "html"
    // is refused as well.
    if (plain && html) fail(where, "give \"text\" or \"html\", not both");
    if (html) t->setHtmlText(*html);
    else if (plain) t->setText(*plain);
    t->setAutoSize(autoSize(o, where));
    return t;
  }

  // Draws the fill over the whole box, then an outline if a "line" colour is given; "lineWidth"
  // alone draws nothing. The caller supplies the fill colour and corner radius used when the
  // description has none.
  void box(Shape& s, const object& o, const std::string& where, double w, double h, Color fillDefault,
           double radiusDefault) const {
    auto& g = s.graphics();
    auto fill = color(o, "fill", where);
    auto line = color(o, "line", where);
    double radius = number(o, "radius", where, radiusDefault);
    double lineWidth = number(o, "lineWidth", where, 2);
    // For a box of 100 by 40 with a line of 2, the outline is drawn with an inset of 1, as 98 by
    // 38 from (1, 1), so its stroke reaches the box edge and no further. A radius of 8 shrinks to
    // 7 along with it, keeping the corners parallel, and is passed doubled, as 14.
    auto shape = [&](double inset) {
      if (radius > 0) g.drawRoundRect(inset, inset, w - 2 * inset, h - 2 * inset, std::max(0.0, radius - inset) * 2);
      else g.drawRect(inset, inset, w - 2 * inset, h - 2 * inset);
    };
    g.beginFill(fill.value_or(fillDefault), std::clamp(number(o, "fillAlpha", where, 1), 0.0, 1.0));
    shape(0);
    g.endFill();
    // The outline lies inside the box, so the panel measures exactly its width and height.
    if (line && lineWidth > 0) {
      g.lineStyle(lineWidth, *line);
      shape(lineWidth / 2);
      g.lineStyle(-1);
    }
  }

  // Name and kind are read first so that later errors can give the full path. Then the branch for
  // the kind checks the keys and builds the object, and the common properties are applied at the
  // end, once for all kinds.
  DisplayPtr node(const element& e, const std::string& parentWhere) {
    object o;
    if (e.get_object().get(o)) fail(parentWhere, "a child must be an object");
    std::string name = string(o, "name", parentWhere).value_or("");
    std::string where = parentWhere + "/" + (name.empty() ? "(unnamed)" : name);
    auto kind = string(o, "kind", where);
    if (!kind) fail(where, "no \"kind\"");
    double w = number(o, "width", where, 0), h = number(o, "height", where, 0);
    if (w < 0 || h < 0) fail(where, "negative size");
    DisplayPtr d;
    if (*kind == "panel") {
      checkKeys(o, where, {"fill", "fillAlpha", "radius", "line", "lineWidth"});
      auto s = std::make_shared<Shape>();
      box(*s, o, where, w, h, 0x1E2630, 0);
      d = s;
    } else if (*kind == "picture") {
      checkKeys(o, where, {"src"});
      auto b = std::make_shared<Bitmap>();
      b->src = string(o, "src", where).value_or("");
      d = b;
    } else if (*kind == "text" || *kind == "input") {
      checkKeys(o, where,
                {"text", "html", "size", "color", "bold", "align", "wrap", "multiline", "autoSize", "leading",
                 "password", "maxChars"});
      // The key list above serves both kinds, so the two input-only keys are refused separately
      // for a text. Their mere presence is enough, whatever the value.
      if (*kind == "text" && (o["password"].error() == simdjson::SUCCESS || o["maxChars"].error() == simdjson::SUCCESS))
        fail(where, "\"password\" and \"maxChars\" belong to inputs");
      d = text(o, where, *kind == "input" ? TextKind::Input : TextKind::Dynamic);
    } else if (*kind == "button") {
      checkKeys(o, where, {"label", "fill", "fillAlpha", "radius", "line", "lineWidth", "size", "color", "bold"});
      auto s = std::make_shared<Shape>();
      box(*s, o, where, w, h, 0xFF9900, 8);
      auto label = std::make_shared<TextField>();
      // The fixed name lets findByName reach the caption inside a button.
      label->name = "label";
      label->setSize(w, h);
      TextFormat f;
      f.size = number(o, "size", where, 24);
      if (f.size <= 0) fail(where, "\"size\" must be above 0");
      f.color = color(o, "color", where).value_or(0xFFFFFF);
      f.bold = boolean(o, "bold", where).value_or(false);
      f.align = TextAlign::Center;
      label->setFormat(f);
      label->setText(string(o, "label", where).value_or(""));
      // Centre the line vertically in the button.
      label->setY(std::round((h - label->textHeight() - 4) / 2));
      // Needs the text and format already set, since it uses the measured height. With h 60 and a
      // text height of 28, y is (60 - 28 - 4) / 2 = 14 and the label is 32 high. The height never
      // exceeds the button's.
      label->setSize(w, std::min(h, label->textHeight() + 4));
      s->addChild(label);
      // Taps on the label land on the button.
      s->mouseChildren = false;
      d = s;
    } else if (*kind == "clip") {
      checkKeys(o, where, {"frames"});
      auto c = std::make_shared<Clip>();
      element frames;
      if (o["frames"].get(frames)) fail(where, "a clip needs \"frames\"");
      simdjson::dom::array arr;
      if (frames.get_array().get(arr)) fail(where, "\"frames\" must be a list");
      int n = 0;
      for (element f : arr) {
        ++n;
        // Frames count from 1, in the layer's name (frame1) and in error paths (card/anim#1). A
        // "name" in the object form replaces the layer's name but not the number in the path.
        auto layer = makeContainer("frame" + std::to_string(n));
        std::string fw = where + "#" + std::to_string(n);
        if (f.type() == element_type::ARRAY) {
          children(f, *layer, fw);
        } else if (f.type() == element_type::OBJECT) {
          object fo = f;
          for (auto field : fo) {
            std::string k(field.key);
            if (k != "name" && k != "children") fail(fw, "unknown key \"" + k + "\" in a frame");
          }
          if (auto label = string(fo, "name", fw)) layer->name = *label;
          element ch;
          // A frame object without "children" is a valid empty frame.
          if (!fo["children"].get(ch)) children(ch, *layer, fw);
        } else {
          fail(fw, "a frame must be a list of children or an object");
        }
        c->addFrame(layer);
      }
      if (n == 0) fail(where, "a clip needs at least one frame");
      d = c;
    } else if (*kind == "layer") {
      checkKeys(o, where, {"children"});
      auto c = makeContainer();
      element ch;
      if (!o["children"].get(ch)) children(ch, *c, where);
      d = c;
    } else {
      fail(where, "unknown kind \"" + *kind + "\"");
    }
    d->name = name;
    place(*d, o, where);
    return d;
  }

  std::string symbol_;
};

}  // namespace

// Returns a complete tree or throws ArtworkError; a half-built tree is released on the way out.
// The parser owns the elements being read, so it must live until the build ends, and texts are
// copied out of it into strings.
std::shared_ptr<Container> buildArtwork(std::string_view json) {
  simdjson::dom::parser parser;
  simdjson::padded_string padded(json);
  element doc;
  if (auto err = parser.parse(padded).get(doc))
    throw ArtworkError(std::string("artwork: malformed JSON: ") + simdjson::error_message(err));
  object root;
  if (doc.get_object().get(root)) throw ArtworkError("artwork: the top level must be an object");
  std::string name;
  {
    element v;
    if (!root["name"].get(v)) {
      if (v.type() != element_type::STRING) throw ArtworkError("artwork: \"name\" must be a text");
      name = std::string(std::string_view(v));
    }
  }
  Builder b(name);
  for (auto field : root) {
    std::string k(field.key);
    // The top level accepts "width" and "height", but no size is set from them here.
    if (k != "name" && k != "width" && k != "height" && k != "children") b.fail("top", "unknown key \"" + k + "\"");
  }
  auto top = makeContainer(name);
  element ch;
  if (!root["children"].get(ch)) b.children(ch, *top, name.empty() ? "" : name);
  return top;
}

// Searches depth first and returns the first match: everything inside one child is tried before
// the next child. With two buttons, "label" therefore finds the first one's caption. The root's
// own name is not compared, and nullptr means no match. The pointer does not own the object, so it
// is valid only while the object lives.
DisplayObject* findByName(const DisplayObject& root, const std::string& name) {
  auto* c = dynamic_cast<const Container*>(&root);
  if (!c) return nullptr;
  for (const auto& ch : c->children()) {
    if (ch->name == name) return ch.get();
    if (auto* f = findByName(*ch, name)) return f;
  }
  return nullptr;
}

}  // namespace rt
