// Framing of requests and server messages.

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Zsock.h"

namespace {

using namespace std::string_literals;

// ---- Requests -----------------------------------------------------------------------------------------------

struct RequestCase {
  const char* what;
  unsigned code;
  std::vector<std::string> fields;
  std::string frame;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.what; }

class RequestFrame : public testing::TestWithParam<RequestCase> {};

TEST_P(RequestFrame, PrefixCountsTheUtf8BytesOfTheText) {
  const RequestCase& c = GetParam();
  EXPECT_EQ(Zsock::makeFrame(c.code, c.fields), c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequestFrame,
    testing::Values(RequestCase{"no fields: the code alone", 9000, {}, "00049000"},
                    RequestCase{"fields joined by bars", 2003, {"1", "3", "2", "5"}, "00122003|1|3|2|5"},
                    RequestCase{"an absent value is an empty field", 2018, {"", "", "3"}, "00082018|||3"},
                    // "1|ab中文": four ASCII characters and two Chinese characters of three bytes each.
                    RequestCase{"Chinese characters count three bytes", 1, {"ab中文"}, "00101|ab中文"},
                    RequestCase{"a chat line", 1402, {"abcd中文"}, "00151402|abcd中文"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RequestFrame, TextOfTenThousandBytesOrMoreGetsAWholePrefix) {
  for (std::size_t textBytes : {9999u, 10000u, 123456u}) {
    const std::string field(textBytes - 5, 'x');  // "1402|" + field
    const std::string frame = Zsock::makeFrame(1402, {field});
    const std::string prefix = std::to_string(textBytes);
    ASSERT_GE(prefix.size(), 4u);
    EXPECT_EQ(frame.substr(0, prefix.size()), prefix) << textBytes;
    EXPECT_EQ(frame.size(), prefix.size() + textBytes) << textBytes;
  }
}

TEST(RequestFrame, TypedTextLosesTheFourSeparators) {
  EXPECT_EQ(Zsock::removeSeparators("a|b`c^d~e"), "abcde");
  EXPECT_EQ(Zsock::removeSeparators("名字|"), "名字");
  EXPECT_EQ(Zsock::removeSeparators(""), "");
}

// ---- Server messages ----------------------------------------------------------------------------------------

// Feeds the reads in order and gives every message text handed on, and what stays buffered.
struct ReadResult {
  std::vector<std::string> frames;
  std::size_t buffered = 0;
};
ReadResult readAll(const std::vector<std::string>& reads) {
  ZsockBuffer buffer;
  ReadResult out;
  for (const std::string& r : reads) buffer.read(r, [&](std::string_view text) { out.frames.emplace_back(text); });
  out.buffered = buffer.size();
  return out;
}

struct StreamCase {
  const char* what;
  std::vector<std::string> reads;
  std::vector<std::string> frames;
  std::size_t buffered;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.what; }

class ServerFrames : public testing::TestWithParam<StreamCase> {};

TEST_P(ServerFrames, AreCutAtEachFrameEnd) {
  const StreamCase& c = GetParam();
  const ReadResult r = readAll(c.reads);
  EXPECT_EQ(r.frames, c.frames) << c.what;
  EXPECT_EQ(r.buffered, c.buffered) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerFrames,
    testing::Values(
        StreamCase{"one frame", {"00062005|0\0"s}, {"2005|0"}, 0},
        StreamCase{"split over two reads: handed on once, at its 0 byte", {"00062", "005|0\0"s}, {"2005|0"}, 0},
        StreamCase{"a read that stops inside the four digits", {"00", "062005|0\0"s}, {"2005|0"}, 0},
        StreamCase{"two frames in one read, in order",
                   {"00062005|0\0"s
                    "00091402|0|hi\0"s},
                   {"2005|0", "1402|0|hi"},
                   0},
        StreamCase{"the second frame completes in a later read",
                   {"00062005|0\0"s
                    "0009140",
                    "2|0|hi\0"s},
                   {"2005|0", "1402|0|hi"},
                   0},
        StreamCase{"Chinese text: the prefix counts bytes", {"00102019|0|名\0"s}, {"2019|0|名"}, 0},
        StreamCase{"a prefix of 0000 hands on an empty text", {"0000\0"s}, {""}, 0},
        StreamCase{"no frame end yet: nothing is handed on", {"00062005|0"}, {}, 10},
        // A prefix that announces more than arrived before the 0 byte: the frame waits at the buffer's start.
        StreamCase{"a frame longer than the bytes before its 0 byte stays", {"00092005|0\0"s}, {}, 10},
        // Four bytes that are not digits: the framing is lost; everything up to that 0 byte goes, nothing is
        // handed on, and the next frame is read as usual.
        StreamCase{"a prefix that is no number is dropped with its frame",
                   {"ab062005|0\0"s
                    "00062005|0\0"s},
                   {"2005|0"},
                   0},
        StreamCase{"a prefix with a sign is no number",
                   {"+0062005|0\0"s
                    "00062006|0\0"s},
                   {"2006|0"},
                   0},
        StreamCase{"a short leftover is dropped at the next frame end, the frame after it passes",
                   {"00062005|0xyz\0"s
                    "00062006|0\0"s},
                   {"2005|0", "2006|0"},
                   0},
        StreamCase{"bytes after a frame that make no prefix are dropped", {"00022005|0\0"s}, {"20"}, 0},
        StreamCase{"a lone frame end changes nothing", {"\0"s, "00062005|0\0"s}, {"2005|0"}, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ServerFrames, AFrameWhoseHandlingThrowsIsDroppedAndReadingGoesOn) {
  ZsockBuffer buffer;
  std::vector<std::string> handled;
  const std::string stream =
      "00062005|0\0"s
      "00062006|0\0"s
      "00062007|0\0"s;
  buffer.read(stream, [&](std::string_view text) {
    handled.emplace_back(text);
    if (text == "2006|0") throw std::runtime_error("handler failed");
  });
  EXPECT_EQ(handled, (std::vector<std::string>{"2005|0", "2006|0", "2007|0"}));
  EXPECT_EQ(buffer.size(), 0u);
  // The failed frame is gone: the next frame end hands on nothing of it again.
  handled.clear();
  buffer.read("00062008|0\0"s, [&](std::string_view text) { handled.emplace_back(text); });
  EXPECT_EQ(handled, std::vector<std::string>{"2008|0"});
}

TEST(ServerFrames, EachFrameLeavesTheBufferBeforeItIsHandedOn) {
  // A handler that starts a new connection empties the buffer; the frames read before it were consumed and
  // are not handed on again, the ones after it in the same read still are.
  ZsockBuffer buffer;
  std::vector<std::string> handled;
  buffer.read(
      "00062005|0\0"s
      "00062006|0\0"s,
      [&](std::string_view text) {
        handled.emplace_back(text);
        if (handled.size() == 1) buffer.clear();
      });
  EXPECT_EQ(handled, (std::vector<std::string>{"2005|0", "2006|0"}));
}

TEST(ServerFrames, AStreamWithoutFrameEndsCannotGrowTheBufferWithoutBound) {
  ZsockBuffer buffer;
  std::vector<std::string> handled;
  auto onFrame = [&](std::string_view text) { handled.emplace_back(text); };
  const std::string chunk(4096, 'x');
  for (int i = 0; i < 100; ++i) {
    buffer.read(chunk, onFrame);
    ASSERT_LE(buffer.size(), ZsockBuffer::MAX_BUFFERED);
  }
  // The bytes up to the next frame end are skipped; the frame after it is read.
  buffer.read(
      "tail\0"s
      "00062005|0\0"s,
      onFrame);
  EXPECT_EQ(handled, std::vector<std::string>{"2005|0"});
}

TEST(ServerFrames, AFloodOfFrameEndsBehindALongPrefixStaysWithinTheLimit) {
  ZsockBuffer buffer;
  std::vector<std::string> handled;
  auto onFrame = [&](std::string_view text) { handled.emplace_back(text); };
  // A prefix that announces 9999 bytes, then 50 MB of 0 bytes in pieces of every size.
  buffer.read("9999", onFrame);
  const std::string zeros(1 << 20, '\0');
  std::size_t fed = 0;
  for (std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(4096), zeros.size()}) {
    for (int i = 0; i < 12; ++i) {
      buffer.read(std::string_view(zeros.data(), piece), onFrame);
      fed += piece;
      ASSERT_LE(buffer.held(), ZsockBuffer::MAX_BUFFERED);
    }
  }
  while (fed < (50u << 20)) {
    buffer.read(zeros, onFrame);
    fed += zeros.size();
  }
  EXPECT_LE(buffer.held(), ZsockBuffer::MAX_BUFFERED);
  buffer.read("00062005|0\0"s, onFrame);
  EXPECT_EQ(handled, std::vector<std::string>{"2005|0"});
}

TEST(ServerFrames, TheLongestServerFrameStillPasses) {
  const std::string text = "1402|0|" + std::string(9999 - 7, 'y');
  const ReadResult r = readAll({"9999", text.substr(0, 5000), text.substr(5000) + "\0"s});
  ASSERT_EQ(r.frames.size(), 1u);
  EXPECT_EQ(r.frames[0], text);
}

TEST(ServerFrames, ClearForgetsAPartialFrame) {
  ZsockBuffer buffer;
  std::vector<std::string> handled;
  auto onFrame = [&](std::string_view text) { handled.emplace_back(text); };
  buffer.read("00062005", onFrame);
  buffer.clear();
  buffer.read("00062006|0\0"s, onFrame);
  EXPECT_EQ(handled, std::vector<std::string>{"2006|0"});
}

}  // namespace
