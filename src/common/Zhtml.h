#pragma once
// The bridge to the script of a hosting web page. The client probes the page's readiness function until it
// answers ready, then offers its functions to the page and makes the page's ready calls once.
//
// The bridge carries text only: a null argument of a ready call is passed as the text "null".

#include <functional>
#include <string>
#include <vector>

#include "runtime/events.h"

class Zhtml {
 public:
  Zhtml() = delete;

  /// A client function the page may call; it gets the page's arguments and answers with text.
  using PageFunction = std::function<std::string(const std::vector<std::string>&)>;
  struct Callback {
    std::string name;
    PageFunction fn;
  };
  /// A page function called once when the page is ready, with its arguments.
  struct ReadyCall {
    std::string fn;
    std::vector<std::string> args;
  };

  /// The argument text that stands for null.
  static constexpr const char* NULL_ARG = "null";
  /// Milliseconds between two probes of a page that is not ready.
  static constexpr int RETRY_MS = 500;

  /// The functions offered to the page once it is ready.
  static inline std::vector<Callback> callbackFuncList;

  /// Sets the name of the page's readiness function and the calls to make when it answers ready.
  static void initChkJsReady(std::string readyFunction, std::vector<ReadyCall> readyCalls);
  /// Forgets the offered functions, the readiness call and a waiting probe.
  static void reset();
  /// Asks the page whether it is ready; if so registers callbackFuncList and makes the ready calls,
  /// otherwise probes again RETRY_MS later.
  static void chkJsReady();

  /// True when the readiness function's answer means ready: a number other than 0, or true.
  [[nodiscard]] static bool isReadyAnswer(const std::string& answer);

 private:
  static inline std::string _readyFunction;
  static inline std::vector<ReadyCall> _readyCalls;
  static inline rt::Connection _retry;
};
