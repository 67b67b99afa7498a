// Without a sound card, ALSA writes eight lines of its own configuration errors to standard
// error before SDL even reports that no device opened. The game says it once, in its own words.
#pragma once

namespace runtime::sdl {

// Silences ALSA's error printer for this process. Harmless where ALSA is not used.
void quietAlsa();

}  // namespace runtime::sdl
