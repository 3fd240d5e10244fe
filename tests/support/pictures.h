#pragma once
// Picture files for tests that serve pictures to the loader.

#include <cstdint>
#include <string>

namespace ztest {

/// The bytes of a PNG file of a solid w x h picture in one ARGB colour.
std::string pngBytes(int w, int h, uint32_t argb = 0xFF3366CC);

}  // namespace ztest
