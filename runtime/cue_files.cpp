/*
 * Gives the path to open for a sound cue: the bare name if it is a regular file, else the same
 * name under the fallback directory.
 */
#include "runtime/cue_files.h"

#include <filesystem>

namespace runtime {

std::string findCue(const std::string& file, const std::string& fallbackDir) {
  // One error_code serves both checks, so a filesystem failure counts as "not there" instead of
  // throwing.
  std::error_code error;
  if (fallbackDir.empty() || std::filesystem::is_regular_file(file, error)) return file;
  const std::filesystem::path installed = std::filesystem::path(fallbackDir) / file;
  return std::filesystem::is_regular_file(installed, error) ? installed.string() : file;
}

}  // namespace runtime
