#include "common/Zhtml.h"

#include <cmath>
#include <cstdlib>

#include "runtime/app.h"
#include "runtime/clock.h"

void Zhtml::initChkJsReady(std::string readyFunction, std::vector<ReadyCall> readyCalls) {
  _readyFunction = std::move(readyFunction);
  _readyCalls = std::move(readyCalls);
}

bool Zhtml::isReadyAnswer(const std::string& answer) {
  // The page's answer is read as a number the way the page's own script would: surrounding blanks do
  // not count, true is 1, and a text that is not wholly a number means not ready.
  const auto first = answer.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  const auto last = answer.find_last_not_of(" \t\r\n");
  const std::string s = answer.substr(first, last - first + 1);
  if (s == "true") return true;
  if (s == "false") return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return false;
  if (std::isnan(v)) return false;
  return v != 0;
}

void Zhtml::chkJsReady() {
  _retry.disconnect();
  rt::PageBridge* page = rt::app().pageBridge;
  // Without a hosting page nothing ever answers, which is the same as a page that is not ready yet.
  const std::string answer = page ? page->call(_readyFunction, {}) : std::string();
  if (!isReadyAnswer(answer)) {
    _retry = rt::scheduler().delay(RETRY_MS, [] { chkJsReady(); });
    return;
  }
  for (const auto& cb : callbackFuncList) page->expose(cb.name, cb.fn);
  // Copied: a ready call may run page script that re-enters the bridge.
  const auto calls = _readyCalls;
  for (const auto& call : calls) page->call(call.fn, call.args);
}

void Zhtml::reset() {
  callbackFuncList.clear();
  _readyFunction.clear();
  _readyCalls.clear();
  _retry.disconnect();
}
