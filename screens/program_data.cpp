#include "screens/program_data.h"

#include <filesystem>

#include "screens/loader.h"

namespace screens {

std::optional<ProgramData> loadProgramData(const std::vector<std::string>& windowFolders, std::ostream& errors) {
  const std::string data = dataDirectory();
  std::vector<std::string> folders;
  for (const std::string& folder : windowFolders) folders.push_back(data + "/" + folder);
  ProgramData out{data + "/assets", data + "/sounds", {}};
  std::vector<Problem> problems;
  for (const std::string& folder : folders) {
    Loaded loaded = loadWindow(folder, out.assetDir);
    problems.insert(problems.end(), loaded.problems.begin(), loaded.problems.end());
    out.windows.push_back(std::move(loaded.description));
  }
  // The pointer's icons are used by every window, whether a description names them or not.
  for (const auto& [cursor, name] : runtime::kCursorNames) {
    if (cursor == runtime::Cursor::Arrow) continue;
    const runtime::PictureRef icon{std::string(name) + ".ico", runtime::kCursorIconSize, runtime::kCursorIconSize};
    if (auto problem = assetProblem(out.assetDir, icon)) {
      problems.push_back({out.assetDir + "/" + icon.file, 0, "the " + std::string(name) + " cursor's " + *problem});
    }
  }
  if (!problems.empty()) {
    report(problems, errors);
    return std::nullopt;
  }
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
