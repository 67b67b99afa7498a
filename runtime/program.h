// What a program built on the runtime offers its drivers: a start, and for the play tool a
// look at its own state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class Program {
 public:
  virtual ~Program() = default;
  // Shows the first window; its Load runs first.
  virtual void start() = 0;
  // A field of the program's state by name, printed as the play tool prints it.
  virtual std::optional<std::string> stateField(std::string_view) const { return std::nullopt; }
};

}  // namespace runtime
