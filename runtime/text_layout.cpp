/*
 * Counts and splits UTF-8 by lead byte, filters typed text down to valid printable characters, and
 * lays out text through a TextMetrics the caller supplies. wrapText cuts the text at line breaks
 * and hands each paragraph to wrapParagraph, which fills lines word by word and falls back to
 * breakLongWord for a word wider than a line. textBoxScroll and caretAtX measure ever longer
 * prefixes built from utf8Characters, so both split characters exactly as the wrapping does.
 */
#include "runtime/text_layout.h"

#include <algorithm>

namespace runtime {

// The length comes from the lead byte alone and continuation bytes are not checked, so a stray
// continuation byte (0x80 to 0xBF) counts as a one-byte character; `at` must be below text.size().
std::size_t utf8CharacterBytes(std::string_view text, std::size_t at) {
  std::size_t len = 1;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead >= 0xF0) len = 4;
  else if (lead >= 0xE0) len = 3;
  else if (lead >= 0xC0) len = 2;
  // A truncated sequence at the end is kept as it is rather than read past the end.
  return std::min(len, text.size() - at);
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
  std::vector<std::string_view> out;
  // Steps by the piece just pushed, which is at least one byte because i is below the size, so the
  // loop always ends.
  for (std::size_t i = 0; i < text.size(); i += out.back().size()) {
    out.push_back(text.substr(i, utf8CharacterBytes(text, i)));
  }
  return out;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); i += utf8CharacterBytes(text, i)) ++n;
  return n;
}

std::string printableText(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t len = 0;
    if (lead < 0x80) len = 1;
    else if (lead >= 0xC2 && lead < 0xE0) len = 2;
    else if (lead >= 0xE0 && lead < 0xF0) len = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) len = 4;
    // A byte that cannot lead a character (0x80 to 0xC1, or above 0xF4), or a sequence cut short
    // by the end, drops only that byte, and scanning resumes at the next one.
    if (len == 0 || i + len > utf8.size()) {
      ++i;
      continue;
    }
    // Keeps the lead's payload bits: for len 2 the mask is 0xFF >> 3 = 0x1F, and for len 4 it is
    // 0xFF >> 5 = 0x07.
    char32_t cp = len == 1 ? lead : lead & (0xFF >> (len + 1));
    bool valid = true;
    for (std::size_t k = 1; k < len; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Two-byte overlongs never get here because leads 0xC0 and 0xC1 were refused; E0 80 80, for
    // example, decodes to 0 and is dropped as overlong.
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // Only the lead byte is skipped, so the bytes after it are tried again as possible starts of
    // characters.
    if (!valid || overlong || surrogate || cp > 0x10FFFF) {
      ++i;
      continue;
    }
    // Drops the C0 controls (newline and tab among them), DEL and the C1 controls.
    const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
    if (!control) out.append(utf8.substr(i, len));
    i += len;
  }
  return out;
}

namespace {

// Breaks one word that is wider than the line on its own, character by character.
void breakLongWord(std::string_view word, int maxWidth, const FontSpec& font, TextMetrics& metrics,
                   std::vector<std::string>& lines) {
  std::string piece;
  for (std::string_view ch : utf8Characters(word)) {
    std::string candidate = piece + std::string(ch);
    // An empty piece always takes the next character, so every line holds at least one character,
    // even one that alone is wider than maxWidth.
    if (!piece.empty() && metrics.width(candidate, font) > maxWidth) {
      lines.push_back(piece);
      piece = std::string(ch);
    } else {
      piece = std::move(candidate);
    }
  }
  lines.push_back(piece);
}

void wrapParagraph(std::string_view paragraph, int maxWidth, const FontSpec& font, TextMetrics& metrics,
                   std::vector<std::string>& lines) {
  std::string line;
  std::size_t pos = 0;
  bool any = false;
  // The `<=` lets the word after the last space be handled too, and gives an empty paragraph one
  // pass with an empty word.
  while (pos <= paragraph.size()) {
    std::size_t space = paragraph.find(' ', pos);
    if (space == std::string_view::npos) space = paragraph.size();
    std::string_view word = paragraph.substr(pos, space - pos);
    pos = space + 1;
    // A run of spaces where the line breaks leaves no blank line behind.
    if (word.empty() && any && metrics.width(line + " ", font) > maxWidth) continue;
    std::string candidate = any ? line + " " + std::string(word) : std::string(word);
    // The first word of a paragraph is always taken, even if too wide; the check below then breaks
    // it.
    if (!any || metrics.width(candidate, font) <= maxWidth) {
      line = std::move(candidate);
      any = true;
    } else {
      lines.push_back(line);
      line = std::string(word);
    }
    if (metrics.width(line, font) > maxWidth) {
      // Only a single word can be too wide here: the line was just started with it.
      std::vector<std::string> pieces;
      breakLongWord(line, maxWidth, font, metrics, pieces);
      // The last piece stays open as the current line, so the words that follow can still join it.
      line = pieces.back();
      pieces.pop_back();
      lines.insert(lines.end(), pieces.begin(), pieces.end());
    }
  }
  // Each paragraph yields at least one line, so an empty paragraph becomes an empty line.
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int maxWidth, const FontSpec& font,
                                  TextMetrics& metrics) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    // With no newline left, npos as the length takes the rest of the text.
    std::string_view paragraph = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    // Lets text with CRLF line ends wrap like text with bare LF.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    wrapParagraph(paragraph, maxWidth, font, metrics, lines);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

// The caret counts characters, not bytes. If the text before the caret is 120 pixels wide and the
// box is 100, the scroll is 120 - 92 = 28. A caret past the end measures the whole text.
int textBoxScroll(std::string_view utf8, std::size_t caret, const FontSpec& font, int boxWidth, TextMetrics& metrics) {
  std::string before;
  std::size_t k = 0;
  for (std::string_view ch : utf8Characters(utf8)) {
    if (k++ >= caret) break;
    before += ch;
  }
  return std::max(0, metrics.width(before, font) - (boxWidth - 8));
}

// Returns k when x falls left of the middle of character k. With a first character spanning 0 to
// 10, x = 4 gives 0 and x = 5 moves on. Negative x gives 0, and x past the end gives the character
// count.
std::size_t caretAtX(std::string_view utf8, const FontSpec& font, int x, TextMetrics& metrics) {
  std::string before;
  std::size_t k = 0;
  int left = 0;
  for (std::string_view ch : utf8Characters(utf8)) {
    before += ch;
    const int right = metrics.width(before, font);
    if (x < (left + right) / 2) return k;
    left = right;
    ++k;
  }
  return k;
}

}  // namespace runtime
