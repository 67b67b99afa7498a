// Puts a window's records from all its files into one order: each top-level record with what
// it contains, in the order of the window's stacking list; and checks that names are unique
// across the window.
#pragma once

#include <string>
#include <vector>

#include "runtime/records.h"
#include "screens/loader.h"

namespace screens {

// The top-level records, topmost first, as the window's record lists them.
struct Stacking {
  std::vector<std::string> names;
  int line = 0;
};

// Names are unique across the window, except the members of one control array, whose
// indexes are unique among themselves.
void checkNames(const std::vector<runtime::ControlRecord>& records, const std::string& windowName,
                std::vector<Problem>& problems);

// Each top-level record with everything it contains, in the order of its file, the subtrees in
// stacking order. A list entry names a record, one member of a control array ("Label2(3)"),
// or a whole array, whose members then keep their file order.
std::vector<runtime::ControlRecord> stack(std::vector<runtime::ControlRecord> records, const Stacking& stacking,
                                          const std::string& windowName, const std::string& windowFile,
                                          std::vector<Problem>& problems);

}  // namespace screens
