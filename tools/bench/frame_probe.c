// frame_probe: an LD_PRELOAD shim that notes when a program opens its first font, reaches
// SDL_Init, has decoded its first picture, has its first window mapped, and when its first
// picture reaches a mapped window, so that start-up can be
// timed from outside without changing the program. Times are CLOCK_MONOTONIC nanoseconds after
// FRAME_PROBE_T0, which launch_timed sets just before it execs the program; each note is one line
// "WHAT NANOSECONDS" appended to the file FRAME_PROBE_OUT, written once per WHAT.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long long nowNs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void writeLine(const char* what, long long value) {
  const char* out = getenv("FRAME_PROBE_OUT");
  if (!out) return;
  char line[96];
  const int n = snprintf(line, sizeof line, "%s %lld\n", what, value);
  // One write on an O_APPEND file: the script polling it never sees half a line.
  const int fd = open(out, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (write(fd, line, (size_t)n) != n) {
    // Nothing to be done: the script reports a missing figure.
  }
  close(fd);
}

static void noteAt(const char* what, int* done, long long t) {
  if (*done) return;
  *done = 1;
  const char* start = getenv("FRAME_PROBE_T0");
  if (start) writeLine(what, t - atoll(start));
}

static void note(const char* what, int* done) { noteAt(what, done, nowNs()); }

static void* next(const char* name) {
  void* f = dlsym(RTLD_NEXT, name);
  if (!f) {
    fprintf(stderr, "frame_probe: no %s after the shim\n", name);
    abort();
  }
  return f;
}

static int initDone, readyDone, createDone, mappedDone, frameDone, fontDone, pictureDone;

// The first font opened: orvo3 opens its fonts once its descriptions are read and checked, as
// it lays out its texts. Declared here so that the shim needs no SDL_ttf to build.
void* TTF_OpenFont(const char* file, int size) {
  static void* (*real)(const char*, int);
  if (!real) real = (void* (*)(const char*, int))next("TTF_OpenFont");
  note("font", &fontDone);
  return real(file, size);
}

void* TTF_OpenFontRW(SDL_RWops* src, int freesrc, int size) {
  static void* (*real)(SDL_RWops*, int, int);
  if (!real) real = (void* (*)(SDL_RWops*, int, int))next("TTF_OpenFontRW");
  note("font", &fontDone);
  return real(src, freesrc, size);
}

// The first picture decoded, noted when it is done.
SDL_Surface* IMG_Load(const char* file) {
  static SDL_Surface* (*real)(const char*);
  if (!real) real = (SDL_Surface * (*)(const char*)) next("IMG_Load");
  SDL_Surface* picture = real(file);
  note("picture", &pictureDone);
  return picture;
}

int SDL_Init(Uint32 flags) {
  static int (*real)(Uint32);
  if (!real) real = (int (*)(Uint32))next("SDL_Init");
  note("sdl_init", &initDone);
  const int result = real(flags);
  note("sdl_ready", &readyDone);
  return result;
}

// SDL_CreateWindow shows the window itself unless it is asked for a hidden one, and that inner
// show does not come back through SDL_ShowWindow below.
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static SDL_Window* (*real)(const char*, int, int, int, int, Uint32);
  if (!real) real = (SDL_Window * (*)(const char*, int, int, int, int, Uint32)) next("SDL_CreateWindow");
  note("create", &createDone);
  SDL_Window* window = real(title, x, y, w, h, flags);
  if (window && !(flags & SDL_WINDOW_HIDDEN)) note("mapped", &mappedDone);
  return window;
}

// On X11, SDL_ShowWindow returns once the server has mapped the window.
void SDL_ShowWindow(SDL_Window* window) {
  static void (*real)(SDL_Window*);
  if (!real) real = (void (*)(SDL_Window*))next("SDL_ShowWindow");
  real(window);
  note("mapped", &mappedDone);
}

// A picture put into a window that is not yet mapped is thrown away by the X server, so only an
// update of a shown window counts; the ones before it are counted apart, as work nobody sees.
// SDL's X11 update waits for the server (XSync) before returning.
int SDL_UpdateWindowSurface(SDL_Window* window) {
  static int (*real)(SDL_Window*);
  static long long unseen;
  if (!real) real = (int (*)(SDL_Window*))next("SDL_UpdateWindowSurface");
  const int result = real(window);
  if (frameDone) return result;
  if (result == 0 && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) {
    // The count goes first: the script stops the program as soon as it reads "frame".
    const long long t = nowNs();
    writeLine("unseen_updates", unseen);
    noteAt("frame", &frameDone, t);
  } else {
    ++unseen;
  }
  return result;
}
