/*
 * Identifies a JPEG, GIF or ICO file by its leading bytes and reads its pixel width and height
 * without decoding the image. readImageHeader reads at most the first 64 KiB through readStart and
 * tries each format's signature in turn. GIF and ICO keep their sizes at fixed offsets, while JPEG
 * data goes to jpegHeader, which walks the segment markers. Every failure, including a missing or
 * short file, ends as an empty optional.
 */
#include "screens/image_header.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace screens {
namespace {

// The headers sit at the start; a JPEG's frame header comes after its tables, well inside this.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// A missing file is not an error here: the vector is cut to the bytes actually read, so an
// unopenable file gives an empty vector and a 10-byte file gives 10 bytes.
std::vector<unsigned char> readStart(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(kHeaderBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Big-endian, as JPEG stores its fields; callers keep at + 1 inside the vector. For example, bytes
// 0x01 0x2C give 300.
int be16(const std::vector<unsigned char>& b, std::size_t at) { return b[at] << 8 | b[at + 1]; }
// Little-endian, as GIF and ICO store their fields: bytes 0x2C 0x01 give 300.
int le16(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }

// Walks the JPEG markers up to the frame header, which holds the size.
std::optional<ImageHeader> jpegHeader(const std::vector<unsigned char>& b) {
  // Starts just past the FF D8 start marker that readImageHeader has already checked.
  std::size_t at = 2;
  // at + 9 < size keeps every byte a frame header is read from (up to at + 8) inside the buffer,
  // so a frame header past the first 64 KiB ends the walk with nothing.
  while (at + 9 < b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const unsigned char marker = b[at + 1];
    if (marker == 0xFF) {
      ++at;  // fill byte
      continue;
    }
    // C4, C8 and CC share the C0 to CF range but are not frame headers.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // In a frame header the height sits at at + 5 and the width at at + 7, after the two-byte
    // length and one-byte precision.
    if (frame) return ImageHeader{ImageFormat::Jpeg, be16(b, at + 7), be16(b, at + 5)};
    // Any other segment is skipped by its length, which counts itself but not the marker: a length
    // of 16 at offset 2 moves at to 20.
    at += 2 + static_cast<std::size_t>(be16(b, at + 2));
  }
  return std::nullopt;
}

}  // namespace

const char* formatName(ImageFormat format) {
  switch (format) {
    case ImageFormat::Jpeg: return "JPEG";
    case ImageFormat::Gif: return "GIF";
    case ImageFormat::Ico: return "ICO";
  }
  // Reached only for a value outside the three enumerators.
  return "?";
}

// Case-sensitive, so "PHOTO.JPG" and names without a dot give nothing.
std::optional<ImageFormat> formatForExtension(const std::string& file) {
  const auto dot = file.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string ext = file.substr(dot + 1);
  if (ext == "jpg" || ext == "jpeg") return ImageFormat::Jpeg;
  if (ext == "gif") return ImageFormat::Gif;
  if (ext == "ico") return ImageFormat::Ico;
  return std::nullopt;
}

std::optional<ImageHeader> readImageHeader(const std::string& path) {
  const std::vector<unsigned char> b = readStart(path);
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return jpegHeader(b);
  if (b.size() >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F' && b[3] == '8') {
    return ImageHeader{ImageFormat::Gif, le16(b, 6), le16(b, 8)};
  }
  // 22 bytes cover the 6-byte ICO header and one 16-byte directory entry, and a zero image count
  // is rejected.
  if (b.size() >= 22 && b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0 && le16(b, 4) > 0) {
    // The first image of the directory; a stored 0 means 256.
    return ImageHeader{ImageFormat::Ico, b[6] ? b[6] : 256, b[7] ? b[7] : 256};
  }
  return std::nullopt;
}

}  // namespace screens
