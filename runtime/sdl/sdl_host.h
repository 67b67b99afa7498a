// The real backend: SDL windows for the runtime's windows and message boxes, custom cursors,
// and an event loop that sleeps until input or the next timer arrives. Around the program it
// adds the player's comforts: a whole-number scale, full screen, mute and screenshots.
#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <map>
#include <string>

#include "runtime/application.h"
#include "runtime/recorder.h"
#include "runtime/sdl/sdl_sound.h"
#include "runtime/sdl/painter.h"
#include "runtime/viewport.h"

namespace runtime::sdl {

struct HostOptions {
  int scale = 1;            // every window and message box, in whole screen pixels per pixel
  bool fullscreen = false;  // start on the whole screen
  std::string program;      // names the screenshots
};

class SdlHost final : public Driver {
 public:
  SdlHost(Application& app, Painter& painter, PictureCache& pictures, HostOptions options, SdlSound* sound = nullptr,
          Recorder* recorder = nullptr);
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
    SDL_Surface* canvas = nullptr;  // the logical picture, drawn by the painter
    SDL_Surface* scaled = nullptr;  // the canvas enlarged, when the scale is above 1
    int scale = 1;                  // the message box's, as it was opened
    std::uint64_t paintedRevision = ~std::uint64_t{0};
  };

  void loop(const std::function<bool()>& keepGoing);
  void handle(const SDL_Event& event);
  void handleBoxInput(const SDL_Event& event);
  void pasteClipboard();
  void copySelection();
  bool handleComfort(const SDL_Event& event);
  void advanceClock();
  void syncWindows();
  void syncMessageBox();
  void present(Surface& surface);
  void blit(Surface& surface);
  void updateCursor();
  SDL_Cursor* cursorFor(Cursor kind);
  Window* windowFor(Uint32 windowId) const;
  Surface& surfaceFor(Window& window);
  Viewport viewportOf(const Surface& surface) const;
  int currentScale() const;
  void toggleFullscreen();
  void toggleMute();
  void screenshot();

  // Input on its way to the application, through the recorder when there is one.
  void pointerMove(Window& window, int px, int py);
  void pointerDown(Window& window, int px, int py);
  void pointerUp(Window& window, int px, int py);
  void typeText(const char* utf8);
  void pressKey(Key key);
  void pressOk();

  Application& app_;
  Painter& painter_;
  PictureCache& pictures_;
  HostOptions options_;
  SdlSound* sound_;
  Recorder* recorder_;
  std::map<Window*, Surface> surfaces_;
  Surface box_;
  const MessageBox* boxShown_ = nullptr;
  bool okPressed_ = false;
  bool fullscreen_ = false;
  bool muted_ = false;
  std::map<Cursor, SDL_Cursor*> cursors_;
  SDL_Cursor* currentCursor_ = nullptr;
  Window* front_ = nullptr;
  Uint64 startCounter_ = 0;
  std::int64_t wallMs_ = 0;
};

}  // namespace runtime::sdl
