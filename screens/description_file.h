// Reads one description file with the TOML parser, refusing first what no description can be:
// a file far too large, or one nested deep enough to overflow the parser's recursion.
#pragma once

#include <toml++/toml.h>

#include <optional>
#include <string>
#include <vector>

#include "screens/loader.h"

namespace screens {

// The parsed file, or nothing with the reason added to `problems`.
std::optional<toml::table> parseDescriptionFile(const std::string& path, std::vector<Problem>& problems);

}  // namespace screens
