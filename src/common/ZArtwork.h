#pragma once
// The screen artwork shipped inside the binary: one symbol per drawn screen or popup.

#include <memory>
#include <string>
#include <vector>

#include "runtime/artwork.h"

class ZArtwork {
 public:
  /// Builds a fresh subtree of the symbol (named after it). Throws rt::ArtworkError if unknown.
  static std::shared_ptr<rt::Container> build(const std::string& symbol);
  /// True when the symbol is shipped.
  static bool has(const std::string& symbol);
  /// Every shipped symbol, sorted.
  static std::vector<std::string> symbols();
};
