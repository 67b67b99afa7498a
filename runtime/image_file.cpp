/*
 * Checks JPEG, GIF and ICO files by walking their structure in an in-memory copy, without decoding
 * any pixels. inspectImage rejects missing, odd or oversized files before reading one whole. It
 * then picks a parser by the leading bytes, not by the extension. Every read goes through
 * Reader::need, which throws Refused when a structure points past the end. The parsers throw their
 * own Refused for bad contents, and inspectImage turns each one into the problem text of an
 * ImageCheck.
 */
#include "runtime/image_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace runtime {
namespace {

using Bytes = std::vector<unsigned char>;

// Why a file is refused; thrown inside the parsers to keep them straight-line.
struct Refused {
  // The text that inspectImage returns as ImageCheck::problem.
  std::string why;
};

constexpr const char* kCutShort = "is cut short";

// Keeps a reference to the bytes, so the vector must outlive the reader.
class Reader {
 public:
  explicit Reader(const Bytes& b) : b_(b) {}
  std::size_t size() const { return b_.size(); }
  // Compares count with size - at only after checking at <= size, so at + count can never
  // overflow. For example, size 10, at 8, count 3 is refused.
  void need(std::size_t at, std::size_t count) const {
    if (at > b_.size() || count > b_.size() - at) throw Refused{kCutShort};
  }
  unsigned u8(std::size_t at) const {
    need(at, 1);
    return b_[at];
  }
  // Each byte goes through u8, so a field that straddles the end is refused rather than half read.
  unsigned be16(std::size_t at) const { return u8(at) << 8 | u8(at + 1); }
  unsigned le16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
  std::uint32_t be32(std::size_t at) const { return std::uint32_t{be16(at)} << 16 | be16(at + 2); }
  std::uint32_t le32(std::size_t at) const { return le16(at) | std::uint32_t{le16(at + 2)} << 16; }
  const Bytes& bytes() const { return b_; }

 private:
  const Bytes& b_;
};

std::string sizeText(long w, long h) { return std::to_string(w) + " x " + std::to_string(h); }

// Walks the markers: the frame header gives the size, and the scan that follows must reach
// the end marker, or the decoder would draw whatever it found as grey.
ImageHeader jpeg(const Reader& r) {
  // Starts past the FF D8 start marker, which inspectImage has already matched.
  std::size_t at = 2;
  std::optional<ImageHeader> frame;
  while (true) {
    if (r.u8(at) != 0xFF) throw Refused{"is damaged (a JPEG marker is missing)"};
    const unsigned marker = r.u8(at + 1);
    if (marker == 0xFF) {
      ++at;  // fill byte
      continue;
    }
    // An end-of-image marker before any scan means the picture has no image data.
    if (marker == 0xD9) throw Refused{kCutShort};
    // Restart markers and TEM carry no length field, so only the two marker bytes are skipped.
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker, so the segment spans at+2 to
    // at+2+length.
    const std::size_t length = r.be16(at + 2);
    if (length < 2) throw Refused{"is damaged (a JPEG segment has no length)"};
    r.need(at + 2, length);
    // Start-of-frame markers are C0 to CF. C4, C8 and CC in that range carry tables or are
    // reserved, not frames.
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      // Frame header: precision at +4, lines (height) at +5, samples per line (width) at +7. When
      // there are several frame headers, the last one before the scan wins.
      frame = ImageHeader{ImageFormat::Jpeg, static_cast<int>(r.be16(at + 7)), static_cast<int>(r.be16(at + 5))};
      if (frame->width == 0 || frame->height == 0) throw Refused{"is damaged (its size is 0)"};
    }
    at += 2 + length;
    // After the start-of-scan header, at points at the first byte of the entropy-coded data.
    if (marker == 0xDA) break;  // the scan data follows
  }
  if (!frame) throw Refused{"is damaged (it has no frame header)"};
  // Inside the scan data a 0xFF byte is always followed by 0x00 or a restart marker, so the
  // first FF D9 after it is the end. Whether there is one is looked for from the file's end,
  // where a whole file has it: every program checks every picture before its first window.
  const Bytes& b = r.bytes();
  const unsigned char endBackwards[] = {0xD9, 0xFF};
  // The scan's start as a reverse iterator, so the search runs from the file's end back to the
  // scan. The min only clamps at; need has already kept at within the size.
  const auto scanStart = b.rend() - static_cast<std::ptrdiff_t>(std::min(at, b.size()));
  // Searches for D9 FF in reverse, which is FF D9 read forwards.
  if (std::search(b.rbegin(), scanStart, std::begin(endBackwards), std::end(endBackwards)) == scanStart) {
    throw Refused{kCutShort};
  }
  return *frame;
}

// Each sub-block is a length byte followed by that many bytes, and a zero length ends the chain.
// For 03 x y z 00 starting at at, it returns at+5. The skipped data is not bounds-checked here;
// the next u8 refuses it if it lies past the end.
std::size_t skipSubBlocks(const Reader& r, std::size_t at) {
  while (true) {
    const unsigned n = r.u8(at);
    at += 1 + n;
    if (n == 0) return at;
  }
}

// Every frame must lie inside the picture: a decoder sizes its memory by the frame.
ImageHeader gif(const Reader& r) {
  // The logical screen size follows the six-byte signature and version.
  const int width = static_cast<int>(r.le16(6)), height = static_cast<int>(r.le16(8));
  if (width == 0 || height == 0) throw Refused{"is damaged (its size is 0)"};
  std::size_t at = 13;
  // When the global colour table flag 0x80 is set, the table holds 2^(n+1) entries of 3 bytes. For
  // n = 7 that is 2u << 7 = 256 entries, or 768 bytes.
  if (const unsigned flags = r.u8(10); flags & 0x80) at += 3 * (2u << (flags & 7));
  int frames = 0;
  while (true) {
    const unsigned block = r.u8(at);
    if (block == 0x3B) break;  // the trailer
    if (block == 0x21) {
      // Reads the extension label only to require that it is present.
      r.u8(at + 1);
      at = skipSubBlocks(r, at + 2);
    } else if (block == 0x2C) {
      const unsigned left = r.le16(at + 1), top = r.le16(at + 3), w = r.le16(at + 5), h = r.le16(at + 7);
      // The values are 16-bit, so these unsigned sums cannot overflow.
      if (w == 0 || h == 0 || left + w > static_cast<unsigned>(width) || top + h > static_cast<unsigned>(height)) {
        throw Refused{"has a frame of " + sizeText(w, h) + " px at " + std::to_string(left) + ", " +
                      std::to_string(top) + " outside its " + sizeText(width, height) + " px picture"};
      }
      const unsigned flags = r.u8(at + 9);
      at += 10;
      if (flags & 0x80) at += 3 * (2u << (flags & 7));
      r.u8(at);  // the LZW code size
      at = skipSubBlocks(r, at + 1);
      ++frames;
    } else {
      throw Refused{"is damaged (an unknown GIF block)"};
    }
  }
  // A trailer reached without any image descriptor is refused.
  if (frames == 0) throw Refused{"is damaged (it has no image)"};
  return {ImageFormat::Gif, width, height};
}

// Each image of the directory must be the size the directory states, in a bitmap or PNG
// that fits inside its stated bytes.
ImageHeader ico(const Reader& r) {
  // The icon header holds the image count at 4. A count from 1 to 64 is accepted.
  const unsigned count = r.le16(4);
  if (count == 0 || count > 64) throw Refused{"is damaged (an icon of " + std::to_string(count) + " images)"};
  std::optional<ImageHeader> first;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * std::size_t{i};
    // A zero in the directory's width or height byte stands for 256.
    const long w = r.u8(entry) ? r.u8(entry) : 256, h = r.u8(entry + 1) ? r.u8(entry + 1) : 256;
    const std::size_t bytes = r.le32(entry + 8), offset = r.le32(entry + 12);
    r.need(offset, bytes);
    // A PNG image is recognised by its signature. Its IHDR width and height sit at +16 and +20,
    // after the 8-byte signature and the chunk's length and type.
    if (bytes >= 24 && r.be32(offset) == 0x89504E47) {
      const long pw = r.be32(offset + 16), ph = r.be32(offset + 20);
      if (pw != w || ph != h) throw Refused{"holds a " + sizeText(pw, ph) + " px image where its directory says " + sizeText(w, h)};
    } else {
      // Otherwise the entry must start with a bitmap header of at least 40 bytes.
      if (bytes < 40 || r.le32(offset) < 40) throw Refused{"is damaged (an icon image has no bitmap header)"};
      const long bw = static_cast<std::int32_t>(r.le32(offset + 4)), bh = static_cast<std::int32_t>(r.le32(offset + 8));
      // The bitmap's height may be doubled to cover the AND mask that follows the colour pixels,
      // so both h and 2h are accepted.
      if (bw != w || (bh != 2 * h && bh != h)) {
        throw Refused{"holds a " + sizeText(bw, bh / 2) + " px bitmap where its directory says " + sizeText(w, h)};
      }
      const unsigned bits = r.le16(offset + 14);
      if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
        throw Refused{"is damaged (a bitmap of " + std::to_string(bits) + " bits a pixel)"};
      }
      // The palette entry count is read at +32, with 0 meaning 2^bits. Bitmaps of more than 8 bits
      // have no palette.
      const std::size_t colours = bits <= 8 ? (r.le32(offset + 32) ? r.le32(offset + 32) : 1u << bits) : 0;
      const std::size_t rows = static_cast<std::size_t>(h);
      // Rows are padded to four bytes. For w = 32 and 4 bits, (128+31)/32*4 = 16 bytes a row, or
      // 512 bytes for 32 rows.
      const std::size_t pixels = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4 * rows;
      // The 1-bit mask is padded the same way: w = 32 gives 4 bytes a row. It counts only when the
      // height is doubled.
      const std::size_t mask = bh == 2 * h ? (static_cast<std::size_t>(w) + 31) / 32 * 4 * rows : 0;
      if (r.le32(offset) + colours * 4 + pixels + mask > bytes) throw Refused{kCutShort};
    }
    // The reported size is that of the first directory entry.
    if (!first) first = ImageHeader{ImageFormat::Ico, static_cast<int>(w), static_cast<int>(h)};
  }
  return *first;
}

}  // namespace

const char* formatName(ImageFormat format) {
  switch (format) {
    case ImageFormat::Jpeg: return "JPEG";
    case ImageFormat::Gif: return "GIF";
    case ImageFormat::Ico: return "ICO";
  }
  return "?";
}

// The extension is compared as written, so "PIC.JPG" gives no format.
std::optional<ImageFormat> formatForExtension(const std::string& file) {
  const auto dot = file.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string ext = file.substr(dot + 1);
  if (ext == "jpg" || ext == "jpeg") return ImageFormat::Jpeg;
  if (ext == "gif") return ImageFormat::Gif;
  if (ext == "ico") return ImageFormat::Ico;
  return std::nullopt;
}

ImageCheck inspectImage(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {std::nullopt, "is missing"};
  if (!std::filesystem::is_regular_file(path, error)) return {std::nullopt, "is not a regular file"};
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {std::nullopt, "cannot be read: " + error.message()};
  // The size is checked before the buffer is allocated. The message rounds down, e.g. 20,971,520
  // bytes reads "is 20 MB".
  if (size > static_cast<std::uintmax_t>(kMaxImageBytes)) {
    return {std::nullopt, "is " + std::to_string(size / (1024 * 1024)) + " MB, far larger than any picture"};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "cannot be read"};
  Bytes b(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
  // A read shorter than the stated size is refused.
  if (static_cast<std::size_t>(in.gcount()) != b.size()) return {std::nullopt, "cannot be read"};
  const Reader r(b);
  try {
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return {jpeg(r), ""};
    // Only "GIF" is matched; the version bytes that follow are not checked.
    if (b.size() >= 6 && std::equal(b.begin(), b.begin() + 3, "GIF")) return {gif(r), ""};
    if (b.size() >= 6 && b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0) return {ico(r), ""};
  } catch (const Refused& refused) {
    return {std::nullopt, refused.why};
  }
  // Reached when no signature matched.
  return {std::nullopt, "is damaged or of an unknown format"};
}

}  // namespace runtime
