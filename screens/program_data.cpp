#include "screens/program_data.h"

#include <filesystem>

#include "screens/loader.h"

namespace screens {

std::optional<ProgramData> loadProgramData(const std::vector<std::string>& windowFolders, std::ostream& errors) {
  const std::string data = dataDirectory();
  std::vector<std::string> folders;
  for (const std::string& folder : windowFolders) folders.push_back(data + "/" + folder);
  ProgramData out{data + "/assets", data + "/sounds", {}};
  auto windows = loadWindows(folders, out.assetDir, errors);
  if (!windows) return std::nullopt;
  out.windows = std::move(*windows);
  return out;
}

std::string dataDirectory() {
  namespace fs = std::filesystem;
  std::error_code error;
  const auto exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  const fs::path bin = exe.parent_path();
  // The build folder holds the programs beside their data; an installation keeps the programs
  // in PREFIX/bin and the data in PREFIX/share/orvo3.
  if (fs::is_directory(bin / "screens", error)) return bin.string();
  const fs::path installed = (bin / ".." / "share" / "orvo3").lexically_normal();
  if (fs::is_directory(installed / "screens", error)) return installed.string();
  return bin.string();
}

}  // namespace screens
