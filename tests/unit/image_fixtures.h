// The smallest well-formed JPEG, GIF and ICO files of a given size, made in the test rather than
// checked in, with the knobs that damage them the ways damaged files come.
#pragma once

#include <cstdint>
#include <vector>

namespace orvo_test {

using Bytes = std::vector<unsigned char>;

inline void le16(Bytes& b, int v) {
  b.push_back(static_cast<unsigned char>(v & 0xFF));
  b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
inline void le32(Bytes& b, std::int64_t v) {
  le16(b, static_cast<int>(v & 0xFFFF));
  le16(b, static_cast<int>((v >> 16) & 0xFFFF));
}

// A GIF whose one frame is frameW x frameH (the picture's size unless given).
inline Bytes gif(int width, int height, int frameW = 0, int frameH = 0) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  le16(b, width);
  le16(b, height);
  b.insert(b.end(), {0x00, 0x00, 0x00});  // no colour table
  b.push_back(0x2C);
  le16(b, 0);
  le16(b, 0);
  le16(b, frameW ? frameW : width);
  le16(b, frameH ? frameH : height);
  b.push_back(0x00);
  b.insert(b.end(), {0x02, 0x02, 0x4C, 0x01, 0x00});  // LZW code size, one data block, end
  b.push_back(0x3B);
  return b;
}

// A baseline JPEG's markers with a token scan; `metadata` bytes of comment come first.
inline Bytes jpeg(int width, int height, std::size_t metadata = 0) {
  const auto hi = [](int v) { return static_cast<unsigned char>(v >> 8); };
  const auto lo = [](int v) { return static_cast<unsigned char>(v & 0xFF); };
  Bytes b = {0xFF, 0xD8,
             // APP0 (JFIF), which the size reader must step over
             0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
  for (std::size_t left = metadata; left > 0;) {
    const std::size_t chunk = left < 65000 ? left : 65000;
    b.insert(b.end(), {0xFF, 0xFE, hi(static_cast<int>(chunk + 2)), lo(static_cast<int>(chunk + 2))});
    b.insert(b.end(), chunk, 'x');
    left -= chunk;
  }
  // SOF0: precision, height, width, three components
  b.insert(b.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08, hi(height), lo(height), hi(width), lo(width), 0x03, 0x01, 0x22,
                     0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01});
  // SOS, a little scan data with a stuffed 0xFF, and the end
  b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD9});
  return b;
}

// A 32-bit icon of one image; the bitmap header may claim another size than the directory.
inline Bytes ico(int size, int bitmapW = 0, int bitmapH = 0) {
  const int w = bitmapW ? bitmapW : size, h = bitmapH ? bitmapH : size;
  const std::int64_t pixels = std::int64_t{size} * size * 4, mask = std::int64_t{(size + 31) / 32 * 4} * size;
  Bytes b = {0x00, 0x00, 0x01, 0x00, 0x01, 0x00};
  b.insert(b.end(), {static_cast<unsigned char>(size), static_cast<unsigned char>(size), 0x00, 0x00, 0x01, 0x00,
                     0x20, 0x00});
  le32(b, 40 + pixels + mask);
  le32(b, 22);
  le32(b, 40);
  le32(b, w);
  le32(b, 2 * std::int64_t{h});
  le16(b, 1);
  le16(b, 32);
  b.resize(b.size() + 24);
  b.resize(b.size() + static_cast<std::size_t>(pixels + mask));
  return b;
}

}  // namespace orvo_test
