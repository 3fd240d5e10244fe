#pragma once
// Sound: preloaded effects played overlapping, one looping music track. Silent without a device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Sound {
 public:
  virtual ~Sound() = default;
  /// Loads an effect under an id; a missing file leaves it silent.
  virtual void preload(const std::string& id, const std::string& path) = 0;
  virtual void playEffect(const std::string& id) = 0;
  /// Loops a track; every pass starts offsetMs into it.
  virtual void playMusic(const std::string& path, int64_t offsetMs) = 0;
  virtual void stopMusic() = 0;
  virtual bool musicPlaying() const = 0;
  /// Everything played so far ("effect:ID", "music:PATH@MS", "stop"), for tests and drive mode.
  virtual const std::vector<std::string>& history() const = 0;
};

/// The SDL2_mixer sound of the app (SDL_AUDIODRIVER=dummy in tests).
std::unique_ptr<Sound> makeSdlSound();
Sound& sound();
void installSound(Sound* s);

}  // namespace rt
