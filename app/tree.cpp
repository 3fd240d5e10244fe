/*
 * Finds display objects by slash-separated paths and writes subtrees as JSON, both by recursion
 * over the children of containers. findPath parses one step at a time and gives it to findNth,
 * whose countdown is shared by the whole recursion; pathOf goes the other way, up the parents.
 * Nothing is cached, so each call reads the tree as it stands.
 */
#include "tree.h"

#include <cmath>
#include <cstdio>

namespace zapp {

std::string jsonString(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  // Unsigned, so that UTF-8 bytes from 0x80 up don't compare as negative and get escaped as
  // control characters; they pass through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string jsonNumber(double v) {
  // JSON has no literal for NaN or infinity.
  if (!std::isfinite(v)) return "0";
  // 12.504 becomes 12.5, is printed as "12.50" and trimmed to "12.5"; -0.001 becomes negative
  // zero, which the integer cast below turns into a plain 0.
  const double r = std::round(v * 100) / 100;
  char buf[64];
  if (r == std::floor(r) && std::fabs(r) < 1e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(r));
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
  }
  return buf;
}

std::string jsonStringArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    out += jsonString(items[i]);
  }
  return out + "]";
}

rt::DisplayObject* findDescendant(const rt::DisplayObject& root, const std::string& name) {
  int n = 1;
  return findNth(root, name, n);
}

rt::DisplayObject* findNth(const rt::DisplayObject& root, const std::string& name, int& n) {
  const auto* c = dynamic_cast<const rt::Container*>(&root);
  if (!c) return nullptr;
  for (const auto& ch : c->children()) {
    // The && lets n drop only on a name match. With n = 2, a matching child takes it to 1 and a
    // match inside that child to 0, before the next sibling is looked at. The root itself is never
    // tested.
    if (ch->name == name && --n == 0) return ch.get();
    if (auto* found = findNth(*ch, name, n)) return found;
  }
  return nullptr;
}

namespace {

// A step of a path: a name, and which of its matches counts from 1 ("NAME[N]"; the first without brackets).
bool parseStep(const std::string& step, std::string& name, int& index) {
  index = 1;
  name = step;
  const auto open = step.find('[');
  if (open == std::string::npos) return !name.empty();
  if (step.back() != ']' || open == 0) return false;
  // For "CARD[12]" open is 4 and the size 8, so two characters are taken from position 5.
  const std::string digits = step.substr(open + 1, step.size() - open - 2);
  // Six digits at most keep std::stoi within int.
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  index = std::stoi(digits);
  name = step.substr(0, open);
  return index >= 1;
}

}  // namespace

// An empty path, a doubled slash or one at the end gives an empty step, which parseStep refuses,
// so the result is null.
rt::DisplayObject* findPath(const rt::DisplayObject& root, const std::string& path) {
  const rt::DisplayObject* cur = &root;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    const std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    std::string name;
    int index = 1;
    if (!parseStep(step, name, index)) return nullptr;
    // There is no backtracking: if the chosen match lacks the next name, the search fails even
    // when a later match has it.
    cur = findNth(*cur, name, index);
    if (!cur) return nullptr;
    if (slash == std::string::npos) return const_cast<rt::DisplayObject*>(cur);
    start = slash + 1;
  }
}

// Same-named objects can share a path, since no "[N]" is written; findPath then returns the first
// match. The stage itself gives an empty string.
std::string pathOf(const rt::DisplayObject& obj) {
  std::vector<const rt::DisplayObject*> chain;
  for (const rt::DisplayObject* o = &obj; o && !dynamic_cast<const rt::Stage*>(o); o = o->parent()) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if ((*it)->name.empty()) continue;
    if (!out.empty()) out += '/';
    out += (*it)->name;
  }
  return out;
}

bool shownOnScreen(const rt::DisplayObject& obj) {
  for (const rt::DisplayObject* o = &obj; o; o = o->parent())
    if (!o->visible()) return false;
  // A detached subtree counts as not shown, even with every level visible.
  return obj.stage() != nullptr;
}

namespace {

void writeTree(const rt::DisplayObject& o, std::string& out) {
  out += "{\"name\":" + jsonString(o.name);
  out += ",\"kind\":" + jsonString(o.kind());
  out += ",\"x\":" + jsonNumber(o.x());
  out += ",\"y\":" + jsonNumber(o.y());
  out += ",\"width\":" + jsonNumber(o.width());
  out += ",\"height\":" + jsonNumber(o.height());
  out += std::string(",\"visible\":") + (o.visible() ? "true" : "false");
  out += ",\"alpha\":" + jsonNumber(o.alpha());
  if (const auto* clip = dynamic_cast<const rt::Clip*>(&o)) out += ",\"frame\":" + std::to_string(clip->currentFrame());
  if (const auto* tf = dynamic_cast<const rt::TextField*>(&o)) out += ",\"text\":" + jsonString(tf->plainText());
  // An empty container writes "children":[], while an object that is no container has no such key.
  if (const auto* c = dynamic_cast<const rt::Container*>(&o)) {
    out += ",\"children\":[";
    bool first = true;
    for (const auto& ch : c->children()) {
      if (!first) out += ',';
      first = false;
      writeTree(*ch, out);
    }
    out += ']';
  }
  out += '}';
}

}  // namespace

std::string treeJson(const rt::DisplayObject& obj) {
  std::string out;
  writeTree(obj, out);
  return out;
}

}  // namespace zapp
