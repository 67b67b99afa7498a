#include "screens/program_data.h"

#include <filesystem>

#include "screens/loader.h"

namespace screens {

std::optional<ProgramData> loadProgramData(const std::vector<std::string>& windowFolders, std::ostream& errors) {
  const std::string data = dataDirectory();
  std::vector<std::string> folders;
  for (const std::string& folder : windowFolders) folders.push_back(data + "/" + folder);
  ProgramData out{data + "/assets", {}};
  auto windows = loadWindows(folders, out.assetDir, errors);
  if (!windows) return std::nullopt;
  out.windows = std::move(*windows);
  return out;
}

std::string dataDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace screens
