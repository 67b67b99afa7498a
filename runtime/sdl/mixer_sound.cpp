#include "runtime/sdl/mixer_sound.h"

#include <SDL2/SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <iostream>

#include "runtime/cue_files.h"
#include "runtime/sdl/quiet_alsa.h"

namespace runtime::sdl {
namespace {

constexpr int kCueChannel = 0;
// Our cues are under 1 MB; a file far larger is not one of them.
constexpr std::uintmax_t kMaxCueBytes = 16 * 1024 * 1024;

}  // namespace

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

namespace {

// Why a cue file cannot be played, before the decoder is asked: it would load a file of any
// size whole into memory.
std::optional<std::string> cueFileProblem(const std::string& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return "there is no such file in the working directory";
  if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
  const auto size = std::filesystem::file_size(file, error);
  if (error) return "it cannot be read: " + error.message();
  if (size > kMaxCueBytes) {
    return "it is " + std::to_string(size / (1024 * 1024)) + " MB; a cue is at most " +
           std::to_string(kMaxCueBytes / (1024 * 1024)) + " MB";
  }
  if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
    std::fclose(f);
  } else {
    return std::string("it cannot be read: ") + std::strerror(errno);
  }
  return std::nullopt;
}

}  // namespace

Mix_Chunk* MixerSound::chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  if (unreadable_.contains(file)) return nullptr;
  const std::string path = findCue(file, fallbackDir_);
  const std::optional<std::string> problem = cueFileProblem(path);
  Mix_Chunk* loaded = problem ? nullptr : Mix_LoadWAV(path.c_str());
  if (!loaded) {
    const std::string where = fallbackDir_.empty() ? "" : " or in " + fallbackDir_;
    std::cerr << "warning: cannot play the sound " << file << ": "
              << (problem ? *problem + (std::filesystem::exists(path) ? "" : where)
                          : std::string("it is damaged (") + Mix_GetError() + ")")
              << "\n";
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
