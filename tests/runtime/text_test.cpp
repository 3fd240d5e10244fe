// Text fields: the rich-text subset, malformed markup, sizes and input.

#include <gtest/gtest.h>

#include "runtime/display.h"
#include "runtime/richtext_p.h"
#include "support/test_runtime.h"

namespace {

// Odd but harmless text must parse too: the unknown entity &foo; and the lone ampersand in R&D
// stay as typed. Tag and attribute names match in either case.
TEST(RichText, AcceptsTheSafeSubset) {
  struct Case {
    const char* html;
    const char* plain;
    std::optional<rt::Color> firstColor;  // of the first coloured run
  };
  // A short colour doubles each digit, so #0f0 gives 0x00FF00. A CR LF pair becomes one newline,
  // and paragraphs are separated, not terminated: two of them give one newline between and none at
  // the end.
  const Case cases[] = {
      {R"(请达到<font color="#FF9900">10级</font>后再来)", "请达到10级后再来", 0xFF9900},
      {"<font color = '#00ff00'>真</font>", "真", 0x00FF00},
      {"<FONT COLOR='#0f0' SIZE='+2' face='x'>a</FONT>", "a", 0x00FF00},
      {"a<br>b<br/>c<BR />d", "a\nb\nc\nd", std::nullopt},
      {"a\nb\r\nc", "a\nb\nc", std::nullopt},
      {"<b>粗</b><i>斜</i><u>线</u>", "粗斜线", std::nullopt},
      {"<p align='center'>one</p><p>two</p>", "one\ntwo", std::nullopt},
      {"&lt;3 &amp; &foo; &#20320;&#x597D; R&D", "<3 & &foo; 你好 R&D", std::nullopt},
      {"^_^' (笑)", "^_^' (笑)", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = rt::detail::parseRichText(c.html);
    EXPECT_TRUE(r.ok) << c.html;
    EXPECT_EQ(r.plain, c.plain) << c.html;
    // Stays empty when no run has a colour, so the nullopt cases also check that the parser adds
    // none of its own.
    std::optional<rt::Color> first;
    for (const auto& p : r.paras)
      for (const auto& run : p.runs)
        if (!first && run.color) first = run.color;
    EXPECT_EQ(first, c.firstColor) << c.html;
  }
}

// Markup is taken whole or not at all: one bad tag, attribute or value, or a bare less-than sign
// as in 1 < 2, makes the field show the entire source, valid tags included.
TEST(RichText, AnythingElseShowsAsPlainText) {
  const char* cases[] = {
      R"(<img src="http://evil/x.png">)",
      R"(<a href="http://evil">点我</a>)",
      R"(<font color="#FF9900">没有结束)",
      "<b>交错</i>",
      "</b>多余",
      R"(<font color="red">名字</font>)",
      R"(<font color="#FF9900" onclick="x">y</font>)",
      "<font color=\"#FF9900\">a<b>b</font></b>",
      "1 < 2",
      "<script>alert(1)</script>",
      "<b/>",
      "<br>x</br>",
      R"(<p align="justify">x</p>)",
      R"(<font size="huge">x</font>)",
  };
  for (const char* html : cases) {
    rt::TextField t;
    t.setHtmlText(html);
    EXPECT_EQ(t.text(), html);
    EXPECT_FALSE(rt::detail::parseRichText(html).ok) << html;
  }
}

TEST(TextField, PlainTextShowsMarkupAsItStands) {
  rt::TextField t;
  t.setText("<b>x</b>");
  EXPECT_EQ(t.text(), "<b>x</b>");
  EXPECT_FALSE(t.isHtml());
  // The same string now goes through the parser: text() gives what is shown, htmlText() the
  // source.
  t.setHtmlText("<b>x</b>");
  EXPECT_EQ(t.text(), "x");
  EXPECT_EQ(t.htmlText(), "<b>x</b>");
}

TEST(TextField, MetricsFollowTheText) {
  rt::test::TestRuntime r;
  rt::TextField t;
  t.setSize(400, 100);
  t.setText("短");
  double one = t.textWidth();
  t.setText("短短短短");
  EXPECT_GT(one, 0);
  EXPECT_NEAR(t.textWidth(), 4 * one, 2);
  EXPECT_EQ(t.numLines(), 1);
  t.setText("一\n二\n三");
  EXPECT_EQ(t.numLines(), 3);
  double threeLines = t.textHeight();
  t.setText("一");
  // The slack of one font size leaves room for height that does not grow strictly with the line
  // count.
  EXPECT_NEAR(t.textHeight() * 3, threeLines, t.format().size);
}

TEST(TextField, WordWrapBreaksAtTheBoxWidth) {
  rt::TextField t;
  t.setSize(120, 400);
  t.setWordWrap(true);
  t.setText("这是一段很长的文字，需要在框里换行才能看完。");
  EXPECT_GE(t.numLines(), 3);
  EXPECT_LE(t.textWidth(), 120);
}

TEST(TextField, AutoSizeFitsTheBoxAndKeepsItsAnchor) {
  struct Case {
    rt::AutoSize mode;
    double anchorBefore;  // the x of the kept edge or centre
  };
  // The box starts out spanning x 100 to 300, which gives the kept left edge 100, centre 200 and
  // right edge 300.
  for (auto c : {Case{rt::AutoSize::Left, 100}, Case{rt::AutoSize::Center, 200}, Case{rt::AutoSize::Right, 300}}) {
    rt::TextField t;
    t.setPos(100, 0);
    t.setSize(200, 30);
    t.setAutoSize(c.mode);
    t.setText("自动大小");
    EXPECT_NEAR(t.boxWidth(), t.textWidth() + 4, 1);
    double anchor = c.mode == rt::AutoSize::Left     ? t.x()
                    : c.mode == rt::AutoSize::Center ? t.x() + t.boxWidth() / 2
                                                     : t.x() + t.boxWidth();
    EXPECT_NEAR(anchor, c.anchorBefore, 1) << int(c.mode);
  }
}

TEST(TextField, InputTakesTypedTextWithinItsLimit) {
  rt::test::TestRuntime r;
  rt::TextField t;
  t.setTextKind(rt::TextKind::Input);
  t.maxChars = 4;
  int changes = 0;
  auto c = t.on(rt::ev::Change, [&](rt::Event&) { ++changes; });
  t.typeText("玩家名字很长");
  // The limit counts characters, not UTF-8 bytes: these four take twelve bytes.
  EXPECT_EQ(t.text(), "玩家名字");
  t.typeText("a\nb");
  // Typing replaces the old text; appending would have found the field already full.
  EXPECT_EQ(t.text(), "ab");  // one line unless multiline
  // One event per typeText call, however many characters it brings.
  EXPECT_EQ(changes, 2);
  EXPECT_STREQ(t.kind(), "input");
  rt::TextField shown;
  shown.typeText("x");  // a dynamic field takes no typing
  EXPECT_EQ(shown.text(), "");
}

}  // namespace
