/*
 * Turns lines arriving on standard input into actions on the game and prints an answer for each
 * non-blank line it runs. Input collects in a buffer, finished lines queue up, and a single loop
 * passes them to the dispatcher, which picks a handler by the first word. Commands that steer the
 * game then settle: they spin the event loop until the work counted in PendingCounts is done or
 * time runs out. Input arriving meanwhile is queued, not run inside the current command.
 */
#include "drive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <exception>
#include <unistd.h>

#include "config/Zconfig.h"
#include "runtime/sound.h"
#include "runtime/store.h"
#include "tree.h"

namespace zapp {

namespace {

// Wall-time limits on waiting for loopback peers: per settle, and per command.
constexpr int64_t kSettleMs = 2000;
// A long wait settles once per frame, so the per-settle limit alone would not bound it: after five
// settles of 2000 ms this budget is gone, and later ones only handle events already queued.
constexpr int64_t kCommandSettleMs = 10000;
// How long a written request may wait for its answer inside one settle.
constexpr int64_t kReplyGraceMs = 100;

// Only spaces separate, and just the first word is cut off; the rest keeps its inner and trailing
// spaces, so "type a  b" gives "type" and "a  b". Blank input gives two empty strings.
std::pair<std::string, std::string> splitWord(const std::string& s) {
  const auto start = s.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  const auto end = s.find(' ', start);
  if (end == std::string::npos) return {s.substr(start), {}};
  const auto rest = s.find_first_not_of(' ', end);
  return {s.substr(start, end - start), rest == std::string::npos ? std::string() : s.substr(rest)};
}

std::string boundsJson(const rt::DisplayObject& o) {
  const rt::Rect b = o.getBounds(nullptr);
  return "{\"path\":" + jsonString(pathOf(o)) + ",\"kind\":" + jsonString(o.kind()) + ",\"x\":" + jsonNumber(b.x) +
         ",\"y\":" + jsonNumber(b.y) + ",\"width\":" + jsonNumber(b.width) + ",\"height\":" + jsonNumber(b.height) +
         ",\"visible\":" + (shownOnScreen(o) ? "true" : "false") + "}";
}

}  // namespace

Drive::Drive(DriveContext ctx) : ctx_(std::move(ctx)) {}

Drive::~Drive() = default;

void Drive::start() {
  notifier_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { onReadable(); });
}

void Drive::onReadable() {
  char chunk[65536];
  const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  // Zero bytes means end of input, and other read errors are treated alike. The notifier is
  // switched off because a descriptor at its end stays readable and would keep firing. A last line
  // without a newline is still queued.
  if (n <= 0) {
    ended_ = true;
    notifier_->setEnabled(false);
    if (!buffer_.empty()) lines_.push_back(std::exchange(buffer_, {}));
  } else {
    buffer_.append(chunk, size_t(n));
    size_t pos;
    while ((pos = buffer_.find('\n')) != std::string::npos) {
      std::string line = buffer_.substr(0, pos);
      buffer_.erase(0, pos + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
    }
  }
  pump();
}

void Drive::pump() {
  // Commands run one at a time: waiting inside a command runs the event loop, which may deliver more input.
  if (busy_) return;
  // While this is set, a nested call from onReadable returns at once; the loop tests lines_ again
  // after each command and so picks up what was queued.
  busy_ = true;
  while (!lines_.empty() && !quit_) {
    const std::string line = lines_.front();
    lines_.pop_front();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    std::string answer;
    // An exception becomes the answer, so the sender still gets its line and busy_ is cleared
    // below.
    try {
      answer = run(line);
    } catch (const std::exception& e) {
      answer = std::string("error failed: ") + e.what();
    }
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fputc('\n', stdout);
    // A piped standard output is buffered in blocks; without the flush the sender would wait for
    // an answer still held here.
    std::fflush(stdout);
  }
  busy_ = false;
  // End of input lets queued lines finish first, whereas quit drops them. If input ends during a
  // command, the outer call gets here and exits.
  if (quit_ || (ended_ && lines_.empty())) QCoreApplication::exit(0);
}

void Drive::settle() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QElapsedTimer clock;
  clock.start();
  const uint64_t writesBefore = ctx_.pending.writes;
  const uint64_t dataBefore = ctx_.pending.dataEvents;
  // Compares with the count at the end of the previous settle, so a request written by the command
  // itself or by the events just handled earns the reply grace.
  const bool wroteSince = writesBefore != settledWrites_;
  auto waiting = [&] {
    const PendingCounts& p = ctx_.pending;
    if (p.fetches > 0 || p.requests > 0 || p.connects > 0) return true;
    // A socket write has no completion of its own to count, so the first data event ends this
    // wait, as do 100 ms without one.
    return wroteSince && p.dataEvents == dataBefore && clock.elapsed() < kReplyGraceMs;
  };
  while (waiting() && clock.elapsed() < std::min(kSettleMs, settleBudgetMs_)) {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // Time spent here is charged to the command: with 1500 ms left, the next settle stops waiting at
  // about 1500, not 2000. The floor of zero absorbs an overrun.
  settleBudgetMs_ = std::max<int64_t>(0, settleBudgetMs_ - clock.elapsed());
  settledWrites_ = ctx_.pending.writes;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string Drive::resolve(const std::string& file) const {
  if (file.empty() || file.front() == '/' || ctx_.workDir.empty()) return file;
  return ctx_.workDir + "/" + file;
}

std::string Drive::wait(const std::string& arg) {
  int64_t ms = -1;
  const char* end = arg.data() + arg.size();
  auto [ptr, ec] = std::from_chars(arg.data(), end, ms);
  // The whole argument must be a number: "12x" leaves text unread, a value too large for 64 bits
  // sets ec, and "-5" is refused. Zero passes and settles once without moving the clock.
  if (arg.empty() || ec != std::errc() || ptr != end || ms < 0) return "error wait needs milliseconds";
  // A frame in whole milliseconds: at 30 frames per second it is 33, so a wait of 100 advances by
  // 33, 33, 33 and 1. The inner floor avoids division by zero; the outer one keeps the loop moving
  // above 1000 frames per second.
  const int64_t step = std::max(1, 1000 / std::max(1, ctx_.scheduler.framesPerSecond()));
  settle();
  for (int64_t left = ms; left > 0;) {
    const int64_t s = std::min(step, left);
    ctx_.scheduler.advance(s);
    left -= s;
    settle();
  }
  return "ok " + std::to_string(ctx_.scheduler.now());
}

std::string Drive::press(const std::string& cmd, const std::string& path) {
  if (path.empty()) return "error " + cmd + " needs a path";
  rt::DisplayObject* obj = findPath(ctx_.stage, path);
  if (!obj) return "error no object " + path;
  if (!obj->stage()) return "error not on the stage: " + path;
  const rt::Rect b = obj->getBounds(nullptr);
  const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
  if (cmd == "click") {
    // The event goes straight to the named object without a hit test, so it reaches even one that
    // is covered.
    rt::Event e(rt::ev::Click, true);
    e.stageX = cx;
    e.stageY = cy;
    obj->dispatchEvent(e);
    settle();
    return "ok " + pathOf(*obj);
  }
  // A finger lands on whatever is on top at that point: a cover over the object takes the press.
  rt::DisplayObject* hit = ctx_.stage.objectAt(cx, cy);
  // Taken before the press, since handlers may move or remove the object. The answer names what
  // was hit, which can differ from the path asked for.
  const std::string hitPath = hit ? pathOf(*hit) : std::string();
  if (cmd == "tap" || cmd == "down") ctx_.stage.pointerDown(cx, cy);
  if (cmd == "tap" || cmd == "up") ctx_.stage.pointerUp(cx, cy);
  settle();
  return hitPath.empty() ? "ok" : "ok " + hitPath;
}

std::string Drive::drag(const std::string& arg) {
  // PATH DX DY: a finger lands on the object's centre, moves by (DX, DY) over ten frames of the clock and lifts.
  const auto [path, rest] = splitWord(arg);
  const auto [dxText, dyText] = splitWord(rest);
  double dx = 0, dy = 0;
  auto number = [](const std::string& t, double& out) {
    const char* end = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), end, out);
    return !t.empty() && ec == std::errc() && ptr == end;
  };
  if (path.empty() || !number(dxText, dx) || !number(dyText, dy)) return "error drag needs a path and two offsets";
  rt::DisplayObject* obj = findPath(ctx_.stage, path);
  if (!obj) return "error no object " + path;
  if (!obj->stage()) return "error not on the stage: " + path;
  const rt::Rect b = obj->getBounds(nullptr);
  const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
  rt::DisplayObject* hit = ctx_.stage.objectAt(cx, cy);
  const std::string hitPath = hit ? pathOf(*hit) : std::string();
  const int64_t frame = std::max(1, 1000 / std::max(1, ctx_.scheduler.framesPerSecond()));
  constexpr int kSteps = 10;
  ctx_.stage.pointerDown(cx, cy);
  settle();
  for (int i = 1; i <= kSteps; ++i) {
    ctx_.scheduler.advance(frame);
    // With DX = 50 the finger is at +5 after the first step and +50 after the tenth; the clock
    // moves one frame before each.
    ctx_.stage.pointerMove(cx + dx * i / kSteps, cy + dy * i / kSteps);
    settle();
  }
  ctx_.stage.pointerUp(cx + dx, cy + dy);
  settle();
  return hitPath.empty() ? "ok" : "ok " + hitPath;
}

std::string Drive::shot(const std::string& file) {
  if (file.empty()) return "error shot needs a file name";
  // Drive mode has no window painting frames, so the picture is brought up to date here before it
  // is saved.
  ctx_.renderer.render(ctx_.stage);
  const std::string path = resolve(file);
  if (!ctx_.renderer.savePng(path)) return "error cannot write " + path;
  return "ok " + path;
}

std::string Drive::run(const std::string& line) {
  settleBudgetMs_ = kCommandSettleMs;
  const auto [cmd, arg] = splitWord(line);
  if (cmd == "wait") return wait(arg);
  if (cmd == "tap" || cmd == "down" || cmd == "up" || cmd == "click") return press(cmd, arg);
  if (cmd == "drag") return drag(arg);
  if (cmd == "type") {
    const auto [path, text] = splitWord(arg);
    if (path.empty()) return "error type needs a path and a text";
    auto* field = dynamic_cast<rt::TextField*>(findPath(ctx_.stage, path));
    if (!field) return "error no text field " + path;
    if (field->textKind() != rt::TextKind::Input) return "error not an input field: " + path;
    ctx_.stage.setFocus(field);
    field->typeText(text);
    settle();
    return "ok";
  }
  if (cmd == "key") {
    if (arg != "back") return "error unknown key " + arg;
    const bool prevented = ctx_.app.backKey();
    settle();
    return prevented ? "ok prevented" : "ok";
  }
  if (cmd == "activate" || cmd == "deactivate") {
    if (cmd == "activate") ctx_.app.activate();
    else ctx_.app.deactivate();
    settle();
    return "ok";
  }
  if (cmd == "tree") {
    if (arg.empty()) return "ok " + treeJson(ctx_.stage);
    rt::DisplayObject* obj = findPath(ctx_.stage, arg);
    if (!obj) return "error no object " + arg;
    return "ok " + treeJson(*obj);
  }
  if (cmd == "find") {
    if (arg.empty()) return "error find needs a name";
    rt::DisplayObject* obj = findPath(ctx_.stage, arg);
    if (!obj) return "error no object " + arg;
    return "ok " + boundsJson(*obj);
  }
  if (cmd == "text") {
    auto* field = dynamic_cast<rt::TextField*>(findPath(ctx_.stage, arg));
    if (!field) return "error no text field " + arg;
    return "ok " + jsonString(field->plainText());
  }
  if (cmd == "shot") return shot(arg);
  if (cmd == "store") {
    const auto name = Zconfig::SO_LOCAL_NAME();
    if (!name) return "error no store for game type " + std::to_string(Zconfig::gameType);
    const rt::Store store(rt::storeFolder(), *name);
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : store.all()) {
      if (!first) out += ',';
      first = false;
      out += jsonString(k) + ":" + jsonString(v);
    }
    return "ok " + out + "}";
  }
  if (cmd == "sounds") return "ok " + jsonStringArray(rt::sound().history());
  if (cmd == "urls") return "ok " + jsonStringArray(ctx_.app.openedUrls);
  if (cmd == "quit") {
    // Only sets a flag: pump still prints this answer before it leaves its loop and ends the
    // application.
    quit_ = true;
    return "ok";
  }
  return "error unknown command " + cmd;
}

}  // namespace zapp
