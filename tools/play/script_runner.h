// Runs one play script against a headless program, line by line. While a message box holds a
// handler, the script goes on from inside it, as a player would go on looking at the box.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/play/headless_world.h"
#include "tools/play/script_file.h"

namespace play {

enum Status { kPassed = 0, kFailed = 1, kMalformed = 2 };

class ScriptRunner final : public runtime::Driver {
 public:
  ScriptRunner(std::vector<ScriptLine> lines, HeadlessWorld& world, std::ostream& out, std::ostream& err);
  Status run();
  // Called after every line that did something, as a real window repaints after each event;
  // the benchmarks draw there.
  void setAfterLine(std::function<void()> afterLine) { afterLine_ = std::move(afterLine); }
  void runModal(const std::function<bool()>& stillOpen) override;

 private:
  bool step();
  void execute(const std::string& line);
  std::string query(const std::string& text);
  void expect(const std::string& rest);
  void act(const std::string& command, const std::string& rest);

  std::vector<ScriptLine> lines_;
  std::size_t next_ = 0;
  std::size_t current_ = 0;
  HeadlessWorld& world_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<void()> afterLine_;
};

}  // namespace play
