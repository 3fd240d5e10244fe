// Fuzz target: the artwork builder. An input is the JSON of one artwork description; whatever it says, the
// builder builds a subtree or throws ArtworkError, and what it built paints without crashing (geometry as large,
// small or odd as the description makes it).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz_support.h"
#include "runtime/artwork.h"
#include "runtime/render.h"

namespace {
rt::Renderer* g_renderer = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  // A small image: painting outside it is clipped, but every object's geometry is still worked out.
  g_renderer = new rt::Renderer(160, 240);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<rt::Container> root;
  try {
    root = rt::buildArtwork(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const rt::ArtworkError&) {
    return 0;
  }
  if (!root) return 0;
  root->setScale(0.25);  // the 640 x 960 design onto the small image
  g_renderer->render(*root);
  (void)rt::findByName(*root, "label");
  (void)root->localBounds();
  return 0;
}
