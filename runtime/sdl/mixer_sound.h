// Sound cues through SDL_mixer, on one channel so that a new cue stops the one playing.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "runtime/sound.h"

namespace runtime::sdl {

class MixerSound final : public SoundOutput {
 public:
  // `fallbackDir`: where a cue is looked for when the working directory lacks it.
  explicit MixerSound(std::string fallbackDir = {}) : fallbackDir_(std::move(fallbackDir)) {}
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // A missing or damaged file, or no audio device, gives silence and one warning.
  void play(const std::string& file, CueMode mode) override;
  // Muted cues still play, silently, so that a synchronous one holds the game as long.
  void setMuted(bool muted);

 private:
  bool open();
  Mix_Chunk* chunk(const std::string& file);

  enum class Device { Unopened, Open, Unavailable } device_ = Device::Unopened;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> unreadable_;
  std::string fallbackDir_;
  bool muted_ = false;
};

}  // namespace runtime::sdl
