// minimal_window: about the least an SDL2 program does to put the intro's first picture on the
// screen the way orvo3 does (software surface, borderless 800x600, one JPEG), as a yardstick for
// orvo3's start-up time and memory. It stays up, repainting on expose, until it is killed.
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: minimal_window PICTURE.jpg\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                        SDL_WINDOW_BORDERLESS);
  SDL_Surface* picture = window ? IMG_Load(argv[1]) : NULL;
  if (!picture) {
    fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  for (int paint = 1;;) {
    if (paint) {
      SDL_Surface* screen = SDL_GetWindowSurface(window);
      if (screen) {
        SDL_BlitSurface(picture, NULL, screen, NULL);
        SDL_UpdateWindowSurface(window);
      }
      paint = 0;
    }
    SDL_Event event;
    if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT) break;
    paint = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
  }
  SDL_FreeSurface(picture);
  SDL_Quit();
  return 0;
}
