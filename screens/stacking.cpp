/*
 * Merges a window's control records from all its files into one order and checks their names
 * across the window. checkNames runs over the flat list before stack. stack groups each record
 * under the top-level key of its window-level ancestor, then gives out the groups in the order of
 * the Stacking list. It reports top-level records the list leaves out and list entries that match
 * nothing; records without a known ancestor are dropped.
 */
#include "screens/stacking.h"

#include <algorithm>
#include <map>
#include <set>

namespace screens {

using runtime::ControlRecord;

namespace {

std::string where(const runtime::Origin& origin) { return origin.file + ":" + std::to_string(origin.line); }

// How a stacking list names a top-level record: "Label2(3)" for an array member.
std::string keyOf(const ControlRecord& c) { return c.index ? c.name + "(" + std::to_string(*c.index) + ")" : c.name; }

}  // namespace

// Names are compared as (name, index), with -1 for no index. Label2(0) and Label2(1) pass, but a
// plain Label2 after either, Label2(0) after a plain Label2, or a second Label2(1) is a duplicate.
void checkNames(const std::vector<ControlRecord>& records, const std::string& windowName,
                std::vector<Problem>& problems) {
  std::map<std::string, const ControlRecord*, std::less<>> first;
  std::set<std::pair<std::string, int>> members;
  for (const ControlRecord& c : records) {
    if (c.name.empty()) continue;
    const auto key = std::make_pair(c.name, c.index.value_or(-1));
    const auto known = first.find(c.name);
    const bool duplicate = members.contains(key) || (known != first.end() && !c.index) ||
                           (c.index && members.contains({c.name, -1}));
    // A clash with the window's name is reported as that alone, even when the name also repeats.
    if (c.name == windowName) {
      problems.push_back({c.origin.file, c.origin.line, "duplicate name '" + c.name + "': it is the window's name"});
    } else if (duplicate) {
      problems.push_back({c.origin.file, c.origin.line,
                          "duplicate name '" + c.name + "' (first defined at " + where(known->second->origin) + ")"});
    }
    members.insert(key);
    // emplace keeps the first record, so every duplicate message points to where the name first
    // appeared.
    first.emplace(c.name, &c);
  }
}

std::vector<ControlRecord> stack(std::vector<ControlRecord> records, const Stacking& stacking,
                                 const std::string& windowName, const std::string& windowFile,
                                 std::vector<Problem>& problems) {
  const auto listed = [&](const std::string& entry) {
    return std::find(stacking.names.begin(), stacking.names.end(), entry) != stacking.names.end();
  };
  std::map<std::string, std::string, std::less<>> topOf;  // a record's name -> its top-level key
  std::map<std::string, std::vector<ControlRecord>, std::less<>> subtrees;
  std::vector<std::pair<std::string, std::string>> tops;  // (key, name), in file order
  for (ControlRecord& c : records) {
    std::string top = keyOf(c);
    // topOf is keyed by name alone, and a child's parent must already be in it; a record whose
    // parent is not found is left out of the result.
    if (c.parent != windowName) {
      auto it = topOf.find(c.parent);
      if (it == topOf.end()) continue;  // its parent was already reported
      top = it->second;
    } else {
      // An unlisted top-level record is reported unless its name is empty or its whole array is
      // listed by its plain name.
      if (!c.name.empty() && !listed(top) && !(c.index && listed(c.name))) {
        problems.push_back({c.origin.file, c.origin.line,
                            "top-level record '" + top + "' is missing from the window's 'stacking' list"});
      }
      tops.emplace_back(top, c.name);
    }
    topOf.emplace(c.name, top);
    // A child joins its top-level record's subtree in file order.
    subtrees[top].push_back(std::move(c));
  }
  std::vector<ControlRecord> out;
  const auto take = [&](const std::string& key) {
    // Clearing the subtree means an array listed both whole and by member comes out only once.
    for (ControlRecord& c : subtrees[key]) out.push_back(std::move(c));
    subtrees[key].clear();
  };
  for (const std::string& entry : stacking.names) {
    bool found = false;
    for (const auto& [key, name] : tops) {
      // key != name holds only for an indexed record, so an entry "Label2" takes Label2(0) and
      // Label2(1) in file order, while an entry "Label2(1)" takes just that member.
      if (key == entry || (name == entry && key != name)) {
        take(key);
        found = true;
      }
    }
    if (!found) {
      problems.push_back(
          {windowFile, stacking.line, "'" + entry + "' in 'stacking' is not a top-level record of the window"});
    }
  }
  // Subtrees whose top-level key no entry matches are not in the result.
  return out;
}

}  // namespace screens
