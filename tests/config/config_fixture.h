/*
 * Copies the mutable static state of Zconfig and ZconfigGame by value before each test and writes
 * the copy back afterwards. In between, a test may assign the statics directly or go through
 * useSwitches. The asset-server list is not part of the copy: it is kept from its first read, so
 * both tear-down and useSwitches reset it once the switches have their new values. A setting that
 * tests start to change needs a field in the copy and a matching line in both take() and
 * restore().
 */
#pragma once
// Keeps the build switches and the settings of Zconfig as they were before a test and puts them back after it,
// so that cases run in one process do not see each other's changes.

#include <gtest/gtest.h>

#include "config/Zconfig.h"
#include "config/ZconfigGame.h"

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Saved::take(); }
  void TearDown() override {
    saved_.restore();
    // Has to follow restore(): the list depends on the switches and on the configured bases, so
    // the next test must get one built from the restored values, not from this test's.
    Zconfig::resetCdnPrefixListForNewSwitches();
  }

  static void useSwitches(int platformId, int gameType, bool isTestServer = false) {
    Zconfig::platformId = platformId;
    Zconfig::gameType = gameType;
    Zconfig::isTestServer = isTestServer;
    Zconfig::resetCdnPrefixListForNewSwitches();
  }

 private:
  struct Saved {
    int platformId, osId, gameType;
    bool isTestServer;
    zcfg::PlatformTable platform;
    zcfg::UcParams ucReal, ucDebug;
    std::string defaultPwd, testUin, testSessionId, reachability, dirty, webShop, sdkSession, dataFolder;
    zcfg::CdnPrefixListSetting cdnList[3];
    zcfg::CdnPrefixSetting cdn[3];
    zcfg::AppIdAndKey app[3];
    std::string update[3];
    zcfg::ShareLink share;
    int gameWebPort, frameRate;

    static Saved take() {
      // The fields are filled by position, so this order must match the declarations above; two
      // swapped strings would still compile and be restored into each other's settings. The four
      // empty braces hold the places of cdnList, cdn, app and update, which the loop below fills
      // because one built-in array cannot initialise another.
      Saved s{Zconfig::platformId,
              Zconfig::osId,
              Zconfig::gameType,
              Zconfig::isTestServer,
              ZconfigGame::platform,
              Zconfig::ucRealParams,
              Zconfig::ucDebugParams,
              Zconfig::defaultPwd,
              Zconfig::testUin,
              Zconfig::testSessionId,
              Zconfig::reachabilityURL,
              Zconfig::dirtyWordListURL,
              Zconfig::webShopURL,
              Zconfig::sdkSessionId,
              Zconfig::dataFolder,
              {},
              {},
              {},
              {},
              Zconfig::shareLink,
              Zconfig::gameWebPort,
              Zconfig::frameRate};
      for (int i = 0; i < 3; ++i) {
        s.cdnList[i] = Zconfig::cdnPrefixListSetting[i];
        s.cdn[i] = Zconfig::cdnPrefixSetting[i];
        s.app[i] = Zconfig::appIdAndKeySetting[i];
        s.update[i] = Zconfig::updateURLSetting[i];
      }
      return s;
    }
    void restore() const {
      Zconfig::platformId = platformId;
      Zconfig::osId = osId;
      Zconfig::gameType = gameType;
      Zconfig::isTestServer = isTestServer;
      ZconfigGame::platform = platform;
      Zconfig::ucRealParams = ucReal;
      Zconfig::ucDebugParams = ucDebug;
      Zconfig::defaultPwd = defaultPwd;
      Zconfig::testUin = testUin;
      Zconfig::testSessionId = testSessionId;
      Zconfig::reachabilityURL = reachability;
      Zconfig::dirtyWordListURL = dirty;
      Zconfig::webShopURL = webShop;
      Zconfig::sdkSessionId = sdkSession;
      Zconfig::dataFolder = dataFolder;
      Zconfig::shareLink = share;
      Zconfig::gameWebPort = gameWebPort;
      Zconfig::frameRate = frameRate;
      for (int i = 0; i < 3; ++i) {
        Zconfig::cdnPrefixListSetting[i] = cdnList[i];
        Zconfig::cdnPrefixSetting[i] = cdn[i];
        Zconfig::appIdAndKeySetting[i] = app[i];
        Zconfig::updateURLSetting[i] = update[i];
      }
    }
  };
  Saved saved_;
};
