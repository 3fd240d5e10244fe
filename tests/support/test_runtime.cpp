// The whole runtime of one test: installed on construction, removed on destruction.

#include "support/test_runtime.h"

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

#include "Zworld.h"
#include "runtime/store.h"

namespace rt::test {

namespace {
// The previous store folder, given back when the test runtime goes.
std::string& savedStoreFolder() {
  static std::string s;
  return s;
}
}  // namespace

TestRuntime::TestRuntime() {
  installScheduler(&scheduler);
  installStage(&stage);
  installApp(&app);
  installSound(&sound);
  installFetcher(&fetcher);
  installHttp(&http);
  installSocketFactory([this] {
    auto s = std::make_unique<MemorySocket>();
    sockets.push_back(s.get());
    return std::unique_ptr<rt::Socket>(std::move(s));
  });
  QTemporaryDir dir(QDir::tempPath() + "/zclient-test-XXXXXX");
  if (!dir.isValid()) throw std::runtime_error("cannot make a temporary store folder");
  dir.setAutoRemove(false);
  storeDir = dir.path().toStdString();
  savedStoreFolder() = storeFolder();
  setStoreFolder(storeDir);
}

TestRuntime::~TestRuntime() {
  // The game built during the test goes first, while the runtime it holds on to still stands.
  Zworld::teardown();
  installSocketFactory(nullptr);
  installHttp(nullptr);
  installFetcher(nullptr);
  installSound(nullptr);
  installApp(nullptr);
  installStage(nullptr);
  installScheduler(nullptr);
  setStoreFolder(savedStoreFolder());
  QDir(QString::fromStdString(storeDir)).removeRecursively();
}

}  // namespace rt::test
