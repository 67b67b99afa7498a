// The player's comforts around the game: the scaled picture and where the pointer lands on
// it, the keys that never reach the game's text, where cues and screenshots are found.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "runtime/cue_files.h"
#include "runtime/sdl/comfort_keys.h"
#include "runtime/sdl/screenshot.h"
#include "runtime/viewport.h"

namespace {

namespace fs = std::filesystem;
using runtime::Viewport;
using runtime::sdl::Comfort;
using runtime::sdl::comfortFor;

TEST(Viewport, LargestWholeScaleThatFitsCentredOnTheOutput) {
  struct Case {
    int outW, outH, scale, x, y;
  };
  for (const Case& c : std::initializer_list<Case>{
           {800, 600, 1, 0, 0},        // the plain window
           {1600, 1200, 2, 0, 0},      // --scale 2
           {1920, 1080, 1, 560, 240},  // full HD: 2 × 600 is too high
           {2560, 1440, 2, 480, 120},
           {3840, 2160, 3, 720, 180},
           {640, 480, 1, -80, -60},  // a smaller screen: never below 1, cut at the edges
       }) {
    const Viewport v = Viewport::fit(800, 600, c.outW, c.outH);
    EXPECT_EQ(v.scale, c.scale) << c.outW << "x" << c.outH;
    EXPECT_EQ(v.x, c.x) << c.outW << "x" << c.outH;
    EXPECT_EQ(v.y, c.y) << c.outW << "x" << c.outH;
  }
}

// Every screen pixel of a logical pixel maps back to it, so a click anywhere on an enlarged
// pixel is a click on that pixel; the black margin lies outside the picture.
TEST(Viewport, EveryScreenPixelMapsBackToItsOwnPixel) {
  for (const Viewport v : {Viewport::fit(800, 600, 800, 600), Viewport::fit(800, 600, 1600, 1200),
                           Viewport::fit(800, 600, 3840, 2160), Viewport::fit(800, 600, 1920, 1080)}) {
    for (int logical : {0, 1, 57, 399, 599}) {
      for (int i = 0; i < v.scale; ++i) {
        EXPECT_EQ(v.toLogicalX(v.x + logical * v.scale + i), logical) << "scale " << v.scale;
        EXPECT_EQ(v.toLogicalY(v.y + logical * v.scale + i), logical) << "scale " << v.scale;
      }
    }
    EXPECT_EQ(v.toLogicalX(v.x - 1), -1);
    EXPECT_EQ(v.toLogicalX(v.x + 800 * v.scale), 800);
  }
}

TEST(ComfortKeys, FunctionKeysAndCtrlLettersOnly) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    Comfort want;
  };
  for (const Case& c : std::initializer_list<Case>{
           {SDLK_F11, KMOD_NONE, Comfort::Fullscreen},
           {SDLK_F10, KMOD_NONE, Comfort::Mute},
           {SDLK_F12, KMOD_NONE, Comfort::Screenshot},
           {SDLK_PRINTSCREEN, KMOD_NONE, Comfort::Screenshot},
           {SDLK_f, KMOD_LCTRL, Comfort::Fullscreen},
           {SDLK_m, KMOD_RCTRL, Comfort::Mute},
           {SDLK_p, KMOD_LCTRL, Comfort::Screenshot},
           {SDLK_f, KMOD_LCTRL | KMOD_RALT, Comfort::None},  // AltGr with Ctrl on some layouts types
           {SDLK_m, KMOD_NONE, Comfort::None},
           {SDLK_RETURN, KMOD_LALT, Comfort::None},
       }) {
    EXPECT_EQ(comfortFor(c.key, c.mod), c.want) << SDL_GetKeyName(c.key) << " with modifiers " << c.mod;
  }
}

// The safe's text box must get every letter: nothing typed without Ctrl is ours.
TEST(ComfortKeys, NoKeyThatTypesIsTaken) {
  for (SDL_Keycode key = SDLK_SPACE; key <= SDLK_z; ++key) {
    for (Uint16 mod : {KMOD_NONE, KMOD_LSHIFT, KMOD_RSHIFT, KMOD_CAPS, KMOD_RALT, KMOD_MODE, KMOD_NUM}) {
      EXPECT_EQ(comfortFor(key, mod), Comfort::None) << SDL_GetKeyName(key) << " with modifiers " << mod;
    }
  }
}

class TempFolder : public ::testing::Test {
 protected:
  TempFolder() {
    char pattern[] = "/tmp/orvo3-comforts.XXXXXX";
    root = mkdtemp(pattern);
  }
  ~TempFolder() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  static void touchFile(const fs::path& p, const std::string& content = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << content;
  }
  fs::path root;
};

using CueFiles = TempFolder;

TEST_F(CueFiles, TheWorkingDirectoryFirstThenTheDataFolder) {
  const fs::path before = fs::current_path();
  fs::create_directories(root / "cwd");
  fs::current_path(root / "cwd");
  touchFile(root / "data" / "siren.wav");
  touchFile(root / "data" / "scream.wav");
  touchFile(root / "cwd" / "scream.wav");
  const std::string data = (root / "data").string();
  EXPECT_EQ(runtime::findCue("scream.wav", data), "scream.wav");
  EXPECT_EQ(runtime::findCue("siren.wav", data), (root / "data" / "siren.wav").string());
  EXPECT_EQ(runtime::findCue("gunshot.wav", data), "gunshot.wav");  // in neither: fails to open as before
  EXPECT_EQ(runtime::findCue("siren.wav", ""), "siren.wav");
  fs::current_path(before);
}

class Screenshots : public TempFolder {
 protected:
  Screenshots() {
    const char* home = std::getenv("HOME");
    savedHome = home ? home : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    savedConfig = config ? config : "";
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "home" / ".config").c_str(), 1);
    fs::create_directories(root / "home");
    picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_XRGB8888);
  }
  ~Screenshots() override {
    SDL_FreeSurface(picture);
    setenv("HOME", savedHome.c_str(), 1);
    if (savedConfig.empty()) {
      unsetenv("XDG_CONFIG_HOME");
    } else {
      setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    }
  }
  std::string savedHome, savedConfig;
  SDL_Surface* picture = nullptr;
};

TEST_F(Screenshots, PicturesFolderFromTheUsersDirsElseHomePictures) {
  // With no folder of its own configured, xdg-user-dir answers the home folder itself.
  EXPECT_EQ(runtime::sdl::picturesFolder(), (root / "home" / "Pictures").string());
  touchFile(root / "home" / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Obrázky\"\n");
  if (std::system("command -v xdg-user-dir >/dev/null") == 0) {
    EXPECT_EQ(runtime::sdl::picturesFolder(), (root / "home" / "Obrázky").string());
  }
}

TEST_F(Screenshots, CreatesTheFolderAndNeverOverwritesAnOlderShot) {
  const std::string folder = (root / "home" / "Obrázky" / "hry").string();
  std::set<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    std::string error;
    auto path = runtime::sdl::saveScreenshot(picture, folder, "orvo3", error);
    ASSERT_TRUE(path) << error;
    EXPECT_EQ(fs::path(*path).parent_path(), fs::path(folder));
    EXPECT_EQ(fs::path(*path).extension(), ".png");
    EXPECT_EQ(fs::path(*path).filename().string().rfind("orvo3-", 0), 0u) << *path;
    EXPECT_GT(fs::file_size(*path), 0u);
    paths.insert(*path);
  }
  EXPECT_EQ(paths.size(), 3u);  // three shots within a second or two: three files
}

TEST_F(Screenshots, AnUnwritableFolderIsReported) {
  touchFile(root / "file");
  std::string error;
  EXPECT_FALSE(runtime::sdl::saveScreenshot(picture, (root / "file" / "inside").string(), "orvo3", error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace
