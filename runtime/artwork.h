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

/// Builds the subtree of one artwork description. Throws ArtworkError on malformed input.
///
/// {"name": "ZLoginUi", "width": 640, "height": 960, "children": [
///   {"kind": "panel", "name": "bg", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#202830", "radius": 12},
///   {"kind": "button", "name": "btnFirstPlay", "x": 220, "y": 700, "width": 200, "height": 64,
///    "label": "开始游戏", "fill": "#FF9900", "color": "#FFFFFF", "size": 26},
///   {"kind": "text", "name": "serverName", ..., "text": "", "size": 22, "color": "#FFFFFF", "align": "center"},
///   {"kind": "input", ...}, {"kind": "picture", "name": "icon", "src": "common/x.png", ...},
///   {"kind": "clip", "name": "tab", "frames": [[...children...], [...]]},
///   {"kind": "layer", "name": "front", "children": [...]}]}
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

}  // namespace rt
