// Checks a picture file's structure and reads its format and pixel size, without decoding its
// pixels. A file that passes can be decoded to exactly that size: every frame lies inside the
// picture, an icon's bitmap is the size its directory states, and nothing is cut short. So a
// damaged picture is refused before any decoder allocates memory for it.
#pragma once

#include <optional>
#include <string>

namespace runtime {

enum class ImageFormat { Jpeg, Gif, Ico };

struct ImageHeader {
  ImageFormat format;
  int width = 0;
  int height = 0;
};

// No picture of ours comes near this; a larger file is refused unread.
constexpr long kMaxImageBytes = 16L * 1024 * 1024;

const char* formatName(ImageFormat format);
std::optional<ImageFormat> formatForExtension(const std::string& file);

struct ImageCheck {
  std::optional<ImageHeader> header;  // set when the file is sound
  std::string problem;                // why it is not, e.g. "is cut short"
};

ImageCheck inspectImage(const std::string& path);

}  // namespace runtime
