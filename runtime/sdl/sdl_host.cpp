/*
 * Runs the runtime's Application on SDL. Each program window gets a hidden, borderless SDL window
 * and a canvas of its logical size, and an open message box gets one more. Painter paints the
 * canvases, and blit enlarges them by a whole factor into the window. Each pass of the loop first
 * brings windows, the box and the pointer in line with the application. It then waits for an event
 * or for the application's next deadline, moves the runtime's clock, and hands input on in logical
 * pixels. While recording, that input goes to the Recorder; otherwise it goes straight to the
 * application. Comfort keys are taken before anything else sees them.
 */
#include "runtime/sdl/sdl_host.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iostream>
#include <memory>

#include "runtime/sdl/comfort_keys.h"
#include "runtime/sdl/screenshot.h"

namespace runtime::sdl {
namespace {

std::optional<Key> keyFor(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  // Ctrl counts for Select All only without Alt or GUI. Other keys ignore Ctrl, so Ctrl+Left gives
  // Left.
  const bool ctrl = (key.mod & KMOD_CTRL) != 0 && (key.mod & (KMOD_ALT | KMOD_GUI)) == 0;
  if (ctrl && key.sym == SDLK_a) return Key::SelectAll;
  switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return shift ? Key::ShiftLeft : Key::Left;
    case SDLK_RIGHT: return shift ? Key::ShiftRight : Key::Right;
    case SDLK_HOME: return shift ? Key::ShiftHome : Key::Home;
    case SDLK_END: return shift ? Key::ShiftEnd : Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    // Any key not listed is dropped.
    default: return std::nullopt;
  }
}

// Ctrl+C, and Ctrl+Insert as older desktops had it.
bool isCopy(const SDL_Keysym& key) {
  // Other modifiers do not matter: Ctrl+Shift+C copies too.
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  return ctrl && (key.sym == SDLK_c || key.sym == SDLK_INSERT);
}

// Ctrl+V, and Shift+Insert as older desktops had it.
bool isPaste(const SDL_Keysym& key) {
  const bool ctrl = (key.mod & KMOD_CTRL) != 0, shift = (key.mod & KMOD_SHIFT) != 0;
  // Shift+Insert with Ctrl held is not a paste, so Ctrl+Shift+Insert reaches isCopy instead.
  return (ctrl && key.sym == SDLK_v) || (shift && !ctrl && key.sym == SDLK_INSERT);
}

SDL_Window* createWindow(const char* title, int x, int y, int w, int h, bool fullscreen) {
  // Windows start hidden; syncWindows shows them once they have something to draw.
  return SDL_CreateWindow(title, x, y, w, h,
                          SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN |
                              (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

// One row of pixels, each repeated k times. The common factors get a loop of their own that
// the compiler unrolls: the whole window is enlarged on every repaint.
template <int K>
void repeatRow(const Uint32* in, Uint32* out, int width) {
  for (int x = 0; x < width; ++x) {
    for (int i = 0; i < K; ++i) out[x * K + i] = in[x];
  }
}

// Factors other than 2, 3 and 4 take the general loop.
void repeatRow(const Uint32* in, Uint32* out, int width, int k) {
  switch (k) {
    case 2: return repeatRow<2>(in, out, width);
    case 3: return repeatRow<3>(in, out, width);
    case 4: return repeatRow<4>(in, out, width);
    default:
      for (int x = 0; x < width; ++x) {
        for (int i = 0; i < k; ++i) out[x * k + i] = in[x];
      }
  }
}

// Nearest neighbour by a whole factor: each pixel becomes a k × k square. Both surfaces are
// 32 bits a pixel, of one format; `to` is k times the size of `from`.
void enlargeInto(const SDL_Surface* from, SDL_Surface* to, int k) {
  // Each source row is enlarged once and then copied k − 1 times below it. For k = 3, source row 5
  // fills rows 15, 16 and 17.
  for (int y = 0; y < from->h; ++y) {
    // Rows are found by pitch, which may be wider than w × 4 bytes.
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + y * k * to->pitch);
    repeatRow(in, out, from->w, k);
    for (int r = 1; r < k; ++r) {
      // Only the pixels are copied (to->w × 4 bytes), not the padding up to the pitch.
      std::memcpy(static_cast<Uint8*>(to->pixels) + (y * k + r) * to->pitch, out, static_cast<std::size_t>(to->w) * 4);
    }
  }
}

SDL_Surface* enlarged(SDL_Surface* from, int k) {
  // Null when the surface cannot be made; the caller frees the result.
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, from->w * k, from->h * k, 32, from->format->format);
  if (to) enlargeInto(from, to, k);
  return to;
}

}  // namespace

SdlHost::SdlHost(Application& app, Painter& painter, PictureCache& pictures, HostOptions options, SdlSound* sound,
                 Recorder* recorder)
    : app_(app),
      painter_(painter),
      pictures_(pictures),
      options_(std::move(options)),
      sound_(sound),
      recorder_(recorder),
      fullscreen_(options_.fullscreen) {
  // A scale below 1 is taken as 1.
  options_.scale = std::max(1, options_.scale);
  app_.setDriver(*this);
  // The arrow is made at once because every pointer kind falls back to it.
  cursors_[Cursor::Arrow] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

// The game's own pointers are made when the pointer first needs them, after the first picture
// is on the screen rather than before it.
SDL_Cursor* SdlHost::cursorFor(Cursor kind) {
  // Each kind is looked up or made once; a kind whose icon failed has the arrow cached, so no
  // retry follows.
  if (auto it = cursors_.find(kind); it != cursors_.end()) return it->second;
  SDL_Cursor* cursor = nullptr;
  for (const auto& [known, name] : kCursorNames) {
    if (known != kind) continue;
    // The cache's surface lasts only until the next frame, so the cursor is made from it here and
    // now.
    SDL_Surface* icon = pictures_.get(std::string(name) + ".ico", kCursorIconSize, kCursorIconSize);
    // They grow with the game's pixels; the icon's centre is the hot spot.
    SDL_Surface* big = icon && options_.scale > 1 ? enlarged(icon, options_.scale) : nullptr;
    SDL_Surface* shape = big ? big : icon;
    // Were the icon 16 pixels, scale 3 would give a 48-pixel pointer with its hot spot at (24,
    // 24).
    cursor = shape ? SDL_CreateColorCursor(shape, shape->w / 2, shape->h / 2) : nullptr;
    if (big) SDL_FreeSurface(big);
  }
  // A failed icon maps to the arrow.
  return cursors_[kind] = cursor ? cursor : cursors_[Cursor::Arrow];
}

SdlHost::~SdlHost() {
  for (auto& [window, surface] : surfaces_) {
    SDL_FreeSurface(surface.canvas);
    // `scaled` is null until a window is first drawn enlarged.
    SDL_FreeSurface(surface.scaled);
    SDL_DestroyWindow(surface.window);
  }
  if (box_.window) {
    SDL_FreeSurface(box_.canvas);
    SDL_FreeSurface(box_.scaled);
    SDL_DestroyWindow(box_.window);
  }
  for (auto& [kind, cursor] : cursors_) {
    // Kinds that fell back share the arrow's cursor, so it is freed only under its own key and
    // never twice.
    if (cursor && (kind == Cursor::Arrow || cursor != cursors_[Cursor::Arrow])) SDL_FreeCursor(cursor);
  }
}

int SdlHost::run(const std::function<void()>& start) {
  // The origin against which advanceClock measures wall time.
  startCounter_ = SDL_GetPerformanceCounter();
  try {
    start();
    // ProgramEnded, thrown from start or from the loop, ends the run just as app_.ended() does.
    loop([] { return true; });
  } catch (const ProgramEnded&) {
  }
  // The recording is closed on both paths.
  if (recorder_) recorder_->finish();
  return 0;
}

// A nested loop that handles events just as the outer one does, until `stillOpen` says no or the
// program ends.
void SdlHost::runModal(const std::function<bool()>& stillOpen) { loop(stillOpen); }

void SdlHost::loop(const std::function<bool()>& keepGoing) {
  while (!app_.ended() && keepGoing()) {
    // Painting comes before the wait, so the screen is up to date while nothing happens.
    syncWindows();
    syncMessageBox();
    updateCursor();
    int timeoutMs = -1;
    if (auto deadline = app_.nextDeadline()) {
      // The deadline is in microseconds on the runtime's clock and is rounded up to whole
      // milliseconds. 1500 µs gives 2 ms, and a deadline already past gives 0, which only polls.
      const std::int64_t micros = *deadline - app_.clock().now();
      timeoutMs = static_cast<int>(std::clamp<std::int64_t>((micros + 999) / 1000, 0, INT_MAX));
    }
    SDL_Event event;
    // With no deadline the wait has no end but the next event.
    const bool got = timeoutMs < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeoutMs) != 0;
    // The clock moves after a timeout as well as after an event, which is how a due timer fires.
    advanceClock();
    if (!got) continue;
    // Then every queued event is handled before the next repaint.
    handle(event);
    while (!app_.ended() && keepGoing() && SDL_PollEvent(&event)) handle(event);
  }
}

// The runtime's clock moves in whole milliseconds, and only while something waits on it: a
// timer, or a tooltip about to show. Standing still otherwise changes nothing the program can
// tell, and it lets a recording wait exactly where time matters and nowhere else.
void SdlHost::advanceClock() {
  const Uint64 ticks = SDL_GetPerformanceCounter() - startCounter_;
  // For example, 2.5e9 ticks at a frequency of 1e9 give 2500 ms.
  const auto wallMs = static_cast<std::int64_t>(ticks * 1000 / SDL_GetPerformanceFrequency());
  const std::int64_t elapsed = wallMs - wallMs_;
  // The wall time is taken even when the clock stays put, so a stretch spent with nothing waiting
  // is never added later.
  wallMs_ = wallMs;
  // Less than a millisecond since the last call counts as no time at all.
  if (elapsed <= 0 || !(app_.clock().nextDue() || app_.nextDeadline())) return;
  // A late timer fires once rather than in a burst; while recording every tick fires, as it
  // will when the play tool replays the wait.
  app_.advanceClock(app_.clock().now() + elapsed * 1000, recorder_ == nullptr);
}

Window* SdlHost::windowFor(Uint32 windowId) const {
  // The message box's window is not in surfaces_, so its events give null here.
  for (const auto& [window, surface] : surfaces_) {
    if (SDL_GetWindowID(surface.window) == windowId) return window;
  }
  return nullptr;
}

Viewport SdlHost::viewportOf(const Surface& s) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(s.window, &w, &h);
  // Viewport::fit sets the scale and offset that turn window pixels into canvas pixels.
  return Viewport::fit(s.canvas->w, s.canvas->h, w, h);
}

// The scale the player sees now: the frontmost window's, which full screen may have raised.
int SdlHost::currentScale() const {
  if (Window* front = app_.frontmost()) {
    // find rather than [] avoids adding an empty entry; with no window yet, the command-line scale
    // stands.
    if (auto it = surfaces_.find(front); it != surfaces_.end() && it->second.window) return viewportOf(it->second).scale;
  }
  return options_.scale;
}

void SdlHost::pointerMove(Window& window, int px, int py) {
  // While recording, input goes to the recorder rather than to the application.
  if (recorder_) recorder_->pointerMove(window, px, py);
  else app_.pointerMove(window, px, py);
}

void SdlHost::pointerDown(Window& window, int px, int py) {
  if (recorder_) {
    recorder_->pointerDown(window, px, py);
  } else {
    // A press is first a move to its spot, so hover state matches where the button went down.
    app_.pointerMove(window, px, py);
    app_.pointerDown(window, px, py);
  }
}

// The pointer moves to where the button went up, as a play script's `release` does, so that a
// replayed session sees the same moves.
void SdlHost::pointerUp(Window& window, int px, int py) {
  if (recorder_) {
    recorder_->pointerUp(window, px, py);
  } else {
    app_.pointerMove(window, px, py);
    app_.pointerUp(window, px, py);
  }
}

void SdlHost::typeText(const char* utf8) {
  if (recorder_) recorder_->typeText(utf8);
  else app_.typeText(utf8);
}

void SdlHost::pressKey(Key key) {
  if (recorder_) recorder_->pressKey(key);
  else app_.pressKey(key);
}

void SdlHost::pressOk() {
  if (recorder_) recorder_->pressOk();
  else app_.pressOk();
}

bool SdlHost::handleComfort(const SDL_Event& event) {
  // Comfort keys are taken before a message box or the game sees them.
  if (event.type != SDL_KEYDOWN) return false;
  const Comfort comfort = comfortFor(event.key.keysym.sym, event.key.keysym.mod);
  if (comfort == Comfort::None) return false;
  if (event.key.repeat) return true;  // held down: once is enough
  switch (comfort) {
    case Comfort::Fullscreen: toggleFullscreen(); break;
    case Comfort::Mute: toggleMute(); break;
    case Comfort::Screenshot: screenshot(); break;
    case Comfort::None: break;
  }
  return true;
}

void SdlHost::handle(const SDL_Event& event) {
  // Closing any one window ends the whole program.
  const bool closed = event.type == SDL_QUIT ||
                      (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
  if (closed) {
    if (recorder_) recorder_->comment("here the window was closed from outside the game, which a script cannot do");
    app_.end();
  }
  if (event.type == SDL_WINDOWEVENT) {
    // The canvas still holds the picture; only the screen lost it, or the window changed size.
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      for (auto& [window, surface] : surfaces_) {
        // The picture is put back from the canvas without painting anew.
        if (SDL_GetWindowID(surface.window) == event.window.windowID) blit(surface);
      }
      if (box_.window && SDL_GetWindowID(box_.window) == event.window.windowID) blit(box_);
    }
    // No window event reaches the game.
    return;
  }
  if (handleComfort(event)) return;
  // While a box is open, only the box gets input: the game windows get no pointer or keys.
  if (app_.messageBox()) {
    handleBoxInput(event);
    return;
  }
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (Window* w = windowFor(event.motion.windowID)) {
        const Viewport v = viewportOf(surfaces_[w]);
        pointerMove(*w, v.toLogicalX(event.motion.x), v.toLogicalY(event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Only the left button counts.
      if (Window* w = windowFor(event.button.windowID); w && event.button.button == SDL_BUTTON_LEFT) {
        const Viewport v = viewportOf(surfaces_[w]);
        pointerDown(*w, v.toLogicalX(event.button.x), v.toLogicalY(event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (Window* w = windowFor(event.button.windowID); w && event.button.button == SDL_BUTTON_LEFT) {
        const Viewport v = viewportOf(surfaces_[w]);
        pointerUp(*w, v.toLogicalX(event.button.x), v.toLogicalY(event.button.y));
      }
      break;
    case SDL_TEXTINPUT:
      typeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      // Paste is checked before copy.
      if (isPaste(event.key.keysym)) {
        pasteClipboard();
      } else if (isCopy(event.key.keysym)) {
        copySelection();
      } else if (auto key = keyFor(event.key.keysym)) {
        pressKey(*key);
      }
      break;
    default:
      break;
  }
}

void SdlHost::copySelection() {
  const Control* box = app_.focused();
  // Without a focused control holding a selection, the clipboard is left as it was.
  if (box && box->hasSelection()) SDL_SetClipboardText(box->selectedText().c_str());
}

void SdlHost::pasteClipboard() {
  if (!SDL_HasClipboardText()) return;
  // SDL's clipboard string is released with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  // Pasted text is typed, so that a recording replays it as typing.
  if (!text) return;
  const std::string_view all(text.get());
  // Only the first line is typed: "ab\ncd" types "ab".
  typeText(std::string(all.substr(0, all.find_first_of("\r\n"))).c_str());
}

void SdlHost::handleBoxInput(const SDL_Event& event) {
  if (!box_.window) return;
  // The layout is worked out again to find the OK button's rectangle.
  const MessageBoxLayout layout = layoutMessageBox(*app_.messageBox(), app_.metrics());
  const bool onBox = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                     event.button.windowID == SDL_GetWindowID(box_.window) && event.button.button == SDL_BUTTON_LEFT;
  const Viewport v = viewportOf(box_);
  // Short-circuiting means only left-button events on the box read event.button.
  const bool onOk = onBox && layout.ok.contains(v.toLogicalX(event.button.x), v.toLogicalY(event.button.y));
  if (event.type == SDL_MOUSEBUTTONDOWN && onBox) {
    // OK fires only when both press and release land on it, like a button.
    okPressed_ = onOk;
  } else if (event.type == SDL_MOUSEBUTTONUP && onBox) {
    if (okPressed_ && onOk) pressOk();
    okPressed_ = false;
  } else if (event.type == SDL_KEYDOWN) {
    const SDL_Keycode k = event.key.keysym.sym;
    // These keys press OK whichever window has the focus.
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE || k == SDLK_SPACE) pressOk();
  }
}

SdlHost::Surface& SdlHost::surfaceFor(Window& window) {
  // operator[] makes the entry, and the SDL window follows the first time a window is shown.
  Surface& s = surfaces_[&window];
  if (!s.window) {
    s.form = &window;
    const WindowRecord& r = window.record();
    const int k = options_.scale;
    const bool centred = r.startPosition == StartPosition::CentreScreen;
    // Twips become pixels by integer division, remainder dropped, and are then multiplied by the
    // scale.
    s.window = createWindow(r.caption.c_str(), centred ? SDL_WINDOWPOS_CENTERED : r.startLeft / kTwipsPerPixel * k,
                            centred ? SDL_WINDOWPOS_CENTERED : r.startTop / kTwipsPerPixel * k,
                            window.pixelWidth() * k, window.pixelHeight() * k, fullscreen_);
    // The error is caught and reported by runProgram.
    if (!s.window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (r.icon) {
      // A missing icon leaves SDL's default.
      if (SDL_Surface* icon = pictures_.get(*r.icon)) SDL_SetWindowIcon(s.window, icon);
    }
    // The canvas stays at the logical size; enlarging happens in blit.
    s.canvas = createCanvas(window.pixelWidth(), window.pixelHeight());
    if (!s.canvas) throw std::runtime_error(std::string("cannot make the window's picture: ") + SDL_GetError());
  }
  return s;
}

void SdlHost::syncWindows() {
  const auto& shown = app_.shownWindows();
  // Back to front, so that the frontmost window is raised last.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    // Windows are made back to front as well, so the front one is made last.
    Surface& s = surfaceFor(**it);
    // Shown first and drawn after: a picture drawn into a window not yet mapped is lost.
    if (!(SDL_GetWindowFlags(s.window) & SDL_WINDOW_SHOWN)) {
      SDL_ShowWindow(s.window);
      present(s);
    }
  }
  // The window is raised only when the front one changes, so focus is not taken on every pass.
  if (!shown.empty() && front_ != shown.front()) {
    SDL_RaiseWindow(surfaces_[shown.front()].window);
    front_ = shown.front();
  }
  for (auto& [window, s] : surfaces_) {
    // A hidden window keeps its SDL window and canvas for when it is shown again.
    if (!window->visible() && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_SHOWN)) SDL_HideWindow(s.window);
    // Repainted only if the application changed since this window last painted.
    if (window->visible() && s.paintedRevision != app_.revision()) present(s);
  }
}

void SdlHost::present(Surface& s) {
  painter_.paintWindow(app_, *s.form, s.canvas);
  blit(s);
  s.paintedRevision = app_.revision();
}

void SdlHost::blit(Surface& s) {
  // Fetched each time, since SDL replaces the window surface after a resize.
  SDL_Surface* screen = SDL_GetWindowSurface(s.window);
  if (!screen) return;
  const Viewport v = Viewport::fit(s.canvas->w, s.canvas->h, screen->w, screen->h);
  SDL_Surface* picture = s.canvas;
  if (v.scale > 1) {
    // A width change means a new scale, and so a new enlarged surface.
    if (!s.scaled || s.scaled->w != s.canvas->w * v.scale) {
      SDL_FreeSurface(s.scaled);
      s.scaled = createCanvas(s.canvas->w * v.scale, s.canvas->h * v.scale);
    }
    // If that surface cannot be made, the canvas is drawn unenlarged.
    if (s.scaled) {
      enlargeInto(s.canvas, s.scaled, v.scale);
      picture = s.scaled;
    }
  }
  // Full screen: the picture centred on black.
  if (picture->w != screen->w || picture->h != screen->h) SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  // The viewport's offset centres the picture in full screen.
  SDL_Rect at{v.x, v.y, picture->w, picture->h};
  SDL_BlitSurface(picture, nullptr, screen, &at);
  SDL_UpdateWindowSurface(s.window);
}

void SdlHost::syncMessageBox() {
  const MessageBox* box = app_.messageBox();
  // The box has gone: its window is destroyed and box_ cleared, so the next box gets a fresh one.
  if (!box && box_.window) {
    SDL_FreeSurface(box_.canvas);
    SDL_FreeSurface(box_.scaled);
    SDL_DestroyWindow(box_.window);
    box_ = {};
    return;
  }
  if (!box) return;
  const MessageBoxLayout layout = layoutMessageBox(*box, app_.metrics());
  // The box grows with the game's pixels, full screen included.
  const int k = currentScale();
  if (!box_.window) {
    box_.window = createWindow(box->title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.width * k,
                               layout.height * k, false);
    if (!box_.window) throw std::runtime_error(std::string("cannot open a message box: ") + SDL_GetError());
    box_.canvas = createCanvas(layout.width, layout.height);
    box_.scale = k;
    // Modal for the frontmost game window.
    if (Window* front = app_.frontmost()) SDL_SetWindowModalFor(box_.window, surfaces_[front].window);
    SDL_ShowWindow(box_.window);
    SDL_RaiseWindow(box_.window);
  } else if (box_.scale != k) {
    box_.scale = k;
    SDL_SetWindowSize(box_.window, layout.width * k, layout.height * k);
    SDL_SetWindowPosition(box_.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Marks the box as unpainted, so it is painted again at its new size.
    box_.paintedRevision = ~std::uint64_t{0};
  }
  if (box_.paintedRevision != app_.revision()) {
    painter_.paintMessageBox(*box, box_.canvas);
    blit(box_);
    box_.paintedRevision = app_.revision();
  }
}

void SdlHost::updateCursor() {
  Cursor kind = Cursor::Arrow;
  // The arrow shows over a box, during a drag, or when the pointer's window is hidden.
  if (Window* w = app_.pointerWindow(); w && w->visible() && !app_.messageBox() && !app_.drag()) {
    kind = app_.cursorAt(*w, app_.pointerX(), app_.pointerY());
  }
  SDL_Cursor* cursor = cursorFor(kind);
  // SDL is told only when the pointer actually changes.
  if (cursor && cursor != currentCursor_) {
    SDL_SetCursor(cursor);
    currentCursor_ = cursor;
  }
}

// Every window of the program goes full screen together, so that the next window shown is too.
void SdlHost::toggleFullscreen() {
  // Windows made later take full screen from this flag when they are created.
  fullscreen_ = !fullscreen_;
  for (auto& [window, s] : surfaces_) {
    SDL_SetWindowFullscreen(s.window, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen_) {
      // Leaving full screen restores the canvas size times the command-line scale, centred; the
      // window's start position is not used again.
      SDL_SetWindowSize(s.window, s.canvas->w * options_.scale, s.canvas->h * options_.scale);
      SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    // Hidden windows are drawn when they are next shown.
    if (window->visible()) blit(s);
  }
  if (Window* front = app_.frontmost()) SDL_RaiseWindow(surfaces_[front].window);
  // The box is raised last so that it stays on top.
  if (box_.window) SDL_RaiseWindow(box_.window);
}

void SdlHost::toggleMute() {
  muted_ = !muted_;
  // Without sound the flag still flips, and the message still shows it.
  if (sound_) sound_->setMuted(muted_);
  std::cout << options_.program << ": " << (muted_ ? "sound off" : "sound on") << std::endl;
}

// The logical window as the player sees it, tooltip, drag and an open message box included.
void SdlHost::screenshot() {
  Window* front = app_.frontmost();
  if (!front) return;
  // Painted anew at the logical size, so a shot has one pixel per game pixel whatever the scale or
  // full screen.
  SDL_Surface* shot = createCanvas(front->pixelWidth(), front->pixelHeight());
  if (!shot) return;
  painter_.paintWindow(app_, *front, shot);
  if (const MessageBox* box = app_.messageBox()) {
    const MessageBoxLayout layout = layoutMessageBox(*box, app_.metrics());
    if (SDL_Surface* boxPicture = createCanvas(layout.width, layout.height)) {
      painter_.paintMessageBox(*box, boxPicture);
      // In the shot the box is centred over the window.
      SDL_Rect at{(shot->w - layout.width) / 2, (shot->h - layout.height) / 2, layout.width, layout.height};
      SDL_BlitSurface(boxPicture, nullptr, shot, &at);
      SDL_FreeSurface(boxPicture);
    }
  }
  std::string error;
  // The folder is asked for again on each shot.
  if (auto path = saveScreenshot(shot, picturesFolder(), options_.program, error)) {
    std::cout << options_.program << ": screenshot " << *path << std::endl;
  } else {
    std::cerr << options_.program << ": " << error << "\n";
  }
  // The shot surface is freed whether or not the save worked.
  SDL_FreeSurface(shot);
}

}  // namespace runtime::sdl
