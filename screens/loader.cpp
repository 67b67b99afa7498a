/*
 * Turns one window's folder of TOML description files into a runtime::WindowDescription, noting
 * every problem with its file and line instead of stopping at the first. loadWindow lists the
 * folder with the window file first, parses each file, and reads the window record and stacking
 * list from that file. Control records from all files are read through a Reader that appends to
 * one shared problem list. checkNames and stack then run over all the records together.
 * loadWindows merges every folder's problems and returns descriptions only when there are none.
 */
#include "screens/loader.h"

#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string_view>

#include "runtime/image_file.h"
#include "screens/description_file.h"
#include "screens/stacking.h"

namespace screens {
namespace {

using runtime::ControlRecord;
using runtime::Kind;

// Maps a control's 'kind' text to its Kind; any other text is reported as unknown.
const std::map<std::string, Kind, std::less<>> kKinds = {
    {"PictureBox", Kind::PictureBox}, {"Image", Kind::Image}, {"Label", Kind::Label},
    {"CommandButton", Kind::CommandButton}, {"TextBox", Kind::TextBox}, {"Line", Kind::Line},
    {"Timer", Kind::Timer},
};

// The keys a control table may hold; checkKeys reports any other, so a misspelt field never passes
// silently.
const std::set<std::string, std::less<>> kControlFields = {
    "kind", "name", "index", "parent", "rect", "ends", "visible", "picture", "auto_size", "border", "back",
    "fore", "caption", "font", "alignment", "tooltip", "cursor", "drag_mode", "max_length",
};

const std::set<std::string, std::less<>> kWindowFields = {
    "name", "caption", "border", "min_max_buttons", "show_in_taskbar", "start", "client", "back", "icon", "font",
    "stacking",
};

// The bounds every number of a description must keep. They are far beyond anything a window
// needs, and small enough that no sum or product of them overflows on the way to the screen.
struct Range {
  std::int64_t low, high;
  // Both ends are inclusive: kAlignment holds 0, 1 and 2.
  bool holds(std::int64_t v) const { return v >= low && v <= high; }
  std::string text() const { return "from " + std::to_string(low) + " to " + std::to_string(high); }
};
constexpr Range kPosition{-1'000'000, 1'000'000};  // twips: about 66 000 pixels either way
constexpr Range kExtent{0, 1'000'000};
// The client size in twips, from 1 up to 8192 pixels at 15 twips each.
constexpr Range kClient{1, 8192 * 15};
constexpr Range kPictureSide{1, 4096};  // pixels
constexpr Range kIndex{0, 32767};
constexpr Range kAlignment{0, 2};
constexpr Range kDragMode{0, 1};
constexpr Range kMaxLength{0, 65535};  // characters
constexpr double kLargestFont = 100;  // points

// The only face the descriptions store; the runtime maps it to a free font.
constexpr std::string_view kFace = "MS Sans Serif";
// The only character set a font entry may name.
constexpr int kCentralEuropean = 238;

// The line where the node starts in its file; every Problem uses it.
int lineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Reads the fields of one record, noting every problem instead of stopping at the first.
class Reader {
 public:
  // The Reader appends to problems by reference, so that vector must outlive it; loadWindow passes
  // its own out.problems.
  Reader(std::string file, std::string assetDir, std::vector<Problem>& problems)
      : file_(std::move(file)), assetDir_(std::move(assetDir)), problems_(problems) {}

  const std::string& file() const { return file_; }
  void problem(const toml::node& at, std::string message) { problems_.push_back({file_, lineOf(at), std::move(message)}); }

  // Each unknown key is reported at its value's line.
  void checkKeys(const toml::table& table, const std::set<std::string, std::less<>>& known, const char* what) {
    for (auto&& [key, value] : table) {
      if (!known.contains(key.str())) problem(value, std::string("unknown ") + what + " field '" + std::string(key.str()) + "'");
    }
  }

  // An absent key gives nothing without a problem; a present key of another type gives nothing and
  // a problem. Callers tell the two apart with t.get.
  std::optional<std::string> string(const toml::table& t, std::string_view key) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    if (auto v = n->value<std::string>()) return *v;
    problem(*n, "'" + std::string(key) + "' must be a text");
    return std::nullopt;
  }

  // value_exact accepts only a TOML boolean, with no conversion from other types.
  std::optional<bool> boolean(const toml::table& t, std::string_view key) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    if (auto v = n->value_exact<bool>()) return *v;
    problem(*n, "'" + std::string(key) + "' must be true or false");
    return std::nullopt;
  }

  // value_exact rejects floats such as 3.0. Every Range lies within int, so the cast keeps the
  // value.
  std::optional<int> integer(const toml::table& t, std::string_view key, Range range) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    auto v = n->value_exact<int64_t>();
    if (v && range.holds(*v)) return static_cast<int>(*v);
    problem(*n, "'" + std::string(key) + "' must be a whole number " + range.text());
    return std::nullopt;
  }

  // Only good items are kept, so one wrong item makes the count fall short and gives a single
  // problem for the whole key. For example, [800, "x"] with count 2 keeps one item and is
  // reported.
  std::optional<std::vector<int>> integers(const toml::table& t, std::string_view key, std::size_t count,
                                           Range range) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    const toml::array* a = n->as_array();
    std::vector<int> out;
    if (a && a->size() == count) {
      for (const toml::node& item : *a) {
        if (auto v = item.value_exact<int64_t>(); v && range.holds(*v)) out.push_back(static_cast<int>(*v));
      }
    }
    if (out.size() != count) {
      problem(*n, "'" + std::string(key) + "' must be " + std::to_string(count) + " whole numbers " + range.text());
      return std::nullopt;
    }
    return out;
  }

  std::optional<runtime::ColourCode> colour(const toml::table& t, std::string_view key) {
    auto text = string(t, key);
    if (!text) return std::nullopt;
    // The text must be exactly &H, eight hex digits and &; for example, &H00E0E0E0& gives
    // 0x00E0E0E0. Eight hex digits always fit the stoul result.
    static const std::regex code("&H([0-9A-Fa-f]{8})&");
    std::smatch m;
    if (!std::regex_match(*text, m, code)) {
      problem(*t.get(key), "'" + std::string(key) + "' must be a colour code like &H00E0E0E0&, not '" + *text + "'");
      return std::nullopt;
    }
    return static_cast<runtime::ColourCode>(std::stoul(m[1].str(), nullptr, 16));
  }

  // Starts from the caller's font, so fields the table leaves out keep their defaults. The face
  // and charset are checked but not stored. Gives nothing when there is no 'font' key or it is not
  // a table.
  std::optional<runtime::FontSpec> font(const toml::table& t, runtime::FontSpec font) {
    const toml::node* n = t.get("font");
    if (!n) return std::nullopt;
    const toml::table* f = n->as_table();
    if (!f) {
      problem(*n, "'font' must be a table like { size = 9.75, bold = true }");
      return std::nullopt;
    }
    checkKeys(*f, {"face", "size", "bold", "charset"}, "font");
    if (auto face = string(*f, "face"); face && *face != kFace) problem(*n, "unknown font face '" + *face + "'");
    if (auto charset = integer(*f, "charset", kIndex); charset && *charset != kCentralEuropean) {
      problem(*n, "unknown character set " + std::to_string(*charset));
    }
    if (const toml::node* size = f->get("size")) {
      if (auto v = size->value<double>(); v && *v > 0 && *v <= kLargestFont) font.size = *v;
      else problem(*size, "'size' must be a number of points, above 0 and at most 100");
    }
    if (auto bold = boolean(*f, "bold")) font.bold = *bold;
    return font;
  }

  // A picture stands in the description with its pixel size; the asset must match it.
  std::optional<runtime::PictureRef> picture(const toml::table& t, std::string_view key) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    const toml::table* p = n->as_table();
    if (!p) {
      problem(*n, "'" + std::string(key) + "' must be a table like { file = \"x.jpg\", size = [800, 600] }");
      return std::nullopt;
    }
    checkKeys(*p, {"file", "size"}, "picture");
    auto file = string(*p, "file");
    auto size = integers(*p, "size", 2, kPictureSide);
    // A malformed size has already been reported by integers, so only an absent size is reported
    // here.
    if (!file || !size) {
      if (!file) problem(*n, "the picture has no 'file'");
      if (!p->get("size")) problem(*n, "the picture has no 'size'");
      return std::nullopt;
    }
    runtime::PictureRef ref{*file, (*size)[0], (*size)[1]};
    // Each picture's file is opened and checked while the description loads.
    checkAsset(*n, ref);
    return ref;
  }

  void checkAsset(const toml::node& at, const runtime::PictureRef& ref) {
    // this-> is needed because the local named problem hides the member function.
    if (auto problem = assetProblem(assetDir_, ref)) this->problem(at, *problem);
  }

 private:
  std::string file_, assetDir_;
  std::vector<Problem>& problems_;
};

// Fills w field by field; on any problem the field keeps its previous value and the problem is
// noted.
void readWindow(Reader& r, const toml::table& t, runtime::WindowRecord& w) {
  r.checkKeys(t, kWindowFields, "window");
  if (auto name = r.string(t, "name")) w.name = *name;
  else r.problem(t, "the window has no 'name'");
  w.caption = r.string(t, "caption").value_or("");
  if (auto border = r.string(t, "border"); border && *border != "none") r.problem(*t.get("border"), "only borderless windows are supported");
  // min_max_buttons and show_in_taskbar are only type-checked; their values are dropped.
  r.boolean(t, "min_max_buttons");
  r.boolean(t, "show_in_taskbar");
  if (auto client = r.integers(t, "client", 2, kClient)) {
    w.width = (*client)[0];
    w.height = (*client)[1];
  } else if (!t.get("client")) {
    r.problem(t, "the window has no 'client' size");
  }
  if (const toml::node* start = t.get("start")) {
    // Any text other than "centre" falls through to integers, which reports it because it is not a
    // list.
    if (start->value<std::string>() == "centre") {
      w.startPosition = runtime::StartPosition::CentreScreen;
    } else if (auto at = r.integers(t, "start", 2, kPosition)) {
      w.startPosition = runtime::StartPosition::Manual;
      w.startLeft = (*at)[0];
      w.startTop = (*at)[1];
    }
  }
  if (auto back = r.colour(t, "back")) w.back = *back;
  // Passes w.font as the base, so the window keeps its default font fields where the table gives
  // none.
  if (auto font = r.font(t, w.font)) w.font = *font;
  w.icon = r.picture(t, "icon");
}


// Without a usable list, loadWindow never calls stack, and the window's controls stay empty.
std::optional<Stacking> readStacking(Reader& r, const toml::table& window) {
  const toml::node* n = window.get("stacking");
  if (!n) {
    r.problem(window, "the window has no 'stacking' list of its top-level records");
    return std::nullopt;
  }
  // The list's own line, which stack uses to report entries that match no record.
  Stacking stacking{{}, lineOf(*n)};
  const toml::array* names = n->as_array();
  if (!names) {
    r.problem(*n, "'stacking' must be a list of names");
    return std::nullopt;
  }
  for (const toml::node& item : *names) {
    auto name = item.value<std::string>();
    if (!name) {
      r.problem(item, "'stacking' must be a list of names");
      return std::nullopt;
    }
    if (std::find(stacking.names.begin(), stacking.names.end(), *name) != stacking.names.end()) {
      // A repeated name is reported but still kept, and the list is still returned.
      r.problem(item, "'" + *name + "' stands twice in 'stacking'");
    }
    stacking.names.push_back(*name);
  }
  return stacking;
}

// Always returns a record, however broken, so that later checks across files still see it; a field
// with a problem keeps its default.
ControlRecord readControl(Reader& r, const toml::table& t) {
  ControlRecord c;
  c.origin = {r.file(), lineOf(t)};
  r.checkKeys(t, kControlFields, "control");
  if (auto kind = r.string(t, "kind")) {
    auto it = kKinds.find(*kind);
    if (it != kKinds.end()) c.kind = it->second;
    else r.problem(*t.get("kind"), "unknown kind '" + *kind + "'");
  } else {
    r.problem(t, "the control has no 'kind'");
  }
  if (auto name = r.string(t, "name")) c.name = *name;
  else r.problem(t, "the control has no 'name'");
  // An empty text passes string(), so it is checked separately here.
  if (t.get("name") && c.name.empty()) r.problem(*t.get("name"), "'name' must not be empty");
  c.index = r.integer(t, "index", kIndex);
  if (auto parent = r.string(t, "parent")) c.parent = *parent;
  else r.problem(t, "the control has no 'parent'");
  if (t.get("parent") && c.parent.empty()) r.problem(*t.get("parent"), "'parent' must not be empty");
  if (auto at = r.integers(t, "rect", 4, kPosition)) {
    c.left = (*at)[0], c.top = (*at)[1], c.width = (*at)[2], c.height = (*at)[3];
    // kPosition lets rect's width and height be negative, so they are checked again against
    // kExtent.
    if (!kExtent.holds(c.width) || !kExtent.holds(c.height)) {
      r.problem(*t.get("rect"), "the width and height in 'rect' must be " + kExtent.text());
    }
  }
  if (auto ends = r.integers(t, "ends", 4, kPosition)) c.x1 = (*ends)[0], c.y1 = (*ends)[1], c.x2 = (*ends)[2], c.y2 = (*ends)[3];
  // Set before 'fore' is read, so an explicit fore still overrides it.
  if (c.kind == Kind::Line) c.fore = runtime::systemColour(8);  // a line's default colour
  c.visible = r.boolean(t, "visible").value_or(true);
  c.picture = r.picture(t, "picture");
  c.autoSize = r.boolean(t, "auto_size").value_or(false);
  c.border = r.boolean(t, "border").value_or(false);
  if (auto back = r.colour(t, "back")) c.back = *back;
  if (auto fore = r.colour(t, "fore")) c.fore = *fore;
  c.caption = r.string(t, "caption").value_or("");
  c.font = r.font(t, runtime::FontSpec{});
  c.alignment = r.integer(t, "alignment", kAlignment).value_or(0);
  c.toolTip = r.string(t, "tooltip").value_or("");
  if (auto cursor = r.string(t, "cursor")) {
    bool known = false;
    // Every cursor name is compared, and a later match would win.
    for (const auto& [kind, name] : runtime::kCursorNames) {
      if (*cursor == name) c.cursor = kind, known = true;
    }
    if (!known) r.problem(*t.get("cursor"), "unknown cursor '" + *cursor + "'");
  }
  c.dragMode = r.integer(t, "drag_mode", kDragMode).value_or(0);
  // Only a PictureBox carries a picture: an Image here is always an invisible hotspot.
  if (c.picture && c.kind != Kind::PictureBox) r.problem(*t.get("picture"), "only a PictureBox can have a picture");
  if (auto maxLength = r.integer(t, "max_length", kMaxLength)) {
    if (c.kind != Kind::TextBox) r.problem(*t.get("max_length"), "only a text box has a 'max_length'");
    else c.maxLength = *maxLength;
  }
  // An auto-sized PictureBox's rect must be its picture's pixel size times kTwipsPerPixel; an 800
  // x 600 picture needs width 800 * kTwipsPerPixel and height 600 * kTwipsPerPixel.
  if (c.kind == Kind::PictureBox && c.autoSize && c.picture &&
      (c.width != c.picture->width * runtime::kTwipsPerPixel || c.height != c.picture->height * runtime::kTwipsPerPixel)) {
    r.problem(t, "'" + c.name + "' is auto-sized, so its rectangle must be its picture's size x 15");
  }
  return c;
}

// The control records of one file, with the parents checked: a parent is the window or a
// PictureBox written above in the same file, so that each subtree stays in one place.
void readControls(Reader& r, const toml::table& root, const std::string& windowName,
                  std::vector<ControlRecord>& out) {
  // A missing [[control]] key is fine: a file may hold only the window record.
  const toml::node* list = root.get("control");
  if (!list) return;
  const toml::array* controls = list->as_array();
  if (!controls) {
    r.problem(*list, "controls must be [[control]] tables");
    return;
  }
  // Built anew for each file and filled only as records are read, so a parent must appear earlier
  // in the same file.
  std::map<std::string, Kind, std::less<>> above;
  for (const toml::node& node : *controls) {
    const toml::table* t = node.as_table();
    if (!t) {
      r.problem(node, "a control must be a [[control]] table");
      continue;
    }
    ControlRecord c = readControl(r, *t);
    // An empty parent has already been reported by readControl, and the window's own name needs no
    // lookup.
    if (!c.parent.empty() && c.parent != windowName) {
      auto parent = above.find(c.parent);
      if (parent == above.end()) {
        r.problem(*t, "unknown parent '" + c.parent + "' (a parent must be the window or a PictureBox above it in " +
                          "the same file)");
      } else if (parent->second != Kind::PictureBox) {
        r.problem(*t, "parent '" + c.parent + "' is not a PictureBox");
      }
    }
    // emplace keeps the first kind when a name repeats; checkNames reports the repeat.
    if (!c.name.empty()) above.emplace(c.name, c.kind);
    out.push_back(std::move(c));
  }
}

// The files of a window's folder: the window's own first, then the rest by name.
std::vector<std::string> filesOf(const std::string& folder) {
  // The error_code hides a missing or unreadable folder, which then yields only the window file's
  // path; loadWindow reports that file missing.
  std::vector<std::string> rest;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".toml" && name != kWindowFile) rest.push_back(entry.path().string());
  }
  // Every path shares the folder prefix, so sorting the full paths sorts by file name.
  std::sort(rest.begin(), rest.end());
  // The window file is first even when absent, so loadWindow can check files.front().
  rest.insert(rest.begin(), folder + "/" + kWindowFile);
  return rest;
}

}  // namespace

// Checks in order: a plain name with a known extension, presence in assetDir, a readable header,
// the format, then the size. For example, "logo.gif" holding JPEG data gives "picture 'logo.gif'
// is JPEG, not GIF".
std::optional<std::string> assetProblem(const std::string& assetDir, const runtime::PictureRef& ref) {
  const auto expected = runtime::formatForExtension(ref.file);
  const std::string name = "picture '" + ref.file + "' ";
  // A '/' is rejected so that every picture lies directly in assetDir.
  if (!expected || ref.file.find('/') != std::string::npos) return name + "must be a plain .jpg, .gif or .ico file name";
  const std::string path = assetDir + "/" + ref.file;
  const runtime::ImageCheck check = runtime::inspectImage(path);
  // Matches the exact text inspectImage gives for an absent file, so that message can name
  // assetDir.
  if (check.problem == "is missing") return name + "is missing from " + assetDir;
  if (!check.header) return name + check.problem;
  const runtime::ImageHeader& header = *check.header;
  if (header.format != *expected) {
    return name + "is " + runtime::formatName(header.format) + ", not " + runtime::formatName(*expected);
  }
  if (header.width != ref.width || header.height != ref.height) {
    return name + "is " + std::to_string(header.width) + " x " + std::to_string(header.height) + " px, not " +
           std::to_string(ref.width) + " x " + std::to_string(ref.height);
  }
  return std::nullopt;
}

std::string Problem::text() const {
  // A line of 0 leaves out the line part: "a.toml: message".
  return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

Loaded loadWindow(const std::string& folder, const std::string& assetDir) {
  Loaded out;
  out.description.file = folder;
  const std::vector<std::string> files = filesOf(folder);
  // A reference into files, so the address comparison below picks out exactly the first entry.
  const std::string& windowFile = files.front();
  if (!std::filesystem::is_regular_file(windowFile)) {
    out.problems.push_back({windowFile, 1, "there is no such file: every window's folder has one"});
    return out;
  }

  std::optional<Stacking> stacking;
  std::vector<ControlRecord> records;
  for (const std::string& path : files) {
    const bool isWindowFile = &path == &windowFile;
    std::optional<toml::table> root = parseDescriptionFile(path, out.problems);
    // parseDescriptionFile receives the problem list; a file it does not return is skipped.
    if (!root) continue;
    Reader r(path, assetDir, out.problems);
    // Only the window file may hold [window]; other files hold only [[control]] tables.
    r.checkKeys(*root, isWindowFile ? std::set<std::string, std::less<>>{"window", "control"}
                                    : std::set<std::string, std::less<>>{"control"},
                "top-level");
    if (isWindowFile) {
      if (const toml::table* window = root->get_as<toml::table>("window")) {
        readWindow(r, *window, out.description.window);
        stacking = readStacking(r, *window);
      } else {
        r.problem(*root, "there is no [window] record");
      }
    }
    // The window file is read first, so the window's name is set before any other file's parents
    // are checked against it.
    readControls(r, *root, out.description.window.name, records);
  }
  // Names are checked across all files together, before stack moves the records.
  checkNames(records, out.description.window.name, out.problems);
  // Without a stacking list the problems are already noted, and controls stay empty.
  if (stacking) {
    out.description.controls =
        stack(std::move(records), *stacking, out.description.window.name, windowFile, out.problems);
  }
  return out;
}

void report(const std::vector<Problem>& problems, std::ostream& errors) {
  // Picks the singular or plural: "1 problem", "3 problems".
  errors << "The screen descriptions have " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
         << ":\n";
  for (const Problem& p : problems) errors << "  " << p.text() << "\n";
}

std::optional<std::vector<runtime::WindowDescription>> loadWindows(const std::vector<std::string>& folders,
                                                                   const std::string& assetDir,
                                                                   std::ostream& errors) {
  std::vector<runtime::WindowDescription> descriptions;
  std::vector<Problem> problems;
  // Every folder is read even after a problem, so the report lists them all.
  for (const std::string& folder : folders) {
    Loaded loaded = loadWindow(folder, assetDir);
    problems.insert(problems.end(), loaded.problems.begin(), loaded.problems.end());
    descriptions.push_back(std::move(loaded.description));
  }
  if (problems.empty()) return descriptions;
  report(problems, errors);
  return std::nullopt;
}

}  // namespace screens
