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

#include "image_fixtures.h"
#include "screens/loader.h"

namespace {

namespace fs = std::filesystem;

using orvo_test::Bytes;
using orvo_test::gif;
using orvo_test::ico;
using orvo_test::jpeg;

// A folder of its own under the system's temporary folder, removed afterwards.
class Descriptions : public ::testing::Test {
 protected:
  // Two random numbers make the folder name unlikely to collide with another run. The constructor
  // then writes the pictures any case may name, into the folder that assets() returns.
  Descriptions() {
    std::random_device random;
    dir_ = fs::temp_directory_path() / ("orvo_loader_" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(dir_);
    write("pic.gif", gif(40, 30));
    write("photo.jpg", jpeg(80, 60));
    write("icon.ico", ico(32));
    // fake.jpg holds GIF bytes under a JPEG name, so the format must be judged by content; the
    // "wrong format" case expects "is GIF, not JPEG".
    write("fake.jpg", gif(40, 30));
  }
  ~Descriptions() override {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  void write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string writeText(const std::string& name, const std::string& text) {
    // Parent folders are created first, so a name such as "case3/s.toml" can be written in one
    // call.
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  // A window's folder with its files, e.g. {"window.toml", ...}, {"scene.toml", ...}.
  std::string writeWindow(const std::string& folder, const std::map<std::string, std::string>& files) {
    // Each file lands in the case's own subfolder of dir_. std::map hands the files over sorted by
    // name, but the test of ordering expects records to follow the stacking list, not the order in
    // which files are written.
    for (const auto& [name, text] : files) writeText(folder + "/" + name, text);
    return (dir_ / folder).string();
  }
  // Pictures named in the descriptions are looked up here, which is why "pic.gif" is found and
  // "gone.gif" is reported missing.
  std::string assets() const { return dir_.string(); }

 private:
  fs::path dir_;
};

// A window record whose stacking lists the given top-level records.
std::string windowFile(const std::string& stacking) {
  // The stacking text is spliced in as given, so callers pass names already quoted: "\"a\"" gives
  // one entry, "" an empty list and "\"b\", \"c\"" two.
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
  // The leading newline separates the record from any text it is appended to. The default parent
  // "w" is the window name that windowFile writes.
  return "\n[[control]]\nkind = \"Label\"\nname = \"" + name + "\"\nparent = \"" + parent + "\"\n";
}

std::string box(const std::string& name) {
  // Like label, but always top-level under "w", and of the one kind the cases accept as a parent.
  return "\n[[control]]\nkind = \"PictureBox\"\nname = \"" + name + "\"\nparent = \"w\"\n";
}

TEST_F(Descriptions, EachMistakeIsReportedAtItsFileAndLine) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    const char* fileWithProblem;  // its line is marked "# <-"
    const char* message;
  };
  // Most cases use this window, whose stacking holds only "a", so a top-level record named a adds
  // no stacking problem of its own.
  const std::string w = windowFile("\"a\"");
  // The path has 10001 dotted segments, far past the 16-level limit named in the expected message.
  const std::string deepPath = [] {
    std::string path = "a";
    for (int i = 0; i < 10000; ++i) path += ".a";
    return path;
  }();
  // Each case is built to hold one mistake. Messages are matched as substrings, so an entry may be
  // a prefix such as "'client' must be 2 whole numbers from 1 to". The two parent cases after the
  // first show that a parent must be defined earlier in the same file.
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
      {"missing picture", {{"window.toml", w}, {"s.toml", box("a") + "picture = { file = \"gone.gif\", size = [40, 30] }  # <-\n"}},
       "s.toml", "picture 'gone.gif' is missing"},
      {"wrong format", {{"window.toml", w}, {"s.toml", box("a") + "picture = { file = \"fake.jpg\", size = [40, 30] }  # <-\n"}},
       "s.toml", "picture 'fake.jpg' is GIF, not JPEG"},
      {"wrong pixel size", {{"window.toml", w}, {"s.toml", box("a") + "picture = { file = \"photo.jpg\", size = [80, 61] }  # <-\n"}},
       "s.toml", "picture 'photo.jpg' is 80 x 60 px, not 80 x 61"},
      {"auto-sized picture box of another size",
       {{"window.toml", windowFile("\"box\"")},
        {"s.toml", "\n[[control]]  # <-\nkind = \"PictureBox\"\nname = \"box\"\nparent = \"w\"\nrect = [0, 0, 600, 451]\n"
                   "picture = { file = \"pic.gif\", size = [40, 30] }\nauto_size = true\n"}},
       "s.toml", "'box' is auto-sized, so its rectangle must be its picture's size x 15"},
      {"a negative client size", {{"window.toml", "[window]\nname = \"w\"\nclient = [-3000, 2250]  # <-\nstacking = []\n"}},
       "window.toml", "'client' must be 2 whole numbers from 1 to"},
      {"a rectangle beyond 32 bits", {{"window.toml", w}, {"s.toml", label("a") + "rect = [0, 0, 4294967296, 10]  # <-\n"}},
       "s.toml", "'rect' must be 4 whole numbers from -1000000 to 1000000"},
      {"a negative width", {{"window.toml", w}, {"s.toml", label("a") + "rect = [0, 0, -5, 10]  # <-\n"}},
       "s.toml", "the width and height in 'rect' must be from 0 to 1000000"},
      {"an index of 2^63 - 1", {{"window.toml", windowFile("\"L\"")}, {"s.toml", "\n[[control]]\nkind = \"Line\"\nname = \"L\"\nindex = 9223372036854775807  # <-\nparent = \"w\"\n"}},
       "s.toml", "'index' must be a whole number from 0 to 32767"},
      {"an endless font size", {{"window.toml", w}, {"s.toml", label("a") + "font = { size = inf }  # <-\n"}},
       "s.toml", "'size' must be a number of points"},
      {"a huge font size", {{"window.toml", w}, {"s.toml", label("a") + "font = { size = 1e308 }  # <-\n"}},
       "s.toml", "'size' must be a number of points"},
      {"drag mode 2", {{"window.toml", w}, {"s.toml", label("a") + "drag_mode = 2  # <-\n"}}, "s.toml", "'drag_mode' must be a whole number from 0 to 1"},
      {"alignment 7", {{"window.toml", w}, {"s.toml", label("a") + "alignment = 7  # <-\n"}}, "s.toml", "'alignment' must be a whole number from 0 to 2"},
      {"a picture on an Image", {{"window.toml", w}, {"s.toml", "\n[[control]]\nkind = \"Image\"\nname = \"a\"\nparent = \"w\"\npicture = { file = \"pic.gif\", size = [40, 30] }  # <-\n"}},
       "s.toml", "only a PictureBox can have a picture"},
      {"a picture size whose twips overflow", {{"window.toml", windowFile("\"box\"")}, {"s.toml", box("box") + "picture = { file = \"pic.gif\", size = [2147483647, 30] }  # <-\n"}},
       "s.toml", "'size' must be 2 whole numbers from 1 to 4096"},
      {"a very deep key path", {{"window.toml", windowFile("")}, {"s.toml", deepPath + " = 1  # <-\n"}},
       "s.toml", "nests deeper than 16 levels"},
      {"very deep brackets", {{"window.toml", windowFile("")}, {"s.toml", "x = " + std::string(5000, '[') + "  # <-\n"}},
       "s.toml", "nests deeper than 16 levels"},
      {"a length cap on something else than a text box",
       {{"window.toml", w}, {"s.toml", label("a") + "max_length = 10  # <-\n"}},
       "s.toml", "only a text box has a 'max_length'"},
      {"a negative length cap",
       {{"window.toml", w}, {"s.toml", "\n[[control]]\nkind = \"TextBox\"\nname = \"a\"\nparent = \"w\"\nmax_length = -1  # <-\n"}},
       "s.toml", "'max_length' must be a whole number from 0 to 65535"},
      {"TOML syntax error", {{"window.toml", windowFile("")}, {"s.toml", label("a") + "caption = \"never closed  # <-\n"}}, "s.toml", ""},
  };
  // The counter gives each case its own folder, so one case's files never join another case's
  // window.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = writeWindow("case" + std::to_string(++n), c.files);
    const screens::Loaded loaded = screens::loadWindow(folder, assets());
    // On failure ASSERT_EQ returns from the whole test and leaves the later cases unchecked, but
    // it also keeps problems[0] from being read when the count is wrong.
    ASSERT_EQ(loaded.problems.size(), 1u) << (loaded.problems.empty() ? "" : loaded.problems[0].text());
    // A problem names its file as the window folder joined with "/" and the file name, just as
    // writeWindow built it.
    EXPECT_EQ(loaded.problems[0].file, folder + "/" + c.fileWithProblem);
    EXPECT_EQ(loaded.problems[0].line, markedLine(c.files.at(c.fileWithProblem))) << loaded.problems[0].text();
    // The syntax-error case expects "", which every message contains, so for that case only the
    // file and line are checked.
    EXPECT_NE(loaded.problems[0].message.find(c.message), std::string::npos) << loaded.problems[0].message;
  }
}

TEST_F(Descriptions, AFolderWithoutAWindowFileIsNamed) {
  // The folder holds only a scene file, yet the single problem points at the window.toml that
  // should be there.
  const std::string folder = writeWindow("empty", {{"scene.toml", label("a")}});
  const screens::Loaded loaded = screens::loadWindow(folder, assets());
  ASSERT_EQ(loaded.problems.size(), 1u);
  EXPECT_EQ(loaded.problems[0].file, folder + "/window.toml");
}

// Each top-level record comes with everything inside it, in stacking order, whichever file
// it was written in; inside a file the records keep their order.
TEST_F(Descriptions, StackingOrdersTheSubtreesOfEveryFile) {
  // One file holds scene with two children, and they are expected right after scene, in the order
  // they were written.
  const std::string b = box("scene") + "\n[[control]]\nkind = \"Image\"\nname = \"spot\"\nparent = \"scene\"\n" +
                        label("caption", "scene");
  // window.toml also defines "bar" after its window table. The stacking puts "Line1(1)" (member 1)
  // before "tick" and plain "Line1" after it, and the expected order places members 0 and 2 there,
  // in file order.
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
  // Problems become failures without stopping the test, so the description is still checked and
  // every problem is printed.
  for (const screens::Problem& p : loaded.problems) ADD_FAILURE() << p.text();

  const runtime::WindowDescription& d = loaded.description;
  EXPECT_EQ(d.window.name, "w");
  ASSERT_TRUE(d.window.icon);
  EXPECT_EQ(d.window.icon->file, "icon.ico");
  std::vector<std::string> order;
  // Name and index are joined with no separator, so Line1 with index 1 reads "Line11".
  for (const runtime::ControlRecord& c : d.controls) order.push_back(c.name + (c.index ? std::to_string(*c.index) : ""));
  EXPECT_EQ(order, (std::vector<std::string>{"bar", "scene", "spot", "caption", "Line11", "tick", "Line10", "Line12"}));
  // The size is asserted after the order, so a wrong order is shown in full, and before
  // controls[2] and controls[5] are read.
  ASSERT_EQ(d.controls.size(), 8u);
  EXPECT_EQ(d.controls[2].parent, "scene");
  EXPECT_EQ(d.controls[2].origin.file, folder + "/a_scene.toml");
  EXPECT_EQ(d.controls[2].origin.line, 7);
  // controls[5] is "tick", which the stacking places between Line1 member 1 and the other Line1
  // members.
  EXPECT_EQ(d.controls[5].kind, runtime::Kind::Timer);
}

TEST_F(Descriptions, AllProblemsOfAllWindowsAreListedTogether) {
  const std::string bad1Text = label("a") + "colour = \"&H000000FF&\"  # <-\n";
  // Two mistakes in one file, marked in order: the unknown kind and the missing picture on box c.
  const std::string bad2Text = "\n[[control]]\nkind = \"Slider\"  # <-\nname = \"b\"\nparent = \"w\"\n" + box("c") +
                               "picture = { file = \"gone.gif\", size = [1, 1] }  # <-\n";
  const std::string bad1 = writeWindow("bad1", {{"window.toml", windowFile("\"a\"")}, {"s.toml", bad1Text}});
  const std::string good = writeWindow("good", {{"window.toml", windowFile("\"a\"")}, {"s.toml", label("a")}});
  // bad2's stacking lists both b and c, so no stacking problem is added to the two expected.
  const std::string bad2 = writeWindow("bad2", {{"window.toml", windowFile("\"b\", \"c\"")}, {"s.toml", bad2Text}});

  std::ostringstream errors;
  // The good window sits between the bad ones, yet the call must yield no result and write every
  // problem to the stream.
  EXPECT_FALSE(screens::loadWindows({bad1, good, bad2}, assets(), errors));
  const std::string out = errors.str();
  // This is the total over all windows: one problem from bad1 and two from bad2.
  EXPECT_NE(out.find("3 problems"), std::string::npos) << out;
  // Each expected report is searched for from where the previous one was found, so reports must
  // come in window order and then line order, each written as folder/file:line: message.
  std::size_t from = 0;
  for (const std::string& expected :
       {bad1 + "/s.toml:" + std::to_string(markedLine(bad1Text)) + ": unknown control field",
        bad2 + "/s.toml:" + std::to_string(markedLine(bad2Text)) + ": unknown kind",
        bad2 + "/s.toml:" + std::to_string(markedLine(bad2Text, 2)) + ": picture 'gone.gif'"}) {
    const std::size_t at = out.find(expected, from);
    EXPECT_NE(at, std::string::npos) << "missing or out of order: " << expected << "\n" << out;
    // from only moves on a match, so one missing report does not hide whether the rest are in
    // order.
    if (at != std::string::npos) from = at;
  }

  std::ostringstream quiet;
  // The same folder given twice loads without a duplicate-name problem across windows, and a clean
  // load writes nothing to the stream.
  const auto all = screens::loadWindows({good, good}, assets(), quiet);
  ASSERT_TRUE(all);
  // There is one description for each folder given.
  EXPECT_EQ(all->size(), 2u);
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
