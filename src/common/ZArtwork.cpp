#include "common/ZArtwork.h"

#include <cstddef>
#include <string_view>
#include <utility>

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
}  // namespace

std::shared_ptr<rt::Container> ZArtwork::build(const std::string& symbol) {
  auto json = find(symbol);
  if (json.empty()) throw rt::ArtworkError("no artwork named " + symbol);
  auto root = rt::buildArtwork(json);
  root->name = symbol;
  return root;
}

bool ZArtwork::has(const std::string& symbol) { return !find(symbol).empty(); }

std::vector<std::string> ZArtwork::symbols() {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < zart::kArtworkCount; ++i) out.emplace_back(zart::kArtwork[i].first);
  return out;
}
