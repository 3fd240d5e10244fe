#pragma once
// The one socket to the game server. Requests go out as one frame each: the decimal byte count of the text,
// left-padded with "0" to four digits (longer counts are written whole), then the text. Server messages come
// back as exactly four ASCII digits giving the byte count N of the text, the N bytes of text, then one 0 byte.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/Zconfig.h"
#include "runtime/events.h"

namespace rt {
class Socket;
}

// The receive buffer: the bytes of server frames received but not yet parsed.
//
// Every 0 byte ends a frame; the 0 itself is not kept. At each one the buffer is parsed from its start: each
// complete frame is taken out of the buffer and then handed on, so a handler that fails (throws) loses only its
// own frame and the next frame is read as usual. A frame whose prefix announces more bytes than arrived before
// its 0 byte stays at the start of the buffer and the following bytes are appended after it.
//
// The server always sends four digits. When the four bytes where a prefix should stand are not all decimal
// digits, the stream has lost its framing there: the bytes up to the next place where a 0 byte stood are
// dropped without a word and parsing goes on after it, so only the damaged frame is lost. A server that sends
// more than MAX_BUFFERED bytes without a complete frame is treated alike: the buffer is emptied when it would
// grow past that size, and the bytes up to the next 0 are skipped. Each frame end noted counts as a byte, so a
// long prefix followed by a flood of 0 bytes cannot grow the list of ends either.
class ZsockBuffer {
 public:
  /// Gets each message text; the view is valid only during the call.
  using FrameHandler = std::function<void(std::string_view text)>;

  /// The most bytes and frame ends kept together while waiting for a frame to complete: room for two of the
  /// longest server frames.
  static constexpr std::size_t MAX_BUFFERED = 2 * (4 + 9999);

  /// Takes the bytes of one data event in order and hands each complete message text to onFrame.
  void read(std::string_view data, const FrameHandler& onFrame);
  /// Forgets every buffered byte (a new connection starts a new stream).
  void clear();
  /// The number of bytes buffered and not yet parsed.
  [[nodiscard]] std::size_t size() const { return _bytes.size(); }
  /// What the buffer holds against MAX_BUFFERED: its bytes and the frame ends noted among them.
  [[nodiscard]] std::size_t held() const { return _bytes.size() + _ends.size(); }

 private:
  void append(std::string_view part);
  void parse(const FrameHandler& onFrame);
  static void deliver(std::string_view text, const FrameHandler& onFrame);
  /// Drops the first n bytes and the frame ends among them.
  void consume(std::size_t n);

  std::string _bytes;
  /// Where 0 bytes stood, as offsets into _bytes (the end of each frame as the server sent it), ascending.
  std::vector<std::size_t> _ends;
  bool _skipToFrameEnd = false;
};

class Zsock {
 public:
  /// The one socket object, made on first use.
  static Zsock& getSock();

  /// Stores the server's address and ports and the separators, and asks the platform for the socket permission
  /// policy of that server before any connection to it.
  static void initSock(const std::string& addr, const std::string& port, const std::string& policyPort,
                       const zcfg::Saperator& seperator);

  /// The host address of the chosen game server.
  static inline std::string addr;
  /// Its TCP port, decimal digits.
  static inline std::string port;
  /// The port of its socket permission policy, decimal digits.
  static inline std::string policyFilePort;
  /// The separators; requests join their fields with level_1.
  static inline zcfg::Saperator seperator{};

  /// The first wait before a reconnection after an I/O error, and the longest one.
  static constexpr int64_t FIRST_RECONNECT_DELAY_MS = 250;
  static constexpr int64_t MAX_RECONNECT_DELAY_MS = 30000;

  /// Opens a connection to addr at port; an open one is closed first. The outcome comes as an event of
  /// socket(). A reconnection that was waiting is cancelled, and the receive buffer starts empty.
  void connectSrv();
  /// Sends one request: the code in front of the fields, joined by "|", behind its length prefix. A request
  /// that cannot be written is dropped; the socket then raises its I/O error.
  void send(unsigned srvCode, const std::vector<std::string>& data = {});
  /// Closes the connection.
  void close();

  /// Calls connectSrv after the current reconnection delay, which then doubles up to its maximum. Does nothing
  /// while a reconnection is already waiting.
  void reconnectLater();
  /// Sets the reconnection delay back to its first value (a connection stands).
  void resetReconnectDelay() { _reconnectDelayMs = FIRST_RECONNECT_DELAY_MS; }
  /// The wait of the next reconnection.
  [[nodiscard]] int64_t reconnectDelayMs() const { return _reconnectDelayMs; }
  /// True while a reconnection is waiting.
  [[nodiscard]] bool reconnectPending() const { return _reconnectWaiting; }

  /// A text that the player typed, without the four separator characters, so that it can travel as one field.
  [[nodiscard]] static std::string removeSeparators(std::string_view text);

  /// The frame of one request: the length prefix and the message text.
  [[nodiscard]] static std::string makeFrame(unsigned srvCode, const std::vector<std::string>& data);

  /// The platform socket, whose events the session listens to.
  [[nodiscard]] rt::Socket& socket() { return *_socket; }

  /// The receive buffer.
  ZsockBuffer bytes;

 private:
  Zsock();

  std::unique_ptr<rt::Socket> _socket;
  rt::Connection _reconnect;
  bool _reconnectWaiting = false;
  int64_t _reconnectDelayMs = FIRST_RECONNECT_DELAY_MS;
};
