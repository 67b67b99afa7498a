#include "zuridev/timeline.h"

namespace zuridev {
namespace {

constexpr const char* kExplanation =
    "Toto je legenda. Zuridev ve které se můžete podívat do jakého roku zapadá každá hra mnou vyrobená. Všechny "
    "hry se odehrávájí ve fiktivním městě. Bude celkem 14 her - každá reprezentující 1 rok. Hry na sebe mají "
    "návaznost a postavy se vzájemně proplétají. Poslední hra odhalí tajemství...";

}  // namespace

Timeline::Timeline(runtime::Application& app, const std::vector<runtime::WindowDescription>& descriptions)
    : app_(app), form_(app.addWindow(descriptions.at(0))) {
  form_.onLoad = [this] { load(); };
  form_.onClick = [this] { windowClick(); };
}

void Timeline::start() { app_.show(form_); }

// Load runs before the window is first drawn, so the explanation comes first.
void Timeline::load() { app_.msgBox(kExplanation); }

// The labels take their clicks and do nothing with them; only the background and the lines,
// which catch no events, reach the window.
void Timeline::windowClick() { app_.end(); }

}  // namespace zuridev
