#include "screens/description_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace screens {
namespace {

// A description is a few dozen kilobytes of flat records. Anything far larger or deeper is
// not one, and is refused before the parser, whose recursion a deep enough path overflows.
constexpr std::uintmax_t kMaxDescriptionBytes = 1024 * 1024;
constexpr int kMaxNesting = 16;

// The first line whose brackets nest, or whose dotted key has parts, beyond kMaxNesting;
// strings and comments are skipped.
std::optional<int> tooDeep(std::string_view text) {
  int line = 1, depth = 0, dots = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      dots = 0;
    } else if (c == '#') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else if (c == '"' || c == '\'') {
      const bool triple = text.substr(i, 3) == std::string(3, c);
      const std::string close = triple ? std::string(3, c) : std::string(1, c);
      for (i += close.size(); i < text.size() && text.compare(i, close.size(), close) != 0; ++i) {
        if (text[i] == '\\' && c == '"') ++i;
        else if (text[i] == '\n') ++line;
      }
      i += close.size() - 1;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting) return line;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '.') {
      if (++dots > kMaxNesting) return line;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<toml::table> parseDescriptionFile(const std::string& path, std::vector<Problem>& problems) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxDescriptionBytes) {
    problems.push_back({path, 0, "is " + std::to_string(size / 1024) + " KB; a description is at most 1024 KB"});
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (error || !in) {
    problems.push_back({path, 0, "cannot be read"});
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (auto line = tooDeep(text)) {
    problems.push_back({path, *line, "nests deeper than " + std::to_string(kMaxNesting) +
                                         " levels, which no description needs"});
    return std::nullopt;
  }
  try {
    return toml::parse(text, path);
  } catch (const toml::parse_error& e) {
    problems.push_back({path, static_cast<int>(e.source().begin.line), std::string(e.description())});
    return std::nullopt;
  }
}

}  // namespace screens
