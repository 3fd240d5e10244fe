#pragma once
// Builds screen artwork (a JSON description of named children) into a display subtree.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/display.h"

namespace rt {

class ArtworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Builds the subtree of one artwork description. Throws ArtworkError on malformed input: bad JSON,
/// an unknown kind or key, a value of the wrong type, a bad colour, a clip without frames.
///
/// {"name": "ZLoginUi", "width": 640, "height": 960, "children": [
///   {"kind": "panel", "name": "bg", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#202830", "radius": 12},
///   {"kind": "button", "name": "btnFirstPlay", "x": 220, "y": 700, "width": 200, "height": 64,
///    "label": "开始游戏", "fill": "#FF9900", "color": "#FFFFFF", "size": 26},
///   {"kind": "text", "name": "serverName", ..., "text": "", "size": 22, "color": "#FFFFFF", "align": "center"},
///   {"kind": "input", ...}, {"kind": "picture", "name": "icon", "src": "common/x.png", ...},
///   {"kind": "clip", "name": "tab", "frames": [[...children...], {"name": "on", "children": [...]}]},
///   {"kind": "layer", "name": "front", "children": [...]}]}
///
/// The top level takes "name", "width", "height" (the design size, informative) and "children".
/// Every child takes "kind" (required), "name", "x", "y", "width", "height", "alpha" (0..1),
/// "visible", "rotation" (degrees) and "mouseEnabled"; further keys by kind:
/// - panel (a Shape): "fill" (colour, default #1E2630), "fillAlpha" (0..1), "radius" (corner radius),
///   "line" (outline colour, drawn inside the box), "lineWidth" (default 2).
/// - picture (a Bitmap, empty until the view sets its picture): "src" (kept in Bitmap::src). The
///   picture shows at its own size; "width" and "height" are informative.
/// - text (a TextField) and input (an input TextField): "text" (plain) or "html" (rich text),
///   "size" (pixels, default 20), "color" (default #FFFFFF), "bold", "align" (left, center, right),
///   "wrap", "multiline" (default: as wrap), "autoSize" (none, left, center, right), "leading";
///   inputs also "password" and "maxChars". "width" and "height" are the box (default 100 x 24).
/// - button (a Shape with a centred TextField child named "label"; mouseChildren is false so taps
///   on the label land on the button): "label", "fill" (default #FF9900), "fillAlpha", "radius"
///   (default 8), "line", "lineWidth", "size" (default 24), "color" (default #FFFFFF), "bold".
/// - clip (a Clip): "frames", a list of frames, each a list of children or an object
///   {"name": label, "children": [...]}; a frame without a label is named "frame<N>" (from 1).
/// - layer (a Container): "children".
/// Colours are "#RRGGBB" (or "#RGB"). Names need not be unique; lookups take the first match.
std::shared_ptr<Container> buildArtwork(std::string_view json);

/// Finds a descendant by name (depth-first); null if none.
DisplayObject* findByName(const DisplayObject& root, const std::string& name);

/// Typed lookup that fails loudly: throws ArtworkError naming the symbol and the child.
template <class T>
T& child(const DisplayObject& root, const std::string& name) {
  auto* o = findByName(root, name);
  auto* t = dynamic_cast<T*>(o);
  if (!t) throw ArtworkError("artwork " + root.name + " has no " + name + " of the expected kind");
  return *t;
}

/// The same lookup, giving the shared pointer that holds the child (for views that keep it).
template <class T>
std::shared_ptr<T> childPtr(const DisplayObject& root, const std::string& name) {
  auto& c = child<T>(root, name);
  return std::static_pointer_cast<T>(c.parent()->childPtr(&c));
}

}  // namespace rt
