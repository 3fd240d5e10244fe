#include "data/ZdirtyWordListPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZdirtyWordListPrototype> kFields[] = {
    {"id", &ZdirtyWordListPrototype::id},
    {"word", &ZdirtyWordListPrototype::word},
};

constexpr std::string_view kMask = "***";

}  // namespace

ZdirtyWordListPrototype::ZdirtyWordListPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZdirtyWordListPrototype::file(std::shared_ptr<const ZdirtyWordListPrototype> r) { pool[r->id] = r; }

std::string ZdirtyWordListPrototype::filter(std::string text) {
  for (const auto& [id, rec] : pool) {
    const std::string& w = rec->word;
    // An empty word would match everywhere; it masks nothing.
    if (w.empty()) continue;
    // The search goes on after each mask it puts in, so a word made of asterisks cannot match its own mask.
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + kMask.size())) {
      text.replace(at, w.size(), kMask);
    }
  }
  return text;
}
