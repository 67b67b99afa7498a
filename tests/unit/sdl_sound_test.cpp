// Sound cues through a real audio driver: SDL's disk driver writes the mix to a file, so the
// test can tell a cue that really sounded from silence.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "runtime/sdl/sdl_sound.h"

namespace {

namespace fs = std::filesystem;

// Writes the low `bytes` bytes of value, least significant first, as the WAV header expects. For
// example, 16 in 4 bytes is written as 10 00 00 00.
void writeLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A short 16-bit mono tone, loud enough to find in the mix.
void writeTone(const fs::path& file, double seconds) {
  // At 22050 Hz a 0.2 s tone has 4410 samples, which take 8820 bytes of data.
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(rate * seconds);
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size counts everything after this field. That is 36 header bytes (the WAVE tag, the
  // 24-byte fmt chunk and the data chunk's 8-byte header is counted as 36 with the tag) plus two
  // bytes per sample.
  writeLe(out, 36 + samples * 2, 4);
  out << "WAVEfmt ";
  writeLe(out, 16, 4);
  writeLe(out, 1, 2);  // PCM
  writeLe(out, 1, 2);  // mono
  writeLe(out, rate, 4);
  // Byte rate is rate times 2 bytes per frame of one 16-bit channel. It is followed by block align
  // 2 and 16 bits per sample.
  writeLe(out, rate * 2, 4);
  writeLe(out, 2, 2);
  writeLe(out, 16, 2);
  out << "data";
  writeLe(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // This is a 440 Hz sine at amplitude 12000. The cast to uint16 keeps the signed sample's
    // two's-complement bits for writeLe.
    const auto s = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * 440 * i / rate));
    writeLe(out, static_cast<std::uint16_t>(s), 2);
  }
}

int warningLines(const std::string& text) {
  int count = 0;
  // The search restarts one past each hit, so every "warning:" in the text is counted, including
  // two on one line.
  for (std::size_t at = text.find("warning:"); at != std::string::npos; at = text.find("warning:", at + 1)) ++count;
  return count;
}

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps concurrently running test processes from sharing a
    // directory and a mix file.
    dir_ = fs::temp_directory_path() / ("orvo-sound-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    // Cues are looked up by bare name in the working directory.
    fs::current_path(dir_);
    // SDL's disk driver writes the mixed output to this file. A 1 ms delay between buffers lets
    // cues play through quickly.
    setenv("SDL_DISKAUDIOFILE", (dir_ / "mix.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  // The old working directory is restored before the temporary one is removed. The audio driver
  // variable is cleared because each test sets it itself.
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
    unsetenv("SDL_AUDIODRIVER");
  }
  // Silence in the mix is all zero bytes, so any nonzero byte means a cue was heard. A missing
  // file reads as empty and counts as silence.
  bool mixHasSound() const {
    std::ifstream in(dir_ / "mix.raw", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char b : bytes) {
      if (b != 0) return true;
    }
    return false;
  }

  fs::path dir_, previous_;
};

TEST_F(SdlSoundTest, ASynchronousCueSoundsToItsEndBeforeReturning) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  writeTone(dir_ / "tone.wav", 0.2);
  {
    runtime::sdl::SdlSound sound;
    sound.play("tone.wav", runtime::CueMode::Sync);
    // The async cue is still playing when `sound` is destroyed; the mix is checked only after
    // that.
    EXPECT_FALSE(sound.playing()) << "a synchronous cue returns only when it has been heard";
    sound.play("tone.wav", runtime::CueMode::Async);
    EXPECT_TRUE(sound.playing()) << "an asynchronous cue plays on";
  }
  EXPECT_TRUE(mixHasSound());
}

// The disk driver at its real pace (a buffer every 23 ms), so that a cue takes its time.
TEST_F(SdlSoundTest, AMutedSynchronousCueHoldsTheGameAsLongInSilence) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // At 23 ms per buffer, a muted 0.3 s cue must still hold the caller for at least 280 ms, a
  // margin below 300, while the mix stays silent.
  setenv("SDL_DISKAUDIODELAY", "23", 1);
  writeTone(dir_ / "tone.wav", 0.3);
  {
    runtime::sdl::SdlSound sound;
    sound.setMuted(true);
    const Uint64 start = SDL_GetTicks64();
    sound.play("tone.wav", runtime::CueMode::Sync);
    EXPECT_GE(SDL_GetTicks64() - start, 280u);
  }
  EXPECT_FALSE(mixHasSound());
}

TEST_F(SdlSoundTest, ANewCueStopsTheOnePlaying) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIODELAY", "23", 1);
  writeTone(dir_ / "long.wav", 3.0);
  writeTone(dir_ / "short.wav", 0.1);
  runtime::sdl::SdlSound sound;
  sound.play("long.wav", runtime::CueMode::Async);
  sound.play("short.wav", runtime::CueMode::Async);
  // After 500 ms the short cue has ended. Playing must then be false, which holds only if the 3 s
  // cue was cut off.
  SDL_Delay(500);
  EXPECT_FALSE(sound.playing()) << "the long cue went on after the short one";
}

// Each file that cannot be a cue says why in one warning, once, and nothing plays.
TEST_F(SdlSoundTest, FilesThatAreNoCueWarnOnceWithTheirReasonAndStaySilent) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  std::ofstream(dir_ / "junk.wav") << "this is not a sound";
  fs::create_directory(dir_ / "folder.wav");
  ASSERT_EQ(mkfifo((dir_ / "pipe.wav").c_str(), 0600), 0);
  std::ofstream(dir_ / "huge.wav").close();
  // 17 MB is just over the 16 MB cap. Resizing leaves the file sparse, so nothing is written.
  fs::resize_file(dir_ / "huge.wav", 17 * 1024 * 1024);  // sparse: costs no disk
  const std::pair<const char*, const char*> cases[] = {
      {"missing.wav", "there is no such file in the working directory"},
      {"junk.wav", "it is damaged"},
      {"folder.wav", "it is not a regular file"},
      {"pipe.wav", "it is not a regular file"},
      {"huge.wav", "it is 17 MB; a cue is at most 16 MB"},
  };
  testing::internal::CaptureStderr();
  {
    runtime::sdl::SdlSound sound;
    // Every file is played three times, the middle round synchronously, yet exactly five warnings
    // are expected, one per file.
    for (int i = 0; i < 3; ++i) {
      for (const auto& [file, why] : cases) sound.play(file, i == 1 ? runtime::CueMode::Sync : runtime::CueMode::Async);
    }
  }
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warningLines(warnings), 5) << warnings;
  for (const auto& [file, why] : cases) {
    EXPECT_NE(warnings.find(std::string(file) + ": " + why), std::string::npos) << file << "\n" << warnings;
  }
  EXPECT_FALSE(mixHasSound());
}

TEST_F(SdlSoundTest, NoAudioDeviceWarnsOnceAndTheGameGoesOn) {
  // An unknown driver name makes opening audio fail. Both plays must then pass with a single
  // warning.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  writeTone(dir_ / "tone.wav", 0.1);
  testing::internal::CaptureStderr();
  {
    runtime::sdl::SdlSound sound;
    sound.play("tone.wav", runtime::CueMode::Async);
    sound.play("tone.wav", runtime::CueMode::Sync);
  }
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warningLines(warnings), 1) << warnings;
  EXPECT_NE(warnings.find("no audio device"), std::string::npos);
}

}  // namespace
