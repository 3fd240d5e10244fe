#pragma once
// The requests the client wrote to a test's socket, read back the way the server reads them.

#include <string>
#include <vector>

#include "config/Zconfig.h"
#include "support/test_runtime.h"

namespace ztest {

/// The texts ("code|field|...") of the requests written since the last call, in order; takes them off the
/// socket's record.
inline std::vector<std::string> takeRequests(rt::test::MemorySocket& socket) {
  std::vector<std::string> texts;
  std::string& w = socket.written;
  std::size_t at = 0;
  while (at + Zconfig::MSG_LEN_LEN <= w.size()) {
    const std::size_t len = std::stoul(w.substr(at, Zconfig::MSG_LEN_LEN));
    texts.push_back(w.substr(at + Zconfig::MSG_LEN_LEN, len));
    at += Zconfig::MSG_LEN_LEN + len;
  }
  w.clear();
  return texts;
}

}  // namespace ztest
