// The artwork builder: every kind, taps on buttons, and loud failures.

#include <gtest/gtest.h>

#include "runtime/artwork.h"
#include "runtime/render.h"
#include "support/test_runtime.h"

namespace {

// Shared by the first two tests, so a change here can break numbers in both. The clip gives its
// frames in two forms, a bare list of children and an object whose "name" becomes a frame label.
// The button's 160 by 64 size is what the tap test takes its centre from.
const char* kSample = R"({"name": "SampleUi", "width": 480, "height": 300, "children": [
  {"kind": "panel", "name": "bg", "width": 480, "height": 300, "fill": "#1E2630", "radius": 16, "line": "#FF9900"},
  {"kind": "text", "name": "msg", "x": 30, "y": 50, "width": 420, "height": 120, "size": 24, "color": "#F0F0F0",
   "align": "center", "wrap": true, "text": "网络连接失败"},
  {"kind": "text", "name": "rich", "x": 30, "y": 10, "html": "<font color='#FF9900'>10级</font>"},
  {"kind": "input", "name": "account", "x": 30, "y": 180, "width": 200, "height": 40, "maxChars": 12, "password": true},
  {"kind": "picture", "name": "icon", "x": 400, "y": 10, "src": "common/icon.png"},
  {"kind": "button", "name": "btnOk", "x": 160, "y": 200, "width": 160, "height": 64, "label": "重试",
   "fill": "#FF9900", "color": "#FFFFFF", "size": 26},
  {"kind": "clip", "name": "tab", "x": 10, "y": 250, "frames": [
     [{"kind": "panel", "name": "off", "width": 10, "height": 10}],
     {"name": "on", "children": [{"kind": "panel", "name": "lit", "width": 10, "height": 10, "fill": "#FF9900"}]}]},
  {"kind": "layer", "name": "front", "visible": false, "children": [{"kind": "panel", "name": "deep", "width": 5, "height": 5}]}
]})";

TEST(Artwork, BuildsEveryKind) {
  rt::test::TestRuntime r;
  auto root = rt::buildArtwork(kSample);
  EXPECT_EQ(root->name, "SampleUi");
  EXPECT_EQ(root->width(), 480);
  auto& msg = rt::child<rt::TextField>(*root, "msg");
  EXPECT_EQ(msg.text(), "网络连接失败");
  EXPECT_EQ(msg.format().align, rt::TextAlign::Center);
  EXPECT_TRUE(msg.wordWrap());
  // A field built from "html" gives back its text with the markup stripped.
  EXPECT_EQ(rt::child<rt::TextField>(*root, "rich").text(), "10级");
  auto& account = rt::child<rt::TextField>(*root, "account");
  EXPECT_EQ(account.textKind(), rt::TextKind::Input);
  EXPECT_EQ(account.maxChars, 12);
  EXPECT_TRUE(account.displayAsPassword());
  auto& icon = rt::child<rt::Bitmap>(*root, "icon");
  // Building records the path in src but leaves the picture empty, so no image file is needed
  // here.
  EXPECT_TRUE(icon.picture().empty());
  EXPECT_EQ(icon.src, "common/icon.png");
  auto& tab = rt::child<rt::Clip>(*root, "tab");
  EXPECT_EQ(tab.totalFrames(), 2);
  // The label comes from the second frame's object form; the first frame, a bare list, has no name
  // to go to.
  EXPECT_TRUE(tab.gotoAndStop("on"));
  EXPECT_FALSE(rt::child<rt::Container>(*root, "front").visible());
  // The panel sits one level down inside a hidden layer, so the search goes below direct children
  // and ignores visibility.
  EXPECT_NE(rt::findByName(*root, "deep"), nullptr);
  // A button is built as a Shape with its caption in a child text field named "label", which is
  // why asking for btnOk as a TextField throws below.
  auto& ok = rt::child<rt::Shape>(*root, "btnOk");
  EXPECT_EQ(rt::child<rt::TextField>(ok, "label").text(), "重试");
  EXPECT_THROW(rt::child<rt::TextField>(*root, "btnOk"), rt::ArtworkError);  // wrong kind
  EXPECT_THROW(rt::child<rt::Shape>(*root, "missing"), rt::ArtworkError);
}

TEST(Artwork, TapOnAButtonLabelLandsOnTheButton) {
  rt::test::TestRuntime r;
  auto root = rt::buildArtwork(kSample);
  r.stage.addChild(root);
  auto& ok = rt::child<rt::Shape>(*root, "btnOk");
  int clicks = 0;
  auto c = ok.on(rt::ev::Click, [&](rt::Event& e) {
    // The press falls on the caption, yet the target must be the button itself: a caption that
    // took the pointer would show up here as the target.
    EXPECT_EQ(e.target, &ok);
    ++clicks;
  });
  // Half of 160 by 64. With the button at 160,200 in a root that is given no position, the tap
  // lands at 240,232 on the stage.
  rt::Point mid = ok.localToGlobal({80, 32});  // on the label's glyphs
  r.stage.pointerDown(mid.x, mid.y);
  r.stage.pointerUp(mid.x, mid.y);
  EXPECT_EQ(clicks, 1);
}

// Positions, sizes and maxChars are held to 100000 in magnitude: x -1e300 becomes -100000, width
// 24444441 becomes 100000 and maxChars 1e15 becomes 100000.
TEST(Artwork, HugeNumbersAreHeldWithinRangeAndStillPaint) {
  rt::test::TestRuntime r;
  auto root = rt::buildArtwork(R"({"name": "A", "children": [
    {"kind": "text", "name": "wide", "x": -1e300, "width": 24444441, "height": 1e12, "size": 1e9, "wrap": true,
     "text": "网络连接失败"},
    {"kind": "input", "name": "in", "width": 24444441, "maxChars": 1e15},
    {"kind": "panel", "name": "p", "width": 1e300, "height": 24444441}]})");
  auto& wide = rt::child<rt::TextField>(*root, "wide");
  EXPECT_EQ(wide.x(), -100000);
  // From x -100000 a box this wide ends exactly at 0, just left of the stage, so it is moved to 0
  // below before painting.
  EXPECT_EQ(wide.width(), 100000);
  EXPECT_EQ(rt::child<rt::TextField>(*root, "in").maxChars, 100000);
  EXPECT_EQ(rt::child<rt::DisplayObject>(*root, "p").width(), 100000);
  // A text is painted from an image of bounded size, whatever its box and its font ask for.
  wide.setX(0);
  // Made directly, not through buildArtwork, so the builder's limits play no part in the box and
  // font size it asks for.
  auto huge = std::make_shared<rt::TextField>();
  huge->setSize(1e12, 1e12);
  huge->setWordWrap(true);
  huge->setFormat({.size = 5000});
  huge->setText("网络连接失败");
  r.stage.addChild(root);
  r.stage.addChild(huge);
  rt::Renderer renderer;
  // Nothing is asserted about the pixels; the test passes when painting both fields returns
  // normally.
  renderer.render(r.stage);
}

TEST(Artwork, MalformedInputFailsLoudly) {
  struct Case {
    const char* json;
    // A fragment that must occur somewhere in the error text, so the wording around it may change
    // freely.
    const char* mentions;
  };
  // Each entry holds a single fault, so the fragment shows which check fired. Misspelt keys are
  // refused, not ignored, and "A/p" expects the path from the root's name to the faulty child.
  const Case cases[] = {
      {R"({"name": "A", "children": [)", "malformed JSON"},
      {R"([1, 2])", "top level"},
      {R"({"name": "A", "children": [{"kind": "spinner", "name": "s"}]})", "unknown kind \"spinner\""},
      {R"({"name": "A", "children": [{"name": "s"}]})", "no \"kind\""},
      {R"({"name": "A", "children": [{"kind": "panel", "name": "p", "colour": "#FFFFFF"}]})", "unknown key \"colour\""},
      {R"({"name": "A", "children": [{"kind": "panel", "name": "p", "fill": "orange"}]})", "A/p"},
      {R"({"name": "A", "children": [{"kind": "text", "name": "t", "size": "big"}]})", "\"size\" must be a number"},
      {R"({"name": "A", "children": [{"kind": "text", "name": "t", "maxChars": 3}]})", "belong to inputs"},
      {R"({"name": "A", "children": [{"kind": "clip", "name": "c", "frames": []}]})", "at least one frame"},
      {R"({"name": "A", "children": [{"kind": "layer", "name": "l", "children": [3]}]})", "must be an object"},
      {R"({"name": "A", "children": [{"kind": "panel", "name": "p", "width": -1}]})", "negative size"},
      {R"({"name": "A", "extra": 1})", "unknown key \"extra\""},
  };
  for (const auto& c : cases) {
    try {
      (void)rt::buildArtwork(c.json);
      // Reached only when the bad input was accepted. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const rt::ArtworkError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

}  // namespace
