// The player's own keys around the game: full screen, mute, screenshot. Each is a function
// key or Ctrl with a letter, which never types text, so a text box still gets every letter.
#pragma once

#include <SDL2/SDL.h>

namespace runtime::sdl {

enum class Comfort { None, Fullscreen, Mute, Screenshot };

Comfort comfortFor(SDL_Keycode key, Uint16 modifiers);

// The keys as --help lists them.
extern const char* const kComfortKeysHelp;

}  // namespace runtime::sdl
