#include "runtime/sdl/sdl_host.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace runtime::sdl {
namespace {

std::optional<Key> keyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    default: return std::nullopt;
  }
}

// Ctrl+V, and Shift+Insert as older desktops had it.
bool isPaste(const SDL_Keysym& key) {
  const bool ctrl = (key.mod & KMOD_CTRL) != 0, shift = (key.mod & KMOD_SHIFT) != 0;
  return (ctrl && key.sym == SDLK_v) || (shift && !ctrl && key.sym == SDLK_INSERT);
}

SDL_Window* createWindow(const char* title, int x, int y, int w, int h) {
  return SDL_CreateWindow(title, x, y, w, h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN);
}

}  // namespace

SdlHost::SdlHost(Application& app, Painter& painter, PictureCache& pictures)
    : app_(app), painter_(painter), pictures_(pictures) {
  app_.setDriver(*this);
  cursors_[Cursor::Arrow] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  for (const auto& [kind, name] : kCursorNames) {
    if (kind == Cursor::Arrow) continue;
    SDL_Surface* icon = pictures_.get(std::string(name) + ".ico", kCursorIconSize, kCursorIconSize);
    // The icon's centre is the hot spot.
    SDL_Cursor* cursor = icon ? SDL_CreateColorCursor(icon, icon->w / 2, icon->h / 2) : nullptr;
    cursors_[kind] = cursor ? cursor : cursors_[Cursor::Arrow];
  }
}

SdlHost::~SdlHost() {
  for (auto& [window, surface] : surfaces_) {
    SDL_FreeSurface(surface.canvas);
    SDL_DestroyWindow(surface.window);
  }
  if (box_.window) {
    SDL_FreeSurface(box_.canvas);
    SDL_DestroyWindow(box_.window);
  }
  for (auto& [kind, cursor] : cursors_) {
    if (cursor && (kind == Cursor::Arrow || cursor != cursors_[Cursor::Arrow])) SDL_FreeCursor(cursor);
  }
}

int SdlHost::run(const std::function<void()>& start) {
  startCounter_ = SDL_GetPerformanceCounter();
  try {
    start();
    loop([] { return true; });
  } catch (const ProgramEnded&) {
  }
  return 0;
}

void SdlHost::runModal(const std::function<bool()>& stillOpen) { loop(stillOpen); }

void SdlHost::loop(const std::function<bool()>& keepGoing) {
  while (!app_.ended() && keepGoing()) {
    syncWindows();
    syncMessageBox();
    updateCursor();
    int timeoutMs = -1;
    if (auto deadline = app_.nextDeadline()) {
      const std::int64_t micros = *deadline - app_.clock().now();
      timeoutMs = static_cast<int>(std::clamp<std::int64_t>((micros + 999) / 1000, 0, INT_MAX));
    }
    SDL_Event event;
    const bool got = timeoutMs < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeoutMs) != 0;
    advanceClock();
    if (!got) continue;
    handle(event);
    while (!app_.ended() && keepGoing() && SDL_PollEvent(&event)) handle(event);
  }
}

void SdlHost::advanceClock() {
  const Uint64 ticks = SDL_GetPerformanceCounter() - startCounter_;
  const auto micros = static_cast<std::int64_t>(ticks * 1'000'000 / SDL_GetPerformanceFrequency());
  app_.advanceClock(micros, true);
}

Window* SdlHost::windowFor(Uint32 windowId) const {
  for (const auto& [window, surface] : surfaces_) {
    if (SDL_GetWindowID(surface.window) == windowId) return window;
  }
  return nullptr;
}

void SdlHost::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) app_.end();
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) app_.end();
    // The canvas still holds the picture; only the screen lost it.
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      for (auto& [window, surface] : surfaces_) {
        if (SDL_GetWindowID(surface.window) == event.window.windowID) blit(surface);
      }
      if (box_.window && SDL_GetWindowID(box_.window) == event.window.windowID) blit(box_);
    }
    return;
  }
  if (app_.messageBox()) {
    handleBoxInput(event);
    return;
  }
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (Window* w = windowFor(event.motion.windowID)) app_.pointerMove(*w, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (Window* w = windowFor(event.button.windowID); w && event.button.button == SDL_BUTTON_LEFT) {
        app_.pointerMove(*w, event.button.x, event.button.y);
        app_.pointerDown(*w, event.button.x, event.button.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (Window* w = windowFor(event.button.windowID); w && event.button.button == SDL_BUTTON_LEFT) {
        app_.pointerUp(*w, event.button.x, event.button.y);
      }
      break;
    case SDL_TEXTINPUT:
      app_.typeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (isPaste(event.key.keysym)) {
        pasteClipboard();
      } else if (auto key = keyFor(event.key.keysym.sym)) {
        app_.pressKey(*key);
      }
      break;
    default:
      break;
  }
}

void SdlHost::pasteClipboard() {
  if (!SDL_HasClipboardText()) return;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  if (text) app_.paste(text.get());
}

void SdlHost::handleBoxInput(const SDL_Event& event) {
  if (!box_.window) return;
  const MessageBoxLayout layout = layoutMessageBox(*app_.messageBox(), app_.metrics());
  const bool onBox = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                     event.button.windowID == SDL_GetWindowID(box_.window) && event.button.button == SDL_BUTTON_LEFT;
  if (event.type == SDL_MOUSEBUTTONDOWN && onBox) {
    okPressed_ = layout.ok.contains(event.button.x, event.button.y);
  } else if (event.type == SDL_MOUSEBUTTONUP && onBox) {
    if (okPressed_ && layout.ok.contains(event.button.x, event.button.y)) app_.pressOk();
    okPressed_ = false;
  } else if (event.type == SDL_KEYDOWN) {
    const SDL_Keycode k = event.key.keysym.sym;
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE || k == SDLK_SPACE) app_.pressOk();
  }
}

SdlHost::Surface& SdlHost::surfaceFor(Window& window) {
  Surface& s = surfaces_[&window];
  if (!s.window) {
    s.form = &window;
    const WindowRecord& r = window.record();
    const bool centred = r.startPosition == StartPosition::CentreScreen;
    s.window = createWindow(r.caption.c_str(), centred ? SDL_WINDOWPOS_CENTERED : r.startLeft / kTwipsPerPixel,
                            centred ? SDL_WINDOWPOS_CENTERED : r.startTop / kTwipsPerPixel, window.pixelWidth(),
                            window.pixelHeight());
    if (!s.window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (r.icon) {
      if (SDL_Surface* icon = pictures_.get(*r.icon)) SDL_SetWindowIcon(s.window, icon);
    }
    s.canvas = createCanvas(window.pixelWidth(), window.pixelHeight());
    if (!s.canvas) throw std::runtime_error(std::string("cannot make the window's picture: ") + SDL_GetError());
  }
  return s;
}

void SdlHost::syncWindows() {
  const auto& shown = app_.shownWindows();
  // Back to front, so that the frontmost window is raised last.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    Surface& s = surfaceFor(**it);
    // Shown first and drawn after: a picture drawn into a window not yet mapped is lost.
    if (!(SDL_GetWindowFlags(s.window) & SDL_WINDOW_SHOWN)) {
      SDL_ShowWindow(s.window);
      present(s);
    }
  }
  if (!shown.empty() && front_ != shown.front()) {
    SDL_RaiseWindow(surfaces_[shown.front()].window);
    front_ = shown.front();
  }
  for (auto& [window, s] : surfaces_) {
    if (!window->visible() && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_SHOWN)) SDL_HideWindow(s.window);
    if (window->visible() && s.paintedRevision != app_.revision()) present(s);
  }
}

void SdlHost::present(Surface& s) {
  painter_.paintWindow(app_, *s.form, s.canvas);
  blit(s);
  s.paintedRevision = app_.revision();
}

void SdlHost::blit(Surface& s) {
  if (SDL_Surface* screen = SDL_GetWindowSurface(s.window)) {
    SDL_BlitSurface(s.canvas, nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(s.window);
  }
}

void SdlHost::syncMessageBox() {
  const MessageBox* box = app_.messageBox();
  if (!box && box_.window) {
    SDL_FreeSurface(box_.canvas);
    SDL_DestroyWindow(box_.window);
    box_ = {};
    return;
  }
  if (!box) return;
  if (!box_.window) {
    const MessageBoxLayout layout = layoutMessageBox(*box, app_.metrics());
    box_.window = createWindow(box->title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.width,
                               layout.height);
    if (!box_.window) throw std::runtime_error(std::string("cannot open a message box: ") + SDL_GetError());
    box_.canvas = createCanvas(layout.width, layout.height);
    if (Window* front = app_.frontmost()) SDL_SetWindowModalFor(box_.window, surfaces_[front].window);
    SDL_ShowWindow(box_.window);
    SDL_RaiseWindow(box_.window);
  }
  if (box_.paintedRevision != app_.revision()) {
    painter_.paintMessageBox(*box, box_.canvas);
    blit(box_);
    box_.paintedRevision = app_.revision();
  }
}

void SdlHost::updateCursor() {
  Cursor kind = Cursor::Arrow;
  if (Window* w = app_.pointerWindow(); w && w->visible() && !app_.messageBox() && !app_.drag()) {
    kind = app_.cursorAt(*w, app_.pointerX(), app_.pointerY());
  }
  SDL_Cursor* cursor = cursors_[kind];
  if (cursor && cursor != currentCursor_) {
    SDL_SetCursor(cursor);
    currentCursor_ = cursor;
  }
}

}  // namespace runtime::sdl
