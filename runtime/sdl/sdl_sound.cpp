#include "runtime/sdl/sdl_sound.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "runtime/cue_files.h"
#include "runtime/sdl/quiet_alsa.h"

namespace runtime::sdl {
namespace {

// Our cues are under 1 MB; a file far larger is not one of them.
constexpr std::uintmax_t kMaxCueBytes = 16 * 1024 * 1024;

// Why a cue file cannot be played, before the decoder is asked: it would load a file of any
// size whole into memory, and wait for ever on a pipe.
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

// The whole file in the device's format, or why not.
std::optional<std::vector<Uint8>> loadConverted(const std::string& path, const SDL_AudioSpec& device,
                                                std::string& why) {
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &wav, &data, &length)) {
    why = SDL_GetError();
    return std::nullopt;
  }
  SDL_AudioCVT cvt{};
  const int build =
      SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, device.format, device.channels, device.freq);
  if (build < 0) {
    why = SDL_GetError();
    SDL_FreeWAV(data);
    return std::nullopt;
  }
  std::vector<Uint8> samples(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(samples.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = samples.data();
  cvt.len = static_cast<int>(length);
  if (build == 1) {
    if (SDL_ConvertAudio(&cvt) != 0) {
      why = SDL_GetError();
      return std::nullopt;
    }
    samples.resize(static_cast<std::size_t>(cvt.len_cvt));
  } else {
    samples.resize(length);
  }
  return samples;
}

}  // namespace

SdlSound::~SdlSound() {
  if (device_ != Device::Open) return;
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device opens at the first cue, not at start-up: the intro's first picture should not
// wait for the sound card.
bool SdlSound::open() {
  if (device_ != Device::Unopened) return device_ == Device::Open;
  quietAlsa();
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      (id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE)) == 0) {
    std::cerr << "warning: no audio device (" << SDL_GetError() << "); the game goes on in silence\n";
    device_ = Device::Unavailable;
    return false;
  }
  SDL_PauseAudioDevice(id_, 0);
  device_ = Device::Open;
  return true;
}

const SdlSound::Samples* SdlSound::cue(const std::string& file) {
  if (auto it = cues_.find(file); it != cues_.end()) return &it->second;
  if (unreadable_.contains(file)) return nullptr;
  const std::string path = findCue(file, fallbackDir_);
  std::optional<std::string> problem = cueFileProblem(path);
  std::optional<Samples> loaded;
  if (!problem) {
    std::string why;
    loaded = loadConverted(path, spec_, why);
    if (!loaded) problem = "it is damaged (" + why + ")";
  }
  if (!loaded) {
    const std::string where =
        fallbackDir_.empty() || std::filesystem::exists(path) ? "" : " or in " + fallbackDir_;
    std::cerr << "warning: cannot play the sound " << file << ": " << *problem << where << "\n";
    unreadable_.insert(file);
    return nullptr;
  }
  return &cues_.emplace(file, std::move(*loaded)).first->second;
}

void SdlSound::queueFrom(std::size_t offset) {
  SDL_ClearQueuedAudio(id_);
  if (!current_ || offset >= current_->size()) return;
  const auto length = static_cast<Uint32>(current_->size() - offset);
  if (!muted_) {
    SDL_QueueAudio(id_, current_->data() + offset, length);
    return;
  }
  const std::vector<Uint8> silence(length, spec_.silence);
  SDL_QueueAudio(id_, silence.data(), length);
}

bool SdlSound::playing() const { return device_ == Device::Open && SDL_GetQueuedAudioSize(id_) > 0; }

void SdlSound::setMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  if (device_ != Device::Open || !current_) return;
  // The rest of the cue goes on from where it is, now heard or now silent.
  SDL_LockAudioDevice(id_);
  const std::size_t frame = SDL_AUDIO_BITSIZE(spec_.format) / 8 * spec_.channels;
  const std::size_t left = SDL_GetQueuedAudioSize(id_);
  if (left > 0) queueFrom((current_->size() - std::min(left, current_->size())) / frame * frame);
  SDL_UnlockAudioDevice(id_);
}

void SdlSound::play(const std::string& file, CueMode mode) {
  if (!open()) return;
  const Samples* samples = cue(file);
  if (!samples) return;
  current_ = samples;
  queueFrom(0);
  if (mode == CueMode::Sync) {
    // A device unplugged meanwhile plays no more, and the queue would never drain.
    while (SDL_GetQueuedAudioSize(id_) > 0 && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_PLAYING) SDL_Delay(5);
    // The last of it is in the device's own buffer still.
    SDL_Delay(static_cast<Uint32>(spec_.samples * 1000 / std::max(1, spec_.freq) + 1));
    // The program reacted to nothing while the sound played, so what the player did
    // meanwhile is dropped rather than acted on afterwards. Input still waiting in the
    // display's queue has to be pumped into SDL's first, or it would escape the flush.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  }
}

}  // namespace runtime::sdl
