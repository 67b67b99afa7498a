#include "runtime/colour.h"

namespace runtime {
namespace {

// The classic desktop scheme, for the system colours the game uses and a few neighbours.
Rgb systemRgb(unsigned int number) {
  switch (number) {
    case 2: return {10, 36, 106};      // active caption
    case 5: return {255, 255, 255};    // window background
    case 7: return {0, 0, 0};          // menu text
    case 8: return {0, 0, 0};          // window text
    case 9: return {255, 255, 255};    // caption text
    case 13: return {10, 36, 106};     // highlight
    case 14: return {255, 255, 255};   // highlight text
    case 15: return {212, 208, 200};   // button face
    case 16: return {128, 128, 128};   // button shadow
    case 18: return {0, 0, 0};         // button text
    case 20: return {255, 255, 255};   // button highlight
    case 21: return {64, 64, 64};      // dark shadow
    case 23: return {0, 0, 0};         // tooltip text
    case 24: return {255, 255, 225};   // tooltip background
    default: return {212, 208, 200};
  }
}

}  // namespace

Rgb resolveColour(ColourCode code) {
  if (code & 0x80000000u) return systemRgb(code & 0xFFu);
  return {static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>((code >> 8) & 0xFF),
          static_cast<std::uint8_t>((code >> 16) & 0xFF)};
}

}  // namespace runtime
