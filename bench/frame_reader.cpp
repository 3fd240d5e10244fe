// Throughput of the receive buffer: server messages of 200 bytes cut out of the byte stream, next to a plain
// scan of the same bytes for the 0 byte that ends each frame, in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "common/Zsock.h"

namespace {

constexpr int MESSAGES = 1000;
constexpr std::size_t TEXT_BYTES = 200;

// MESSAGES frames, each a 200-byte chat line behind its prefix and followed by the frame end.
std::string makeStream() {
  std::string stream;
  for (int i = 0; i < MESSAGES; ++i) {
    std::string text = "1402|0|" + std::to_string(i) + "`";
    text.resize(TEXT_BYTES, 'x');
    stream += "0200";
    stream += text;
    stream += '\0';
  }
  return stream;
}

// The stream as the socket hands it over: data events of the given size (0: all of it at once).
template <class F>
void inReads(const std::string& stream, std::size_t readBytes, F&& f) {
  const std::string_view all(stream);
  if (readBytes == 0) readBytes = all.size();
  for (std::size_t pos = 0; pos < all.size(); pos += readBytes) f(all.substr(pos, readBytes));
}

void report(benchmark::State& state, const std::string& stream) {
  state.SetItemsProcessed(state.iterations() * MESSAGES);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}

void BM_FrameReader(benchmark::State& state) {
  const std::string stream = makeStream();
  ZsockBuffer buffer;
  std::size_t frames = 0;
  const ZsockBuffer::FrameHandler onFrame = [&frames](std::string_view text) {
    frames += !text.empty();
    benchmark::DoNotOptimize(text.data());
  };
  for (auto _ : state) {
    inReads(stream, static_cast<std::size_t>(state.range(0)),
            [&](std::string_view read) { buffer.read(read, onFrame); });
  }
  if (frames != static_cast<std::size_t>(state.iterations()) * MESSAGES) state.SkipWithError("frames were lost");
  report(state, stream);
}

// The plain scan as a loop over the bytes.
void BM_PlainScanForFrameEnds(benchmark::State& state) {
  const std::string stream = makeStream();
  std::size_t ends = 0;
  for (auto _ : state) {
    inReads(stream, static_cast<std::size_t>(state.range(0)), [&](std::string_view read) {
      ends += static_cast<std::size_t>(std::count(read.begin(), read.end(), '\0'));
    });
    benchmark::DoNotOptimize(ends);
  }
  report(state, stream);
}

// The plain scan with the C library's search, as the reader itself scans.
void BM_PlainScanForFrameEndsMemchr(benchmark::State& state) {
  const std::string stream = makeStream();
  std::size_t ends = 0;
  for (auto _ : state) {
    inReads(stream, static_cast<std::size_t>(state.range(0)), [&](std::string_view read) {
      const char* p = read.data();
      const char* end = p + read.size();
      while (const void* z = std::memchr(p, 0, static_cast<std::size_t>(end - p))) {
        ++ends;
        p = static_cast<const char*>(z) + 1;
      }
    });
    benchmark::DoNotOptimize(ends);
  }
  report(state, stream);
}

// Reads of 4 KiB (frames cut across reads now and then) and the whole stream in one read.
BENCHMARK(BM_FrameReader)->Arg(4096)->Arg(0);
BENCHMARK(BM_PlainScanForFrameEnds)->Arg(4096)->Arg(0);
BENCHMARK(BM_PlainScanForFrameEndsMemchr)->Arg(4096)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
