// The application object: opening web addresses, exit and the back key.

#include "runtime/app.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace rt {

bool App::openUrl(const std::string& url) {
  openedUrls.push_back(url);
  // Only web pages: file:, javascript: and the like could run or reveal something on the device.
  if (!isWebAddress(url)) return false;
  if (urlOpener) return urlOpener(url);
  // The desktop services start the browser with the address as one argument, never via a shell.
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void App::exit() {
  if (onExit) {
    onExit();
    return;
  }
  if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

bool App::backKey() {
  Event e(ev::KeyDown);
  e.keyCode = KeyBack;
  dispatchEvent(e);
  return e.defaultPrevented;
}

}  // namespace rt
