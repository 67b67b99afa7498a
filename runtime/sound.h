// Sound cues: a .wav played by its bare file name from the working directory.
#pragma once

#include <string>

namespace runtime {

enum class CueMode {
  Async,  // returns at once; a new cue stops the one still playing
  Sync,   // returns when the sound has ended; the program reacts to nothing meanwhile
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void play(const std::string& file, CueMode mode) = 0;
};

class SilentSound final : public SoundOutput {
 public:
  void play(const std::string&, CueMode) override {}
};

}  // namespace runtime
