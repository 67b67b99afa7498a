// Figures over whole playthroughs, drawn as the real window draws them: each play script given
// is played in turn, the front window repainted after every step that changed it; then every
// picture of both windows is shown, and shown again. With --window (and a display) every frame
// also goes to a real SDL window, as in the game; --keep-all lifts the budget of decoded pictures.
//
// Prints, per script: its events (as ORVO_TRACE counts them), its time, events per second and
// its slowest frame; then the slowest decode and the slowest frame on first and on second
// showing of a picture, and the process's peak memory.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/orvo3.h"
#include "runtime/sdl/painter.h"
#include "screens/program_data.h"
#include "tools/play/headless_world.h"
#include "tools/play/script_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long statusKib(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::size_t n = std::strlen(field);
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, n, field) == 0) return std::stol(line.substr(n));
  }
  return -1;
}

// Where frames go: the canvas, and the real window when there is one.
class Screen {
 public:
  explicit Screen(bool window) : canvas_(runtime::sdl::createCanvas(800, 600)) {
    // As the game does: the plain software path, not a GL context behind the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (window && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      window_ = SDL_CreateWindow("figures", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                 SDL_WINDOW_BORDERLESS);
    }
  }
  ~Screen() {
    SDL_FreeSurface(canvas_);
    if (window_) SDL_DestroyWindow(window_);
  }
  bool hasWindow() const { return window_ != nullptr; }
  // Draws the window and puts it on the screen; returns how long that took, in ms.
  double frame(runtime::sdl::Painter& painter, const runtime::Application& app, const runtime::Window& w) {
    const auto start = Clock::now();
    painter.paintWindow(app, w, canvas_);
    if (window_) {
      if (SDL_Surface* screen = SDL_GetWindowSurface(window_)) {
        SDL_BlitSurface(canvas_, nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window_);
      }
      for (SDL_Event e; SDL_PollEvent(&e);) {
      }
    }
    return msSince(start);
  }

 private:
  SDL_Surface* canvas_;
  SDL_Window* window_ = nullptr;
};

struct Slowest {
  double ms = 0;
  std::string what;
  void note(double t, const std::string& w) {
    if (t > ms) {
      ms = t;
      what = w;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  bool window = false;
  std::size_t budget = runtime::sdl::PictureCache::kDefaultBudgetBytes;
  std::vector<std::string> scripts;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--window") {
      window = true;
    } else if (arg == "--keep-all") {
      budget = SIZE_MAX;  // every picture kept once decoded, as before there was a budget
    } else {
      scripts.push_back(arg);
    }
  }
  auto data = screens::loadProgramData(game::kWindowFolders, std::cerr);
  if (!data) return 2;
  runtime::sdl::FontCache fonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
  runtime::sdl::PictureCache pictures(data->assetDir, budget);
  std::ostringstream trace;
  play::Resources resources{play::ProgramKind::Orvo3, game::kTitle, std::move(data->windows), fonts, pictures, &trace};
  Screen screen(window);

  std::printf("%-48s %6s %7s %9s %10s %9s\n", "script", "result", "events", "ms", "events/s", "worst ms");
  long totalEvents = 0;
  double totalMs = 0;
  Slowest worstFrame;
  for (const std::string& script : scripts) {
    std::string error;
    auto lines = play::readScript(script, error);
    if (!lines) {
      std::printf("%-48s %6s\n", script.c_str(), "bad");
      continue;
    }
    trace.str("");
    play::HeadlessWorld world(resources);
    runtime::sdl::Painter painter(fonts, pictures);
    std::ostringstream out, err;
    play::ScriptRunner runner(std::move(*lines), world, out, err);
    std::uint64_t painted = ~std::uint64_t{0};
    const runtime::Window* paintedWindow = nullptr;
    double scriptWorst = 0;
    runner.setAfterLine([&] {
      const runtime::Window* front = world.app().frontmost();
      if (!front || (front == paintedWindow && world.app().revision() == painted)) return;
      const double t = screen.frame(painter, world.app(), *front);
      scriptWorst = std::max(scriptWorst, t);
      worstFrame.note(t, script);
      painted = world.app().revision();
      paintedWindow = front;
    });
    const auto start = Clock::now();
    const play::Status status = runner.run();
    const double ms = msSince(start);
    const std::string text = trace.str();
    const long events = std::count(text.begin(), text.end(), '\n');
    totalEvents += events;
    totalMs += ms;
    std::printf("%-48s %6s %7ld %9.1f %10.0f %9.2f\n", script.c_str(), status == play::kPassed ? "pass" : "FAIL",
                events, ms, static_cast<double>(events) / (ms / 1000.0), scriptWorst);
  }
  if (!scripts.empty()) {
    std::printf("%-48s %6s %7ld %9.1f %10.0f %9.2f\n", "all scripts", "", totalEvents, totalMs,
                static_cast<double>(totalEvents) / (totalMs / 1000.0), worstFrame.ms);
  }

  // Every picture of both windows, alone with its ancestors, twice over.
  play::HeadlessWorld world(resources);
  runtime::sdl::Painter painter(fonts, pictures);
  runtime::Application& app = world.app();
  Slowest firstShow, secondShow, firstDecode, secondDecode;
  const std::size_t decodesBeforeSweep = pictures.decodes();
  int shown = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* name : {"Form1", "hra"}) {
      runtime::Window& w = *app.window(name);
      for (const auto& control : w.controls()) {
        if (!control->record().picture) continue;
        for (runtime::Control* scene : w.topLevel()) scene->setVisible(false);
        for (runtime::Control* c = control.get(); c; c = c->parent()) c->setVisible(true);
        // The picture on its own first: what decoding it costs, when it has to be decoded.
        const std::size_t decodesBefore = pictures.decodes();
        const auto start = Clock::now();
        pictures.get(*control->record().picture);
        const double decodeMs = msSince(start);
        if (pictures.decodes() > decodesBefore) (pass == 0 ? firstDecode : secondDecode).note(decodeMs, control->displayName());
        const double t = screen.frame(painter, app, w) + decodeMs;
        (pass == 0 ? firstShow : secondShow).note(t, control->displayName());
        if (pass == 0) ++shown;
      }
    }
  }
  std::printf("\n%d pictures shown%s, twice over; %zu decodes\n", shown, screen.hasWindow() ? " in a real window" : "",
              pictures.decodes() - decodesBeforeSweep);
  std::printf("slowest decode, first showing: %6.2f ms (%s); slowest frame with it: %6.2f ms (%s)\n", firstDecode.ms,
              firstDecode.what.c_str(), firstShow.ms, firstShow.what.c_str());
  std::printf("slowest decode, shown again:   %6.2f ms (%s); slowest frame with it: %6.2f ms (%s)\n", secondDecode.ms,
              secondDecode.what.c_str(), secondShow.ms, secondShow.what.c_str());
  std::printf("decoded pictures held at the end: %.1f MiB; decodes in all: %zu\n",
              static_cast<double>(pictures.bytes()) / (1024.0 * 1024.0), pictures.decodes());
  std::printf("peak memory (VmHWM): %.1f MiB; resident at the end: %.1f MiB\n", static_cast<double>(statusKib("VmHWM:")) / 1024.0,
              static_cast<double>(statusKib("VmRSS:")) / 1024.0);
  return 0;
}
