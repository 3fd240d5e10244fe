// The bulk loader (over HTTP from a local responder, from files, and on the in-memory fetcher),
// picture loading, and the resource-name rule.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "io/io_support.h"
#include "runtime/loader.h"
#include "support/pictures.h"
#include "support/test_runtime.h"

namespace {

using iotest::waitUntil;

// Runs the bulk loader and the single picture load against two kinds of source. The Qt fixture
// uses real files in a temporary directory and a local HTTP server, so its tests turn the event
// loop until the answers are in. The memory fixture installs a fetcher that answers on demand,
// which makes each intermediate state visible. In both, a test adds items, attaches a LoaderLog,
// calls start() and then compares the recorded events with the loader's own state. Failed items
// count as loaded, so completion alone never proves success. A last table checks which resource
// names are accepted.
void writeFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), qint64(bytes.size()));
}

// Records what a loader reports, in order.
struct LoaderLog {
  // The listeners capture this, so a log must stay at the address where it was built. Attach it
  // before start(), because with a fetcher that answers at once the events are over when start()
  // returns.
  explicit LoaderLog(rt::BulkLoader& l) : loader(l) {
    // Reads the percentage during the event, so the list holds what a listener sees at that moment
    // and not a value from later.
    conns += l.on(rt::ev::Progress, [this](rt::Event&) { progress.push_back(loader.weightedPercent()); });
    conns += l.on(rt::ev::Complete, [this](rt::Event&) { ++completes; });
  }
  // The key may be an id or an address. An item watched under both gives two entries, each
  // starting with the key it was watched by.
  void watch(const std::string& key) {
    conns += loader.onItemComplete(key, [this, key](bool ok) { items.push_back(key + (ok ? ":ok" : ":failed")); });
  }
  rt::BulkLoader& loader;
  std::vector<double> progress;
  std::vector<std::string> items;
  int completes = 0;
  rt::Connections conns;
};

// GoogleTest builds a new fixture for each test, so files, routes and the list of requests start
// out empty every time. No fetcher is installed here, so the loader works with the default one.
class QtLoaderTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a usable
  // directory.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
  iotest::HttpResponder web;
};

TEST_F(QtLoaderTest, LoadsFromHttpAndFilesAndCompletesWhenItemsFail) {
  web.routes["/prototype/hero.json"] = {200, "[{\"id\":1}]", 0};
  writeFile(file("btn_clk.mp3"), "ID3sound");
  writeFile(file("logo.png"), ztest::pngBytes(4, 3, 0xFFFF9900));
  // Nothing listens on this port, so the connection itself fails. That is a different path from
  // the 404 of gone.json, where a server does answer.
  const std::string refused = "http://127.0.0.1:" + std::to_string(iotest::closedPort()) + "/x.json";

  rt::BulkLoader loader(2);
  LoaderLog log(loader);
  loader.add(web.url("/prototype/hero.json"), {.priority = 98, .kind = rt::LoadKind::Text});
  loader.add(web.url("/prototype/gone.json"), {.priority = 98, .kind = rt::LoadKind::Text});
  loader.add(refused);
  loader.add(file("btn_clk.mp3").toStdString(), {.id = "btn_clk.mp3", .kind = rt::LoadKind::Sound});
  loader.add("file://" + file("logo.png").toStdString(), {.kind = rt::LoadKind::Picture});
  loader.add(file("nothing.png").toStdString(), {.kind = rt::LoadKind::Picture});
  // The six addresses plus the id of the sound make seven watches for six items, hence the 7 item
  // reports and 6 progress events expected below.
  for (auto& u : loader.urls()) log.watch(u);
  log.watch("btn_clk.mp3");

  loader.start();
  EXPECT_TRUE(log.items.empty() && log.completes == 0) << "nothing reported inside start()";
  EXPECT_TRUE(loader.isRunning());
  ASSERT_TRUE(waitUntil([&] { return log.completes == 1; }));
  // Keeps the loop turning after the first completion, so that a second Complete event would be
  // counted.
  iotest::spin(50);
  EXPECT_EQ(log.completes, 1);
  EXPECT_TRUE(loader.isFinished());
  EXPECT_FALSE(loader.isRunning());
  EXPECT_EQ(loader.itemsLoaded(), 6);
  EXPECT_DOUBLE_EQ(loader.weightedPercent(), 1.0);
  EXPECT_EQ(log.progress.size(), 6u);
  EXPECT_EQ(log.items.size(), 7u);

  EXPECT_EQ(loader.getText(web.url("/prototype/hero.json")), "[{\"id\":1}]");
  EXPECT_FALSE(loader.failed(web.url("/prototype/hero.json")));
  // The 404 answer does carry a body, "not found", which must not be handed out as the text of the
  // item.
  for (const std::string& bad : {web.url("/prototype/gone.json"), refused, file("nothing.png").toStdString()}) {
    EXPECT_TRUE(loader.failed(bad)) << bad;
    EXPECT_EQ(loader.getText(bad), "") << bad;
  }
  // Found by id and by address alike.
  EXPECT_EQ(loader.getText("btn_clk.mp3"), "ID3sound");
  EXPECT_EQ(loader.getSoundPath("btn_clk.mp3"), file("btn_clk.mp3").toStdString());
  EXPECT_EQ(loader.getSoundPath(file("btn_clk.mp3").toStdString()), file("btn_clk.mp3").toStdString());
  rt::Picture logo = loader.getPicture("file://" + file("logo.png").toStdString());
  EXPECT_EQ(logo.width(), 4);
  EXPECT_EQ(logo.height(), 3);
  // An unknown key is neither present nor failed, so a false from failed() does not show that an
  // item was loaded.
  EXPECT_FALSE(loader.has("never-added"));
  EXPECT_FALSE(loader.failed("never-added"));
}

TEST_F(QtLoaderTest, HigherPriorityIsFetchedFirstAndOnlyAFewAtATime) {
  for (int i = 0; i < 6; ++i) web.routes["/p" + std::to_string(i)] = {200, "x", 0};
  {
    // With a single fetch at a time, the order in which the server sees the requests is the order
    // the loader chose.
    rt::BulkLoader loader(1);
    LoaderLog log(loader);
    loader.add(web.url("/p0"));
    loader.add(web.url("/p1"), {.priority = 98});
    loader.add(web.url("/p2"));
    loader.add(web.url("/p3"), {.priority = 98});
    loader.add(web.url("/p4"), {.priority = -1});
    loader.start();
    ASSERT_TRUE(waitUntil([&] { return log.completes == 1; }));
    // Both items of priority 98 come first, then the two with the default, then the one with -1.
    // Equal priorities keep the order in which they were added, so /p1 precedes /p3.
    EXPECT_EQ(web.requested, (std::vector<std::string>{"/p1", "/p3", "/p0", "/p2", "/p4"}));
  }

  // Only the list is cleared. maxOpen carries over, but the first loader had one request open at a
  // time, so it cannot hide a wrong peak below.
  web.requested.clear();
  // Holding each answer for 120 ms keeps requests open side by side. With instant answers the peak
  // might never reach the limit of 3.
  for (int i = 0; i < 7; ++i) web.routes["/slow" + std::to_string(i)] = {200, "x", 120};
  rt::BulkLoader loader(3);
  LoaderLog log(loader);
  for (int i = 0; i < 7; ++i) loader.add(web.url("/slow" + std::to_string(i)));
  loader.start();
  ASSERT_TRUE(waitUntil([&] { return log.completes == 1; }));
  EXPECT_EQ(web.maxOpen, 3);
  EXPECT_EQ(web.requested.size(), 7u);
}

TEST_F(QtLoaderTest, SoundFetchedFromTheWebIsPlayedFromALocalCopy) {
  // The sound contains a zero byte, so its length of 10 is passed along. Built from the bare
  // literal, the string would end after "ID3".
  web.routes["/mp3/bg2.mp3"] = {200, std::string("ID3\0\1music", 10), 0};
  rt::BulkLoader loader;
  LoaderLog log(loader);
  loader.add(web.url("/mp3/bg2.mp3"), {.id = "bg2.mp3", .kind = rt::LoadKind::Sound});
  loader.start();
  ASSERT_TRUE(waitUntil([&] { return log.completes == 1; }));
  std::string path = loader.getSoundPath("bg2.mp3");
  ASSERT_FALSE(path.empty());
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(), std::string("ID3\0\1music", 10));
}

TEST_F(QtLoaderTest, RelativePathsAreReadUnderTheResourceRoot) {
  // Opening a QFile for writing does not create missing directories, so they have to exist before
  // writeFile runs.
  QDir(dir.path()).mkpath("assets2/common");
  writeFile(file("assets2/common/seperator.png"), ztest::pngBytes(2, 2, 0xFFFF9900));
  // The root belongs to the whole process and not to one loader. It has to be set before start(),
  // when the relative address is about to be resolved.
  rt::setResourceRoot(dir.path().toStdString());
  rt::BulkLoader loader;
  LoaderLog log(loader);
  loader.add("assets2/common/seperator.png");
  loader.start();
  ASSERT_TRUE(waitUntil([&] { return log.completes == 1; }));
  // Loaded items no longer depend on the root: the picture is still found by its relative address
  // after this.
  rt::setResourceRoot("");
  EXPECT_EQ(loader.getPicture("assets2/common/seperator.png").width(), 2);
  EXPECT_EQ(rt::localPathOf("http://host/a.png"), "");
  EXPECT_EQ(rt::localPathOf("javascript:alert(1)"), "");
}

// The in-memory fetcher answers when the test says so: the order of events can be checked exactly.
class MemoryLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::installFetcher(&mem); }
  // mem is destroyed after TearDown, so the global pointer is taken back while the fetcher still
  // exists.
  void TearDown() override { rt::installFetcher(nullptr); }
  rt::test::MemoryFetcher mem;
};

TEST_F(MemoryLoaderTest, WeightedProgressAndPerItemCompletion) {
  mem.files = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
  // One fetch at a time makes each deliver() below answer exactly one item. The fetch started by
  // that answer waits for the next call.
  rt::BulkLoader loader(1);
  LoaderLog log(loader);
  loader.add("a", {.weight = 1});
  loader.add("b", {.id = "bee", .weight = 3});
  loader.add("c", {.weight = 4});
  log.watch("bee");
  log.watch("c");
  loader.start();
  EXPECT_DOUBLE_EQ(loader.weightedPercent(), 0.0);
  ASSERT_EQ(mem.deliver(), 1);
  // The weights add up to 1 + 3 + 4 = 8, so the steps are 1/8 = 0.125, then 4/8 = 0.5, then 8/8 =
  // 1.0.
  EXPECT_EQ(log.progress, std::vector<double>{0.125});
  ASSERT_EQ(mem.deliver(), 1);
  EXPECT_EQ(log.items, std::vector<std::string>{"bee:ok"});
  EXPECT_DOUBLE_EQ(loader.weightedPercent(), 0.5);
  EXPECT_EQ(log.completes, 0);
  ASSERT_EQ(mem.deliver(), 1);
  EXPECT_EQ(log.progress, (std::vector<double>{0.125, 0.5, 1.0}));
  EXPECT_EQ(log.items, (std::vector<std::string>{"bee:ok", "c:ok"}));
  EXPECT_EQ(log.completes, 1);
  EXPECT_EQ(mem.requested, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(MemoryLoaderTest, ItemsAddedAfterCompletionLoadOnTheNextStart) {
  mem.files = {{"a", "A"}, {"b", "B"}};
  // Answers come without a call of deliver(), so the completion is already counted when start()
  // returns.
  mem.autoDeliver = true;
  rt::BulkLoader loader;
  LoaderLog log(loader);
  loader.add("a");
  loader.add("a", {.priority = 5});  // the same address again is the same item
  loader.start();
  EXPECT_EQ(log.completes, 1);
  EXPECT_EQ(loader.itemsTotal(), 1);
  loader.add("b");
  EXPECT_FALSE(loader.isFinished());
  // Adding b reopens a finished loader: one of two items of equal weight is done, so the share
  // falls from 1.0 to 0.5.
  EXPECT_DOUBLE_EQ(loader.weightedPercent(), 0.5);
  loader.start();
  EXPECT_EQ(log.completes, 2);
  EXPECT_EQ(loader.getText("b"), "B");
  EXPECT_EQ(loader.urls(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MemoryLoaderTest, CompletionListenersOfDoneItemsAndEmptyLoadersRunLater) {
  mem.files = {{"a", "A"}};
  rt::BulkLoader loader;
  LoaderLog log(loader);
  loader.add("a");
  loader.start();
  mem.deliver();
  // The item finished before anyone listened. The listener is still told the result, but from the
  // event loop, so the caller can finish its own setup first.
  log.watch("a");
  // This key was never added, so it gets no report and only a:ok is expected in the list.
  log.watch("missing");
  EXPECT_TRUE(log.items.empty()) << "never inside onItemComplete()";
  ASSERT_TRUE(waitUntil([&] { return !log.items.empty(); }));
  EXPECT_EQ(log.items, std::vector<std::string>{"a:ok"});

  rt::BulkLoader empty;
  LoaderLog emptyLog(empty);
  // With nothing to fetch there is no answer that could trigger the completion, yet it must still
  // come, and not before start() has returned.
  empty.start();
  EXPECT_EQ(emptyLog.completes, 0);
  ASSERT_TRUE(waitUntil([&] { return emptyLog.completes == 1; }));
  // The weights of an empty loader add up to zero. The share is defined as 1.0 here, so a progress
  // display ends up full.
  EXPECT_DOUBLE_EQ(empty.weightedPercent(), 1.0);
}

TEST_F(MemoryLoaderTest, ListenerMayDestroyTheLoader) {
  mem.files = {{"a", "A"}, {"b", "B"}};
  auto loader = std::make_unique<rt::BulkLoader>(1);
  int progress = 0;
  rt::Connection c = loader->on(rt::ev::Progress, [&](rt::Event&) {
    ++progress;
    // Destroys the loader while its own event is still being sent, inside mem.deliver(). After
    // sending an event the loader may not touch its members without knowing that it still exists.
    loader.reset();
  });
  loader->add("a");
  loader->add("b");
  loader->start();
  mem.deliver();
  EXPECT_EQ(loader, nullptr);
  mem.deliver();  // the answer for a loader that is gone goes nowhere
  EXPECT_EQ(progress, 1);

  // The same from a completion that came later on the loop.
  auto empty = std::make_unique<rt::BulkLoader>();
  rt::Connection d = empty->on(rt::ev::Complete, [&](rt::Event&) { empty.reset(); });
  empty->start();
  ASSERT_TRUE(waitUntil([&] { return empty == nullptr; }));
}

TEST_F(MemoryLoaderTest, PictureThatDoesNotDecodeCountsAsFailed) {
  // Both fetches succeed. The second item fails only because its bytes are not a picture, so the
  // result of an item includes decoding.
  mem.files = {{"good.png", ztest::pngBytes(3, 5, 0xFFFF9900)}, {"bad.png", "<html>not a picture</html>"}};
  mem.autoDeliver = true;
  rt::BulkLoader loader;
  loader.add("good.png", {.kind = rt::LoadKind::Picture});
  loader.add("bad.png", {.kind = rt::LoadKind::Picture});
  loader.start();
  EXPECT_EQ(loader.getPicture("good.png").height(), 5);
  EXPECT_TRUE(loader.failed("bad.png"));
  EXPECT_TRUE(loader.getPicture("bad.png").empty());
}

TEST_F(MemoryLoaderTest, ADisconnectedPictureLoadNeverCallsBack) {
  mem.files = {{"a.png", ztest::pngBytes(3, 5, 0xFFFF9900)}};
  std::vector<std::string> got;
  rt::Connection kept = rt::loadPicture(
      "a.png", [&](const rt::Picture& p, const std::string&) { got.push_back("kept " + std::to_string(p.width())); });
  // A second load of the same address is independent of the first, so disconnecting this one must
  // leave the other's callback in place.
  rt::Connection dropped =
      rt::loadPicture("a.png", [&](const rt::Picture&, const std::string&) { got.push_back("dropped"); });
  EXPECT_TRUE(kept.connected() && dropped.connected()) << "pending";
  dropped.disconnect();
  EXPECT_FALSE(dropped.connected());
  mem.deliver();
  EXPECT_EQ(got, std::vector<std::string>{"kept 3"});
  // A connection counts as connected only while its answer is pending, so it can be used to ask
  // whether a load is still under way.
  EXPECT_FALSE(kept.connected()) << "answered";
  kept.disconnect();  // harmless once answered
  dropped.disconnect();
}

TEST_F(QtLoaderTest, LoadPictureTellsWhichAddressEachAnswerIsFor) {
  writeFile(file("a.png"), ztest::pngBytes(6, 2, 0xFFFF9900));
  std::vector<std::pair<std::string, int>> got;  // address, width (-1: empty)
  auto record = [&](const rt::Picture& p, const std::string& url) {
    got.emplace_back(url, p.empty() ? -1 : p.width());
  };
  (void)rt::loadPicture(file("a.png").toStdString(), record);
  (void)rt::loadPicture(file("missing.png").toStdString(), record);
  (void)rt::loadPicture(web.url("/none.png"), record);
  EXPECT_TRUE(got.empty()) << "never inside loadPicture()";
  // The connections returned above were discarded, yet all three answers are awaited: letting go
  // of a connection does not cancel the load. The wait also keeps got and record alive until the
  // last callback has run.
  ASSERT_TRUE(waitUntil([&] { return got.size() == 3; }));
  // Files and web addresses answer in no fixed order, so both lists are sorted before they are
  // compared.
  std::sort(got.begin(), got.end());
  std::vector<std::pair<std::string, int>> want{
      {file("a.png").toStdString(), 6}, {file("missing.png").toStdString(), -1}, {web.url("/none.png"), -1}};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
}

TEST_F(QtLoaderTest, AFileOverItsLimitFailsAsAMissingOneAndItsAddressIsLogged) {
  constexpr std::size_t limit = 1000;
  // The limit is inclusive: 1000 bytes pass and 1001 fail. The large body has 262144 bytes, far
  // beyond the limit, for the case where no length is announced.
  const std::string fits(limit, 'a'), over(limit + 1, 'b'), large(std::size_t{256} << 10, 'c');
  // Announced lengths are refused before the body comes; a body without one is cut off as it grows.
  web.routes["/fits.json"] = {200, fits, 0};
  web.routes["/over.json"] = {200, over, 0};
  // The final false leaves out Content-Length, so the loader learns the size only from the bytes
  // that arrive.
  web.routes["/fits-unannounced.json"] = {200, fits, 0, false};
  web.routes["/large-unannounced.json"] = {200, large, 0, false};
  writeFile(file("fits.json"), fits);
  writeFile(file("over.json"), over);
  const std::vector<std::string> good = {web.url("/fits.json"), web.url("/fits-unannounced.json"),
                                         file("fits.json").toStdString()};
  const std::vector<std::string> bad = {web.url("/over.json"), web.url("/large-unannounced.json"),
                                        file("over.json").toStdString()};

  rt::BulkLoader loader;
  LoaderLog log(loader);
  for (const auto* list : {&good, &bad})
    for (const auto& url : *list) loader.add(url, {.kind = rt::LoadKind::Text, .maxBytes = limit});
  testing::internal::CaptureStderr();
  loader.start();
  // The result is kept and asserted only after the capture has ended. An ASSERT here would return
  // from the test with stderr still captured.
  const bool done = waitUntil([&] { return log.completes == 1; });
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(done);
  for (const auto& url : good) {
    EXPECT_FALSE(loader.failed(url)) << url;
    EXPECT_EQ(loader.getText(url), fits) << url;
    EXPECT_EQ(err.find(url), std::string::npos) << err;
  }
  for (const auto& url : bad) {
    EXPECT_TRUE(loader.failed(url)) << url;
    EXPECT_EQ(loader.getText(url), "") << url;
    EXPECT_NE(err.find(url + " is larger than 1000 bytes"), std::string::npos) << err;
  }
}

TEST_F(MemoryLoaderTest, PicturesHaveTheirLimitAndTakenTextsLeaveTheLoader) {
  mem.files = {{"t", "table"}, {"p.png", ztest::pngBytes(2, 2, 0xFF000000)}, {"s", "x"}};
  rt::BulkLoader loader;
  loader.add("t", {.kind = rt::LoadKind::Text, .maxBytes = 5});
  loader.add("p.png", {.kind = rt::LoadKind::Picture});
  loader.add("s", {.kind = rt::LoadKind::Sound});
  loader.start();
  // An answer can make the loader start further fetches, so this repeats until a round has nothing
  // left to answer.
  while (mem.deliver() > 0) {
  }
  // An explicit maxBytes is passed on as given. Without one, a picture gets kMaxPictureBytes and a
  // sound has no limit. The text "table" is exactly 5 bytes long and so just fits.
  EXPECT_EQ(mem.limits, (std::map<std::string, std::size_t>{
                            {"t", 5}, {"p.png", rt::kMaxPictureBytes}, {"s", rt::kUnlimitedBytes}}));
  // Taking the text moves it out of the loader, so later reads are empty. The item still does not
  // count as failed, so an empty text alone is no sign of an error.
  EXPECT_EQ(loader.takeText("t"), "table");
  EXPECT_EQ(loader.getText("t"), "");
  EXPECT_EQ(loader.takeText("t"), "");
  EXPECT_FALSE(loader.failed("t"));

  (void)rt::loadPicture("p.png", [](const rt::Picture&, const std::string&) {});
  EXPECT_EQ(mem.limits["p.png"], rt::kMaxPictureBytes);
}

// Refused are slashes of both kinds, colons, a line break, and two dots in a row even inside a
// name such as x..png. Spaces and Chinese characters pass. The table is the same on every
// platform, so backslashes and drive letters are refused on Linux too.
TEST(ResourceName, OnlyPlainFileNamesAreSafe) {
  struct Case {
    const char* name;
    bool safe;
  };
  const Case cases[] = {
      {"hero_1001.png", true},
      {"lucky_box.mp3", true},
      {"卡牌.png", true},
      {"a b.png", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a/b.png", false},
      {"/etc/passwd", false},
      {"..\\x", false},
      {"a\\b.png", false},
      {"c:x.png", false},
      {"C:\\x.png", false},
      {"http:x", false},
      {"file:x.png", false},
      {"x..png", false},
      {"a\nb.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::isSafeResourceName(c.name), c.safe) << c.name;
  // Checked outside the table because its names are C strings, which would end at the zero byte
  // and test only "a". The explicit length of 7 keeps the whole name.
  EXPECT_FALSE(rt::isSafeResourceName(std::string("a\0b.png", 7)));
}

}  // namespace
