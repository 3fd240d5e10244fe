// Fuzz target: the table loader. The first byte of an input chooses the record class (its place in
// Zprototype::recordClassNames(), modulo their number); the rest is the text of its table. Whatever the text,
// the loader makes records or refuses the table; it never crashes, hangs or touches memory it does not own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/Zprototype.h"
#include "fuzz_support.h"

namespace {
std::vector<std::string>* g_classes = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  g_classes = new std::vector<std::string>(Zprototype::recordClassNames());
  if (g_classes->empty()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string& className = (*g_classes)[data[0] % g_classes->size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const int made = Zprototype::makeRecords(className, text);
  if (made < -1) std::abort();  // -1 is the only refusal
  // A second table of the same class replaces the records of the first.
  (void)Zprototype::makeRecords(className, text);
  Zprototype::clearRecords();
  return 0;
}
