#include "runtime/sdl/mixer_sound.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <iostream>

#include "runtime/cue_files.h"
#include "runtime/sdl/quiet_alsa.h"

namespace runtime::sdl {
namespace {
constexpr int kCueChannel = 0;
}

MixerSound::~MixerSound() {
  if (device_ != Device::Open) return;
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device opens at the first cue, not at start-up: the intro's first picture should not
// wait for the sound card.
bool MixerSound::open() {
  if (device_ == Device::Unopened) {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      std::cerr << "warning: no audio device (" << SDL_GetError() << "); the game goes on in silence\n";
      device_ = Device::Unavailable;
    } else {
      Mix_AllocateChannels(1);
      Mix_Volume(-1, muted_ ? 0 : MIX_MAX_VOLUME);
      device_ = Device::Open;
    }
  }
  return device_ == Device::Open;
}

Mix_Chunk* MixerSound::chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  if (unreadable_.contains(file)) return nullptr;
  const std::string path = findCue(file, fallbackDir_);
  std::error_code error;
  const bool present = std::filesystem::is_regular_file(path, error);
  Mix_Chunk* loaded = present ? Mix_LoadWAV(path.c_str()) : nullptr;
  if (!loaded) {
    const std::string where = fallbackDir_.empty() ? "" : " or in " + fallbackDir_;
    std::cerr << "warning: cannot play the sound " << file << ": "
              << (present ? std::string(Mix_GetError()) : "there is no such file in the working directory" + where) << "\n";
    unreadable_.insert(file);
    return nullptr;
  }
  chunks_.emplace(file, loaded);
  return loaded;
}

void MixerSound::setMuted(bool muted) {
  muted_ = muted;
  if (device_ == Device::Open) Mix_Volume(-1, muted_ ? 0 : MIX_MAX_VOLUME);
}

void MixerSound::play(const std::string& file, CueMode mode) {
  if (!open()) return;
  Mix_Chunk* sound = chunk(file);
  if (!sound) return;
  Mix_HaltChannel(kCueChannel);
  if (Mix_PlayChannel(kCueChannel, sound, 0) < 0) return;
  if (mode == CueMode::Sync) {
    while (Mix_Playing(kCueChannel)) SDL_Delay(5);
    // The program reacted to nothing while the sound played, so what the player did
    // meanwhile is dropped rather than acted on afterwards. Input still waiting in the
    // display's queue has to be pumped into SDL's first, or it would escape the flush.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  }
}

}  // namespace runtime::sdl
