#include "screens/loader.h"

#include <toml++/toml.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <set>

#include "screens/image_header.h"

namespace screens {
namespace {

using runtime::ControlRecord;
using runtime::Kind;

const std::map<std::string, Kind, std::less<>> kKinds = {
    {"PictureBox", Kind::PictureBox}, {"Image", Kind::Image}, {"Label", Kind::Label},
    {"CommandButton", Kind::CommandButton}, {"TextBox", Kind::TextBox}, {"Line", Kind::Line},
    {"Timer", Kind::Timer},
};

const std::set<std::string, std::less<>> kControlFields = {
    "kind", "name", "index", "parent", "rect", "ends", "visible", "picture", "auto_size", "border", "back",
    "fore", "caption", "font", "alignment", "tooltip", "cursor", "drag_mode",
};

const std::set<std::string, std::less<>> kWindowFields = {
    "name", "caption", "border", "min_max_buttons", "show_in_taskbar", "start", "client", "back", "icon", "font",
};

// The only face the descriptions store; the runtime maps it to a free font.
constexpr std::string_view kFace = "MS Sans Serif";
constexpr int kCentralEuropean = 238;

int lineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Reads the fields of one record, noting every problem instead of stopping at the first.
class Reader {
 public:
  Reader(std::string file, std::string assetDir, std::vector<Problem>& problems)
      : file_(std::move(file)), assetDir_(std::move(assetDir)), problems_(problems) {}

  void problem(const toml::node& at, std::string message) { problems_.push_back({file_, lineOf(at), std::move(message)}); }

  void checkKeys(const toml::table& table, const std::set<std::string, std::less<>>& known, const char* what) {
    for (auto&& [key, value] : table) {
      if (!known.contains(key.str())) problem(value, std::string("unknown ") + what + " field '" + std::string(key.str()) + "'");
    }
  }

  std::optional<std::string> string(const toml::table& t, std::string_view key) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    if (auto v = n->value<std::string>()) return *v;
    problem(*n, "'" + std::string(key) + "' must be a text");
    return std::nullopt;
  }

  std::optional<bool> boolean(const toml::table& t, std::string_view key) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    if (auto v = n->value_exact<bool>()) return *v;
    problem(*n, "'" + std::string(key) + "' must be true or false");
    return std::nullopt;
  }

  std::optional<int> integer(const toml::table& t, std::string_view key) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    if (auto v = n->value_exact<int64_t>()) return static_cast<int>(*v);
    problem(*n, "'" + std::string(key) + "' must be a whole number");
    return std::nullopt;
  }

  std::optional<std::vector<int>> integers(const toml::table& t, std::string_view key, std::size_t count) {
    const toml::node* n = t.get(key);
    if (!n) return std::nullopt;
    const toml::array* a = n->as_array();
    std::vector<int> out;
    if (a && a->size() == count) {
      for (const toml::node& item : *a) {
        if (auto v = item.value_exact<int64_t>()) out.push_back(static_cast<int>(*v));
      }
    }
    if (out.size() != count) {
      problem(*n, "'" + std::string(key) + "' must be " + std::to_string(count) + " whole numbers");
      return std::nullopt;
    }
    return out;
  }

  std::optional<runtime::ColourCode> colour(const toml::table& t, std::string_view key) {
    auto text = string(t, key);
    if (!text) return std::nullopt;
    static const std::regex code("&H([0-9A-Fa-f]{8})&");
    std::smatch m;
    if (!std::regex_match(*text, m, code)) {
      problem(*t.get(key), "'" + std::string(key) + "' must be a colour code like &H00E0E0E0&, not '" + *text + "'");
      return std::nullopt;
    }
    return static_cast<runtime::ColourCode>(std::stoul(m[1].str(), nullptr, 16));
  }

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
    if (auto charset = integer(*f, "charset"); charset && *charset != kCentralEuropean) {
      problem(*n, "unknown character set " + std::to_string(*charset));
    }
    if (const toml::node* size = f->get("size")) {
      if (auto v = size->value<double>(); v && *v > 0) font.size = *v;
      else problem(*size, "'size' must be a number of points");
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
    auto size = integers(*p, "size", 2);
    if (!file || !size) {
      if (!file) problem(*n, "the picture has no 'file'");
      if (!p->get("size")) problem(*n, "the picture has no 'size'");
      return std::nullopt;
    }
    runtime::PictureRef ref{*file, (*size)[0], (*size)[1]};
    checkAsset(*n, ref);
    return ref;
  }

  void checkAsset(const toml::node& at, const runtime::PictureRef& ref) {
    const auto expected = formatForExtension(ref.file);
    if (!expected || ref.file.find('/') != std::string::npos) {
      problem(at, "picture '" + ref.file + "' must be a plain .jpg, .gif or .ico file name");
      return;
    }
    const std::string path = assetDir_ + "/" + ref.file;
    if (!std::filesystem::exists(path)) {
      problem(at, "picture '" + ref.file + "' is missing from " + assetDir_);
      return;
    }
    const auto header = readImageHeader(path);
    if (!header) {
      problem(at, "picture '" + ref.file + "' is damaged or of an unknown format");
    } else if (header->format != *expected) {
      problem(at, "picture '" + ref.file + "' is " + formatName(header->format) + ", not " + formatName(*expected));
    } else if (header->width != ref.width || header->height != ref.height) {
      problem(at, "picture '" + ref.file + "' is " + std::to_string(header->width) + " x " +
                      std::to_string(header->height) + " px, not " + std::to_string(ref.width) + " x " +
                      std::to_string(ref.height));
    }
  }

 private:
  std::string file_, assetDir_;
  std::vector<Problem>& problems_;
};

void readWindow(Reader& r, const toml::table& t, runtime::WindowRecord& w) {
  r.checkKeys(t, kWindowFields, "window");
  if (auto name = r.string(t, "name")) w.name = *name;
  else r.problem(t, "the window has no 'name'");
  w.caption = r.string(t, "caption").value_or("");
  if (auto border = r.string(t, "border"); border && *border != "none") r.problem(*t.get("border"), "only borderless windows are supported");
  r.boolean(t, "min_max_buttons");
  r.boolean(t, "show_in_taskbar");
  if (auto client = r.integers(t, "client", 2)) {
    w.width = (*client)[0];
    w.height = (*client)[1];
  } else if (!t.get("client")) {
    r.problem(t, "the window has no 'client' size");
  }
  if (const toml::node* start = t.get("start")) {
    if (start->value<std::string>() == "centre") {
      w.startPosition = runtime::StartPosition::CentreScreen;
    } else if (auto at = r.integers(t, "start", 2)) {
      w.startPosition = runtime::StartPosition::Manual;
      w.startLeft = (*at)[0];
      w.startTop = (*at)[1];
    }
  }
  if (auto back = r.colour(t, "back")) w.back = *back;
  if (auto font = r.font(t, w.font)) w.font = *font;
  w.icon = r.picture(t, "icon");
}

ControlRecord readControl(Reader& r, const toml::table& t) {
  ControlRecord c;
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
  c.index = r.integer(t, "index");
  if (auto parent = r.string(t, "parent")) c.parent = *parent;
  else r.problem(t, "the control has no 'parent'");
  if (auto rect = r.integers(t, "rect", 4)) {
    c.left = (*rect)[0], c.top = (*rect)[1], c.width = (*rect)[2], c.height = (*rect)[3];
  }
  if (auto ends = r.integers(t, "ends", 4)) c.x1 = (*ends)[0], c.y1 = (*ends)[1], c.x2 = (*ends)[2], c.y2 = (*ends)[3];
  if (c.kind == Kind::Line) c.fore = runtime::systemColour(8);  // a line's default colour
  c.visible = r.boolean(t, "visible").value_or(true);
  c.picture = r.picture(t, "picture");
  c.autoSize = r.boolean(t, "auto_size").value_or(false);
  c.border = r.boolean(t, "border").value_or(false);
  if (auto back = r.colour(t, "back")) c.back = *back;
  if (auto fore = r.colour(t, "fore")) c.fore = *fore;
  c.caption = r.string(t, "caption").value_or("");
  c.font = r.font(t, runtime::FontSpec{});
  c.alignment = r.integer(t, "alignment").value_or(0);
  c.toolTip = r.string(t, "tooltip").value_or("");
  if (auto cursor = r.string(t, "cursor")) {
    bool known = false;
    for (const auto& [kind, name] : runtime::kCursorNames) {
      if (*cursor == name) c.cursor = kind, known = true;
    }
    if (!known) r.problem(*t.get("cursor"), "unknown cursor '" + *cursor + "'");
  }
  c.dragMode = r.integer(t, "drag_mode").value_or(0);
  if (c.kind == Kind::PictureBox && c.autoSize && c.picture &&
      (c.width != c.picture->width * runtime::kTwipsPerPixel || c.height != c.picture->height * runtime::kTwipsPerPixel)) {
    r.problem(t, "'" + c.name + "' is auto-sized, so its rectangle must be its picture's size x 15");
  }
  return c;
}

// Names, parents and arrays across the whole window.
void checkTree(Reader& r, const toml::array& controls, const runtime::WindowDescription& d) {
  std::map<std::string, Kind, std::less<>> declared;  // name -> kind, for parents
  std::set<std::pair<std::string, int>> members;
  for (std::size_t i = 0; i < d.controls.size(); ++i) {
    const ControlRecord& c = d.controls[i];
    const toml::node& at = *controls.get(i);
    if (c.name.empty()) continue;
    const auto key = std::make_pair(c.name, c.index.value_or(-1));
    const auto known = declared.find(c.name);
    const bool duplicate = members.contains(key) || (known != declared.end() && !c.index) ||
                           (c.index && members.contains({c.name, -1}));
    if (duplicate || c.name == d.window.name) r.problem(at, "duplicate name '" + c.name + "'");
    members.insert(key);
    if (!c.parent.empty() && c.parent != d.window.name) {
      auto parent = declared.find(c.parent);
      if (parent == declared.end()) {
        r.problem(at, "unknown parent '" + c.parent + "' (a parent must be the window or a PictureBox above)");
      } else if (parent->second != Kind::PictureBox) {
        r.problem(at, "parent '" + c.parent + "' is not a PictureBox");
      }
    }
    declared.emplace(c.name, c.kind);
  }
}

}  // namespace

std::string Problem::text() const { return file + ":" + std::to_string(line) + ": " + message; }

Loaded loadDescription(const std::string& path, const std::string& assetDir) {
  Loaded out;
  out.description.file = path;
  Reader r(path, assetDir, out.problems);
  toml::table root;
  try {
    root = toml::parse_file(path);
  } catch (const toml::parse_error& e) {
    out.problems.push_back({path, static_cast<int>(e.source().begin.line), std::string(e.description())});
    return out;
  }
  r.checkKeys(root, {"window", "control"}, "top-level");
  if (const toml::table* window = root["window"].as_table()) {
    readWindow(r, *window, out.description.window);
  } else {
    out.problems.push_back({path, 1, "there is no [window] record"});
  }
  if (const toml::array* controls = root["control"].as_array()) {
    for (const toml::node& node : *controls) {
      if (const toml::table* t = node.as_table()) out.description.controls.push_back(readControl(r, *t));
      else r.problem(node, "a control must be a [[control]] table");
    }
    if (controls->size() == out.description.controls.size()) checkTree(r, *controls, out.description);
  }
  return out;
}

std::optional<std::vector<runtime::WindowDescription>> loadDescriptions(const std::vector<std::string>& paths,
                                                                        const std::string& assetDir,
                                                                        std::ostream& errors) {
  std::vector<runtime::WindowDescription> descriptions;
  std::vector<Problem> problems;
  for (const std::string& path : paths) {
    Loaded loaded = loadDescription(path, assetDir);
    problems.insert(problems.end(), loaded.problems.begin(), loaded.problems.end());
    descriptions.push_back(std::move(loaded.description));
  }
  if (problems.empty()) return descriptions;
  errors << "The screen descriptions have " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
         << ":\n";
  for (const Problem& p : problems) errors << "  " << p.text() << "\n";
  return std::nullopt;
}

std::string dataDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace screens
