// A damaged picture must be refused before a decoder sees it: a header that lies about the size
// would otherwise cost gigabytes or crash, and a file cut short would be drawn half grey.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "image_fixtures.h"
#include "runtime/image_file.h"
#include "runtime/sdl/pictures.h"

namespace {

namespace fs = std::filesystem;
using orvo_test::Bytes;
using orvo_test::gif;
using orvo_test::ico;
using orvo_test::jpeg;

struct TempDir {
  TempDir() {
    std::random_device random;
    path = fs::temp_directory_path() / ("orvo_images_" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  std::string write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(path / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return (path / name).string();
  }
  fs::path path;
};

Bytes cut(Bytes b, std::size_t keep) {
  b.resize(keep);
  return b;
}

TEST(ImageFile, SoundFilesPassAndDamagedOnesAreRefusedWithAReason) {
  struct Case {
    const char* what;
    Bytes bytes;
    int width, height;     // when sound
    const char* problem;   // when refused
  };
  const Bytes goodJpeg = jpeg(80, 60), goodGif = gif(68, 46);
  const Case cases[] = {
      {"JPEG", goodJpeg, 80, 60, nullptr},
      {"JPEG with 70 KB of metadata before its size", jpeg(80, 60, 70 * 1024), 80, 60, nullptr},
      {"GIF", goodGif, 68, 46, nullptr},
      {"icon", ico(32), 32, 32, nullptr},
      {"JPEG that is only its header", cut(goodJpeg, 20), 0, 0, "is cut short"},
      {"JPEG without its scan's end", cut(goodJpeg, goodJpeg.size() - 2), 0, 0, "is cut short"},
      {"JPEG of size 0", jpeg(0, 60), 0, 0, "its size is 0"},
      {"GIF whose frame is larger than the picture", gif(68, 32, 20000, 20000), 0, 0,
       "has a frame of 20000 x 20000 px at 0, 0 outside its 68 x 32 px picture"},
      {"GIF cut short", cut(goodGif, goodGif.size() - 3), 0, 0, "is cut short"},
      {"GIF without its trailer", cut(goodGif, goodGif.size() - 1), 0, 0, "is cut short"},
      {"icon whose bitmap claims 30000 x 30000", ico(32, 30000, 30000), 0, 0,
       "holds a 30000 x 30000 px bitmap where its directory says 32 x 32"},
      {"icon cut short", cut(ico(32), 200), 0, 0, "is cut short"},
      {"no picture at all", Bytes{'h', 'e', 'l', 'l', 'o'}, 0, 0, "unknown format"},
      {"empty file", Bytes{}, 0, 0, "unknown format"},
  };
  TempDir dir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const runtime::ImageCheck check = runtime::inspectImage(dir.write("case" + std::to_string(++n), c.bytes));
    if (!c.problem) {
      ASSERT_TRUE(check.header) << check.problem;
      EXPECT_EQ(check.header->width, c.width);
      EXPECT_EQ(check.header->height, c.height);
    } else {
      EXPECT_FALSE(check.header);
      EXPECT_NE(check.problem.find(c.problem), std::string::npos) << check.problem;
    }
  }
  EXPECT_EQ(runtime::inspectImage((dir.path / "absent.gif").string()).problem, "is missing");
  EXPECT_EQ(runtime::inspectImage(dir.path.string()).problem, "is not a regular file");
}

// At run time a picture is drawn only at the size it was meant to have; anything else is
// refused with a warning, and the control shows its back colour.
TEST(ImageFile, ThePictureCacheDrawsOnlyPicturesOfTheirStatedSize) {
  TempDir dir;
  dir.write("ok.ico", ico(32));
  dir.write("liar.ico", ico(32, 30000, 30000));
  dir.write("big.gif", gif(68, 32, 20000, 20000));
  runtime::sdl::PictureCache pictures(dir.path.string());
  testing::internal::CaptureStderr();
  EXPECT_EQ(pictures.get("liar.ico", 32, 32), nullptr);
  EXPECT_EQ(pictures.get("big.gif", 68, 32), nullptr);
  EXPECT_EQ(pictures.get("ok.ico", 16, 16), nullptr) << "a sound file of another size";
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("liar.ico holds a 30000 x 30000 px bitmap"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("big.gif has a frame of 20000 x 20000"), std::string::npos) << warnings;
}

// Decoded pictures are kept within a budget: the least recently drawn make way, never one drawn
// in the frame being painted, and a picture let go is decoded again when it is drawn again.
TEST(ImageFile, ThePictureCacheKeepsTheRecentlyDrawnWithinItsBudget) {
  TempDir dir;
  for (const char* name : {"a.ico", "b.ico", "c.ico", "d.ico", "e.ico"}) dir.write(name, ico(32));
  const std::size_t one = 32 * 32 * 4;
  runtime::sdl::PictureCache pictures(dir.path.string(), 3 * one);

  // One frame that needs four keeps all four, over the budget.
  pictures.beginFrame();
  std::vector<SDL_Surface*> drawn;
  for (const char* name : {"a.ico", "b.ico", "c.ico", "d.ico"}) drawn.push_back(pictures.get(name, 32, 32));
  for (SDL_Surface* s : drawn) ASSERT_NE(s, nullptr);
  EXPECT_EQ(pictures.bytes(), 4 * one);
  EXPECT_EQ(pictures.get("a.ico", 32, 32), drawn[0]) << "still the same surface within the frame";

  // The next frame draws a and a new one: b and c, drawn longest ago, make room.
  pictures.beginFrame();
  EXPECT_EQ(pictures.get("a.ico", 32, 32), drawn[0]);
  ASSERT_NE(pictures.get("e.ico", 32, 32), nullptr);
  EXPECT_EQ(pictures.bytes(), 3 * one);
  EXPECT_EQ(pictures.decodes(), 5u);

  pictures.beginFrame();
  EXPECT_NE(pictures.get("d.ico", 32, 32), nullptr);
  EXPECT_NE(pictures.get("a.ico", 32, 32), nullptr);
  EXPECT_EQ(pictures.decodes(), 5u) << "a and d were kept";
  EXPECT_NE(pictures.get("b.ico", 32, 32), nullptr);
  EXPECT_EQ(pictures.decodes(), 6u) << "b was decoded again";

  // A picture that cannot be drawn is reported once, however often it is asked for.
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    pictures.beginFrame();
    EXPECT_EQ(pictures.get("absent.ico", 32, 32), nullptr);
  }
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warnings.find("absent.ico"), warnings.rfind("absent.ico")) << warnings;
  EXPECT_NE(warnings.find("absent.ico"), std::string::npos);
}

}  // namespace
