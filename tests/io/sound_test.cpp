// The SDL sound: silent without a device or a file, audible on SDL's disk driver, music looping.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "io/io_support.h"
#include "runtime/sound.h"

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A 440 Hz tone of toneMs, then silenceMs of silence, at 22050 Hz.
std::vector<int16_t> tone(int toneMs, int silenceMs = 0) {
  const int rate = 22050, n = rate * (toneMs + silenceMs) / 1000, toneEnd = rate * toneMs / 1000;
  std::vector<int16_t> v;
  for (int i = 0; i < n; ++i) v.push_back(i < toneEnd ? int16_t(12000 * std::sin(2 * M_PI * 440 * i / rate)) : 0);
  return v;
}

// A FLAC file of 16-bit mono samples at 22050 Hz in verbatim frames of 4096 samples. The mixer
// cannot seek in WAV music, and the looping track must be seekable to show where each pass starts.
std::string flacFile(const std::vector<int16_t>& samples) {
  struct Bits {
    std::string out;
    uint32_t acc = 0;
    int n = 0;
    void put(uint64_t v, int bits) {
      for (int i = bits - 1; i >= 0; --i) {
        acc = (acc << 1) | ((v >> i) & 1);
        if (++n == 8) {
          out += char(acc);
          acc = 0;
          n = 0;
        }
      }
    }
    void align() {
      while (n) put(0, 1);
    }
  };
  auto crc8 = [](const std::string& s, size_t from) {
    uint8_t c = 0;
    for (size_t i = from; i < s.size(); ++i) {
      c ^= uint8_t(s[i]);
      for (int k = 0; k < 8; ++k) c = (c & 0x80) ? uint8_t((c << 1) ^ 0x07) : uint8_t(c << 1);
    }
    return c;
  };
  auto crc16 = [](const std::string& s, size_t from) {
    uint16_t c = 0;
    for (size_t i = from; i < s.size(); ++i) {
      c ^= uint16_t(uint8_t(s[i]) << 8);
      for (int k = 0; k < 8; ++k) c = (c & 0x8000) ? uint16_t((c << 1) ^ 0x8005) : uint16_t(c << 1);
    }
    return c;
  };
  const int block = 4096;
  Bits b;
  b.out = "fLaC";
  b.put(1, 1), b.put(0, 7), b.put(34, 24);  // last metadata block: STREAMINFO, 34 bytes
  b.put(block, 16), b.put(block, 16), b.put(0, 24), b.put(0, 24);
  b.put(22050, 20), b.put(0, 3), b.put(15, 5), b.put(samples.size(), 36);
  for (int i = 0; i < 16; ++i) b.put(0, 8);  // no MD5
  for (size_t start = 0, frame = 0; start < samples.size(); start += block, ++frame) {
    size_t n = std::min<size_t>(block, samples.size() - start);
    size_t head = b.out.size();
    b.put(0x3FFE, 14), b.put(0, 1), b.put(0, 1);                      // sync, fixed block size
    b.put(7, 4), b.put(6, 4), b.put(0, 4), b.put(4, 3), b.put(0, 1);  // size at end, 22.05 kHz, mono, 16 bit
    b.put(frame, 8);                                                  // frame number (below 128)
    b.put(n - 1, 16);
    b.out += char(crc8(b.out, head));
    b.put(0, 1), b.put(1, 6), b.put(0, 1);  // verbatim subframe
    for (size_t i = 0; i < n; ++i) b.put(uint16_t(samples[start + i]), 16);
    b.align();
    uint16_t c = crc16(b.out, head);
    b.put(c, 16);
  }
  return b.out;
}

// A 16-bit mono WAV file of a 440 Hz tone.
std::string toneWav(int ms) {
  const int rate = 22050;
  std::vector<int16_t> v = tone(ms);
  std::string data(reinterpret_cast<const char*>(v.data()), v.size() * 2);
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
         u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

std::string writeTemp(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
  QString p = dir.filePath(QString::fromLatin1(name));
  QFile f(p);
  f.open(QIODevice::WriteOnly);
  f.write(bytes.data(), qint64(bytes.size()));
  return p.toStdString();
}

void playEverything(rt::Sound& s, const std::string& effectPath, const std::string& musicPath) {
  s.preload("btn_clk.mp3", effectPath);
  s.playEffect("btn_clk.mp3");
  s.playEffect("btn_clk.mp3");
  s.playEffect("never_loaded.mp3");
  s.playMusic(musicPath, 5000);
  EXPECT_TRUE(s.musicPlaying());
  s.stopMusic();
  EXPECT_FALSE(s.musicPlaying());
  EXPECT_EQ(s.history(), (std::vector<std::string>{"effect:btn_clk.mp3", "effect:btn_clk.mp3",
                                                   "effect:never_loaded.mp3", "music:" + musicPath + "@5000", "stop"}));
}

TEST(Sound, SilentWithoutADevice) {
  QTemporaryDir dir;
  std::string wav = writeTemp(dir, "tone.wav", toneWav(100));
  ScopedEnv env("SDL_AUDIODRIVER", "no_such_driver");
  auto s = rt::makeSdlSound();
  playEverything(*s, wav, wav);
}

TEST(Sound, SilentForMissingFiles) {
  auto s = rt::makeSdlSound();
  playEverything(*s, "/nonexistent/btn_clk.mp3", "/nonexistent/bg2.mp3");
  iotest::spin(50);
}

TEST(Sound, DefaultSoundIsSilent) {
  rt::installSound(nullptr);
  rt::sound().playEffect("x");
  EXPECT_EQ(rt::sound().history().back(), "effect:x");
}

// Reads the raw output that SDL's disk driver wrote; true when any sample is not silence.
bool soundWasMade(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray b = f.readAll();
  for (char c : b)
    if (c != 0) return true;
  return false;
}

TEST(Sound, EffectsAreHeardOnTheDiskDriver) {
  QTemporaryDir dir;
  std::string wav = writeTemp(dir, "tone.wav", toneWav(150));
  std::string out = dir.filePath("out.raw").toStdString();
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", out);
  {
    auto s = rt::makeSdlSound();
    s->preload("tone", wav);
    s->playEffect("tone");
    iotest::spin(300);
  }
  EXPECT_TRUE(soundWasMade(out));

  std::string quiet = dir.filePath("quiet.raw").toStdString();
  ScopedEnv file2("SDL_DISKAUDIOFILE", quiet);
  {
    auto s = rt::makeSdlSound();
    s->preload("tone", "/nonexistent/tone.wav");
    s->playEffect("tone");
    iotest::spin(200);
  }
  EXPECT_FALSE(soundWasMade(quiet));
}

TEST(Sound, MusicStartsEachPassAtTheOffsetUntilStopped) {
  // The tone lies before the offset: a pass that started anywhere but the offset would be heard.
  QTemporaryDir dir;
  std::string wav = writeTemp(dir, "bg.flac", flacFile(tone(200, 100)));
  std::string out = dir.filePath("out.raw").toStdString();
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", out);
  {
    auto s = rt::makeSdlSound();
    s->playMusic(wav, 200);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Each pass plays the last 100 ms of the track; after several passes it still plays. Between two passes
    // the mixer is briefly silent until the next pass starts, so the check waits for the next one.
    iotest::spin(700);
    EXPECT_TRUE(s->musicPlaying());
    EXPECT_TRUE(iotest::waitUntil([] { return Mix_PlayingMusic() != 0; }, 1000));
    s->stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    iotest::spin(300);
    EXPECT_FALSE(Mix_PlayingMusic()) << "a stopped track does not come back";
  }
  EXPECT_FALSE(soundWasMade(out));
  EXPECT_GT(QFile(QString::fromStdString(out)).size(), 0);

  // From the start of the same track the tone is heard.
  std::string heard = dir.filePath("heard.raw").toStdString();
  ScopedEnv file2("SDL_DISKAUDIOFILE", heard);
  {
    auto s = rt::makeSdlSound();
    s->playMusic(wav, 0);
    iotest::spin(300);
  }
  EXPECT_TRUE(soundWasMade(heard));
}

}  // namespace
