/*
 * Hands the stored session id to the callback through a zero-delay timer, so login() returns
 * before done runs.
 */
#include "standin_sdk.h"

#include <QCoreApplication>
#include <QTimer>

namespace zapp {

void StandinSdk::login(std::function<void(bool ok, const std::string& sessionId)> done) {
  if (!done) return;
  QTimer::singleShot(0, QCoreApplication::instance(),
                     [done = std::move(done), sid = sessionId_] { done(!sid.empty(), sid); });
}

}  // namespace zapp
