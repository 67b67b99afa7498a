// The few words the handlers are written in.
#pragma once

#include "runtime/control.h"

namespace runtime {

inline void show(Control& c) { c.setVisible(true); }
inline void hide(Control& c) { c.setVisible(false); }
inline void enable(Control& c) { c.setEnabled(true); }
inline void disable(Control& c) { c.setEnabled(false); }

}  // namespace runtime
