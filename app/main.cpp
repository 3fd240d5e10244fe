// The client program: command line, settings, the runtime of this run, then a window, a headless run or
// drive mode, with the game started by Zmain.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <simdjson.h>
#include <string>

#include "Zmain.h"
#include "config/Zconfig.h"
#include "drive.h"
#include "options.h"
#include "pending_io.h"
#include "runtime/app.h"
#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/loader.h"
#include "runtime/net.h"
#include "runtime/render.h"
#include "runtime/sound.h"
#include "runtime/store.h"
#include "stage_window.h"
#include "standin_sdk.h"

namespace {

[[noreturn]] void fail(const std::string& message, int code = 1) {
  std::fprintf(stderr, "zclient: %s\n", message.c_str());
  std::exit(code);
}

// A folder named in the settings file; a relative one is taken from the file's own folder.
std::string settingsRelative(const QDir& settingsDir, const std::string& path) {
  if (path.empty()) return path;
  const QString p = QString::fromStdString(path);
  return QDir::cleanPath(QDir::isAbsolutePath(p) ? p : settingsDir.absoluteFilePath(p)).toStdString();
}

// The folder the client reads Default.png and the local asset folders from: "assetRoot" of the settings,
// else the source folder of this build.
std::string assetRootOf(const std::string& settingsText, const QDir& settingsDir) {
  simdjson::dom::parser parser;
  simdjson::padded_string padded(settingsText);
  simdjson::dom::element root;
  if (parser.parse(padded).get(root) != simdjson::SUCCESS) return ZCLIENT_SOURCE_DIR;
  simdjson::dom::element v;
  if (root.at_key("assetRoot").get(v) != simdjson::SUCCESS) return ZCLIENT_SOURCE_DIR;
  std::string_view s;
  if (v.get_string().get(s) != simdjson::SUCCESS) fail("settings: assetRoot must be a string");
  return settingsRelative(settingsDir, std::string(s));
}

}  // namespace

int main(int argc, char** argv) {
  zapp::Options opt;
  if (auto err = zapp::parseOptions(argc, argv, opt); !err.empty()) {
    std::fprintf(stderr, "zclient: %s\n%s", err.c_str(), zapp::kUsage);
    return 2;
  }
  if (opt.help) {
    std::fputs(zapp::kUsage, stdout);
    return 0;
  }
  if (opt.headless && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The sound library would otherwise take over SIGINT and SIGTERM and turn them into events nobody reads,
  // leaving a client that Ctrl-C and kill cannot end.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zclient"));
  const std::string workDir = QDir::currentPath().toStdString();

  // Settings of the deployment: every problem is fatal, so a client never runs half-configured.
  QFile file(QString::fromStdString(opt.settingsPath));
  if (!file.open(QIODevice::ReadOnly)) fail("cannot read the settings file " + opt.settingsPath);
  const std::string settingsText = file.readAll().toStdString();
  const QDir settingsDir = QFileInfo(file).absoluteDir();
  if (auto problems = Zconfig::loadSettings(settingsText); !problems.empty()) fail(opt.settingsPath + ": " + problems);
  rt::setResourceRoot(assetRootOf(settingsText, settingsDir));
  if (!Zconfig::dataFolder.empty()) rt::setStoreFolder(settingsRelative(settingsDir, Zconfig::dataFolder));

  // The runtime of this run. Drive mode runs on a clock that only its wait command moves.
  rt::RealClock realClock;
  rt::ManualClock manualClock;
  rt::Clock& clock = opt.drive ? static_cast<rt::Clock&>(manualClock) : realClock;
  rt::Scheduler scheduler(clock, Zconfig::frameRate);
  rt::installScheduler(&scheduler);
  rt::Stage stage;
  rt::installStage(&stage);
  rt::App app;
  app.startParams = opt.params;
  zapp::StandinSdk sdk(Zconfig::sdkSessionId);
  app.sdk = &sdk;
  app.onExit = [] { QCoreApplication::exit(0); };
  // Drive mode records the addresses it is asked to open and never starts a browser.
  if (opt.drive) app.urlOpener = [](const std::string&) { return true; };
  rt::installApp(&app);
  auto sound = rt::makeSdlSound();
  rt::installSound(sound.get());

  zapp::PendingCounts pending;
  auto socketCounts = std::shared_ptr<zapp::PendingCounts>(&pending, [](zapp::PendingCounts*) {});
  zapp::CountingFetcher fetcher(rt::fetcher(), pending);
  zapp::CountingHttp http(rt::http(), pending);
  rt::installFetcher(&fetcher);
  rt::installHttp(&http);
  // Every socket is the runtime's own kind inside a counting one: the factory steps aside while the inner
  // socket is made, then puts itself back.
  std::function<std::unique_ptr<rt::Socket>()> socketFactory;
  socketFactory = [&socketFactory, socketCounts]() -> std::unique_ptr<rt::Socket> {
    rt::installSocketFactory(nullptr);
    auto inner = rt::makeSocket();
    rt::installSocketFactory(socketFactory);
    return std::make_unique<zapp::CountingSocket>(std::move(inner), socketCounts);
  };
  rt::installSocketFactory(socketFactory);

  rt::Renderer renderer(stage.stageWidth(), stage.stageHeight());
  std::unique_ptr<zapp::StageWindow> window;
  if (!opt.headless) {
    window = std::make_unique<zapp::StageWindow>(stage, app, renderer);
    window->setWindowTitle(QStringLiteral("zclient"));
    window->resize(480, 720);
    scheduler.setFrameHook([&window] { window->frame(); });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [&app](Qt::ApplicationState s) {
      static std::optional<bool> wasActive;
      const bool active = s == Qt::ApplicationActive;
      if (wasActive == active) return;
      wasActive = active;
      if (active) app.activate();
      else app.deactivate();
    });
  }

  Zmain zmain(stage);

  std::unique_ptr<zapp::Drive> drive;
  QTimer frameTimer;
  if (opt.drive) {
    drive = std::make_unique<zapp::Drive>(zapp::DriveContext{.scheduler = scheduler,
                                                             .stage = stage,
                                                             .app = app,
                                                             .renderer = renderer,
                                                             .pending = pending,
                                                             .workDir = workDir});
    drive->start();
  } else {
    // The real clock: run what is due, then sleep until the next timer or frame, a frame at most.
    const int frameMs = std::max(1, 1000 / Zconfig::frameRate);
    frameTimer.setSingleShot(true);
    QObject::connect(&frameTimer, &QTimer::timeout, [&] {
      scheduler.runDue();
      frameTimer.start(int(std::clamp<int64_t>(scheduler.msUntilNext(), 1, frameMs)));
    });
    frameTimer.start(0);
    if (window) window->show();
  }

  const int rc = qapp.exec();
  // The game's singletons live for the run and hold on to the runtime objects above; ending here skips the
  // teardown in which they would outlive those objects. Everything the game keeps is written as it goes.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(rc);
}
