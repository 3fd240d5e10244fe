#pragma once
// Finding display objects by path and writing the display tree as JSON, for drive mode.

#include <string>
#include <vector>

#include "runtime/display.h"

namespace zapp {

/// A JSON string literal of UTF-8 text.
[[nodiscard]] std::string jsonString(const std::string& s);
/// A JSON number, without noise digits (two decimals at most).
[[nodiscard]] std::string jsonNumber(double v);
/// A JSON array of strings.
[[nodiscard]] std::string jsonStringArray(const std::vector<std::string>& items);

/// The first descendant of root with this name, depth-first (an object's subtree before its next sibling).
[[nodiscard]] rt::DisplayObject* findDescendant(const rt::DisplayObject& root, const std::string& name);
/// The n-th descendant of root with this name in the same order, n counted from 1; n is counted down by the
/// matches passed, so it reads 0 when the match is found.
[[nodiscard]] rt::DisplayObject* findNth(const rt::DisplayObject& root, const std::string& name, int& n);
/// Names joined by "/": the first searched from root, each next among the descendants of the previous match.
/// A name may end in "[N]": its N-th match (from 1) instead of its first.
[[nodiscard]] rt::DisplayObject* findPath(const rt::DisplayObject& root, const std::string& path);
/// The names from below the stage down to obj, joined by "/" (unnamed levels left out).
[[nodiscard]] std::string pathOf(const rt::DisplayObject& obj);
/// True when obj and every parent are visible.
[[nodiscard]] bool shownOnScreen(const rt::DisplayObject& obj);

/// The subtree as JSON: name, kind, x, y, width, height, visible, alpha, frame (clips), text (text fields),
/// children (containers).
[[nodiscard]] std::string treeJson(const rt::DisplayObject& obj);

}  // namespace zapp
