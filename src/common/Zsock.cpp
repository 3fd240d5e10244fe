#include "common/Zsock.h"

#include "common/ZserverFields.h"
#include "runtime/world.h"

#include <algorithm>
#include <cstring>

#include "common/ZProcessing.h"
#include "config/ZsrvCode.h"
#include "runtime/clock.h"
#include "runtime/net.h"

namespace {

constexpr std::size_t PREFIX_LEN = Zconfig::MSG_LEN_LEN;

// True when the bytes are four decimal digits and exactly the number of bytes they give.
bool isWholeFrame(std::string_view bytes) {
  if (bytes.size() < PREFIX_LEN) return false;
  std::size_t length = 0;
  for (std::size_t i = 0; i < PREFIX_LEN; ++i) {
    const char c = bytes[i];
    if (c < '0' || c > '9') return false;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  return length == bytes.size() - PREFIX_LEN;
}

}  // namespace

// ---- Receive buffer -----------------------------------------------------------------------------------------

void ZsockBuffer::read(std::string_view data, const FrameHandler& onFrame) {
  while (!data.empty()) {
    const void* found = std::memchr(data.data(), 0, data.size());
    if (!found) {
      append(data);
      return;
    }
    const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - data.data());
    const std::string_view segment = data.substr(0, end);
    data.remove_prefix(end + 1);
    if (_skipToFrameEnd) {
      _skipToFrameEnd = false;
      continue;
    }
    // The usual case: nothing waits in the buffer and the bytes before the 0 are exactly one frame. It is
    // handed on from the data itself, which gives the same result as buffering and parsing it.
    if (_bytes.empty() && isWholeFrame(segment)) {
      deliver(segment.substr(PREFIX_LEN), onFrame);
      continue;
    }
    append(segment);
    if (_bytes.empty()) continue;
    if (held() + 1 > MAX_BUFFERED) {
      // Frame ends pile up behind a frame that never completes (a run of 0 bytes after a long prefix): the
      // stream has lost its framing. This 0 ends a frame, so reading starts afresh right after it.
      clear();
      continue;
    }
    _ends.push_back(_bytes.size());
    parse(onFrame);
  }
}

void ZsockBuffer::deliver(std::string_view text, const FrameHandler& onFrame) {
  try {
    onFrame(text);
  } catch (...) {
    // A message whose handling fails is dropped; the frames after it are read as usual.
  }
}

void ZsockBuffer::clear() {
  _bytes.clear();
  _ends.clear();
  _skipToFrameEnd = false;
}

void ZsockBuffer::append(std::string_view part) {
  if (_skipToFrameEnd || part.empty()) return;
  if (held() + part.size() > MAX_BUFFERED) {
    // No server frame is this long: the stream has lost its framing. Resume after the next frame end.
    clear();
    _skipToFrameEnd = true;
    return;
  }
  _bytes.append(part);
}

void ZsockBuffer::consume(std::size_t n) {
  _bytes.erase(0, n);
  std::size_t kept = 0;
  for (std::size_t end : _ends) {
    if (end > n) _ends[kept++] = end - n;
  }
  _ends.resize(kept);
}

void ZsockBuffer::parse(const FrameHandler& onFrame) {
  // The handler may clear the buffer (a new connection) or even read into it, so every step reads the
  // buffer's state afresh, and a frame leaves the buffer before it is handed on.
  while (_bytes.size() >= PREFIX_LEN) {
    std::size_t length = 0;
    bool digits = true;
    for (std::size_t i = 0; i < PREFIX_LEN && digits; ++i) {
      const char c = _bytes[i];
      digits = c >= '0' && c <= '9';
      length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!digits) {
      // Lost framing: drop the damaged bytes up to the end of the frame they belong to.
      consume(_ends.empty() ? _bytes.size() : _ends.front());
      continue;
    }
    if (_bytes.size() - PREFIX_LEN < length) return;
    const std::string text = _bytes.substr(PREFIX_LEN, length);
    consume(PREFIX_LEN + length);
    deliver(text, onFrame);
  }
}

// ---- Socket -------------------------------------------------------------------------------------------------

Zsock& Zsock::getSock() {
  return rt::World::single<Zsock>([] { return new Zsock(); });
}

Zsock::Zsock() : _socket(rt::makeSocket()) {}

void Zsock::initSock(const std::string& addr, const std::string& port, const std::string& policyPort,
                     const zcfg::Saperator& seperator) {
  Zsock::addr = addr;
  Zsock::port = port;
  Zsock::policyFilePort = policyPort;
  Zsock::seperator = seperator;
  getSock().socket().loadPolicyFile(addr, zfield::toNumber<uint16_t>(policyPort));
}

void Zsock::connectSrv() {
  _reconnect.disconnect();
  _reconnectWaiting = false;
  bytes.clear();
  _socket->connect(addr, zfield::toNumber<uint16_t>(port));
}

void Zsock::close() {
  // Closed on purpose: a reconnection that was waiting would undo it.
  _reconnect.disconnect();
  _reconnectWaiting = false;
  _socket->close();
}

std::string Zsock::makeFrame(unsigned srvCode, const std::vector<std::string>& data) {
  std::string text = std::to_string(srvCode);
  for (const std::string& field : data) {
    text += seperator.level_1;
    text += field;
  }
  std::string prefix = std::to_string(text.size());
  if (prefix.size() < PREFIX_LEN) prefix.insert(0, PREFIX_LEN - prefix.size(), '0');
  return prefix + text;
}

std::string Zsock::removeSeparators(std::string_view text) {
  const char* levels[] = {seperator.level_1, seperator.level_2, seperator.level_3, seperator.level_4};
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    bool separator = false;
    for (const char* level : levels) separator = separator || (level[0] == c && level[0] != '\0');
    if (!separator) out += c;
  }
  return out;
}

void Zsock::send(unsigned srvCode, const std::vector<std::string>& data) {
  if (srvCode == ZsrvCode::LOGIN_AND_REG) ZProcessing::getInstance().show();
  // A failed write raises the socket's I/O error, whose listener reconnects; the request itself is not kept.
  (void)_socket->write(makeFrame(srvCode, data));
}

void Zsock::reconnectLater() {
  if (_reconnectWaiting) return;
  _reconnectWaiting = true;
  const int64_t wait = _reconnectDelayMs;
  _reconnectDelayMs = std::min(_reconnectDelayMs * 2, MAX_RECONNECT_DELAY_MS);
  _reconnect = rt::scheduler().delay(wait, [this] {
    _reconnectWaiting = false;
    connectSrv();
  });
}
