// The screen descriptions are checked when the program starts; every mistake must be named
// with the file and line where it is, all at once, rather than surface later as a blank scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "screens/loader.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

Bytes gif(int width, int height) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  for (int v : {width, height}) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
  }
  b.insert(b.end(), {0x00, 0x00, 0x00, 0x3B});
  return b;
}

Bytes jpeg(int width, int height) {
  const auto hi = [](int v) { return static_cast<unsigned char>(v >> 8); };
  const auto lo = [](int v) { return static_cast<unsigned char>(v & 0xFF); };
  return {0xFF, 0xD8,
          // APP0 (JFIF), which the size reader must step over
          0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,
          // SOF0: precision, height, width, three components
          0xFF, 0xC0, 0x00, 0x11, 0x08, hi(height), lo(height), hi(width), lo(width), 0x03, 0x01, 0x22, 0x00, 0x02,
          0x11, 0x01, 0x03, 0x11, 0x01,
          0xFF, 0xD9};
}

Bytes ico(int size) {
  Bytes b = {0x00, 0x00, 0x01, 0x00, 0x01, 0x00};
  // One directory entry: size, no palette, 1 plane, 32 bpp, 40 bytes at offset 22.
  b.insert(b.end(), {static_cast<unsigned char>(size), static_cast<unsigned char>(size), 0x00, 0x00, 0x01, 0x00,
                     0x20, 0x00, 0x28, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00});
  b.resize(b.size() + 40);
  return b;
}

// A folder of its own under the system's temporary folder, removed afterwards.
class Descriptions : public ::testing::Test {
 protected:
  Descriptions() {
    std::random_device random;
    dir_ = fs::temp_directory_path() / ("orvo_loader_" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(dir_);
    write("pic.gif", gif(40, 30));
    write("photo.jpg", jpeg(80, 60));
    write("icon.ico", ico(32));
    write("fake.jpg", gif(40, 30));
  }
  ~Descriptions() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  void write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string writeText(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  std::string assets() const { return dir_.string(); }

 private:
  fs::path dir_;
};

const std::string kWindow =
    "[window]\n"
    "name = \"w\"\n"
    "client = [3000, 2250]\n";

// The line a problem must be reported at is marked "# <-" in the text; `nth` counts the marks.
int markedLine(const std::string& text, int nth = 1) {
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.find("# <-") != std::string::npos && --nth == 0) return n;
  }
  return 0;
}

std::string label(const std::string& name, const std::string& parent = "w") {
  return "\n[[control]]\nkind = \"Label\"\nname = \"" + name + "\"\nparent = \"" + parent + "\"\n";
}

TEST_F(Descriptions, EachMistakeIsReportedAtItsLine) {
  struct Case {
    const char* what;
    std::string controls;
    const char* message;
  };
  const Case cases[] = {
      {"unknown parent",
       "\n[[control]]  # <-\nkind = \"Label\"\nname = \"a\"\nparent = \"nowhere\"\n",
       "unknown parent 'nowhere'"},
      {"parent declared below",
       "\n[[control]]  # <-\nkind = \"Label\"\nname = \"a\"\nparent = \"box\"\n"
       "\n[[control]]\nkind = \"PictureBox\"\nname = \"box\"\nparent = \"w\"\n",
       "unknown parent 'box'"},
      {"parent not a picture box",
       label("a") + "\n[[control]]  # <-\nkind = \"Image\"\nname = \"b\"\nparent = \"a\"\n",
       "parent 'a' is not a PictureBox"},
      {"duplicate name", label("a") + "\n[[control]]  # <-\nkind = \"Image\"\nname = \"a\"\nparent = \"w\"\n",
       "duplicate name 'a'"},
      {"a control named like its window", "\n[[control]]  # <-\nkind = \"Label\"\nname = \"w\"\nparent = \"w\"\n",
       "duplicate name 'w'"},
      {"repeated array index",
       "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 0\nparent = \"w\"\n"
       "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 1\nparent = \"w\"\n"
       "\n[[control]]  # <-\nkind = \"Line\"\nname = \"Line1\"\nindex = 1\nparent = \"w\"\n",
       "duplicate name 'Line1'"},
      {"array member beside a plain control of that name",
       label("Line1") + "\n[[control]]  # <-\nkind = \"Line\"\nname = \"Line1\"\nindex = 0\nparent = \"w\"\n",
       "duplicate name 'Line1'"},
      {"unknown kind", "\n[[control]]\nkind = \"Slider\"  # <-\nname = \"a\"\nparent = \"w\"\n", "unknown kind 'Slider'"},
      {"unknown field", label("a") + "colour = \"&H000000FF&\"  # <-\n", "unknown control field 'colour'"},
      {"missing picture", label("a") + "picture = { file = \"gone.gif\", size = [40, 30] }  # <-\n",
       "picture 'gone.gif' is missing"},
      {"wrong format", label("a") + "picture = { file = \"fake.jpg\", size = [40, 30] }  # <-\n",
       "picture 'fake.jpg' is GIF, not JPEG"},
      {"wrong pixel size", label("a") + "picture = { file = \"photo.jpg\", size = [80, 61] }  # <-\n",
       "picture 'photo.jpg' is 80 x 60 px, not 80 x 61"},
      {"auto-sized picture box of another size",
       "\n[[control]]  # <-\nkind = \"PictureBox\"\nname = \"box\"\nparent = \"w\"\nrect = [0, 0, 600, 451]\n"
       "picture = { file = \"pic.gif\", size = [40, 30] }\nauto_size = true\n",
       "'box' is auto-sized, so its rectangle must be its picture's size x 15"},
      {"TOML syntax error", label("a") + "caption = \"never closed  # <-\n", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = kWindow + c.controls;
    const std::string path = writeText("case" + std::to_string(++n) + ".toml", text);
    const screens::Loaded loaded = screens::loadDescription(path, assets());
    ASSERT_EQ(loaded.problems.size(), 1u) << (loaded.problems.empty() ? "" : loaded.problems[0].text());
    EXPECT_EQ(loaded.problems[0].file, path);
    EXPECT_EQ(loaded.problems[0].line, markedLine(text)) << loaded.problems[0].text();
    EXPECT_NE(loaded.problems[0].message.find(c.message), std::string::npos) << loaded.problems[0].message;
  }
}

TEST_F(Descriptions, ValidDescriptionKeepsRecordOrder) {
  const std::string path = writeText("good.toml",
                                     "[window]\n"
                                     "name = \"w\"\n"
                                     "caption = \"Hra\"\n"
                                     "client = [3000, 2250]\n"
                                     "icon = { file = \"icon.ico\", size = [32, 32] }\n" +
                                         label("first") +
                                         "\n[[control]]\nkind = \"PictureBox\"\nname = \"scene\"\nparent = \"w\"\n"
                                         "rect = [0, 0, 1200, 900]\nborder = true\n"
                                         "picture = { file = \"photo.jpg\", size = [80, 60] }\nauto_size = true\n"
                                         "\n[[control]]\nkind = \"Image\"\nname = \"item\"\nparent = \"scene\"\n"
                                         "picture = { file = \"pic.gif\", size = [40, 30] }\n"
                                         "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 1\nparent = \"w\"\n"
                                         "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 0\nparent = \"w\"\n"
                                         "\n[[control]]\nkind = \"Timer\"\nname = \"tick\"\nparent = \"w\"\n");
  const screens::Loaded loaded = screens::loadDescription(path, assets());
  for (const screens::Problem& p : loaded.problems) ADD_FAILURE() << p.text();

  const runtime::WindowDescription& d = loaded.description;
  EXPECT_EQ(d.window.name, "w");
  ASSERT_TRUE(d.window.icon);
  EXPECT_EQ(d.window.icon->file, "icon.ico");

  std::vector<std::string> order;
  for (const runtime::ControlRecord& c : d.controls) order.push_back(c.name + (c.index ? std::to_string(*c.index) : ""));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "scene", "item", "Line11", "Line10", "tick"}));
  ASSERT_EQ(d.controls.size(), 6u);
  EXPECT_EQ(d.controls[1].kind, runtime::Kind::PictureBox);
  EXPECT_TRUE(d.controls[1].border);
  EXPECT_EQ(d.controls[2].parent, "scene");
  EXPECT_EQ(d.controls[5].kind, runtime::Kind::Timer);
}

TEST_F(Descriptions, AllProblemsOfAllFilesAreListedTogether) {
  const std::string bad1Text = kWindow + label("a") + "colour = \"&H000000FF&\"  # <-\n";
  const std::string bad2Text = kWindow + "\n[[control]]\nkind = \"Slider\"  # <-\nname = \"b\"\nparent = \"w\"\n" +
                               label("c") + "picture = { file = \"gone.gif\", size = [1, 1] }  # <-\n";
  const std::string bad1 = writeText("bad1.toml", bad1Text);
  const std::string good = writeText("good.toml", kWindow + label("a"));
  const std::string bad2 = writeText("bad2.toml", bad2Text);

  std::ostringstream errors;
  EXPECT_FALSE(screens::loadDescriptions({bad1, good, bad2}, assets(), errors));
  const std::string out = errors.str();
  EXPECT_NE(out.find("3 problems"), std::string::npos) << out;
  std::size_t from = 0;
  for (const std::string& expected : {bad1 + ":" + std::to_string(markedLine(bad1Text)) + ": unknown control field",
                                      bad2 + ":" + std::to_string(markedLine(bad2Text)) + ": unknown kind",
                                      bad2 + ":" + std::to_string(markedLine(bad2Text, 2)) + ": picture 'gone.gif'"}) {
    const std::size_t at = out.find(expected, from);
    EXPECT_NE(at, std::string::npos) << "missing or out of order: " << expected << "\n" << out;
    if (at != std::string::npos) from = at;
  }

  std::ostringstream quiet;
  const auto all = screens::loadDescriptions({good, good}, assets(), quiet);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 2u);
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
