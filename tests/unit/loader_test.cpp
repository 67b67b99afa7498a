// The screen descriptions are checked when the program starts; every mistake must be named
// with the file and line where it is, all at once, rather than surface later as a blank scene.
// A window is a folder of files, put together in the order its stacking list gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  // A window's folder with its files, e.g. {"window.toml", ...}, {"scene.toml", ...}.
  std::string writeWindow(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) writeText(folder + "/" + name, text);
    return (dir_ / folder).string();
  }
  std::string assets() const { return dir_.string(); }

 private:
  fs::path dir_;
};

// A window record whose stacking lists the given top-level records.
std::string windowFile(const std::string& stacking) {
  return "[window]\nname = \"w\"\nclient = [3000, 2250]\nstacking = [" + stacking + "]\n";
}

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

std::string box(const std::string& name) {
  return "\n[[control]]\nkind = \"PictureBox\"\nname = \"" + name + "\"\nparent = \"w\"\n";
}

TEST_F(Descriptions, EachMistakeIsReportedAtItsFileAndLine) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    const char* fileWithProblem;  // its line is marked "# <-"
    const char* message;
  };
  const std::string w = windowFile("\"a\"");
  const Case cases[] = {
      {"unknown parent",
       {{"window.toml", windowFile("")}, {"s.toml", "\n[[control]]  # <-\nkind = \"Label\"\nname = \"a\"\nparent = \"nowhere\"\n"}},
       "s.toml", "unknown parent 'nowhere'"},
      {"parent declared below",
       {{"window.toml", windowFile("\"box\"")},
        {"s.toml", "\n[[control]]  # <-\nkind = \"Label\"\nname = \"a\"\nparent = \"box\"\n" + box("box")}},
       "s.toml", "unknown parent 'box'"},
      {"parent in another file",
       {{"window.toml", windowFile("\"box\"")}, {"a.toml", box("box")}, {"b.toml", "\n[[control]]  # <-\nkind = \"Label\"\nname = \"x\"\nparent = \"box\"\n"}},
       "b.toml", "unknown parent 'box'"},
      {"parent not a picture box",
       {{"window.toml", w}, {"s.toml", label("a") + "\n[[control]]  # <-\nkind = \"Image\"\nname = \"b\"\nparent = \"a\"\n"}},
       "s.toml", "parent 'a' is not a PictureBox"},
      {"duplicate name", {{"window.toml", w}, {"s.toml", box("a") + "\n[[control]]  # <-\nkind = \"Image\"\nname = \"a\"\nparent = \"a\"\n"}},
       "s.toml", "duplicate name 'a'"},
      {"a record defined in two files",
       {{"window.toml", w}, {"a.toml", label("a")}, {"b.toml", "\n[[control]]  # <-\nkind = \"Label\"\nname = \"a\"\nparent = \"w\"\n"}},
       "b.toml", "duplicate name 'a' (first defined at "},
      {"a control named like its window",
       {{"window.toml", windowFile("\"w\"")}, {"s.toml", "\n[[control]]  # <-\nkind = \"Label\"\nname = \"w\"\nparent = \"w\"\n"}},
       "s.toml", "duplicate name 'w'"},
      {"repeated array index",
       {{"window.toml", windowFile("\"Line1\"")},
        {"s.toml", "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 0\nparent = \"w\"\n"
                   "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 1\nparent = \"w\"\n"
                   "\n[[control]]  # <-\nkind = \"Line\"\nname = \"Line1\"\nindex = 1\nparent = \"w\"\n"}},
       "s.toml", "duplicate name 'Line1'"},
      {"array member beside a plain control of that name",
       {{"window.toml", windowFile("\"Line1\"")},
        {"s.toml", label("Line1") + "\n[[control]]  # <-\nkind = \"Line\"\nname = \"Line1\"\nindex = 0\nparent = \"w\"\n"}},
       "s.toml", "duplicate name 'Line1'"},
      {"empty name", {{"window.toml", windowFile("")}, {"s.toml", "\n[[control]]\nkind = \"Label\"\nname = \"\"  # <-\nparent = \"w\"\n"}},
       "s.toml", "'name' must not be empty"},
      {"top-level record missing from the stacking",
       {{"window.toml", w}, {"s.toml", label("a") + "\n[[control]]  # <-\nkind = \"Label\"\nname = \"b\"\nparent = \"w\"\n"}},
       "s.toml", "top-level record 'b' is missing from the window's 'stacking' list"},
      {"a name in the stacking that nothing defines",
       {{"window.toml", "[window]\nname = \"w\"\nclient = [3000, 2250]\nstacking = [\"a\", \"ghost\"]  # <-\n"}, {"s.toml", label("a")}},
       "window.toml", "'ghost' in 'stacking' is not a top-level record"},
      {"a contained record in the stacking",
       {{"window.toml", "[window]\nname = \"w\"\nclient = [3000, 2250]\nstacking = [\"box\", \"in\"]  # <-\n"}, {"s.toml", box("box") + label("in", "box")}},
       "window.toml", "'in' in 'stacking' is not a top-level record"},
      {"no stacking", {{"window.toml", "[window]  # <-\nname = \"w\"\nclient = [3000, 2250]\n"}}, "window.toml", "no 'stacking' list"},
      {"a window record outside window.toml",
       {{"window.toml", windowFile("")}, {"s.toml", "[window]  # <-\nname = \"v\"\n"}},
       "s.toml", "unknown top-level field 'window'"},
      {"unknown kind", {{"window.toml", w}, {"s.toml", "\n[[control]]\nkind = \"Slider\"  # <-\nname = \"a\"\nparent = \"w\"\n"}},
       "s.toml", "unknown kind 'Slider'"},
      {"unknown field", {{"window.toml", w}, {"s.toml", label("a") + "colour = \"&H000000FF&\"  # <-\n"}},
       "s.toml", "unknown control field 'colour'"},
      {"missing picture", {{"window.toml", w}, {"s.toml", label("a") + "picture = { file = \"gone.gif\", size = [40, 30] }  # <-\n"}},
       "s.toml", "picture 'gone.gif' is missing"},
      {"wrong format", {{"window.toml", w}, {"s.toml", label("a") + "picture = { file = \"fake.jpg\", size = [40, 30] }  # <-\n"}},
       "s.toml", "picture 'fake.jpg' is GIF, not JPEG"},
      {"wrong pixel size", {{"window.toml", w}, {"s.toml", label("a") + "picture = { file = \"photo.jpg\", size = [80, 61] }  # <-\n"}},
       "s.toml", "picture 'photo.jpg' is 80 x 60 px, not 80 x 61"},
      {"auto-sized picture box of another size",
       {{"window.toml", windowFile("\"box\"")},
        {"s.toml", "\n[[control]]  # <-\nkind = \"PictureBox\"\nname = \"box\"\nparent = \"w\"\nrect = [0, 0, 600, 451]\n"
                   "picture = { file = \"pic.gif\", size = [40, 30] }\nauto_size = true\n"}},
       "s.toml", "'box' is auto-sized, so its rectangle must be its picture's size x 15"},
      {"a length cap on something else than a text box",
       {{"window.toml", w}, {"s.toml", label("a") + "max_length = 10  # <-\n"}},
       "s.toml", "only a text box has a 'max_length'"},
      {"a negative length cap",
       {{"window.toml", w}, {"s.toml", "\n[[control]]\nkind = \"TextBox\"\nname = \"a\"\nparent = \"w\"\nmax_length = -1  # <-\n"}},
       "s.toml", "'max_length' must not be negative"},
      {"TOML syntax error", {{"window.toml", windowFile("")}, {"s.toml", label("a") + "caption = \"never closed  # <-\n"}}, "s.toml", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = writeWindow("case" + std::to_string(++n), c.files);
    const screens::Loaded loaded = screens::loadWindow(folder, assets());
    ASSERT_EQ(loaded.problems.size(), 1u) << (loaded.problems.empty() ? "" : loaded.problems[0].text());
    EXPECT_EQ(loaded.problems[0].file, folder + "/" + c.fileWithProblem);
    EXPECT_EQ(loaded.problems[0].line, markedLine(c.files.at(c.fileWithProblem))) << loaded.problems[0].text();
    EXPECT_NE(loaded.problems[0].message.find(c.message), std::string::npos) << loaded.problems[0].message;
  }
}

TEST_F(Descriptions, AFolderWithoutAWindowFileIsNamed) {
  const std::string folder = writeWindow("empty", {{"scene.toml", label("a")}});
  const screens::Loaded loaded = screens::loadWindow(folder, assets());
  ASSERT_EQ(loaded.problems.size(), 1u);
  EXPECT_EQ(loaded.problems[0].file, folder + "/window.toml");
}

// Each top-level record comes with everything inside it, in stacking order, whichever file
// it was written in; inside a file the records keep their order.
TEST_F(Descriptions, StackingOrdersTheSubtreesOfEveryFile) {
  const std::string b = box("scene") + "\n[[control]]\nkind = \"Image\"\nname = \"spot\"\nparent = \"scene\"\n" +
                        label("caption", "scene");
  const std::string folder = writeWindow(
      "good", {{"window.toml",
                "[window]\nname = \"w\"\ncaption = \"Hra\"\nclient = [3000, 2250]\n"
                "icon = { file = \"icon.ico\", size = [32, 32] }\n"
                "stacking = [\"bar\", \"scene\", \"Line1(1)\", \"tick\", \"Line1\"]\n" +
                    label("bar")},
               {"a_scene.toml", b},
               {"b_frame.toml", "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 1\nparent = \"w\"\n"
                                "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 0\nparent = \"w\"\n"
                                "\n[[control]]\nkind = \"Line\"\nname = \"Line1\"\nindex = 2\nparent = \"w\"\n"
                                "\n[[control]]\nkind = \"Timer\"\nname = \"tick\"\nparent = \"w\"\n"}});
  const screens::Loaded loaded = screens::loadWindow(folder, assets());
  for (const screens::Problem& p : loaded.problems) ADD_FAILURE() << p.text();

  const runtime::WindowDescription& d = loaded.description;
  EXPECT_EQ(d.window.name, "w");
  ASSERT_TRUE(d.window.icon);
  EXPECT_EQ(d.window.icon->file, "icon.ico");
  std::vector<std::string> order;
  for (const runtime::ControlRecord& c : d.controls) order.push_back(c.name + (c.index ? std::to_string(*c.index) : ""));
  EXPECT_EQ(order, (std::vector<std::string>{"bar", "scene", "spot", "caption", "Line11", "tick", "Line10", "Line12"}));
  ASSERT_EQ(d.controls.size(), 8u);
  EXPECT_EQ(d.controls[2].parent, "scene");
  EXPECT_EQ(d.controls[2].origin.file, folder + "/a_scene.toml");
  EXPECT_EQ(d.controls[2].origin.line, 7);
  EXPECT_EQ(d.controls[5].kind, runtime::Kind::Timer);
}

TEST_F(Descriptions, AllProblemsOfAllWindowsAreListedTogether) {
  const std::string bad1Text = label("a") + "colour = \"&H000000FF&\"  # <-\n";
  const std::string bad2Text = "\n[[control]]\nkind = \"Slider\"  # <-\nname = \"b\"\nparent = \"w\"\n" + label("c") +
                               "picture = { file = \"gone.gif\", size = [1, 1] }  # <-\n";
  const std::string bad1 = writeWindow("bad1", {{"window.toml", windowFile("\"a\"")}, {"s.toml", bad1Text}});
  const std::string good = writeWindow("good", {{"window.toml", windowFile("\"a\"")}, {"s.toml", label("a")}});
  const std::string bad2 = writeWindow("bad2", {{"window.toml", windowFile("\"b\", \"c\"")}, {"s.toml", bad2Text}});

  std::ostringstream errors;
  EXPECT_FALSE(screens::loadWindows({bad1, good, bad2}, assets(), errors));
  const std::string out = errors.str();
  EXPECT_NE(out.find("3 problems"), std::string::npos) << out;
  std::size_t from = 0;
  for (const std::string& expected :
       {bad1 + "/s.toml:" + std::to_string(markedLine(bad1Text)) + ": unknown control field",
        bad2 + "/s.toml:" + std::to_string(markedLine(bad2Text)) + ": unknown kind",
        bad2 + "/s.toml:" + std::to_string(markedLine(bad2Text, 2)) + ": picture 'gone.gif'"}) {
    const std::size_t at = out.find(expected, from);
    EXPECT_NE(at, std::string::npos) << "missing or out of order: " << expected << "\n" << out;
    if (at != std::string::npos) from = at;
  }

  std::ostringstream quiet;
  const auto all = screens::loadWindows({good, good}, assets(), quiet);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 2u);
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
