#include "common/ZArtwork.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "common/Zcommon.h"

namespace zart {
extern const std::pair<std::string_view, std::string_view> kArtwork[];
extern const std::size_t kArtworkCount;
}  // namespace zart

namespace {
std::string_view find(const std::string& symbol) {
  for (std::size_t i = 0; i < zart::kArtworkCount; ++i)
    if (zart::kArtwork[i].first == symbol) return zart::kArtwork[i].second;
  return {};
}

// A picture the artwork names by "category/file" is loaded from the local asset folder and shown when it
// arrives; one that is gone by then, or whose view has set a picture of its own, is left alone.
void loadPictures(rt::DisplayObject& node) {
  if (auto* bitmap = dynamic_cast<rt::Bitmap*>(&node); bitmap && !bitmap->src.empty() && bitmap->parent()) {
    const auto slash = bitmap->src.find('/');
    if (slash == std::string::npos) return;
    std::weak_ptr<rt::DisplayObject> weak = bitmap->parent()->childPtr(bitmap);
    (void)Zcommon::url2bitmap(Zcommon::getResourceUrl(bitmap->src.substr(0, slash), bitmap->src.substr(slash + 1)),
                              [weak](const rt::Picture& picture, const std::string&) {
                                auto target = std::dynamic_pointer_cast<rt::Bitmap>(weak.lock());
                                if (target && target->picture().empty()) target->setPicture(picture);
                              });
    return;
  }
  if (auto* box = dynamic_cast<rt::Container*>(&node))
    for (int i = 0; i < box->numChildren(); ++i) loadPictures(*box->getChildAt(i));
}
}  // namespace

std::shared_ptr<rt::Container> ZArtwork::build(const std::string& symbol) {
  auto json = find(symbol);
  if (json.empty()) throw rt::ArtworkError("no artwork named " + symbol);
  auto root = rt::buildArtwork(json);
  root->name = symbol;
  loadPictures(*root);
  return root;
}

bool ZArtwork::has(const std::string& symbol) { return !find(symbol).empty(); }

std::vector<std::string> ZArtwork::symbols() {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < zart::kArtworkCount; ++i) out.emplace_back(zart::kArtwork[i].first);
  return out;
}
