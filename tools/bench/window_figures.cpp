// Figures about the game window itself, headless: how long reading its description and
// building it take, and how much memory its pictures take once each has been shown.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/orvo3.h"
#include "runtime/sdl/painter.h"
#include "screens/program_data.h"

namespace {

using Clock = std::chrono::steady_clock;

long residentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

double medianMs(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

template <typename F>
double timeMs(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
  constexpr int kRuns = 51;

  std::vector<double> loading, building;
  std::vector<runtime::WindowDescription> descriptions;
  for (int i = 0; i < kRuns; ++i) {
    loading.push_back(timeMs([&] { descriptions = screens::loadProgramData(game::kWindowFolders, std::cerr)->windows; }));
  }
  runtime::SilentSound sound;
  // As the program starts: the fonts not yet opened, no glyph measured.
  std::vector<double> coldBuilding;
  for (int i = 0; i < kRuns; ++i) {
    runtime::sdl::FontCache coldFonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
    runtime::Application app("ORVO3", coldFonts, sound);
    coldBuilding.push_back(timeMs([&] { game::Orvo3 game(app, descriptions); }));
  }
  runtime::sdl::FontCache fonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
  for (int i = 0; i < kRuns; ++i) {
    runtime::Application app("ORVO3", fonts, sound);
    building.push_back(timeMs([&] { game::Orvo3 game(app, descriptions); }));
  }
  std::printf("reading and checking both descriptions and their pictures: %.2f ms (median of %d)\n",
              medianMs(loading), kRuns);
  std::printf("building both windows and binding their handlers:         %.2f ms (median of %d), %.2f ms with fonts "
              "not yet opened\n",
              medianMs(building), kRuns, medianMs(coldBuilding));
  std::printf("  the very first time in the process: %.2f ms\n", coldBuilding.front());

  // The intro's first frame as the program paints it at start: fonts and pictures cold.
  {
    runtime::sdl::FontCache coldFonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
    runtime::sdl::PictureCache coldPictures(screens::dataDirectory() + "/assets");
    runtime::Application app("ORVO3", coldFonts, sound);
    game::Orvo3 game(app, descriptions);
    game.start();
    runtime::Window& intro = *app.frontmost();
    runtime::sdl::Painter painter(coldFonts, coldPictures);
    SDL_Surface* canvas = runtime::sdl::createCanvas(intro.pixelWidth(), intro.pixelHeight());
    const double paintMs = timeMs([&] { painter.paintWindow(app, intro, canvas); });
    std::printf("the intro's first frame, painted with fonts and pictures cold: %.2f ms, %zu pictures decoded\n",
                paintMs, coldPictures.decodes());
    SDL_FreeSurface(canvas);
  }

  // Every picture placed on the game window, shown once: pictures decode on first show.
  runtime::sdl::PictureCache pictures(screens::dataDirectory() + "/assets");
  runtime::Application app("ORVO3", fonts, sound);
  runtime::Window& hra = app.addWindow(descriptions.at(1));
  runtime::sdl::Painter painter(fonts, pictures);
  SDL_Surface* canvas = runtime::sdl::createCanvas(hra.pixelWidth(), hra.pixelHeight());
  app.show(hra);
  for (runtime::Control* scene : hra.topLevel()) scene->setVisible(false);
  painter.paintWindow(app, hra, canvas);
  const long before = residentKib();
  int shown = 0;
  for (const auto& control : hra.controls()) {
    if (!control->record().picture) continue;
    // The control and its ancestors up, alone on the window.
    for (runtime::Control* c = control.get(); c; c = c->parent()) c->setVisible(true);
    painter.paintWindow(app, hra, canvas);
    for (runtime::Control* scene : hra.topLevel()) scene->setVisible(false);
    ++shown;
  }
  const long after = residentKib();
  std::printf("game window: %d pictures shown once: resident %ld KiB before, %ld KiB after (+%.1f MiB)\n", shown,
              before, after, static_cast<double>(after - before) / 1024.0);
  SDL_FreeSurface(canvas);
  return 0;
}
