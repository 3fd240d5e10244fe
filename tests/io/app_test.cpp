// The application object: web addresses only to the browser, the back key, exit; address helpers.

#include <gtest/gtest.h>

#include "runtime/app.h"
#include "runtime/net.h"

namespace {

// Exercises rt::App objects built on the spot, with handlers installed by the tests in place of a
// browser or a real exit. Each address goes through both openUrl and isWebAddress, which have to
// agree, and the opener must hear only the accepted ones. The installed application is global, so
// the test that sets it also takes it out again. Escaping of address parts is checked apart from
// the application object.
TEST(App, OpensOnlyWebAddressesAndPassesThemUnchanged) {
  struct Case {
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"http://example.com/", true},
      {"https://shop.example.com:8443/pay?order=12&uid=7", true},
      {"HTTPS://EXAMPLE.COM/x", true},
      {"https://example.com/share?title=a;b&pic=$(id)&x='q'", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com/x", false},
      {"http://", false},
      {"https:///path-only", false},
      {"http:example.com", false},
      {"example.com", false},
      {"", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--new-window", false},
      {" https://example.com/", false},
      {"https://example.com\\@evil.com/", false},
  };
  rt::App app;
  std::vector<std::string> opened;
  // Returns true each time, so a false from openUrl can only come from the check of the address.
  app.urlOpener = [&](const std::string& u) {
    opened.push_back(u);
    return true;
  };
  std::vector<std::string> expectOpened, asked;
  for (const Case& c : cases) {
    EXPECT_EQ(app.openUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(rt::isWebAddress(c.url), c.opens) << c.url;
    asked.push_back(c.url);
    if (c.opens) expectOpened.push_back(c.url);
  }
  // The opener gets each address as it was given, as one value; every request is recorded.
  EXPECT_EQ(opened, expectOpened);
  EXPECT_EQ(app.openedUrls, asked);
}

TEST(App, BackKeyReportsWhetherTheDefaultWasPrevented) {
  rt::App app;
  EXPECT_FALSE(app.backKey());
  int code = 0;
  rt::Connection c = app.on(rt::ev::KeyDown, [&](rt::Event& e) {
    code = e.keyCode;
    e.preventDefault();
  });
  EXPECT_TRUE(app.backKey());
  EXPECT_EQ(code, rt::App::KeyBack);
}

TEST(App, ExitRunsTheInstalledHandlerAndAppIsInstallable) {
  rt::App app;
  int exits = 0;
  app.onExit = [&] { ++exits; };
  app.exit();
  EXPECT_EQ(exits, 1);
  rt::installApp(&app);
  EXPECT_EQ(&rt::app(), &app);
  // The local app dies with this test, so the global pointer must let go of it first.
  rt::installApp(nullptr);
  EXPECT_NE(&rt::app(), &app);
}

TEST(UrlEncode, EncodesEverythingButUnreservedCharacters) {
  EXPECT_EQ(rt::urlEncode("AZaz09-_.~"), "AZaz09-_.~");
  // The percent sign is escaped as well, so text that is already encoded gets encoded a second
  // time.
  EXPECT_EQ(rt::urlEncode("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
  // Escaping works on UTF-8 bytes, not characters: é is two bytes and becomes %C3%A9, while 获 is
  // three and becomes %E8%8E%B7.
  EXPECT_EQ(rt::urlEncode("获得卡牌é"), "%E8%8E%B7%E5%BE%97%E5%8D%A1%E7%89%8C%C3%A9");
  EXPECT_EQ(rt::urlEncode(""), "");
}

}  // namespace
