// libFuzzer target: a window's description is loaded and checked; when it loads without a
// problem, the window is built on a headless runtime, shown, and the pointer sweeps it, first
// as it is and then with every control shown.
//
// Input: one file, taken as window.toml, or several in a small container: a line
// "%%file NAME" starts the file NAME, and what comes before the first such line is
// window.toml. A NAME ending in .gif, .jpg or .ico is a picture and goes beside the tiny
// pictures every run has (tiny.gif 8 x 4, tiny.jpg 16 x 8, tiny.ico 16 x 16).
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/application.h"
#include "tests/unit/fake_metrics.h"
#include "screens/loader.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = "%%file ";
constexpr std::size_t kMaxFiles = 24;

// A message box is answered at once.
class Driver final : public runtime::Driver {
 public:
  explicit Driver(runtime::Application& app) : app_(app) {}
  void runModal(const std::function<bool()>& stillOpen) override {
    while (stillOpen()) app_.pressOk();
  }

 private:
  runtime::Application& app_;
};

struct Folders {
  fs::path root, window, assets;
  std::map<std::string, std::string> pictures;  // the tiny pictures every run starts with
};

Folders& folders() {
  static Folders f = [] {
    Folders out;
    std::string pattern = (fs::temp_directory_path() / "orvo-fuzz.XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      perror("mkdtemp");
      std::abort();
    }
    out.root = pattern;
    out.window = out.root / "window";
    out.assets = out.root / "assets";
    for (const char* name : {"tiny.gif", "tiny.jpg", "tiny.ico"}) {
      std::ifstream in(fs::path(ORVO_FUZZ_PICTURES) / name, std::ios::binary);
      if (!in) {
        std::cerr << "cannot read " << ORVO_FUZZ_PICTURES << "/" << name << "\n";
        std::abort();
      }
      out.pictures[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::atexit([] { fs::remove_all(folders().root); });
    return out;
  }();
  return f;
}

bool plainName(std::string_view name) {
  if (name.empty() || name.size() > 40 || name == "." || name == "..") return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

bool isPicture(std::string_view name) {
  for (std::string_view ext : {".gif", ".jpg", ".ico"}) {
    if (name.size() >= ext.size() && name.substr(name.size() - ext.size()) == ext) return true;
  }
  return false;
}

std::vector<std::pair<std::string, std::string>> unpack(std::string_view input) {
  std::vector<std::pair<std::string, std::string>> files;
  std::string name = screens::kWindowFile;
  std::string current;
  for (std::size_t i = 0;;) {
    const std::size_t nl = input.find('\n', i);
    const std::string_view line = input.substr(i, (nl == std::string_view::npos ? input.size() : nl) - i);
    if (line.substr(0, kMarker.size()) == kMarker) {
      // An empty part before the first marker is no window.toml.
      if (!current.empty() || !files.empty() || name != screens::kWindowFile) files.emplace_back(name, current);
      if (files.size() >= kMaxFiles) return files;
      name = std::string(line.substr(kMarker.size()));
      current.clear();
    } else {
      current.append(line);
      if (nl != std::string_view::npos) current += '\n';
    }
    if (nl == std::string_view::npos) break;
    i = nl + 1;
  }
  files.emplace_back(name, current);
  return files;
}

void clear(const fs::path& dir) {
  std::error_code error;
  fs::remove_all(dir, error);
  fs::create_directories(dir);
}

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Move, press and release at a grid of points over the window and a little beyond it, with a
// drag from each point to the next, and time moving on between rows.
void sweep(runtime::Application& app, runtime::Window& w) {
  const int pw = w.pixelWidth(), ph = w.pixelHeight();
  constexpr int kSteps = 8;
  int lastX = -1, lastY = -1;
  for (int j = -1; j <= kSteps; ++j) {
    for (int i = -1; i <= kSteps; ++i) {
      const int x = i * pw / kSteps, y = j * ph / kSteps;
      app.pointerMove(w, x, y);
      (void)app.cursorAt(w, x, y);
      (void)app.tooltip();
      app.pointerDown(w, x, y);
      app.pointerUp(w, x, y);
      app.pointerDown(w, lastX, lastY);
      app.pointerMove(w, x, y);
      app.pointerUp(w, x, y);
      app.typeText("ž");
      app.pressKey(runtime::Key::Backspace);
      lastX = x;
      lastY = y;
    }
    app.advanceClock(app.clock().now() + 600'000);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Folders& f = folders();
  clear(f.window);
  clear(f.assets);
  for (const auto& [name, bytes] : f.pictures) write(f.assets / name, bytes);
  for (const auto& [name, bytes] : unpack(std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (!plainName(name)) continue;
    write((isPicture(name) ? f.assets : f.window) / name, bytes);
  }

  screens::Loaded loaded = screens::loadWindow(f.window.string(), f.assets.string());
  // ORVO_FUZZ_VERBOSE=1 tells whether each input got past the loader: a seed should.
  static const bool verbose = std::getenv("ORVO_FUZZ_VERBOSE") != nullptr;
  for (const screens::Problem& p : loaded.problems) {
    const std::string line = p.text();
    if (verbose) std::cerr << "  " << line << "\n";
  }
  if (verbose) std::cerr << (loaded.problems.empty() ? "loaded: building the window\n" : "refused by the loader\n");
  if (!loaded.problems.empty()) return 0;

  // A description that loads without a problem must build, show and take the pointer.
  orvo_test::FakeMetrics metrics;
  runtime::SilentSound sound;
  runtime::Application app("fuzz", metrics, sound);
  Driver driver(app);
  app.setDriver(driver);
  runtime::Window& w = app.addWindow(loaded.description);
  app.show(w);
  sweep(app, w);
  for (const auto& c : w.controls()) {
    c->setVisible(true);
    c->setEnabled(true);
  }
  sweep(app, w);
  return 0;
}
