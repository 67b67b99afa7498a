// Reads an image file's format and pixel size from its header, without decoding it, so that
// every picture of a description can be checked at start-up in a few milliseconds.
#pragma once

#include <optional>
#include <string>

namespace screens {

enum class ImageFormat { Jpeg, Gif, Ico };

struct ImageHeader {
  ImageFormat format;
  int width = 0;
  int height = 0;
};

const char* formatName(ImageFormat format);
std::optional<ImageFormat> formatForExtension(const std::string& file);

// Null when the file is missing, unreadable, or not a JPEG, GIF or ICO.
std::optional<ImageHeader> readImageHeader(const std::string& path);

}  // namespace screens
