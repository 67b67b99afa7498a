// The real backend: SDL windows for the runtime's windows and message boxes, custom cursors,
// and an event loop that sleeps until input or the next timer arrives.
#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <map>

#include "runtime/application.h"
#include "runtime/sdl/painter.h"

namespace runtime::sdl {

class SdlHost final : public Driver {
 public:
  SdlHost(Application& app, Painter& painter, PictureCache& pictures);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Runs `start` (which shows the first window), then events until `End`. Returns the exit
  // status.
  int run(const std::function<void()>& start);
  void runModal(const std::function<bool()>& stillOpen) override;

 private:
  struct Surface {
    Window* form = nullptr;  // null for the message box
    SDL_Window* window = nullptr;
    SDL_Surface* canvas = nullptr;
    std::uint64_t paintedRevision = ~std::uint64_t{0};
  };

  void loop(const std::function<bool()>& keepGoing);
  void handle(const SDL_Event& event);
  void handleBoxInput(const SDL_Event& event);
  void pasteClipboard();
  void advanceClock();
  void syncWindows();
  void syncMessageBox();
  void present(Surface& surface);
  void blit(Surface& surface);
  void updateCursor();
  Window* windowFor(Uint32 windowId) const;
  Surface& surfaceFor(Window& window);

  Application& app_;
  Painter& painter_;
  PictureCache& pictures_;
  std::map<Window*, Surface> surfaces_;
  Surface box_;
  const MessageBox* boxShown_ = nullptr;
  bool okPressed_ = false;
  std::map<Cursor, SDL_Cursor*> cursors_;
  SDL_Cursor* currentCursor_ = nullptr;
  Window* front_ = nullptr;
  Uint64 startCounter_ = 0;
};

}  // namespace runtime::sdl
