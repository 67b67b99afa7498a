// The static description of a window and its controls, as the screen loader reads it.
// Plain data: the runtime builds live controls from these records.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runtime {

constexpr int kTwipsPerPixel = 15;

enum class Kind { PictureBox, Image, Label, CommandButton, TextBox, Line, Timer };

// The pointer shown over a control. Custom kinds come from shared icons.
enum class Cursor { Arrow, Talk, Hand, Walk, Look, LeftArrow, RightArrow };

// The names the descriptions and the play tool use; each custom cursor's icon is NAME.ico.
inline constexpr std::pair<Cursor, const char*> kCursorNames[] = {
    {Cursor::Arrow, "arrow"}, {Cursor::Talk, "talk"},           {Cursor::Hand, "hand"},
    {Cursor::Walk, "walk"},   {Cursor::Look, "look"},           {Cursor::LeftArrow, "leftarrow"},
    {Cursor::RightArrow, "rightarrow"},
};

// Every custom cursor's icon is a 32 x 32 picture with its hot spot at the centre.
constexpr int kCursorIconSize = 32;

inline const char* cursorName(Cursor cursor) {
  for (const auto& [c, name] : kCursorNames) {
    if (c == cursor) return name;
  }
  return "arrow";
}

// Colour codes as the description stores them: &H00BBGGRR& is a fixed colour,
// &H800000nn& the system colour number nn.
using ColourCode = unsigned int;

constexpr ColourCode systemColour(unsigned int number) { return 0x80000000u | number; }

struct FontSpec {
  double size = 8.25;  // points
  bool bold = false;
};

struct PictureRef {
  std::string file;  // asset file name, e.g. "intro01.jpg"
  int width = 0;     // pixels
  int height = 0;
};

// Where a record was written, so that a problem found after loading can still name its line.
struct Origin {
  std::string file;
  int line = 0;
};

struct ControlRecord {
  Origin origin;
  Kind kind = Kind::Image;
  std::string name;
  std::optional<int> index;  // member number within a control array
  std::string parent;        // the window's name, or a PictureBox's name
  int left = 0, top = 0, width = 0, height = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line end points
  bool visible = true;
  std::optional<PictureRef> picture;
  bool autoSize = false;
  bool border = false;
  ColourCode back = systemColour(15);
  ColourCode fore = systemColour(18);
  std::string caption;
  std::optional<FontSpec> font;  // absent: the window's font
  int alignment = 0;             // 0 left, 1 right, 2 centred
  std::string toolTip;
  Cursor cursor = Cursor::Arrow;
  int dragMode = 0;
  int maxLength = 0;  // TextBox: the most characters it takes; 0 takes any number
};

enum class StartPosition { CentreScreen, Manual };

struct WindowRecord {
  std::string name;
  std::string caption;
  int width = 0, height = 0;  // client size in twips
  StartPosition startPosition = StartPosition::CentreScreen;
  int startLeft = 0, startTop = 0;  // twips from the screen's top-left, when Manual
  ColourCode back = systemColour(15);
  FontSpec font;
  std::optional<PictureRef> icon;
};

struct WindowDescription {
  std::string file;  // where it was read from, for messages: a file or a window's folder
  WindowRecord window;
  // Record order: earlier lies above later. Each top-level record is followed by the records
  // it contains.
  std::vector<ControlRecord> controls;
};

}  // namespace runtime
