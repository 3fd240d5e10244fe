// The settings screen: its making from the store, its show inside the frame, the three switches with what they
// store and send, the settings push on the effects switch, the platform rows, the exit button per device, and
// the moves.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZSettings2/ZSettings2Controller.h"
#include "ZSettings2/ZSettings2Model.h"
#include "ZSettings2/ZSettings2View.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"
#include "runtime/store.h"
#include "settings/settings_fixture.h"

namespace {

// Drives the settings screen as a player would and checks what each switch changes: its frame, the
// model or view state, the local store, the request on the socket and the sounds played. The
// helpers reach the one shared view, its parts by name and the stored values. State the screen
// depends on, such as stored switches, platform or device, is set before the screen is first used
// or opened in a test. Most tests call open(), which drops the requests and clicks of the first
// showing, so that written() and clicks() then cover only the test's own presses.
class Settings : public SettingsTest {
 protected:
  static ZSettings2View& view() { return ZSettings2View::getInstance(); }
  static rt::DisplayObject& part(const char* name) { return rt::child<rt::DisplayObject>(*view().view(), name); }
  static std::optional<std::string> stored(const char* key) { return Zcommon::getSo().get(key); }
  static std::string setChange(const char* field) { return Zsock::makeFrame(ZsrvCode::SET_CHANGE, {field}); }
  /// The music track as the loader holds it (served by enableMusic).
  void enableMusic() {
    // The track has to be in the fetcher before enableClickSound() runs the start-up loader,
    // because the music test later asks that loader for the track's path.
    rt.fetcher.files[Zcommon::getResourceUrl("mp3", ZconfigGame::GAME_BG_MUSIC)] = "ID3";
    enableClickSound();
    rt.sound.stopMusic();
  }
};

TEST_F(Settings, FirstRunTurnsMusicAndBattleAnimationOnAndLeavesEffectsOffUntilTheServerSays) {
  ZSettings2Model::getInstance();  // made at start-up, before the screen
  EXPECT_EQ(stored("isOpenMusic"), "1");
  EXPECT_EQ(ZSettings2Model::getInstance().isOpenEffect, 0);
  EXPECT_EQ(view().musicSwitch().currentFrame(), 1);
  // Frame 1 here does not mean that effects are on: the model holds 0 at this point. A settings
  // push is what brings frame and model together.
  EXPECT_EQ(view().effectSwitch().currentFrame(), 1);
  EXPECT_TRUE(view().isBattleMovieOpen());
  EXPECT_FALSE(view().view()->visible());
  EXPECT_FALSE(view().frontUi()->visible());
  EXPECT_FALSE(part("backBtn").visible());
  EXPECT_FALSE(stored("battleMovie"));  // written only by a press
}

// One stored value and the state it must give; nullopt stands for a key that was never written,
// which is not the same as an empty value.
struct StoredBattle {
  std::optional<std::string> value;
  bool open;
};

class BattleMovieStore : public Settings, public testing::WithParamInterface<StoredBattle> {};

TEST_P(BattleMovieStore, AnyStoredValueButOneTurnsTheAnimationOff) {
  if (GetParam().value) {
    // Stored before this test first calls view(), since the expectation is about what the screen
    // reads when it is made.
    Zcommon::getSo().set("battleMovie", *GetParam().value);
    ASSERT_TRUE(Zcommon::getSo().flush());
  }
  EXPECT_EQ(view().isBattleMovieOpen(), GetParam().open);
  EXPECT_EQ(view().battleSwitch().currentFrame(), GetParam().open ? 1 : 2);
}

// The key holds 1 for on and 2 for off, the same numbers as the switch's frames. So "0", which
// means off for the music key, is here just another value that is not "1", and a missing key
// counts as on.
INSTANTIATE_TEST_SUITE_P(Store, BattleMovieStore,
                         testing::Values(StoredBattle{std::nullopt, true}, StoredBattle{"1", true},
                                         StoredBattle{"2", false}, StoredBattle{"0", false}));

TEST_F(Settings, ShowHidesTheOtherScreensAndStacksScreenFrameAndFrontLayer) {
  // The music flag is read when the model is made, so it is stored before the screen is used.
  Zcommon::getSo().set("isOpenMusic", "0");
  ASSERT_TRUE(Zcommon::getSo().flush());
  auto& frame = ZMainUi2View::getInstance();
  // The home screen is shown and the notice bar hidden so that show() has both to change.
  ZHome2View::getInstance().show();
  frame.hideNoticeBar();

  view().show();
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  EXPECT_TRUE(view().view()->visible());
  EXPECT_TRUE(view().frontUi()->visible());
  EXPECT_TRUE(frame.noticeBar().visible());
  const auto& root = *Zconfig::gameStage();
  const int n = root.numChildren();
  // Keeps the n - 3 below from going negative.
  ASSERT_GE(n, 3);
  // From the bottom up: screen, frame, front layer. The front layer is a child of the game stage
  // and not of the screen, which lets it lie above the frame; it also means that hide() and the
  // moves must handle it separately.
  EXPECT_EQ(root.getChildAt(n - 3), view().view().get());
  EXPECT_EQ(root.getChildAt(n - 2), frame.view().get());
  EXPECT_EQ(root.getChildAt(n - 1), view().frontUi().get());
  // A stored "0" keeps the music off, and the switch shows it.
  EXPECT_EQ(view().musicSwitch().currentFrame(), 2);

  view().hide();
  EXPECT_FALSE(view().view()->visible());
  EXPECT_FALSE(view().frontUi()->visible());
}

TEST_F(Settings, TheHomeScreensSettingsButtonOpensTheScreen) {
  enableClickSound();
  ZHome2View::getInstance().show();
  tap(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnSetting"));
  EXPECT_TRUE(view().view()->visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
}

TEST_F(Settings, TheMusicSwitchStopsAndStartsTheMusicStoresTheFlagAndNamesItselfToTheServer) {
  enableMusic();
  open();
  const std::string track = ZinitLoading::getInstance().loader.getSoundPath(ZconfigGame::GAME_BG_MUSIC);
  ASSERT_FALSE(track.empty());
  // Loading and opening may already have left entries in the sound history, so only those after
  // this count are compared.
  const auto before = rt.sound.history().size();

  tap(view().musicSwitch());
  EXPECT_EQ(view().musicSwitch().currentFrame(), 2);
  EXPECT_EQ(ZSettings2Model::getInstance().flagBgMusicOpen, 0);
  EXPECT_EQ(stored("isOpenMusic"), "0");
  EXPECT_FALSE(rt.sound.musicPlaying());
  // The field is the switch's number and not its new state, which is why turning the music on
  // again sends the same frame. written() empties the buffer, so each press is checked alone.
  EXPECT_EQ(written(), setChange("1"));

  tap(view().musicSwitch());
  EXPECT_EQ(view().musicSwitch().currentFrame(), 1);
  EXPECT_EQ(ZSettings2Model::getInstance().flagBgMusicOpen, 1);
  EXPECT_EQ(stored("isOpenMusic"), "1");
  EXPECT_TRUE(rt.sound.musicPlaying());
  EXPECT_EQ(written(), setChange("1"));
  const std::vector<std::string> after(rt.sound.history().begin() + long(before), rt.sound.history().end());
  // The order matters: the click is heard before the music stops or starts, on both presses.
  EXPECT_EQ(after,
            (std::vector<std::string>{"effect:btn_clk.mp3", "stop", "effect:btn_clk.mp3", "music:" + track + "@5000"}));
}

TEST_F(Settings, EachPressOfTheEffectsSwitchSendsTheSwitchsNumberAndOnlyTurningOffIsHeard) {
  enableClickSound();  // effects on
  open();
  tap(view().effectSwitch());
  EXPECT_EQ(view().effectSwitch().currentFrame(), 2);
  EXPECT_EQ(ZSettings2Model::getInstance().isOpenEffect, 0);
  EXPECT_EQ(clicks(), 1);  // played while effects were still on

  tap(view().effectSwitch());
  EXPECT_EQ(view().effectSwitch().currentFrame(), 1);
  EXPECT_EQ(ZSettings2Model::getInstance().isOpenEffect, 1);
  EXPECT_EQ(clicks(), 1);  // played while effects were off: silent
  // Read once after both presses, so the two identical frames stand one behind the other.
  EXPECT_EQ(written(), setChange("2") + setChange("2"));
}

TEST_F(Settings, TheBattleAnimationSwitchIsKeptOnTheDeviceOnly) {
  enableClickSound();
  open();
  tap(view().battleSwitch());
  EXPECT_FALSE(view().isBattleMovieOpen());
  EXPECT_EQ(stored("battleMovie"), "2");
  tap(view().battleSwitch());
  EXPECT_TRUE(view().isBattleMovieOpen());
  EXPECT_EQ(stored("battleMovie"), "1");
  // Unlike the other two switches, this one sends no request.
  EXPECT_EQ(written(), "");
  EXPECT_EQ(clicks(), 2);
}

TEST_F(Settings, TheSettingsPushSetsTheEffectsSwitchAndAPressStartsFromThere) {
  const struct {
    const char* value;
    int frame;
  } cases[] = {{"1", 1}, {"0", 2}, {"2", 2}, {"", 2}, {"x", 2}};
  for (const auto& c : cases) {
    ZSettings2Controller::getInstance().handLoginSet({"0", "9", c.value});
    EXPECT_EQ(view().effectSwitch().currentFrame(), c.frame) << c.value;
    EXPECT_EQ(ZSettings2Model::getInstance().isOpenEffect, c.frame == 1 ? 1 : 0) << c.value;
  }
  // The push arrives through the session: code, result, then the data fields; only the second one counts.
  receive("1700|0|1|1");
  // The last case above left the switch at frame 2, so frame 1 shows that the message came through
  // the socket and the dispatcher to the view.
  EXPECT_EQ(view().effectSwitch().currentFrame(), 1);
  EXPECT_EQ(ZSettings2Model::getInstance().isOpenEffect, 1);
}

TEST_F(Settings, MovesOutAndInOnceEach) {
  view().show();
  const double x = view().view()->x();
  const double frontX = view().frontUi()->x();
  // The second call must change nothing: x ends one offset away, not two. The same holds for
  // moveIn(), which would otherwise carry the screen past its starting place.
  view().moveOut();
  view().moveOut();
  EXPECT_EQ(view().view()->x(), x + Zconfig::moveOutOffsetX);
  EXPECT_EQ(view().frontUi()->x(), frontX + Zconfig::moveOutOffsetX);
  view().moveIn();
  view().moveIn();
  EXPECT_EQ(view().view()->x(), x);
  EXPECT_EQ(view().frontUi()->x(), frontX);
}

struct PlatformRows {
  int platformId;
  bool shown;
};

class SettingsRows : public Settings, public testing::WithParamInterface<PlatformRows> {};

TEST_P(SettingsRows, ShowOnTheNdPlatformOnlyAndTheirPressesDoNothingHere) {
  // Replaces the platform chosen by the fixture, and does so before open() makes the rows show or
  // hide.
  Zconfig::platformId = GetParam().platformId;
  enableClickSound();
  open();
  for (const char* name :
       {"title91platform", "btn91platform", "titlePortalBbs", "btnPortalBbs", "titleFeedback", "btnFeedback"})
    EXPECT_EQ(part(name).visible(), GetParam().shown) << name;
  EXPECT_EQ(rt::child<rt::TextField>(*view().view(), "title91platform").text(), "91平台");
  EXPECT_EQ(rt::child<rt::TextField>(*view().view(), "titleFeedback").text(), "用户反馈");
  EXPECT_FALSE(part("title91platform").mouseEnabled);
  // The presses below are tried only where the rows are visible.
  if (!GetParam().shown) return;
  for (const char* name : {"btn91platform", "btnPortalBbs", "btnFeedback"}) tap(part(name));
  // The click sound is enabled, so zero clicks means that these buttons are silent and not that
  // sound is missing.
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(written(), "");
  EXPECT_TRUE(view().view()->visible());
}

INSTANTIATE_TEST_SUITE_P(Platforms, SettingsRows,
                         testing::Values(PlatformRows{ZconfigGame::platform.nd.id, true},
                                         PlatformRows{ZconfigGame::platform.uc.id, false},
                                         PlatformRows{ZconfigGame::platform.desktop.id, false}));

// A device and platform with the expected exit button. osName and deviceModel go to the runtime,
// platformId and osId to Zconfig.
struct ExitCase {
  const char* what;
  const char* osName;
  const char* deviceModel;
  int platformId;
  int osId;
  bool shown;
  int exits;  // application exits after a tap on the button
};

// GoogleTest finds this through the argument's namespace and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.what; }

class SettingsExit : public Settings, public testing::WithParamInterface<ExitCase> {};

TEST_P(SettingsExit, EndsTheApplicationExceptOnAppleDevicesAndOnTheNdPlatformUnderAndroid) {
  const ExitCase& c = GetParam();
  rt.app.osName = c.osName;
  rt.app.deviceModel = c.deviceModel;
  Zconfig::platformId = c.platformId;
  Zconfig::osId = c.osId;
  int exits = 0;
  // Counts the exits requested by the screen.
  rt.app.onExit = [&] { ++exits; };
  enableClickSound();
  open();
  EXPECT_EQ(part("exitGame").visible(), c.shown);
  EXPECT_EQ(part("exitGameTxt").visible(), c.shown);
  EXPECT_EQ(rt::child<rt::TextField>(*view().view(), "exitGameTxt").text(), "退出游戏");
  press(part("exitGame"));  // by code, so a hidden button is tried as well
  // A shown button does not always end the application: on nd under Android the press is heard,
  // one click, but exits stays 0.
  EXPECT_EQ(exits, c.exits);
  EXPECT_EQ(clicks(), c.shown ? 1 : 0);
}

// Both osId values occur with the button shown and hidden: 2 for the iPhone and the desktop, 1 for
// the iPad and nd on Linux. So osId alone does not decide. The cases are named by index because
// GoogleTest allows only letters, digits and underscores in names, and the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(Devices, SettingsExit,
                         testing::Values(ExitCase{"iPhone", "iPhone OS", "6.1 iPhone5,2", 3, 2, false, 0},
                                         ExitCase{"iPad on the app store", "iPhone OS", "5.1 iPad2,1", 4, 1, false, 0},
                                         ExitCase{"Android on uc", "Android", "4.0 GT-I9100", 3, 2, true, 1},
                                         ExitCase{"desktop", "Linux", "desktop", 2, 2, true, 1},
                                         ExitCase{"Android on nd: the platform's exit", "Android", "4.0 GT-I9100", 1, 2,
                                                  true, 0},
                                         ExitCase{"nd outside Android", "Linux", "desktop", 1, 1, true, 1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
