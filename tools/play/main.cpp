// play: runs play scripts against orvo3 or zuridev, headless. Exit status 0 when every
// expectation held, 1 when one failed, 2 when a script is malformed.
#include <CLI/CLI.hpp>

#include <iostream>

#include "game/orvo3.h"
#include "screens/program_data.h"
#include "tools/play/script_runner.h"
#include "zuridev/timeline.h"

int main(int argc, char** argv) {
  CLI::App cli{"Runs play scripts against the game or the timeline viewer, headless."};
  std::string programName = "orvo3";
  std::vector<std::string> scripts;
  bool trace = false;
  cli.add_option("--program", programName, "the program to drive")->check(CLI::IsMember({"orvo3", "zuridev"}));
  cli.add_flag("--trace", trace, "print every event raised, one line each, on standard error");
  cli.add_option("scripts", scripts, "play scripts; - reads standard input")->required();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A help or version request makes cli.exit return 0 and ends with success; any other parse
    // error counts as a malformed invocation, status 2.
    return cli.exit(e) == 0 ? 0 : play::kMalformed;
  }

  const bool game = programName == "orvo3";
  // The IsMember check already limits the name to orvo3 or zuridev, so this one flag picks the
  // folders, the title and the program kind.
  auto data = screens::loadProgramData(game ? game::kWindowFolders : zuridev::kWindowFolders, std::cerr);
  if (!data) return play::kMalformed;

  runtime::sdl::FontCache fonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
  runtime::sdl::PictureCache pictures(data->assetDir);
  play::Resources resources{game ? play::ProgramKind::Orvo3 : play::ProgramKind::Zuridev,
                            game ? game::kTitle : zuridev::kTitle,
                            std::move(data->windows),
                            fonts,
                            pictures,
                            trace ? &std::cerr : nullptr};
  // A description that lacks a control the logic binds is found here, before any script.
  try {
    // The probe is built only for the exceptions its construction raises, then dropped; each
    // script later gets a fresh world of its own.
    play::HeadlessWorld probe(resources);
  } catch (const std::exception& e) {
    std::cerr << (game ? "orvo3" : "zuridev") << ": " << e.what() << "\n";
    return play::kMalformed;
  }

  // The statuses are ordered passed 0, failed 1, malformed 2, so the largest over all scripts is
  // the exit status: one failing and one malformed script exit with 2. A bad script does not stop
  // the scripts after it.
  int worst = play::kPassed;
  for (const std::string& script : scripts) {
    std::string error;
    auto lines = play::readScript(script, error);
    if (!lines) {
      std::cerr << error << "\n";
      worst = std::max(worst, static_cast<int>(play::kMalformed));
      continue;
    }
    play::HeadlessWorld world(resources);
    play::ScriptRunner runner(std::move(*lines), world, std::cout, std::cerr);
    worst = std::max(worst, static_cast<int>(runner.run()));
  }
  return worst;
}
