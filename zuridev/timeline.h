// zuridev: one window with the series' timeline. A message box explains it first; a click on
// the window ends the program.
#pragma once

#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/program.h"

namespace zuridev {

// Its window's description, in the data folder beside the program.
inline const std::vector<std::string> kWindowFolders = {"screens/zuridev"};
inline constexpr const char* kTitle = "zuridev";

class Timeline final : public runtime::Program {
 public:
  Timeline(runtime::Application& app, const std::vector<runtime::WindowDescription>& descriptions);
  void start() override;

 private:
  void load();
  void windowClick();

  runtime::Application& app_;
  runtime::Window& form_;
};

}  // namespace zuridev
