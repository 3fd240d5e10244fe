// Sound on SDL2_mixer: preloaded effects on their own channels, one music track that loops from
// an offset. Without an audio device, or for a file that does not load, it stays silent.

#include <SDL.h>
#include <SDL_mixer.h>

#include <QObject>
#include <atomic>
#include <map>
#include <mutex>

#include "runtime/services_qt.h"
#include "runtime/sound.h"

namespace rt {
namespace {

class SilentSound final : public Sound {
 public:
  void preload(const std::string&, const std::string&) override {}
  void playEffect(const std::string& id) override { hist_.push_back("effect:" + id); }
  void playMusic(const std::string& path, int64_t offsetMs) override {
    playing_ = true;
    hist_.push_back("music:" + path + "@" + std::to_string(offsetMs));
  }
  void stopMusic() override {
    playing_ = false;
    hist_.push_back("stop");
  }
  bool musicPlaying() const override { return playing_; }
  const std::vector<std::string>& history() const override { return hist_; }

 private:
  bool playing_ = false;
  std::vector<std::string> hist_;
};

class SdlSound;

// The mixer's music hook is a plain function called on the audio thread; it finds the one
// SDL sound through this pointer and posts the restart back to the Qt loop.
std::mutex g_hookMutex;
SdlSound* g_hookTarget = nullptr;

class SdlSound final : public Sound {
 public:
  SdlSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    sdlUp_ = true;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
    open_ = true;
    Mix_AllocateChannels(16);
    {
      std::lock_guard lock(g_hookMutex);
      if (g_hookTarget) return;  // one looping track per process: a second sound plays effects only
      g_hookTarget = this;
    }
    hooked_ = true;
    Mix_HookMusicFinished(&SdlSound::musicFinishedHook);
  }

  ~SdlSound() override {
    if (hooked_) {
      Mix_HookMusicFinished(nullptr);
      std::lock_guard lock(g_hookMutex);
      g_hookTarget = nullptr;
    }
    if (open_) {
      Mix_HaltChannel(-1);
      Mix_HaltMusic();
      if (music_) Mix_FreeMusic(music_);
      for (auto& [id, chunk] : effects_)
        if (chunk) Mix_FreeChunk(chunk);
      Mix_CloseAudio();
    }
    if (sdlUp_) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  void preload(const std::string& id, const std::string& path) override {
    if (!open_ || effects_.count(id)) return;
    effects_[id] = Mix_LoadWAV(path.c_str());  // null: the effect stays silent
  }

  void playEffect(const std::string& id) override {
    hist_.push_back("effect:" + id);
    if (!open_) return;
    auto it = effects_.find(id);
    if (it == effects_.end() || !it->second) return;
    Mix_PlayChannel(-1, it->second, 0);
  }

  void playMusic(const std::string& path, int64_t offsetMs) override {
    hist_.push_back("music:" + path + "@" + std::to_string(offsetMs));
    haltMusic();
    playing_ = true;
    offsetSec_ = double(std::max<int64_t>(0, offsetMs)) / 1000.0;
    if (!open_) return;
    if (music_ && musicPath_ != path) {
      Mix_FreeMusic(music_);
      music_ = nullptr;
    }
    if (!music_) {
      music_ = Mix_LoadMUS(path.c_str());
      musicPath_ = path;
    }
    startPass();
  }

  void stopMusic() override {
    hist_.push_back("stop");
    haltMusic();
    playing_ = false;
  }

  bool musicPlaying() const override { return playing_; }
  const std::vector<std::string>& history() const override { return hist_; }

 private:
  static void SDLCALL musicFinishedHook() {
    std::lock_guard lock(g_hookMutex);
    SdlSound* s = g_hookTarget;
    if (!s) return;
    const uint64_t pass = s->pass_.load();
    detail::post(&s->ctx_, [s, pass] { s->passEnded(pass); });
  }

  void passEnded(uint64_t pass) {
    // Only the natural end of the pass now playing starts the next one; a halt bumps the pass first.
    if (pass != pass_.load() || !playing_) return;
    startPass();
  }

  void startPass() {
    if (!music_) return;
    ++pass_;
    // Starting at the position in one call: a seek after starting would let the audio thread mix
    // the first buffer from the beginning of the track.
    Mix_FadeInMusicPos(music_, 0, 0, offsetSec_);
  }

  void haltMusic() {
    ++pass_;
    if (open_) Mix_HaltMusic();
    ++pass_;
  }

  bool sdlUp_ = false;
  bool open_ = false;
  bool hooked_ = false;
  bool playing_ = false;
  double offsetSec_ = 0;
  std::atomic<uint64_t> pass_{0};
  std::map<std::string, Mix_Chunk*> effects_;
  Mix_Music* music_ = nullptr;
  std::string musicPath_;
  std::vector<std::string> hist_;
  QObject ctx_;
};

}  // namespace

std::unique_ptr<Sound> makeSdlSound() { return std::make_unique<SdlSound>(); }

Sound& detail::silentSound() {
  static SilentSound s;
  return s;
}

}  // namespace rt
