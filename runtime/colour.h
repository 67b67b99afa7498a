// Turns the description's colour codes into screen colours.
#pragma once

#include <cstdint>

#include "runtime/records.h"

namespace runtime {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

Rgb resolveColour(ColourCode code);

}  // namespace runtime
