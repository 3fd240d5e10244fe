// Fuzz target: the settings reader. An input is the text of a settings file; the reader takes what it can and
// names the rest, and the values derived from the settings (asset servers, web base, keys, update address) are
// worked out from whatever it took. The settings go back to their defaults after every input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/Zconfig.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)Zconfig::loadSettings(text);
  (void)Zconfig::LOCAL_RES_PREFIX();
  (void)Zconfig::SO_LOCAL_NAME();
  (void)Zconfig::CDN_PREFIX_LIST();
  (void)Zconfig::CDN_PREFIX();
  (void)Zconfig::appIdAndKey();
  (void)Zconfig::updateURL();
  (void)Zconfig::monetaryUnit();
  Zconfig::resetSettings();
  return 0;
}
