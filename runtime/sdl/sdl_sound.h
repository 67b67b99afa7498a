// Sound cues through SDL's own audio: one queue on one device, so that a new cue stops the one
// playing. The game only ever plays WAV files, one at a time, which SDL loads and converts
// itself; a mixing library would cost every start a dozen shared libraries it never uses.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/sound.h"

namespace runtime::sdl {

class SdlSound final : public SoundOutput {
 public:
  // `fallbackDir`: where a cue is looked for when the working directory lacks it.
  explicit SdlSound(std::string fallbackDir = {}) : fallbackDir_(std::move(fallbackDir)) {}
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // A missing or damaged file, or no audio device, gives silence and one warning.
  void play(const std::string& file, CueMode mode) override;
  // Muted cues still play, silently, so that a synchronous one holds the game as long.
  void setMuted(bool muted);
  // Whether a cue is still sounding, muted or not.
  bool playing() const;

 private:
  using Samples = std::vector<Uint8>;  // in the device's own format

  bool open();
  const Samples* cue(const std::string& file);
  // The rest of the current cue from `offset` bytes on, as sound or as silence.
  void queueFrom(std::size_t offset);

  enum class Device { Unopened, Open, Unavailable } device_ = Device::Unopened;
  SDL_AudioDeviceID id_ = 0;
  SDL_AudioSpec spec_{};
  std::map<std::string, Samples> cues_;
  std::set<std::string> unreadable_;
  const Samples* current_ = nullptr;
  std::string fallbackDir_;
  bool muted_ = false;
};

}  // namespace runtime::sdl
