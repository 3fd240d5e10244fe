// Fuzz target: the store gives back every string exactly as saved. An input is a list of keys and values
// separated by 0xFF bytes (key, value, key, value, ...; a last key alone gets an empty value), 0xFF being a
// byte that no UTF-8 text holds. They are set, saved and read back by a new store of the same name: each key
// must come back with its value, byte for byte, and no other. Texts that are not valid UTF-8 are only saved
// and read (no crash), since the file holds text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "fuzz_support.h"
#include "runtime/store.h"

namespace {
std::string* g_folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  g_folder = new std::string(fuzz::scratchFolder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::map<std::string, std::string> saved;
  bool text = true;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const size_t k = rest.find('\xFF');
    const std::string_view key = rest.substr(0, k);
    rest = k == rest.npos ? std::string_view() : rest.substr(k + 1);
    const size_t v = rest.find('\xFF');
    const std::string_view value = rest.substr(0, v);
    rest = v == rest.npos ? std::string_view() : rest.substr(v + 1);
    text =
        text && simdjson::validate_utf8(key.data(), key.size()) && simdjson::validate_utf8(value.data(), value.size());
    saved[std::string(key)] = std::string(value);  // a later value of a key replaces the earlier one
  }

  std::error_code ignored;
  std::filesystem::remove(*g_folder + "/fuzz.json", ignored);
  {
    rt::Store store(*g_folder, "fuzz");
    if (!store.all().empty()) std::abort();  // the file was removed: nothing to read
    for (const auto& [key, value] : saved) store.set(key, value);
    if (!store.flush()) std::abort();
  }
  const rt::Store reread(*g_folder, "fuzz");
  if (text && reread.all() != saved) std::abort();  // lost, added or changed a key or a value
  return 0;
}
