/*
 * Maps a key press and its modifier state to one of the player's comfort actions, or to None when
 * the key is not one of them.
 */
#include "runtime/sdl/comfort_keys.h"

namespace runtime::sdl {

const char* const kComfortKeysHelp =
    "Keys:\n"
    "  F11 or Ctrl+F          full screen on and off\n"
    "  F10 or Ctrl+M          sound off and on\n"
    "  F12 or Ctrl+P          screenshot into your pictures folder\n";

Comfort comfortFor(SDL_Keycode key, Uint16 modifiers) {
  switch (key) {
    case SDLK_F11: return Comfort::Fullscreen;
    case SDLK_F10: return Comfort::Mute;
    case SDLK_F12:
    case SDLK_PRINTSCREEN: return Comfort::Screenshot;
    default: break;
  }
  // Ctrl alone: with Alt it may be AltGr on some layouts, which types letters.
  const bool ctrlOnly = (modifiers & KMOD_CTRL) && !(modifiers & (KMOD_ALT | KMOD_GUI | KMOD_MODE));
  // For example, Ctrl+Alt+F gives None, and so does a plain F, which stays free for typing.
  if (!ctrlOnly) return Comfort::None;
  switch (key) {
    case SDLK_f: return Comfort::Fullscreen;
    case SDLK_m: return Comfort::Mute;
    case SDLK_p: return Comfort::Screenshot;
    default: return Comfort::None;
  }
}

}  // namespace runtime::sdl
